#pragma once
// The bars of one rim beam in its cross-section at the pointer: for every bar of the beam's rows
// of the bar table, whether the vertical cut at the cursor's abscissa meets it and where each
// bar of its group lies in the section (XSezioneFerro from the inner face of the cover on the
// section's left side, YSezioneFerro from the cover line under the top, negative downwards;
// 999 in both when the cut misses it).
//
// The depth comes from the bar's polyline and kind (straight top and bottom bars at the dot
// radius inside the cover, bent bars by the segment cut, side bars evenly down the depth); the
// place across the width is a layout rule: the first two straight bars of a row at the corners,
// the others evenly between them, bent bars in the next free places.
#include "common/bars/tabelle_ferri.h"

namespace dunor {

struct TraveSezioneCursoreForo {
    double B = 0;        // width of the rim beam
    double H = 0;        // depth
    double LN = 0;       // net width (without the slab's edge beam it takes in)
    bool Spigolo = false;  // the corners and the spacings are laid on LN instead of B
    double Copriferro = 0;
    double Raggio = 1;   // radius of the bar dots
};

// Rows primo … ultimo of a.Ferri (their XSezioneFerro and YSezioneFerro) at the cut x. Both rows
// of straight bars are spaced over the width their corners span (LN when Spigolo, else B), so
// that no bar falls outside the stirrup; a bar in two pieces (four vertices) counts once for
// each piece the cut meets, its joint none, a cut on a vertex once. A vertical sloped segment,
// a row of no vertex or no bar, and rows outside the table give no position; no value is NaN.
void SezioneAlCursoreForo(StatoArmature& a, int primo, int ultimo, double x, const TraveSezioneCursoreForo& t);

}  // namespace dunor
