#pragma once
// The central ellipse of inertia and the principal axes of the homogenised reacting section, as
// segments in section coordinates (drawn by drawing/disegni_verifica).
#include <string>
#include <vector>

#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

struct SegmentoEllisse {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool asse = false;  // a principal axis (dash-dot-dot, "ACAD_ISO12W100"), else the ellipse
};

// The ellipse u²/ρη² + v²/ρξ² = 1 in the principal frame, drawn over u in steps of 0.05 cm, and
// the two principal axes across the view (its left edge `sinistra`, width and height in cm, the
// view centred on the origin). Empty when the properties are not valid.
std::vector<SegmentoEllisse> SegmentiEllisseCentrale(const ProprietaOmogenee& p, double sinistra, double alto,
                                                     double larghezza, double altezza);

}  // namespace dunor::sez
