#pragma once
// The inverted beam's stirrup arrangements and their exchange with the stirrup dialog
// (common/bars/scambio_staffe.h): the free length of a span between its columns, the planned
// blocks, and the cut lengths of the stirrups from the span's section.
#include <string_view>
#include <vector>

#include "common/bars/scambio_staffe.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// The clearances of span c at its ends: half the column there, the cover at a cantilever's end.
double LiberoSinistro(const TraveRovArmature& t, int c);
double LiberoDestro(const TraveRovArmature& t, int c);

// The planned blocks of an arrangement for span c (spacings 15 at the ends, 20 in the centre, as
// LeggiFerro gives them); empty for any other word.
std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveRovArmature& t, int c);

// Adds the planned blocks to Staffe through LeggiFerro over span `campata`, with their spacings,
// first stirrups, label values and cut lengths. False, with nothing added, when the table cannot
// hold them all.
bool InserisciProposta(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata);

// The dialog's fields for blocks primo … NumStaffe of an arrangement in span c, or for block
// `primo` alone (richiesta empty).
void IngressoStaffe(const StatoArmature& a, const TraveRovArmature& t, std::string_view richiesta, int primo, int c,
                    StatoDialogoFerri& x);

// The fields written back (RitornoBlocchi), the label values and the cut lengths from span c's
// section. False, with nothing written, for a row outside the table.
bool RitornoStaffe(StatoArmature& a, const TraveRovArmature& t, std::string_view richiesta, int primo, int c,
                   const StatoDialogoFerri& x);

// LungStaffa and LungStaffaAla of blocks primo … ultimo from span c's section (2 or 4 legs; other
// counts keep them).
void TagliStaffe(StatoArmature& a, const TraveRovArmature& t, int primo, int ultimo, int c);

}  // namespace dunor
