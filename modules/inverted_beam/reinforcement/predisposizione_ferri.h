#pragma once
// The automatic layout of the inverted beam's reinforcement after a run: the editor picture's
// frame and bar rows, one bar record per designed bar group (top, column, cantilever U-, side
// and bottom bars, each family on its own row below the elevation) and the stirrup blocks of
// every span inside the beam's outline, with their cut lengths.
#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// Sizes the tables for a beam of n spans (30 bars of 6 vertices and 10 blocks a span), empties
// them, clears the selection and sizes the zone codes with the bar table.
void PreparaTabelleRov(StatoArmature& a, EditorTraveRov& e, int n);

// The eight bar rows 0 … 7 of the frame TelaioPicArm6 has set.
std::array<double, 8> RigheFerriRov(const TraveRovArmature& t);

// The layout: sets the frame of t (TelaioPicArm6), then fills Ferri and Staffe, prepared by
// PreparaTabelleRov, from the design results r. Returns "" or, when a table is full, the
// message that ends the layout (the records made so far stay, none is written past the end).
std::string PredisposizioneFerri(StatoArmature& a, EditorTraveRov& e, TraveRovArmature& t,
                                 const RisultatiTraveRov& r);

}  // namespace dunor
