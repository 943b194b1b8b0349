#pragma once
// The beams' design over a solved frame: the frame's bar diameters, the frame-wide extremes,
// the steel of every span and node with its bar strings, the stirrups and bent bars of every
// beam end and the deflections. Forces kg, moments kg m, lengths cm, areas cm².
#include <string>
#include <utility>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// The module's options the design reads.
struct ParametriProgettoTelaio {
    double FiMinPrinc = 12, FiMinStaf = 8, FiMinPar = 12;  // mm
    double PassoMinStaf = 5;                               // cm
    int NumDiametri = 13;                                  // 6 … 30 mm
};

// The largest diameter of the design's table [mm]: 6, 8, … for NumDiametri entries.
inline int DiametroMassimoTelaio(const ParametriProgettoTelaio& o) { return 6 + 2 * (o.NumDiametri - 1); }

// "" when every smallest diameter of the options (main, web and stirrup bars) is a diameter of
// the design's table; else the refusal of the first beyond it, named as the options dialog
// names it, with the table's largest as "Valore massimo".
std::string DiametriMinimiOltreTabella(const ParametriProgettoTelaio& o, const std::string& acapo = "\r\n");

inline constexpr const char* kMessaggioTaglioTelaio = "Sezione insufficiente per verifica a taglio.";

// The element of largest (smallest) absolute value of a [storey][item] table over storeys
// 1 … ni and items 1 … nj, the item running fastest; the first met wins a tie. Returns the
// value with its sign, the item and the storey.
struct PosizioneTabella {
    double Valore = 0;
    int Elemento = 1, Piano = 1;
};
PosizioneTabella PosizioneMassimo(const TabellaCalcolo& a, int ni, int nj);
PosizioneTabella PosizioneMinimo(const TabellaCalcolo& a, int ni, int nj);

// The largest span moment [kg m] of a beam of span L [m] under q [kg/m] with end moments MA, MB
// [kg m] (hogging negative): the moment where the shear vanishes.
double MomentoMaxCampata(double q, double L, double MA, double MB);

// Midspan deflection [mm] of the beam above, E [kg/m²], I [m⁴].
double FrecciaTrave(double q, double L, double MA, double MB, double E, double I);

// The diameter [cm] with which bars of area As [cm²], 3.5 cm apart, fill the narrowest beam
// bmin between its covers c.
double DiametroIdeale(double As, double bmin, double c);

// The index of the first diameter of the table at least `minimo` [mm]; NumDiametri + 1 when
// none is: no bar is ever laid below the smallest diameter asked.
int PrimoDiametroTelaio(const ProgettoTelaio& p, double minimo);

// The frame's two longitudinal diameters as indexes of the diameter table, for the ideal
// diameter x [cm] and the smallest main diameter FiMinPrinc [mm].
std::pair<int, int> CoppiaDiametriTelaio(const ProgettoTelaio& p, double x, double FiMinPrinc);

// Bottom and top steel [cm²] at midspan for the span moment M [kg m]: the computed steel on the
// stretched side, at least the minimum of the section, half of it on the other side.
std::pair<double, double> AreeCampata(double M, double b, double h, double d, double sigma,
                                      const std::string& tipo_acciaio);

// Stirrup area [cm²/m] a beam end needs for the shear V [kg]: the truss of vertical stirrups
// with a lever arm of 0.9 d carries 0.6 V in allowable stresses (all of V in a flat beam,
// b > 2 h) and the whole V at fyd in limit states; then the two minimums.
double AreaStaffeTrave(double V, double b, double h, double d, double sigma, bool stati_limite,
                       const std::string& tipo_acciaio);

// The bars of area As in a beam of width b: count X of the diameter iL to start, the diameter
// iM taking the rest while the width asks for fewer of iL, down to iM alone.
std::string StringaFerriTelaio(const ProgettoTelaio& p, double As, int X, double b, double c);

// The whole beam design into r.Progetto and the beam records; returns "" or the message that
// ends the run (the shear search or a diameter search exhausted, a beam with a width and no
// depth or load).
std::string ProgettaTraviTelaio(const MaterialiCalcolo& m, const ParametriProgettoTelaio& o, RisultatiTelaio& r);

// σ of the design: fyd in limit states, the allowable steel stress otherwise.
double SigmaProgettoTelaio(const MaterialiCalcolo& m, int metodo);

}  // namespace dunor
