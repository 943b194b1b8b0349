#pragma once
// Where the top bars of the beams begin and end: a walk along every beam in 1 cm steps comparing
// the hogging moment with the resisting moment of the top bars present, fixed bounds, and the
// staggered groups of the extra bars over every node.
#include <optional>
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

// One beam for the walk: span [cm], load [kg/m], end moments [kg m] (hogging negative), the
// resisting moments [kg m] of the left node's extra bars, the bay's top bars, the right node's
// extra bars and the next bay's top bars; whether it is the first or the last bay and whether
// its left node has no extra bars.
struct TraveCammino {
    double L = 0, q = 0, MA = 0, MB = 0;
    double MRNodoSin = 0, MRCampata = 0, MRNodoDes = 0, MRCampataSucc = 0;
    bool Prima = false, Ultima = false, NodoSinVuoto = false;
};

// What the walk records [cm from the beam's left end], 10 cm past the point where the hogging
// moment falls below the bars present (an end), or 10 cm before it rises above them (a start).
struct PuntiCammino {
    std::optional<double> FineNodoSin, FineCampataPrec, InizioCampataSucc, InizioNodoDes;
};
PuntiCammino CamminaTrave(const TraveCammino& c);

// A length rounded down to whole 5 cm.
double MultiploCinqueInferiore(double x);

void FerriSuperioriTelaio(const MaterialiCalcolo& m, RisultatiTelaio& r);

}  // namespace dunor
