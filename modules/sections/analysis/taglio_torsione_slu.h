#pragma once
// Ultimate shear and torsion of a reinforced-concrete section by the truss model of NTC 2018
// §4.1.2.3.5 and §4.1.2.3.6: the concrete without shear reinforcement, the stirrups, the
// compressed struts, the torsion of struts, stirrups and longitudinal bars on the equivalent
// thin-walled section, the interaction of shear with torsion, and the stirrup rules.
//
// Units: kg, kg·m, cm, cm², kg/cm² (daN with "SI", the same numbers); N compression positive.
// Materials: the design constants passed in (Fck, Fcd, Fyd, GammaC).
// Every failure is one message (one box each, the stirrup rules share one) and the check goes
// on, so all resistances are computed.
#include <map>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgNessunTaglio = "Inserire una sollecitazione di taglio e/o torsione.";

struct DatiTaglioSLU {
    Contorno contorno;                 // either winding
    StratoFerri FerriInf, FerriSup;
    int ArmaturaPerimetrale = 0;
    double Taglio = 0;                 // V [kg], taken by its magnitude
    double MomentoTorcente = 0;        // T [kg·m], by its magnitude
    double SforzoNormale = 0;          // N [kg]
    double MomentoX = 0;               // its sign picks the tensioned side
    double AreaStaffe = 0;             // Asw, all legs of one stirrup [cm²]
    int BracciStaffe = 2;              // legs of one stirrup
    double PassoStaffe = 0;            // s [cm]
    double CopriferroSup = 0, CopriferroInf = 0;  // edge to bar axis [cm]
    bool ProfiloAperto = false;        // "Profili a sezione aperta"
    double SpessoreDialogo = 0;        // wall thickness given by the standard shapes for this shape, or 0
    std::string SistemaUniMis = "ST";
};

struct EsitoTaglioSLU {
    bool valido = false;
    std::vector<std::string> messaggi;
    double VRd = 0;                   // max(VRd,c, VRd,min) [kg]
    double VRdc = 0, VRdMin = 0;
    double VRsd = 0, VRcd = 0;        // [kg]
    double TRcd = 0, TRsd = 0, TRld = 0;  // [kg·m]
    double RapportoTV = 0;
    double CotTheta = 1;
    double SpessoreTorsione = 0;      // t [cm]
    double AreaInterna = 0, PerimetroInterno = 0;  // the outline offset by the cover [cm², cm]
    double AreaNucleo = 0, PerimetroNucleo = 0;    // the mid-line of the wall t [cm², cm]
    std::vector<double> ArretramentoVertice;
    double AltezzaUtile = 0, LarghezzaAnima = 0, AslTesa = 0, AslTotale = 0;
    bool TaglioVerificato = true, SezioneVerificata = true;
    std::map<int, std::string> caselle;  // txtRis boxes
    int CasellaEsito = 0;              // LB_Ris(35) or LB_Ris(42)
    std::string Esito;                 // "Sezione verificata" / "Sezione non verificata"
};

// The outline offset inwards by `c`: per vertex the set-back c/tan(φ/2) (φ the inner angle),
// the inner perimeter u − 2·Σ set-back and the inner area A − (c·Σ set-back + c·inner perimeter).
struct ContornoInterno {
    double Area = 0, Perimetro = 0, PerimetroEsterno = 0, AreaEsterna = 0;
    std::vector<double> Arretramento;
};
ContornoInterno ContornoRientrato(const Contorno& c, double rientro);

EsitoTaglioSLU VerificaTaglioCA_SLU(const DatiTaglioSLU& d, const StatoMateriali& m);

}  // namespace dunor::sez
