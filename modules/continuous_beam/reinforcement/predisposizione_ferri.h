#pragma once
// The automatic layout of a continuous beam's reinforcement after a run: one bar record per
// designed bar group and one stirrup block per stirrup zone, with the editor picture's scale and
// the supports' abscissas in it.
#include <string>
#include <string_view>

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

// One group of a bar text: "3ø16" → 3, 16. False for a text without the diameter sign.
bool LeggiGruppo(std::string_view testo, int& numero, int& diametro);
// The groups of a text, split at its first "+" (at most two).
int GruppiFerri(std::string_view testo, std::string gruppi[2]);

// The editor rows of the bars (R1 … R8, index 1 … 8) for a frame from `y_alto` down to `y_basso`.
void RigheFerri(double y_alto, double y_basso, double righe[9]);

// Cut length of one stirrup and, of a T section, of its flange stirrup; false when the leg count
// is neither 2 nor 4 (both left unset).
struct LunghezzeStaffa {
    double staffa = 0;
    bool con_ala = false;
    double ala = 0;
};
bool LunghezzaTaglioStaffa(int tipo_sezione, int bracci, double gancio, double h, double b, double B,
                           double t, double H, double c, LunghezzeStaffa& out);

// The layout: sets t.ScalaPicArm6, t.XA, t.YOrigineArm, then fills Ferri and Staffe from the
// design results r (prepared by PreparaTabelle). The beam's depths, widths and the analysis'
// abscissas come with t; r gives the bar texts, their extents and the stirrup spacings.
void PredisposizioneFerri(StatoArmature& a, EditorTrave& e, TraveArmature& t, const RisultatiTrave& r);

}  // namespace dunor
