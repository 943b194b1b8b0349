// The two checked sections against hand computations written here: the ultimate moment by the
// strain limits and the parabola-rectangle law integrated numerically (EN 1992-1-1 3.1.7: εc2,
// εcu of the materials; the bars elastic-perfectly plastic up to the materials' εud, the limit
// the shared section routine works to), the bars on the compressed side left out; and the
// allowable-stress stresses of the cracked section with n = 15 (b x²/2 + n A'(x − c) =
// n A (d − x), σc = M x / I, σs = n M (d − x) / I).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

MaterialiCalcolo Materiali(double c) {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    d.SigmaFeAmm = 2600;
    d.SigmaCAmm = 97.5;
    d.WLim1 = 0.4, d.WLim2 = 0.3;  // the crack widths of the "Ordinarie" exposure
    return CalcolaMateriali(d);
}

// The defaults' stair with a left cantilever of 120, so that both sections exist.
RisultatiScala Corsa(int alleggerito, int metodo, double H) {
    DatiScala d = testing::ScalaTipo();
    d.LuceSbalzoSx = 120, d.LuceSbalzoDx = 0;
    d.SolaioAlleggerito = alleggerito;
    d.MetodoCalcolo = metodo;
    d.AltezzaSolaio = H, d.Copriferro = 3;
    d.LarghezzaRampa = 120;
    if (alleggerito) d.LarghezzaTravetto = 12, d.SpessoreSoletta = 5, d.InterasseTravetti = 50, d.LarghezzaPignatte = 38;
    d.MomentoInerzia = MomentoInerziaScala(d) / 1e8;
    d.AzioneSismica = 0;
    return AnalizzaScala(d, Materiali(3), OpzioniScala{});
}

// The depth x of the compressed zone and the ultimate moment [kg·m] of a rectangle b × d with
// the tensioned area A: the strain at the limit of the steel (εud) or of the concrete (εcu),
// x by bisection on C(x) = A σs, the block integrated by Simpson.
double xAMano = 0;
double MomentoUltimoAMano(const MaterialiCalcolo& m, double b, double d, double A) {
    const double ec2 = m.EpsC2, ecu = m.EpsCu, eud = m.EpsUd, Es = m.Fyd / m.EpsYd;
    auto stato = [&](double x, double& C, double& yC, double& T) {
        const double xl = ecu / (ecu + eud) * d;
        const double ec = x <= xl ? eud * x / (d - x) : ecu, es = x <= xl ? eud : ecu * (d - x) / x;
        const int n = 2000;
        double c = 0, cy = 0;
        for (int i = 0; i <= n; ++i) {
            const double y = x * i / n;  // from the compressed face
            const double e = ec * (x - y) / x;
            const double sig = e >= ec2 ? m.Fcd : m.Fcd * (2 * e / ec2 - (e / ec2) * (e / ec2));
            const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
            c += w * sig, cy += w * sig * y;
        }
        C = c * b * x / n / 3, yC = C > 0 ? cy * b * x / n / 3 / C : 0;
        T = A * std::min(m.Fyd, Es * es);
    };
    double lo = 1e-6 * d, hi = d * 0.999;
    double C = 0, yC = 0, T = 0;
    for (int k = 0; k < 200; ++k) {
        const double x = (lo + hi) / 2;
        stato(x, C, yC, T);
        (C > T ? hi : lo) = x;
    }
    xAMano = (lo + hi) / 2;
    stato(xAMano, C, yC, T);
    return T * (d - yC) / 100;
}

struct Sezione {
    const char* nome;
    int alleggerito;
    double H, Ainf, Asup;
    bool positivo;  // the section of the sagging moment, else the hogging one
};

TEST(SezioniScala, MomentoUltimoDaiLimitiDiDeformazione) {
    const Sezione casi[] = {
        {"solid, sagging, 6ø12", 0, 18, 6 * AreaFerri("1ø12"), 0, true},
        {"solid, hogging, 4ø10 on top", 0, 16, 0, 4 * AreaFerri("1ø10"), false},
        {"joist, sagging, axis in the top slab", 1, 22, 2 * AreaFerri("1ø14"), 0, true},
        {"joist, hogging, the web compressed", 1, 22, 0, 2 * AreaFerri("1ø10"), false},
    };
    const MaterialiCalcolo m = Materiali(3);
    for (const Sezione& s : casi) {
        SCOPED_TRACE(s.nome);
        RisultatiScala r = Corsa(s.alleggerito, 1, s.H);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const DatiScala& d = r.Calcolo.dati;
        const double c = 3, du = s.H - c;
        // The compressed width: the flange (joist spacing) or the flight on top, the web below.
        const double b = s.alleggerito ? (s.positivo ? d.InterasseTravetti : d.LarghezzaTravetto) : d.LarghezzaRampa;
        const double A = s.positivo ? s.Ainf : s.Asup;
        const double Mu = MomentoUltimoAMano(m, b, du, A);
        if (s.alleggerito && s.positivo) {
            ASSERT_LE(xAMano, d.SpessoreSoletta);
        }
        const VerificheScala v = VerificheSezioniScala(r, m, s.positivo ? s.Ainf : 0, s.positivo ? s.Asup : 0,
                                                       s.positivo ? 0 : s.Ainf, s.positivo ? 0 : s.Asup, 12);
        const double ottenuto = s.positivo ? v.MomentoUltimoPos : v.MomentoUltimoNeg;
        ASSERT_LT(v.MomentoNeg, 0);
        EXPECT_NEAR(std::abs(ottenuto), Mu, 0.005 * Mu);
        EXPECT_NEAR(s.positivo ? v.XUltimoPos : v.XUltimoNeg, xAMano, 0.01 * xAMano);
    }
}

