#pragma once
// The knee beam's stirrup blocks placed by zone and their exchange with the stirrup dialog: one
// block over the stretch's free length ("uniforme") or up to three split at the knees
// ("sin_des"), the dialog's fields filled from the new blocks or from the selected one, and the
// values written back: the outline rebuilt from the origin and length entered (a flight block as
// a parallelogram square to the flight), the first-stirrup offsets and the cut lengths.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

inline constexpr std::string_view kBlocchiEsauritiSG = "Non è possibile inserire ulteriori blocchi di staffe";
inline constexpr std::string_view kPassoNulloSG = "il passo deve essere un numero maggiore di zero.";

// The free length of stretch `tratto` (0 left cantilever, 1 span, 2 right cantilever), from the
// stretch's origin: the cover at a cantilever's tip, half the column at a support.
struct ZonaStaffeSG {
    double inizio = 0, fine = 0;
};
ZonaStaffeSG ZonaStaffeTrattoSG(const TelaioArmaturaSG& t, int tratto);

// An insertion: its word, the stretch, the first new row and the blocks' kinds with their zones
// as proposed (the offsets are worked from these, not from the lengths entered).
struct InserimentoStaffeSG {
    std::string richiesta;  // "uniforme", "sin_des"; "" for the edit of one block
    int tratto = 1;
    int primo = 0, ultimo = 0;  // rows in Staffe
    std::vector<std::string> tipi;
    std::vector<ZonaStaffeSG> zone;
    std::string messaggio;  // why nothing was added
};

// Adds the blocks of `richiesta` over stretch e.TrattoCorrente through LeggiFerroSG, whole or not
// at all: when the table (20 blocks) cannot hold them all, nothing is added and `messaggio` says
// so. A word that is neither kind adds nothing (primo 0, no message).
InserimentoStaffeSG InserisciStaffeSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t,
                                      std::string_view richiesta);

// The dialog's fields: for an insertion every new block in its column ("unico" in the central
// one), the common values from the last; for the edit of block `ins.primo` (richiesta empty) the
// single frame, its origin from the left support axis. Also the four block flags.
void IngressoStaffeSG(const StatoArmature& a, const TelaioArmaturaSG& t, const InserimentoStaffeSG& ins,
                      StatoDialogoFerri& x);

// The fields written back into the operation's blocks, then the offsets, the counts and labels
// (AggiornaValoriSG) and the cut lengths. A column with a pitch or a length not above 0, or not a
// number, or a row outside the table, writes nothing and returns the refusal ("Blocco: il passo
// …"); "" when written.
std::string RitornoStaffeSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, const InserimentoStaffeSG& ins,
                            const StatoDialogoFerri& x);

// The cut length of one stirrup of the knee beam by its legs (2 or 4) and hook; 0 for other counts.
double LunghezzaTaglioStaffaSG(const TelaioArmaturaSG& t, int bracci, double lancio);

}  // namespace dunor
