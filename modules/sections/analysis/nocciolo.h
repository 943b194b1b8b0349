#pragma once
// The central kern of inertia of a section: one vertex per side of the convex hull of its
// outline, the antipole of that side's line in the central ellipse of inertia — the point where
// an axial force puts the neutral axis on that line.
#include <vector>

#include "modules/sections/analysis/proprieta_omogenee.h"

namespace dunor::sez {

struct NoccioloCentrale {
    std::vector<Punto> vertici;     // absolute [cm]; a coordinate within 1e-6 of 0 is 0
    std::vector<bool> LatoConvesso; // per vertex of the clockwise outline: its side is a hull side
};

// `attivo` is the display option "Nocciolo centrale d'inerzia": off gives no vertex. The walk
// starts at the lowest vertex (the leftmost of equal ones), which is on the hull, and keeps a
// start A until a supporting line A–B is found, so a concave stretch is bridged by one side.
// Sides of zero length are skipped, and a vertex lying on a hull side does not split it. Nothing for properties that are not valid.
NoccioloCentrale Nocciolo(const Contorno& contorno, const ProprietaOmogenee& p, bool attivo = true);

}  // namespace dunor::sez
