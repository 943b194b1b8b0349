#pragma once
// The editor's cursor on a resisting diagram (PicArm5) while the pointer moves over the bars:
// a dotted vertical line at the pointer's abscissa and, under allowable stresses with the shear
// diagram shown, the shear the concrete takes alone in the span under the pointer (T0 with the
// lower allowable stress, T1 with the upper one), as dotted lines either side of the axis with
// their labels "T(τco)" and "T(τc1)". All of it is transient: the next move removes it.
#include <string>

#include "platform/draw/surface.h"

namespace dunor {

struct CursoreDiagramma {
    double XCursore = 0;
    double ScalaPicArm5 = 1;           // picture units per pixel
    // The concrete's shear lines: drawn only when asked (allowable stresses, shear diagram) and
    // the diagram has a scale (ScalaTaglio > 0, units of shear per picture unit).
    bool LineeTaglio = false;
    double T0 = 0, T1 = 0;             // kg
    double ScalaTaglio = 0;
    double YAsse = 0;                  // the diagram's axis, picture ordinate
    double XInizio = 0, XFine = 0;     // the beam's ends: xa(0) and xa(N+1) + the right cantilever
    std::string FontMatematico = "UniversalMath1 BT";  // "t" shows τ in it
};

// The concrete's shear 0.9 × d × b × τ (d the effective depth, b the web width, cm; τ kg/cm²), kg.
inline double TaglioCalcestruzzo(double d, double b, double tau) { return 0.9 * d * b * tau; }

// Turns the picture's persistent drawing off, removes the previous transient drawing and draws
// the cursor (and the shear lines). The picture's font, colours and styles are left as they were.
void DisegnaCursoreDiagramma(platform::Surface& PicArm5, const CursoreDiagramma& c);

}  // namespace dunor
