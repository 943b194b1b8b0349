#pragma once
// The design of the joists, stage by stage, over the results of the analysis: the two bar
// diameters, the distribution bars, the bars of the spans, supports and cantilevers, the
// deflection, the checks of the most stressed support and span, and the lengths of the top bars
// with the anchorages of the bottom ones. Lengths of the working copy in metres (the support
// widths, the cover and the solid band in cm), moments per joist as the envelopes give them.
//
// A stage that cannot find bars for the slab returns false with the message for the user; the
// design then ends at once and the run fails with it.
#include <string>
#include <string_view>

#include "modules/floor_slab/analysis/solaio_risultati.h"

namespace dunor {

inline constexpr std::string_view kMsgDiametriInsufficienti =
    "Diametri del ferro insufficienti.\rIncrementare l'altezza del solaio.";
inline constexpr std::string_view kMsgNumeroFerriInsufficienti = "numero di ferri insufficienti.";

// The whole design into r.Progetto: on failure r.Progetto is emptied, r.Messaggio holds the
// message and the result is false (the caller fails the run). s must be in metres.
bool ProgettaSolaio(const SolaioCalcolo& s, RisultatiSolaio& r, const OpzioniSolaio& o);

// ---- the stages, in the order ProgettaSolaio runs them ----

// Steel for the moment M (kg·m) at the effective depth d (cm) and steel stress sigma (kg/cm²):
// 100 M / (0.9 d sigma), cm².
double AreaRichiesta(double M, double d, double sigma);

// Diameter table: entry 0 holds 5 mm, entry j the diameter 4 + 2j mm, with its area and its
// texts of one and two bars. False when NumDiametri is below 1 or above 13.
bool TabellaDiametriSolaio(ProgettoSolaio& p, int NumDiametri);

// The two diameters D and d (IndiceDiametro, IndiceDiametroRidotto) for the largest bottom steel
// AreaInfMax and the steel Aneg of the largest hogging span moment, from FiMinPrinc (mm) up.
bool ScegliDiametri(ProgettoSolaio& p, double FiMinPrinc, double AreaInfMax, double Aneg,
                    std::string& messaggio);

// Distribution bars of the topping, "ø6/30 cm": 20 % of AreaInfMax spread over the joist
// spacing (m), from FiMinRipart (mm) up, spacing a multiple of 5 cm within 15 … 30 cm.
bool ArmaturaRipartizione(ProgettoSolaio& p, double FiMinRipart, double AreaInfMax,
                          double InterasseTravetti, std::string& messaggio);

// Bottom, bent-up and top bars of every span with their bent-up runs and hogging limits, from
// the section envelopes (needs the diameters).
bool ArmatureCampate(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p,
                     std::string& messaggio);

// The support where the largest end shear of span i acts over the load conditions: i at its
// left end, i + 1 at its right one (the left on a tie).
int AppoggioTaglioSolaio(const RisultatiSolaio& r, int i);

// Largest shear and its support, largest support moment, cavallotti and cantilever bars (needs
// the span bars).
bool ArmatureAppoggi(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p,
                     std::string& messaggio);

// The bar text of nd bars of d and nD bars of D ("" for none), the smaller diameter first.
std::string TestoFerriSolaio(const ProgettoSolaio& p, int nd, int nD);

// Largest mid-span deflection of the rare and quasi-permanent combinations (S.L.) or of the
// loads (T.A.), over every condition and span.
void FrecciaSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p);

// Steel of the two critical sections and their checks by the method of the run. Without a
// solid band at the supports the support section is the rib.
void VerificheSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p);

// Top and bottom steel crossing input support j, from the bar texts of the design (cm²): at an
// end support the lower leg of the cantilever's hooked bar counts as bottom steel.
void AreeAppoggioSolaio(const SolaioCalcolo& s, const ProgettoSolaio& p, int j, double& sup, double& inf);

// The checks alone, on the steel p holds (AreaSupAppoggio, AreaInfAppoggio, AreaInfCampata, and
// for the shear of support AppoggioTaglioMax AreaSupAppoggioTaglio, AreaInfAppoggioTaglio): the
// design's and the re-check's of the bars as placed, one rule for both. The span is the T of
// its real widths wherever its neutral axis falls.
void VerificaSezioniSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p);
// Total depth of the section checked at input support j, in the units s holds: the slab's, or at
// an end support with a cantilever the smaller of the slab's and the cantilever's (the same
// moment acts on both sides of the support, the shallower one governs).
double AltezzaAppoggioSolaio(const SolaioCalcolo& s, int j);
// The design constants of the section checks: the run's, with the slab's cover and its
// homogenisation coefficient.
MaterialiCalcolo MaterialiVerificheSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r);

// Lengths of every top bar past its support and the anchorages of the bottom bars.
void EstensioniSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, const OpzioniSolaio& o,
                      ProgettoSolaio& p);

}  // namespace dunor
