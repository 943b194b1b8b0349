#pragma once
// A run of the section checks as one plain function: the plan of the driver (its refusals
// first), then each planned step by check type and material, on the data the window moved out
// of its controls and the design constants of the run. It shows nothing, draws nothing and reads
// no program-wide record: two sections can be checked side by side.
//
// Units as the checks': cm, cm², kg, kg·m, kg/cm²; N compression positive.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/records/profilo_acciaio.h"
#include "common/records/strato_ferri.h"
#include "modules/sections/analysis/diagrammi_sezione.h"
#include "modules/sections/analysis/dominio_mn.h"
#include "modules/sections/analysis/esercizio_fessurazione.h"
#include "modules/sections/analysis/fattori_legno.h"
#include "modules/sections/analysis/flessione_slu.h"
#include "modules/sections/analysis/taglio_torsione_slu.h"
#include "modules/sections/analysis/taglio_torsione_ta.h"
#include "modules/sections/analysis/verifica_sezione.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "common/steel/sezione_efficace.h"
#include "common/steel/verifica_stabilita.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

struct DatiVerifica {
    // What the plan reads.
    std::string TipoVerifica;                // "TA_PresFles" … (the "Verifiche" menu)
    std::string Materiale = "Calcestruzzo";  // "Calcestruzzo", "Acciaio", "Legno"
    int MetodoVerifica = 0;                  // timber: 0 allowable stresses, 1 limit states
    int DatiCaricati = 1;
    int InserisciDominio = 0;                // the domain's picture goes into the bending report
    Contorno Poligono;
    StratoFerri FerriInf, FerriSup;
    int EscludiFerri = 0;
    double Kmod = 0;

    // The section.
    std::string TipoSezione, TipoAcciaio;
    int ArmaturaPerimetrale = 0;
    bool SezioneSimmetrica = true;
    double CopriferroSup = 0, CopriferroInf = 0;
    double SpessoreAlaT = 0;                 // of a recognised T [cm]
    bool Parziale = false;                   // the cracked section, ticked and available

    // The actions and the allowable-stress values of the boxes.
    double SforzoNormale = 0, MomentoX = 0, MomentoY = 0, Taglio = 0, MomentoTorcente = 0;
    double CoeffOmog = 0;                    // 0: 15
    double SigmaFeAmm = 0, TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    double AreaStaffe = 0, PassoStaffe = 0;  // [cm²], [cm]
    int BracciStaffe = 2, DiametroStaffe = 8;
    bool ProfiloAperto = false;
    int CombinazioneCarichi = 0;             // 0 rare, 1 quasi-permanent
    std::string SistemaUniMis = "ST";
    double TolleranzaAsseNeutro = 0.001;
    double AltezzaTesto = 1.5;               // of the diagrams' labels [cm]

    // Timber: the class chosen, the torsion constants and the factors of the section as it stands.
    int IndiceClasseLegno = -1;              // the limit-state class list's index
    ProprietaLegno Legno;
    bool TorsioneValida = false;
    double InerziaTorsionale = 0, ModuloTorsionale = 0;
    std::string MessaggioFattoriLegno;       // why the factors could not be computed, or empty
    DatiFattoriLegno DatiFattori;
    FattoriLegno Fattori;
    double Base = 0, Altezza = 0;            // of the recognised shape [cm]
    int VincoliXY = 0, VincoliXZ = 0;
    std::string ClasseDurataCarico;

    // Steel: the member as the window holds it (forces, strengths, profile, lengths, holes,
    // stiffeners; the section's properties and the steel constants are the run's), the texts of
    // the holes' boxes.
    dunor::acciaio::DatiVerStabilita Membratura;
    std::string NumFori, FiFori;
};

// What a run computed, step by step; a step that did not run leaves its record empty.
struct EsitiVerificaSezione {
    PianoVerifica piano;                  // refused: nothing else is set
    bool valida = false;                  // every planned step gave its record
    std::vector<std::string> messaggi;    // one box each, in the order of the steps
    std::map<int, std::string> valori;    // the results panel's boxes (txtRis), as shown
    bool SezioneVerificata = false;       // of the shear and the service checks

    std::optional<DominioMN> dominio;
    DiagrammaSezione diagramma;           // the stress or strain diagram
    std::optional<DiagrammaTaglio> diagramma_taglio;  // of the allowable-stress shear check

    std::optional<EsitoFlessioneSLU> flessione;
    double SigmaAcciaioTeso = 0;  // of the same ultimate check [kg/cm²], by its magnitude
    std::optional<EsitoTaglioSLU> taglio;
    std::optional<EsitoEsercizio> esercizio;
    // The allowable-stress run: its data and result.
    struct TA {
        DatiVerificaTA dati;
        EsitoVerificaTA esito;
    };
    std::optional<TA> ta;
    // The timber limit-state check: the factors' input, its data and result, the load-duration
    // class text.
    struct Legno {
        DatiFattoriLegno fattori;
        DatiLegnoSL dati;
        EsitoLegnoSL esito;
        std::string durata;
    };
    std::optional<Legno> legno;
    // The steel member check: its data and result, the texts of the holes' boxes, and the
    // effective section of a class 4 member (its ineffective zones go on the picture).
    struct Acciaio {
        dunor::acciaio::DatiVerStabilita dati;
        dunor::acciaio::RisultatiVerStabilita esito;
        std::string NumFori, FiFori;
        std::optional<dunor::acciaio::RisultatiSezioneEfficace> efficace;
    };
    std::optional<Acciaio> acciaio;

    StatoMateriali materiali;  // the design constants the run used
};

// The section of the bending check and of the domain, as the run gives it to them.
DatiFlessioneSLU DatiFlessione(const DatiVerifica& d);

EsitiVerificaSezione EseguiVerifica(const DatiVerifica& d, const StatoMateriali& m);

// A steel that the ultimate checks the run plans for the concrete section `d` cannot take
// (ControllaAcciaioSLU), as the run refuses it before any step; "" when the plan holds none.
std::string AcciaioNonAmmessoVerifica(const DatiVerifica& d, const StatoMateriali& m);

// The steel member step alone (class, effective section of a class 4 member, resistances,
// buckling) on the outline's own properties: false with its message when the section cannot be
// checked; its record in `r.acciaio`, its messages appended to `r.messaggi`.
bool VerificaMembraturaAcciaio(const DatiVerifica& d, const StatoMateriali& m, EsitiVerificaSezione& r);

}  // namespace dunor::sez
