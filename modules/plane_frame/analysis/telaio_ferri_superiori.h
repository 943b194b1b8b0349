#pragma once
// Where the top bars of the beams begin and end: a walk along every beam in 1 cm steps comparing
// the hogging moment with the resisting moment of the top bars present, fixed bounds, and the
// staggered groups of the extra bars over every node.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

inline constexpr int kMaxGruppiNodo = 10;

// The groups in which a node's extra bars are laid: a string of two diameters its two groups;
// n bars of one diameter pairs, the first taking the odd bar (n ≤ 2: one group), at most ten
// groups, the first then taking the remainder; none for "".
std::vector<std::string> DividiFerriInGruppi(const std::string& ferri);

// A length rounded down to whole 5 cm.
double MultiploCinqueInferiore(double x);

void FerriSuperioriTelaio(const MaterialiCalcolo& m, RisultatiTelaio& r);

}  // namespace dunor
