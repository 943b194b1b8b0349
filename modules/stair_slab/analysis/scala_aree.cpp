// The bars that cross a section of the stair: each string counts in its layer over the range
// the knees and crossings bound, inclusive, by the direction of the flight.
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/stair_slab/analysis/scala_armature.h"

namespace dunor {

std::vector<StringaScala> StringheSezione(const ProgettoScala& p, const DatiScala& d, double x, char strato) {
    std::vector<StringaScala> s;
    if (strato != 'S' && strato != 'I') return s;
    const double D = d.DislivelloPianerottoli;
    const double S1 = p.AscissaGinocchioSx1, S2 = p.AscissaGinocchioSx2, D1 = p.AscissaGinocchioDx1,
                 D2 = p.AscissaGinocchioDx2, IS = p.AscissaIncrocioSx, ID = p.AscissaIncrocioDx;
    const double t = std::tan(p.AngoloRampa);
    const double oltre = t != 0 ? p.DistanzaArmature / t : 0;  // h' / tan α, signed as D
    auto conta = [&](StringaScala k, bool dentro) {
        if (dentro) s.push_back(k);
    };
    using enum StringaScala;
    const bool sup = strato == 'S';
    // The hairpins lie in the landings whatever the flight does.
    conta(MolS, sup ? x <= S1 : x <= S2);
    conta(MolD, sup ? x >= D1 : x >= D2);
    if (D > 0) {
        if (sup) {
            conta(Sup, x >= S1);
            conta(AppS, x <= S1);
            conta(Sag, x <= S1 || x >= ID);
            conta(AppD, x >= D1 - oltre);
        } else {
            conta(InfAppS, x <= IS);
            conta(Inf, x <= D2);
            conta(Sag, x >= IS && x <= D2);
            conta(InfAppD, x >= D2);
        }
    } else if (D < 0) {
        if (sup) {
            conta(Sup, x <= D1);
            conta(AppS, x <= S1 - oltre);
            conta(Sag, x <= IS || x >= D1);
            conta(AppD, x >= D1);
        } else {
            conta(InfAppS, x <= S2);
            conta(Inf, x >= S2);
            conta(Sag, x >= S2 && x <= ID);
            conta(InfAppD, x >= ID);
        }
    }
    return s;
}

namespace {

template <class Progetto>
auto& Stringa(Progetto& p, StringaScala k) {
    switch (k) {
        case StringaScala::Inf: return p.ArmFerInf;
        case StringaScala::Sag: return p.ArmFerSag;
        case StringaScala::Sup: return p.ArmFerSup;
        case StringaScala::MolS: return p.ArmFerMolS;
        case StringaScala::MolD: return p.ArmFerMolD;
        case StringaScala::AppS: return p.ArmFerAppS;
        case StringaScala::AppD: return p.ArmFerAppD;
        case StringaScala::InfAppS: return p.ArmFerInfAppS;
        case StringaScala::InfAppD: break;
    }
    return p.ArmFerInfAppD;
}

}  // namespace

std::string& StringaDi(ProgettoScala& p, StringaScala k) { return Stringa(p, k); }
const std::string& StringaDi(const ProgettoScala& p, StringaScala k) { return Stringa(p, k); }

double AreaFe(const ProgettoScala& p, const DatiScala& d, double x, char strato) {
    double a = 0;
    for (StringaScala k : StringheSezione(p, d, x, strato))
        if (const std::string& s = StringaDi(p, k); !s.empty()) a += AreaFerri(s);
    return a;
}

}  // namespace dunor
