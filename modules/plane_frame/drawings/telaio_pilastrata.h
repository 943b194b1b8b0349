#pragma once
// A column line's elevation on the frame's sheet at full size, storey by storey from its foot:
// the concrete outline with the beams' stubs, break lines, level marks and foundation line; the
// corner bars with their cranks and hooks, the stirrups at the reduced spacing near the ends; the
// intermediate bars of a segment wider than deep; the bar schedule beside it; a section per
// storey. And the column section sketch the column table draws too.
#include <string>
#include <vector>

#include "modules/plane_frame/drawings/telaio_foglio.h"

namespace dunor {

// The section B × H with its lower-left corner at (x0, y0): outline, stirrup, bars, cross-ties,
// the stirrup's shape with its sides and its cut length. Returns that length (the "L=" text).
double DisegnaSezionePilastro(const FoglioTelaio& f, double x0, double y0, double B, double H, const std::string& ferri,
                              const std::string& staffe);

// The bars per face of a column string: (the first two characters' number, plus the two after
// its "+") / 2.
int FerriPerFaccia(const std::string& ferri);

// The elevation of line `cl`: XR the right faces, Yf the foot.
void DisegnaPilastrata(const FoglioTelaio& f, int cl, double XR, double Yf);

// The stirrup levels of segment (i, cl) from its base [cm]: the reduced spacing Int(0.6 s) up
// to B + H, the spacing s over the middle, the reduced one again up to the beam's soffit. A
// spacing below 1 cm lays none in its zone.
std::vector<double> LivelliStaffePilastro(const FoglioTelaio& f, int i, int cl);

}  // namespace dunor