TEST(SezioniScala, TensioniAmmissibiliDellaSezioneFessurata) {
    const double n = 15;
    const Sezione casi[] = {
        {"solid, sagging, 6ø12 and 2ø10 on top", 0, 18, 6 * AreaFerri("1ø12"), 2 * AreaFerri("1ø10"), true},
        {"joist, sagging, axis in the top slab", 1, 22, 2 * AreaFerri("1ø14"), 2 * AreaFerri("1ø10"), true},
        {"joist, hogging on the web rectangle", 1, 22, 2 * AreaFerri("1ø12"), 2 * AreaFerri("1ø10"), false},
    };
    const MaterialiCalcolo m = Materiali(3);
    for (const Sezione& s : casi) {
        SCOPED_TRACE(s.nome);
        RisultatiScala r = Corsa(s.alleggerito, 0, s.H);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const DatiScala& d = r.Calcolo.dati;
        const double c = 3, du = s.H - c;
        const VerificheScala v0 = VerificheSezioniScala(r, m, s.Ainf, s.Asup, s.Ainf, s.Asup, 12);
        const double M = s.positivo ? v0.MomentoPos : v0.MomentoNeg;
        ASSERT_NE(M, 0);
        const double b = s.alleggerito ? (s.positivo ? d.InterasseTravetti : d.LarghezzaTravetto) : d.LarghezzaRampa;
        const double At = s.positivo ? s.Ainf : s.Asup, Ac = s.positivo ? s.Asup : s.Ainf;  // tensioned, compressed
        const double qa = b / 2, qb = n * (At + Ac), qc = -n * (Ac * c + At * du);
        const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
        if (s.alleggerito && s.positivo) {
            ASSERT_LE(x, d.SpessoreSoletta);
        }
        const double I = b * x * x * x / 3 + n * Ac * (x - c) * (x - c) + n * At * (du - x) * (du - x);
        const double sc = std::abs(M) * 100 * x / I, ss = n * std::abs(M) * 100 * (du - x) / I;
        EXPECT_NEAR(s.positivo ? v0.SigmaCPos : v0.SigmaCNeg, sc, 0.005 * sc);
        EXPECT_NEAR(s.positivo ? v0.SigmaFePos : v0.SigmaFeNeg, ss, 0.005 * ss);
    }
}

// A section under a moment without bars on its tensioned side carries nothing: its stresses are
// not a number, so the report prints "n.d." and fails it. Fault pinned: with no bars at all the
// stresses stayed 0 and the allowable-stress check passed; with the compressed bars alone they
// came out of a cracked section with no tensioned steel (σs 466 731 kg/cm²).
TEST(SezioniScala, TensioniAmmissibiliSenzaFerriTesi) {
    const RisultatiScala r = Corsa(0, 0, 18);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const MaterialiCalcolo m = Materiali(3);
    struct Aree {
        double inf_pos, sup_pos, inf_neg, sup_neg;
    };
    for (const Aree& a : {Aree{0, 0, 0, 0}, Aree{0, 3, 4, 0}}) {
        const VerificheScala v = VerificheSezioniScala(r, m, a.inf_pos, a.sup_pos, a.inf_neg, a.sup_neg, 12);
        ASSERT_GT(v.MomentoPos, 0);
        ASSERT_LT(v.MomentoNeg, 0);
        for (double s : {v.SigmaCPos, v.SigmaFePos, v.SigmaCNeg, v.SigmaFeNeg}) EXPECT_FALSE(std::isfinite(s)) << s;
    }
    // With its tensioned bars each section has its stresses.
    const VerificheScala v = VerificheSezioniScala(r, m, 6, 0, 0, 3, 12);
    for (double s : {v.SigmaCPos, v.SigmaFePos, v.SigmaCNeg, v.SigmaFeNeg}) EXPECT_TRUE(std::isfinite(s) && s > 0) << s;
}

}  // namespace
}  // namespace dunor
