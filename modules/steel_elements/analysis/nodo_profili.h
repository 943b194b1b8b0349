#pragma once
// The joint run's numbers: the five profiles of the joint looked up in the profile table, and the
// check of the input that comes before it (the column's length, the distances, a joint to draw,
// the profiles in the table).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/steel/tabella_profili.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/elem_acc_profili.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"

namespace dunor {

// The joint's profile set: index 0 column, 1 left, 2 right, 3 front, 4 rear (NumProfili = 5).
struct ProfiliNodo {
    std::array<std::string, kNumProfili> NomeProfilo{};
    // AltezzeProfili, LarghezzeProfili, SpessoriAnima, SpessoriAla, RaggiRaccordo and the
    // constants, per index; zero where the name was not found.
    std::array<DimensioniProfilo, kNumProfili> Dimensioni{};
    std::array<bool, kNumProfili> Trovato{};
    // The table's own message when it could not be read (missing, cut, a damaged record).
    std::string ErroreTabella;
};

// LeggiDatiProf: each name of p.NomeProfilo looked up by exact name (the later of two records).
void LeggiDatiProf(const TabellaProfiliAcciaio& t, ProfiliNodo& p);
// PreparaNodo: the five names (the right extension takes the left's unless the longitudinal beam
// is "Spezzata", the rear the front's unless the orthogonal beam is), then LeggiDatiProf.
ProfiliNodo PreparaNodo(const DatiElemAcc& d, const TabellaProfiliAcciaio& t);

// The profiles the drawing reads: the column when checked, each extension of a checked beam when
// checked, and the front one also where an extension of the longitudinal beam stands against the
// orthogonal beam.
std::array<bool, kNumProfili> ProfiliUsati(const DatiElemAcc& d);

inline constexpr const char* kMsgCampoVuoto = "Campo dati vuoto non ammesso!";
inline constexpr const char* kMsgValoreNonAmmesso = "Valore del campo dati non ammesso.";
inline constexpr const char* kMsgNessunNodo = "Non è stato selezionato nessun tipo di nodo.";
inline constexpr const char* kMsgProfiloAssente = "Profilo non presente nella tabella dei profili: ";

struct EsitoControlloNodo {
    bool Valido = true;
    std::string Messaggio;
    int Controllo = -1;  // the ControlloNodo that takes the focus, −1 none
};
// ControllaDatiNodo, in this order: an enabled column length empty ("Campo dati vuoto non
// ammesso!") or not a number above 0, an enabled distance box not a number of at least 0 (empty
// counts as 0) ("Valore del campo dati non ammesso."), no column nor extension of a checked longitudinal beam ("Non
// è stato selezionato nessun tipo di nodo."), a profile used whose name the table does not hold
// (the table's own message when the table was refused).
EsitoControlloNodo ControllaDatiNodo(const DatiElemAcc& d, const StatoControlliNodo& s, const ProfiliNodo& p);

// A box text as a number (either separator), none when it is not one whole.
std::optional<double> NumeroCasellaNodo(const std::string& testo);

}  // namespace dunor
