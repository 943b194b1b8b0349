#pragma once
// Triangulation of a section outline by cutting ears: outlines with re-entrant corners and hollow
// outlines drawn as one polygon with a cut (coincident vertices, "twins") are handled. The
// outline must run clockwise (CopiaOraria gives such a copy).
#include <array>
#include <optional>
#include <vector>

#include "common/outlines/poligono.h"

namespace dunor::sez {

// A triangle as the indices (previous, cut vertex, next) into the outline.
using Triangolo = std::array<int, 3>;

// The variants of the routines that cut ears: the outline's own properties round the side
// directions to four decimals before the turning angle; the parts of a section (the tensioned
// part, the part beyond a chord) take them as they come and round only the turning angle.
struct OpzioniTaglio {
    double tolleranza = 0.00001;      // a vertex within this distance of a line is on it [cm]
    bool arrotonda_direzioni = true;  // side directions rounded to four decimals
};

// n − 2 triangles, or empty when a pass finds no ear to cut (self-crossing, counterclockwise
// or degenerate outline). `tolleranza`: a vertex within this distance of a triangle's line
// counts as on it [cm]. Consecutive coincident vertices are the caller's to drop.
std::optional<std::vector<Triangolo>> TagliaOrecchie(const Contorno& c, double tolleranza = 0.00001);
std::optional<std::vector<Triangolo>> TagliaOrecchie(const Contorno& c, const OpzioniTaglio& opzioni);

}  // namespace dunor::sez
