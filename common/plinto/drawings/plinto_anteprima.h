#pragma once
// The sketch of the footing on the main window's preview while the user types: the column's
// loads, the section in X with the ground, the column stub, the kerbs, the sloped faces, the
// step and the blinding, and the plan below it; the box being edited is drawn again in light
// red. Drawn from the record alone (GeometriaPlinto) on the surface it is given.
#include <string>
#include <vector>

#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaPlintoNessuna = -1;

// A segment of the sketch in drawing units (cm of the footing, y upward).
struct SegmentoAnteprima {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SegmentoAnteprima&) const = default;
};

// The measures of the sketch: its square side, the levels and axes it is built on, and what the
// edited box highlights (its dimension as a segment, or the load symbol drawn again).
struct MisureAnteprimaPlinto {
    double lato = 0;        // side of the square scale
    double XO = 0, YO = 0;  // centre of the picture
    double Yt = 0, Ya = 0;  // top of the sketch, foot of the vertical force's arrow
    double Yg = 0;          // ground level (YRifDis)
    double Ytop = 0, Ystep = 0, Ybot = 0;  // footing's top, step level, base
    double Xf = 0, Xc = 0, XL = 0, XR = 0;  // footing and column axes, column faces
    double Yf = 0, Yc = 0;  // plan: footing and column centres
    std::vector<SegmentoAnteprima> evidenziati;  // the highlighted dimension (light red)
    std::string carico_evidenziato;              // "Fv", "Fx", "Mx", "Fy", "My" or empty
    GeometriaDelPlinto geometria;
};

// The measures for the record and the box being edited (none: kAnteprimaPlintoNessuna).
MisureAnteprimaPlinto MisuraAnteprimaPlinto(const DatiPlinto& d, int casella = kAnteprimaPlintoNessuna);

// Clears the surface, sets its scale (0, 0, side, side), YRifDis, and draws the sketch; gives
// its measures.
MisureAnteprimaPlinto DisegnaAnteprimaPlinto(platform::Surface& pic, const DatiPlinto& d,
                                             int casella = kAnteprimaPlintoNessuna);

}  // namespace dunor
