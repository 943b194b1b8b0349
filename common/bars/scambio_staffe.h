#pragma once
// The stirrup blocks of an arrangement dropped on a stretch, and their exchange with the stirrup
// dialog, as the beams share them: the planned extents, the first-stirrup offsets, the blocks
// added whole or not at all, the dialog's three-block or one-block fields filled from the blocks
// and written back. What belongs to one beam (its builder, its label values, its stretches)
// comes in as arguments.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"

namespace dunor {

struct BloccoProposto {
    std::string tipo;             // "unico", "sinistra", "centro", "destra"
    double inizio = 0, fine = 0;  // planned extent, from the stretch's start
    double passo = 0;
    double prima = 0;             // DistPrimaStaffa
};

inline constexpr std::string_view kBlocchiEsauriti = "Non è possibile inserire ulteriori blocchi di staffe";

// How many blocks an arrangement makes ("uniforme" 1, "sin_centro" and "centro_des" 2, "sin_des"
// 3); 0 for any other word.
int BlocchiRichiesta(std::string_view richiesta);

// The planned blocks of an arrangement over a stretch of length L whose free length runs from a0
// to L − e0: a quarter of L at a differentiated end, the rest central; the end blocks at spacing
// `passo_lato`, the others at `passo_centro`, with their first stirrups (PrimeStaffe). Empty for
// any other word.
std::vector<BloccoProposto> BlocchiProposti(std::string_view richiesta, double L, double a0, double e0,
                                            double passo_lato, double passo_centro);

// The first-stirrup offsets of an arrangement's blocks from their planned lengths and spacings,
// with r(l, s) = l − s·Fix(l/s): a single block's stirrups centred (r/2); a left block, and the
// central block of "centro_des", from its origin (0); a right block, and the central block of
// "sin_centro", ending on its end (r); the central block of "sin_des" centred between its
// neighbours' nearest stirrups. A spacing of 0 or less counts one stirrup (r is the length).
void PrimeStaffe(std::string_view richiesta, std::vector<BloccoProposto>& blocchi);

// Adds the blocks at the end of Staffe, each row built by `crea`(block, row) after NumStaffe was
// raised; false, with nothing added, when the table cannot hold them all.
bool InserisciBlocchi(StatoArmature& a, const std::vector<BloccoProposto>& blocchi,
                      const std::function<void(const BloccoProposto&, int riga)>& crea);

// The dialog's fields for blocks primo … NumStaffe of an arrangement (`richiesta`; origins from
// the stretch's start xa, each block in the column of its kind, the common values from the last
// one), or for block `primo` alone when `richiesta` is empty (its absolute origin). Also the
// four block flags.
void IngressoBlocchi(const StatoArmature& a, double xa, std::string_view richiesta, int primo, StatoDialogoFerri& x);

// The dialog's fields written back into the same blocks: corners from origin and length, Lbloc,
// diameter, spacing, legs, hook and closure, label styles and show flags; for an arrangement the
// first stirrups again from the planned extents (the blocks as they were before the write-back)
// and the returned spacings; then `aggiorna`(kind, row) on every block. False, with nothing
// written, for a row outside the table.
bool RitornoBlocchi(StatoArmature& a, double xa, std::string_view richiesta, int primo, const StatoDialogoFerri& x,
                    const std::function<void(const std::string& tipo, int riga)>& aggiorna);

}  // namespace dunor
