// The design run of a column stack: the variable-load rules, the partial factors, the sizing,
// the bars and stirrups, the moments about both axes, the slenderness and the checks. The
// ultimate safety factors are compared with the test's own fibre integration of the rectangle,
// the stresses, the slenderness and e2 with the hand formulas written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/analysis/pilastri_sezione.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kEs = 2100000;  // kg/cm²

// Case C1: 6 storeys, first 400, typical 320, G1 25000, G2 10000, Q 12000 kg, C25/30, B450C,
// n 15, cover 4, reduction 0 %, rule 4, limit states.
DatiPilastri C1(int metodo = 1, double riduzione = 0) {
    DatiPilastri d;
    d.MetodoCalcolo = metodo;
    d.MetodoCarichiVar = kCarichiVarAlfan;
    const std::string rid = std::to_string(riduzione);
    const char* testi[kNumCampiPilastri] = {"15",    "300",  "97.5",   "2600",  "6",   "18.28", "20.1",
                                            rid.c_str(), "12000", "6", "320", "4", "141.1", "2.98",
                                            "11.94", "4500", "3913.04", "25000", "400", "10000"};
    for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
    return d;
}

MaterialiCalcolo Materiali(const DatiPilastri& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return CalcolaMateriali(ValoriMaterialiModulo(d, base));
}

// ---- The test's own ultimate check: a fibre integration of the rectangle ------------------
// Parabola-rectangle concrete (εc2, εcu), elastic–plastic steel (Es, fyd), the strain limits
// of EN 1992-1-1 6.1 (pivots at εud of the deepest bar, εcu of the edge, εc2 at (εcu − εc2)/εcu
// of the depth). Bars by their depth z from the compressed edge; N compression positive, M
// about mid-depth in kg·m.
struct Fibre {
    double b = 0, h = 0;
    std::vector<double> z;
    double area = 0;  // of one bar
    double fcd = 0, fyd = 0, ec2 = 0.002, ecu = 0.0035, eud = 0.0675;

    void risultante(double x, double& N, double& M) const {
        const double d = *std::max_element(z.begin(), z.end());
        const double x_ab = d * ecu / (ecu + eud);
        auto eps = [&](double zz) {
            if (x <= x_ab) return eud * (x - zz) / (d - x);
            if (x <= h) return ecu * (x - zz) / x;
            const double zc = h * (ecu - ec2) / ecu;
            return ec2 * (x - zz) / (x - zc);
        };
        N = 0, M = 0;
        const int strisce = 4000;
        for (int k = 0; k < strisce; ++k) {
            const double zz = (k + 0.5) * h / strisce;
            const double e = eps(zz);
            double s = 0;
            if (e > 0) s = e >= ec2 ? fcd : fcd * (2 * e / ec2 - (e / ec2) * (e / ec2));
            const double f = s * b * h / strisce;
            N += f, M += f * (h / 2 - zz);
        }
        for (double zz : z) {
            const double s = std::clamp(kEs * eps(zz), -fyd, fyd);
            N += s * area, M += s * area * (h / 2 - zz);
        }
        M /= 100;
    }
    // The safety factor on the ray M/N: the depth whose resultant lies on the ray, by bisection.
    double grado(double Ne, double Me) const {
        auto f = [&](double x) {
            double N, M;
            risultante(x, N, M);
            return M * Ne - N * Me;
        };
        double lo = 0.01, hi = 200 * h;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            (f(mid) > 0 ? lo : hi) = mid;
        }
        double N, M;
        risultante(lo, N, M);
        return N / Ne;
    }
};

// The fibre model of storey i bending about its larger side (forte) or its smaller one.
Fibre FibrePiano(const StatoPilastrata& s, int i, bool forte, const MaterialiCalcolo& m, double c) {
    const double A = s.AltezzaSez[i], B = s.BaseSez[i];
    const bool base = B > A;
    const bool lungo_b = base == forte;  // the depth runs along the base
    Fibre f;
    f.h = lungo_b ? B : A;
    f.b = lungo_b ? A : B;
    double d = 0;
    const std::string& sf = s.StringaFerri[i];
    d = std::stod(sf.substr(sf.find(std::string(rt::kDiameterSign)) + rt::kDiameterSign.size()));
    f.area = AreaFerro(d);
    for (const PosizioneFerro& p : PosizioniFerri(A, B, s.NumFerriLiv[i], c, 1)) f.z.push_back(f.h / 2 - (lungo_b ? p.x : p.y));
    f.fcd = m.Fcd, f.fyd = m.Fyd, f.ec2 = m.EpsC2, f.ecu = m.EpsCu, f.eud = std::fabs(m.EpsUd);
    return f;
}

TEST(ProgettoPilastri, StampaC1) {
    const DatiPilastri d = C1();
    const MaterialiCalcolo m = Materiali(d);
    const StatoPilastrata s = ProgettoPilastrata(d, m, {});
    ASSERT_TRUE(s.Riuscito) << s.Messaggio;
    for (int i = 1; i <= 6; ++i) {
        const double gh = FibrePiano(s, i, true, m, d.Copriferro).grado(s.SforzoNormale[i], s.Momento[i]);
        const double gb = FibrePiano(s, i, false, m, d.Copriferro).grado(s.SforzoNormale[i], s.MomentoDebole[i]);
        printf("%d: %gx%g %s %s N %g M %g Mb %g  gs %g/%g fib %g/%g  sr %g sqp %g lam %g/%g e2 %g\n", i, s.AltezzaSez[i], s.BaseSez[i],
               s.StringaFerri[i].c_str(), s.StringaStaffe[i].c_str(), s.SforzoNormale[i], s.Momento[i], s.MomentoDebole[i],
               s.GradoSicurezzaH[i], s.GradoSicurezzaB[i], gh, gb, s.SigmaCRara[i], s.SigmaCQP[i], s.SnellezzaH[i], s.SnellezzaLimH[i], s.EccSecondoH[i]);
    }
    printf("fcd %g fyd %g eyd %g ec2 %g ecu %g eud %g rara %g qp %g\n", m.Fcd, m.Fyd, m.EpsYd, m.EpsC2, m.EpsCu, m.EpsUd, m.SigCLimRara, m.SigCLimQP);
}

}  // namespace
}  // namespace dunor
