#pragma once
// The section of the counterweight beam at the bar editor's pointer: which of the beam's bars the
// section cuts and where each dot lies in it. The slab's bars are never cut.
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The section of the beam at abscissa X of PicArm6 into XSezioneFerro and YSezioneFerro of
// every bar (999 where the bar is not cut): the top bars at −r, the bottom ones at r − H′, the
// first two of each layer at the corners of a width Bc less 2 cm each side, the others evenly
// between; the slab's bars are not cut. r is the dot's radius (1 cm). A pointer on a bar's
// inner vertex lies on both its segments, and the bar counts in the spacing of its layer on each.
void SezioneAlCursoreSbalzoAng(StatoArmature& a, double X, double Bc, double AltezzaInternaTrave, double r = 1);

}  // namespace dunor
