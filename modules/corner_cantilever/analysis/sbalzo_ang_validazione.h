#pragma once
// The corner cantilever's value checks before a run, as a plain function over its record: the
// sizes the analysis divides by or takes roots of. The empty boxes are checked first
// (VerificaBaseValoriSbalzoAng, sbalzo_ang_input.h).
#include <optional>

#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"

namespace dunor {

// The first size of no sense, in this order: the cantilever's depth and the floor's not above
// twice the cover; a side of the edge beam or of the column, the span, the joist spacing or the
// rib not positive; a rib not narrower than the spacing; an edge beam wider than twice the span.
// The message names the box; the box takes the focus on its tab. None: the run may go on.
std::optional<CasellaVuotaSbalzoAng> VerificaDatiSbalzoAng(const DatiSbalzoAng& d);

}  // namespace dunor
