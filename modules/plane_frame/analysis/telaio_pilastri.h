#pragma once
// The columns' design: bars and stirrups of every segment with a section, then the check of both
// its ends under the frame's axial force and end moments (limit states the ultimate resistance
// along the load's eccentricity, allowable stresses the cracked-section stresses), the bars
// raised until both ends pass within 6 % of the section.
#include "common/materials/stato_materiali.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// Past this diameter [mm] a column's bars are added two at a time rather than thickened.
inline constexpr int kDiametroMaxRitto = 20;

// Bars of a segment before its check: the count n of the diameter phi [mm] for the area As
// [cm²] on a section with larger side B [cm] (the count a side takes decides the diameter), at
// least 4 and even, two more when below 0.3 % of Ac.
struct FerriRitto {
    int n = 0, phi = 0, phi0 = 0;
    double Ap = 0;  // area of the count before the 0.3 % step
};
FerriRitto FerriMinimiRitto(double As, double B, double Ac, double FiMinPrinc, int phi_max);

// Stirrup spacing [cm] of a column: twelve first diameters phi0 [mm], within 25 cm and the
// smaller side Bs, whole; never below 2 cm, so that the ends' reduced spacing stays a centimetre.
double PassoStaffeRitto(int phi0, double Bs);

// How many steps of two bars a count n of bars of area_ferro [cm²] may take within 6 % of the
// section Ac [cm²]: the largest k with (n + 2k)·area_ferro ≤ 0.06·Ac, 0 when n is already past it,
// at most kMassimoPassiFerriRitto and never past the largest int for n + 2k.
inline constexpr int kMassimoPassiFerriRitto = 500'000'000;
int PassiFerriRitto(int n, double area_ferro, double Ac);

// Whether the section b × h with Ap split on both faces passes under N [kg] and M [kg m] at one
// end; fills that end's members of the record (index 1 top, 2 foot).
bool VerificaEstremoRitto(const MaterialiCalcolo& m, int metodo, double b, double h, double Ap, double N, double M,
                          RisultatoRitto& rr, int indice, double d);

void ProgettaPilastriTelaio(const MaterialiCalcolo& m, const ParametriProgettoTelaio& o, RisultatiTelaio& r,
                            const std::string& acapo = "\n");

}  // namespace dunor
