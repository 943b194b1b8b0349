#pragma once
// The pointer's cross-hair over a resisting-diagram picture (the beam's and the slab's PicArm5)
// and over the result diagrams of the beam, the slab and the wall.
#include "platform/draw/surface.h"

namespace dunor {

// The grey dotted cross-hair through (xc, yc) in the picture's scale units (y downwards), with a
// gap of 6 × S above and below and 7 × S left and right of the point; the vertical from 18 × S
// down to `altezza`, the horizontal from 0 to `larghezza`. Drawn on the screen only (persistent
// image off, the picture refreshed first); the pen left solid, width 1.
void MirinoCursore(platform::Surface& p, double xc, double yc, double S, double larghezza, double altezza);

// The same cross-hair over a result diagram in the picture's own scale (any origin): the
// vertical from 18 × S below the picture's top to its bottom, the horizontal across its width.
void MirinoDiagramma(platform::Surface& p, double xc, double yc, double S);

}  // namespace dunor
