#pragma once
// The exchange of stirrup blocks with the stirrup dialog: the blocks of an arrangement just
// proposed for a span (left, central, right fields) or one block on its own (single fields), into
// the exchange area and back.
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// Fills the area for blocks primo … NumStaffe of a request ("uniforme", "sin_centro",
// "centro_des", "sin_des"; origins from span c's left support), or for block `primo` alone when
// the request is empty (its origin as an editor abscissa). Also sets the block flags.
void IngressoStaffe(const StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                    StatoDialogoFerri& x);

// Writes the returned area back into those blocks: origins, lengths, diameters, spacings, legs,
// hook and closure, and for a request the first stirrups again by the arrangement's rule over the
// proposed lengths with the returned spacings; then the cut lengths of each block from span c's
// section. False, with nothing written, for a block row outside the table.
bool RitornoStaffe(StatoArmature& a, const TraveArmature& t, std::string_view richiesta, int primo, int c,
                   const StatoDialogoFerri& x);

// The cut lengths of the blocks primo … ultimo from span c's section.
void TagliStaffe(StatoArmature& a, const TraveArmature& t, int primo, int ultimo, int c);

}  // namespace dunor
