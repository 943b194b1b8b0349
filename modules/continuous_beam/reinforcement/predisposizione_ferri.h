#pragma once
// The automatic layout of a continuous beam's reinforcement after a run: one bar record per
// designed bar group and one stirrup block per stirrup zone, with the editor picture's scale and
// the supports' abscissas in it.
#include <string>
#include <string_view>

#include "common/bars/disposizione_ferri.h"  // LeggiGruppo, GruppiFerri, LunghezzaTaglioStaffa
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The editor picture in pixels.
inline constexpr double kLarghezzaPicArm6 = 820;
inline constexpr double kAltezzaPicArm6 = 438.5333;

// Sizes the tables for a beam of n spans (30 bars and 10 blocks a span), empties them, clears the
// selection and sizes the zone codes with the bar table.
void PreparaTabelle(StatoArmature& a, EditorTrave& e, int n);

// The editor rows of the bars (R1 … R8, index 1 … 8) for a frame from `y_alto` down to `y_basso`.
void RigheFerri(double y_alto, double y_basso, double righe[9]);

// The layout: sets t.ScalaPicArm6, t.XA, t.YOrigineArm, then fills Ferri and Staffe from the
// design results r (prepared by PreparaTabelle). The beam's depths, widths and the analysis'
// abscissas come with t; r gives the bar texts, their extents and the stirrup spacings.
void PredisposizioneFerri(StatoArmature& a, EditorTrave& e, TraveArmature& t, const RisultatiTrave& r);

}  // namespace dunor
