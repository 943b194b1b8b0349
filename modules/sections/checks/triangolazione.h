#pragma once
// Triangulation of a section outline by cutting ears: outlines with re-entrant corners and hollow
// outlines drawn as one polygon with a cut (coincident vertices, "twins") are handled. The
// outline must run clockwise (CopiaOraria gives such a copy).
#include <array>
#include <optional>
#include <vector>

#include "modules/sections/outlines/poligono.h"

namespace dunor::sez {

// A triangle as the indices (previous, cut vertex, next) into the outline.
using Triangolo = std::array<int, 3>;

// n − 2 triangles, or empty when a pass finds no ear to cut (self-crossing, counterclockwise
// or degenerate outline). `tolleranza`: a vertex within this distance of a triangle's line
// counts as on it [cm]. Consecutive coincident vertices are the caller's to drop.
std::optional<std::vector<Triangolo>> TagliaOrecchie(const Contorno& c, double tolleranza = 0.00001);

}  // namespace dunor::sez
