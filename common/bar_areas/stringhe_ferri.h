#pragma once
// Bar strings: a group of bars written as count, diameter sign and diameter in mm ("3ø16"),
// two groups joined by "+" ("3ø12+2ø10"). The routines measure, weigh, split and merge them.
// Numbers in a string are read and written with a point, whatever the user's locale, so that a
// string written under one locale reads back the same under another. Text is UTF-8; the sign is
// rt::kDiameterSign, "ø" (byte 248 in the Windows-1252 files).
#include <string>
#include <string_view>
#include <vector>

#include "common/bar_areas/stato_ferro_corrente.h"

namespace dunor {

// Area of one bar [cm²], pi (d/10)² / 4 in single precision; d [mm] is taken to a whole number
// as an Integer argument is (halves to even).
float AreaFerro(double d);

// The program's bar diameters are 6, 8 … 30 mm: a least diameter [mm] that is not one of them is
// taken as the next one that is (5 → 6, 9 → 10, 29 → 30), never a smaller one; one beyond 30 is
// left as it is, for the design to refuse.
int DiametroMinimoDelProgramma(int fi);
// The same for a least diameter of the module options, where 0 or less means none is set: that
// is left as it is, for the caller's default.
double DiametroMinimoDelProgramma(double fi);

// A stirrup spacing in whole centimetres that never exceeds `passo` [cm], the largest spacing the
// shear or a detailing limit allows: `passo` rounded down (a value a hair below a whole number,
// as 0.8 × 50 may come out, counts as that number).
double PassoStaffeIntero(double passo);

// Total area [cm²] of the (at most two) groups of s; a group without the sign counts nothing.
double AreaFerri(std::string_view s);

// Weight [kg] of the bars of s over the length L [cm], times k: AreaFerri(s) L PesoSpecAcciaio k.
double PesoFerri(std::string_view s, double L, double k = 1);
// The same with the steel's specific weight [kg/cm³] given, for a caller that takes its materials
// as values.
double PesoFerri(std::string_view s, double L, double k, double PesoSpecAcciaio);

// Splits s into the groups in which the bars are laid out, into g[k][i] for k = 1, 2, …:
//   "2ø12+1ø10"  the two texts unchanged (DiametroCorrente not touched);
//   "7ø16"       "3ø16", "2ø16", "2ø16" (pairs, the first taking the odd bar);
//   "1ø8"        "1ø8".
// Returns the number of groups written (0 for no bars) and leaves the diameter of a single-group
// string in FerroCorrente.DiametroCorrente. The caller sizes g; error 9, with nothing written,
// when the groups do not fit.
int LeggiStringaFerri(std::string_view s, int i, std::vector<std::vector<std::string>>& g);
// The number of groups LeggiStringaFerri makes of s, with nothing written anywhere.
int NumeroGruppiFerri(std::string_view s);

// Merges a and b (either may be empty) into one string in which the groups of equal diameter are
// one group with the sum of their counts, in the order of their first appearance; text after a
// group's diameter is carried over. "2ø16+1ø12" and "3ø16" give "5ø16+1ø12".
std::string SommaFerri(std::string_view a, std::string_view b);

// The bar count of s, every group added: "2ø20+2ø16+1ø14" is 5 (a re-checked text may hold more
// than two groups). A group without the sign counts nothing.
int NumeroFerri(std::string_view s);

}  // namespace dunor
