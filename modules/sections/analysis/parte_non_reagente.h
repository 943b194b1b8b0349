#pragma once
// The part of a section on one side of a line: the tensioned (non-reacting) part of a cracked
// section beyond its neutral axis, or the part beyond a chord of the shear check; and its area,
// static moments, centroid and centroidal moments.
#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

// The line a·x + b·y + c = 0; the side kept is where a·x + b·y + c ≥ 0.
struct Retta {
    double a = 0, b = 0, c = 0;
    double valore(Punto p) const { return a * p.x + b * p.y + c; }
};

// The outline's vertices on the kept side, in outline order, with the crossing points of the
// sides that cut the line put in their place (the polygon keeps the outline's order). Empty
// when no vertex lies strictly on the kept side.
Contorno ParteOltreRetta(const Contorno& c, const Retta& r);

// The part's properties. No vertex or a zero area (the whole section compressed) is a valid
// part with every value 0; a stalled triangulation is not valid and carries the message. Every
// output starts from 0, so nothing of an earlier part survives.
ProprietaParte GeoSezNonReag(const Contorno& parte, double YBaricentroSez, unsigned corsa = 0);

}  // namespace dunor::sez
