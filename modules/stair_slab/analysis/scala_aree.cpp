// The bars that cross a section of the stair: each string counts in its layer over the range
// the knees and crossings bound, inclusive, by the direction of the flight.
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/stair_slab/analysis/scala_armature.h"

namespace dunor {

double AreaFe(const ProgettoScala& p, const DatiScala& d, double x, char strato) {
    if (strato != 'S' && strato != 'I') return 0;
    const double D = d.DislivelloPianerottoli;
    const double S1 = p.AscissaGinocchioSx1, S2 = p.AscissaGinocchioSx2, D1 = p.AscissaGinocchioDx1,
                 D2 = p.AscissaGinocchioDx2, IS = p.AscissaIncrocioSx, ID = p.AscissaIncrocioDx;
    const double t = std::tan(p.AngoloRampa);
    const double oltre = t != 0 ? p.DistanzaArmature / t : 0;  // h' / tan α, signed as D
    double a = 0;
    auto conta = [&](const std::string& s, bool dentro) {
        if (dentro && !s.empty()) a += AreaFerri(s);
    };
    const bool sup = strato == 'S';
    // The hairpins lie in the landings whatever the flight does.
    conta(p.ArmFerMolS, sup ? x <= S1 : x <= S2);
    conta(p.ArmFerMolD, sup ? x >= D1 : x >= D2);
    if (D > 0) {
        if (sup) {
            conta(p.ArmFerSup, x >= S1);
            conta(p.ArmFerAppS, x <= S1);
            conta(p.ArmFerSag, x <= S1 || x >= ID);
            conta(p.ArmFerAppD, x >= D1 - oltre);
        } else {
            conta(p.ArmFerInfAppS, x <= IS);
            conta(p.ArmFerInf, x <= D2);
            conta(p.ArmFerSag, x >= IS && x <= D2);
            conta(p.ArmFerInfAppD, x >= D2);
        }
    } else if (D < 0) {
        if (sup) {
            conta(p.ArmFerSup, x <= D1);
            conta(p.ArmFerAppS, x <= S1 - oltre);
            conta(p.ArmFerSag, x <= IS || x >= D1);
            conta(p.ArmFerAppD, x >= D1);
        } else {
            conta(p.ArmFerInfAppS, x <= S2);
            conta(p.ArmFerInf, x >= S2);
            conta(p.ArmFerSag, x >= S2 && x <= ID);
            conta(p.ArmFerInfAppD, x >= ID);
        }
    }
    return a;
}

}  // namespace dunor
