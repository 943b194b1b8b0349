#pragma once
// The allowable-stress check of a section for a shear force and a torque: Jourawski's stress at
// the neutral axis, its diagram over the height, the torsion stress, and for concrete the
// stirrup, spacing, longitudinal-bar and section-size rules with their messages; the ideal
// stress and the result boxes.
#include <map>
#include <string>
#include <vector>

#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/analysis/tensione_torsione.h"

namespace dunor::sez {

struct DatiTaglioTA {
    double Taglio = 0;              // V [kg], signed
    double MomentoTorcente = 0;     // T [kg·m]
    std::string Materiale = "Calcestruzzo";
    std::string TipoSezione;
    std::string ParteTesa;          // "Dpos", "Dneg"; empty is "Dpos"
    Contorno contorno;              // clockwise
    std::vector<FerroSezione> ferri;
    double CoeffOmog = 15;
    bool EscludiFerri = false;
    double YBaricentro = 0;         // of the homogenised reacting section [cm]
    double InerziaX = 0;            // about its horizontal centroidal axis [cm⁴]
    double Altezza = 0;             // H [cm]
    double AreaStaffe = 0, PassoStaffe = 0;  // [cm², cm]
    double SigmaMax = 0;            // of the bending check [kg/cm²]
    double DistanzaAsseNeutro = 0;  // from the most compressed fibre [cm]
    double BaseSuperiore = 0, BaseInferiore = 0;  // widths at the bar layers [cm]
    double CopriferroSup = 0;       // c [cm]
    double AreaFeInf = 0;           // [cm²]
    bool ParzialeAttivo = false;    // "Sezione parzializzata" ticked and enabled
    std::string SistemaUniMis = "ST";
    std::string TipoAcciaio;
    double TauC0 = 0, TauC1 = 0, TauTorsione = 0, SigmaFeAmm = 0;
    double AltezzaTesto = 0;        // of the diagram's label [cm]
};

struct PuntoDiagramma {
    double x = 0, y = 0;            // section coordinates [cm]
    bool tratteggio = false;        // a hatch line from the axis to it
};

struct DiagrammaTaglio {
    double XAsse = 0, YInizio = 0, YFine = 0;  // the vertical axis [cm]
    double Scala = 0.01;            // stress units per cm of drawing
    std::vector<PuntoDiagramma> punti;  // the chain of the diagram, from the start of the axis
    std::string Etichetta;          // "Tau max = … kg/cm" (then a raised "2")
    double XEtichetta = 0, YEtichetta = 0;
};

struct EsitoTaglioTA {
    bool valido = false;            // false: no stress could be computed (messaggi say why)
    double TauDaTaglio = 0;         // τ [kg/cm²], of |V|
    double TauDaTorsione = 0;       // τ_t
    double TensioneIdeale = 0;
    bool StaffeVerificate = true;
    double PerimetroInterno = 0, AreaInterna = 0;
    double Corda = 0, AreaCorda = 0;
    std::vector<std::string> messaggi;  // one message box each, exclamation icon
    std::map<int, std::string> caselle; // result boxes 4, 5, 10 … 13
    DiagrammaTaglio diagramma;
};

EsitoTaglioTA VerificaTaglio(const DatiTaglioTA& d);

}  // namespace dunor::sez
