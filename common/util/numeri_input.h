#pragma once
// Number rules that more than one module's input follows: a number of a data file written under
// either decimal separator, and the allowable stresses of the allowable-stress method from Rck.
#include <array>
#include <string_view>

namespace dunor {

// A number of a project or settings body: the trimmed line as a number with either decimal
// separator ("2,5" and "2.5" are both 2.5 wherever they are read), else its leading number
// ("12 cm" is 12), else 0.
double NumeroEntrambiSeparatori(std::string_view riga);

// The allowable stresses from Rck [kg/cm²], each truncated to two decimals: the concrete stress,
// the lower and upper shear stresses, and the shear stress with torsion (from the truncated
// upper one).
std::array<double, 4> TensioniAmmissibiliDaRck(double Rck);

}  // namespace dunor
