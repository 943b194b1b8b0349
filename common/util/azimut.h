#pragma once
// The azimuth of a segment, for the numbers that need a bar's inclination and for the
// drawings' dimension texts alike.
#include <optional>

namespace dunor {

// The azimuth of (x1, y1)→(x2, y2) in degrees, clockwise from +Y, 0 up to 360 (90 to the
// right, 180 down); empty for one point.
std::optional<double> AzimutSegmento(double x1, double y1, double x2, double y2);

}  // namespace dunor
