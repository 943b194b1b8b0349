#pragma once
// Ultimate limit state in bending with axial force of a rectangular or T section with one bar
// layer near each face.
//
// Units: lengths in cm, bar areas in cm², N in force (kg, or daN with the "SI" unit system),
// M in force·m; N compression positive; a positive M compresses the top face and stretches A1.
//
//   "R"     rectangle of width B (Bw and hf are not read)
//   "T"     flange B over the top hf, web Bw below (any shape text other than "R" and "Trov")
//   "Trov"  inverted T as the callers pass it: web B on top, flange Bw over the bottom hf
//
//         ┌──── B ────┐         ┌─ B ─┐
//         ├─┐ hf  ┌───┤         │     │
//           │     │          ┌──┘     └──┐ hf
//           └ Bw ─┘          └──── Bw ───┘
//             "T"                "Trov"
//
// The compressed concrete is taken over the section's real widths.
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/sections/stato_risultati_slu.h"

namespace dunor {

// A rectangular or T section with one bar layer near each face, as described above: A1 the bars
// a positive moment stretches (the bottom ones), A2 the others, c their distance from the faces.
struct SezioneRettT {
    double B = 0, Bw = 0, hf = 0, H = 0, A1 = 0, A2 = 0, c = 0;
    std::string forma = "R";
};

// Searches the limit strain configuration whose resultant has the eccentricity of the load
// (M/N), or a zero axial force when N = 0, region by region "A" … "F", with the design constants
// m, and returns the results; the last region whose configuration is in equilibrium with the
// load, on its side, is the one recorded. Moments about mid-height; |N| < 0.001 counts as 0.
// A force at mid-height (M = 0) on a section symmetric about it takes the tip of the domain:
// in compression the nearly uniform strain of region "F" at x = 10000 cm (100·H for a section
// deeper than 1 m), in tension the plastic resistance of both layers, −(A1 + A2)·fyd, in region
// "A" at x = −10000 cm. With unequal layers or a flange that tip lies off the axis, and the
// equilibrium with no moment about mid-height is searched instead. A load beyond the plastic centroid of a section that is not symmetric about
// mid-height is searched from the face its moment stretches: the strains and the neutral-axis
// ratio are then those of that face, MomentoUltimo keeps the sign of M. A load on the line
// through such an off-axis tip takes the tip itself (in compression at x = 10⁷·H). A bar below
// its yield strain takes Es·ε wherever it lies, so that a steel whose yield strain passes εc2
// (or εcu) keeps its bars elastic in the compressed regions.
//
// Cases that keep the values of `precedente` (a caller that wants them passes its previous
// record; by default they are 0):
//   M > 0 with A1 = 0, or M < 0 with A2 = 0: MomentoUltimo and RapportoAsseNeutro become 0 and
//     every other result keeps its value (no tensioned bars, no resistance);
//   N = M = 0: GradoSicurezza keeps its value;
//   no region found: the numbers are 0 (EpsClsAla and SigmaClsAla keep theirs) and Valido is false.
// Inputs it cannot work with (a depth not above twice the cover, a width that is not positive,
// unusable materials) give zeros, Valido false and the offending value in Errore.
// Touches no program-wide record.
[[nodiscard]] EsitoSLU CalcolaSLU_Sezione(const SezioneRettT& s, const MaterialiCalcolo& m, double N,
                                          double M, const EsitoSLU& precedente = {});

// The same on the working records, for the windows that show them: computes Materiali, passes
// RisultatiSLU as the previous record and leaves the result there. |N| < 0.001 is written back as
// 0 and, for "Trov", −M into M (not in the case without tensioned bars).
void CalcolaSLU_Sezione(double& N, double& M, double B, double Bw, double hf, double H, double A1,
                        double A2, double c, const std::string& forma = "R");

// An entry with the arguments of CalcolaSLU_Sezione that only clears the results: without
// tensioned bars MomentoUltimo and RapportoAsseNeutro become 0; otherwise CampoRottura becomes
// empty and EpsAcciaioTeso −EpsUd, |N| < 0.001 is written back as 0 and, for "Trov", −M into M.
// It computes no resistance, so after the second branch the results are marked not valid.
void MomentoUltimoSezione(double& N, double& M, double B, double Bw, double hf, double H,
                          double A1, double A2, double c, const std::string& forma = "R");

}  // namespace dunor
