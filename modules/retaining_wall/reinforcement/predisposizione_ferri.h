#pragma once
// The automatic layout of a cantilever or basement wall's designed bars: the foundation group
// ("dir_sup", "dir_inf", "fer_den") in rows 1 … NumFerriFondazione, then the stem group
// ("dir_sin", "pie_des", "dir_des", "fer_aeI", "fer_aeE"), each with the count and diameter of
// its design text, the end legs of its place in the wall and its label. The bars stand apart
// on their views, each at its own insertion point.
#include "modules/retaining_wall/reinforcement/muro_armature.h"

namespace dunor {

// Appends the bars to Armature (its table dimensioned by the run, NumFerri 0) and sets the
// margins, the distribution view's base point, YOrigine, the two group sizes and FerroSel 0.
// A kind whose design text is empty is skipped and the rest close up.
void PredisposizioneFerriMuro(ArmaturaMuro& m);

}  // namespace dunor
