#pragma once
// The check driver of the section window: which steps a run of each check type takes for each
// material, and the refusals that come before any check. A refused run computes nothing, writes
// no report and leaves every result record cleared.
//
// Messages are returned, not shown: the window shows them through MostraMessaggioVerifica
// (window/messaggi_verifica: one box each, OK and exclamation icon).
#include <string>
#include <vector>

#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgSceltaVerifica = "Scegliere il tipo di verifica da effettuare";
inline constexpr const char* kMsgContornoIntrecciato =
    "Il contorno della sezione si interseca: correggere la posizione dei vertici.";
inline constexpr const char* kMsgFerriEsterni =
    "Uno o più ferri sono fuori dal calcestruzzo della sezione: correggerne la posizione.";
inline constexpr const char* kMsgKmodMancante = "Inserire il valore di Kmod.";

// The nine check codes of the "Verifiche" menu.
bool CodiceVerificaValido(const std::string& tipo);

struct DatiDriver {
    std::string TipoVerifica;
    std::string Materiale = "Calcestruzzo";  // "Calcestruzzo", "Acciaio", "Legno"
    int MetodoVerifica = 0;                  // timber: 0 allowable stresses, 1 limit states
    int DatiCaricati = 1;
    int InserisciDominio = 0;
    Contorno contorno;
    StratoFerri FerriInf, FerriSup;
    int EscludiFerri = 0;
    double Kmod = 0;
};

// The steps of a run, in order.
enum class PassoVerifica {
    EseguiTA,            // allowable-stress run with its own report
    PassoTA_SLU,         // allowable-stress pass without report (steel and timber limit states)
    DominioMN,           // the M-N domain (window or only its picture)
    FlessioneSLU,        // concrete ultimate bending
    PreparaTaglio,       // shear and torsion prologue
    TaglioTorsioneSLU,   // concrete ultimate shear and torsion
    Fessurazione,
    TensioniEsercizio,
    LegnoSL,             // timber limit-state checks
    StabilitaAcciaio,
    RelazioneSL, RelazioneTA, RelazioneLegno,
};

struct PianoVerifica {
    bool ammessa = false;
    std::string messaggio;             // the refusal, or empty
    std::vector<PassoVerifica> passi;
};

// True when the outline crosses itself: two sides that are not neighbours cut each other at a
// point inside both. Sides that overlap along a line (the cut of a hollow outline) or touch at
// an end do not count.
bool ContornoIntrecciato(const Contorno& c);

// The refusals, in this order: no (or an unknown) check type; an outline of fewer than three
// vertices; a self-crossing outline; a failed triangulation or zero area; a concrete section
// whose counted bars lie outside the concrete; a timber section with kmod 0; a serviceability
// check of a material other than concrete and timber. Then the dispatch table by check type
// and material.
PianoVerifica PianificaVerifica(const DatiDriver& d);

}  // namespace dunor::sez
