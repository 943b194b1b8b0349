// Deflection and the checks of the most stressed support and span, each against a method of
// its own written here: the closed forms of the deflection and of the cracked section, a
// limit-equilibrium solution by fibres, the shear resistance by the code's formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/taglio.h"
#include "tests/modules/floor_slab/design/progetto_prova.h"

namespace dunor {
namespace {

using prova::CasoSolaio;
using prova::PreparaSolaio;
using prova::z;

const std::string kFi = "\u00F8";

TEST(SolaioFreccia, ClosedForms) {
    // One span: 5/384 q L⁴ / EI; two equal spans fully loaded (support moment q L² / 8):
    // 5/384 − 1/128 = 1/192. In limit states each combination takes its ratio.
    struct Caso {
        int campate, metodo;
        double coeff;
    } casi[] = {{1, 0, 5.0 / 384}, {2, 0, 1.0 / 192}, {1, 1, 5.0 / 384}, {2, 1, 1.0 / 192}};
    for (const Caso& k : casi) {
        CasoSolaio c;
        c.luci.assign(z(k.campate), 4.5);
        c.G = 650;
        c.Q = 0;
        c.Metodo = k.metodo;
        c.Sigma = k.metodo == 1 ? 3913 : 2600;
        auto p = PreparaSolaio(c);
        ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
        const double EI = p.r.ModuloElastico * p.r.InerziaSezione[1];
        const double f = 1000 * k.coeff * 650 * std::pow(4.5, 4) / EI;
        const ProgettoSolaio& g = p.r.Progetto;
        if (k.metodo == 1) {
            EXPECT_NEAR(g.FrecciaRara, 0.7 * f, 1e-9 * f) << k.campate;
            EXPECT_NEAR(g.FrecciaQuasiPermanente, 0.55 * f, 1e-9 * f) << k.campate;
            EXPECT_EQ(g.FrecciaTA, 0);
        } else {
            EXPECT_NEAR(g.FrecciaTA, f, 1e-6 * f) << k.campate;
            EXPECT_EQ(g.FrecciaRara, 0);
        }
        EXPECT_EQ(g.CampataFreccia, 1);  // equal spans: the first keeps the maximum
    }
}

// Ultimate moment of a section by limit equilibrium: strain plane through the limit strain of the
// concrete (εcu) or of the steel (εud), parabola–rectangle concrete over the real widths summed
// in thin fibres, elastic–perfectly plastic bars. The compressed face is at depth 0: width B down
// to hf, Bw below; As the tensioned bars at d = H − c, As1 the compressed ones at c. Returns the
// moment (kg·m) and the neutral-axis depth (cm).
struct Limite {
    double Mu = 0, x = 0;
};
Limite EquilibrioLimite(const MaterialiCalcolo& m, double B, double Bw, double hf, double H, double As,
                        double As1, double c) {
    const double d = H - c, ecu = m.EpsCu, eud = m.EpsUd, ec2 = m.EpsC2, fcd = m.Fcd, fyd = m.Fyd;
    const double Es = m.EAcciaio;
    const auto sigma_c = [&](double e) {
        if (e <= 0) return 0.0;
        if (e < ec2) return fcd * (1 - (1 - e / ec2) * (1 - e / ec2));
        return fcd;
    };
    const auto sigma_s = [&](double e) { return std::clamp(Es * e, -fyd, fyd); };
    const auto stato = [&](double x, double& N, double& M) {
        const double xl = ecu * d / (ecu + eud);
        const double phi = x <= xl ? eud / (d - x) : ecu / x;
        const int strisce = 4000;
        N = M = 0;
        for (int k = 0; k < strisce; ++k) {
            const double y = (k + 0.5) * H / strisce, dy = H / strisce;
            const double b = y < hf ? B : Bw;
            const double f = sigma_c(phi * (x - y)) * b * dy;
            N += f;
            M += f * (d - y);
        }
        const double f1 = As1 * sigma_s(phi * (x - c));
        N += f1 + As * sigma_s(phi * (x - d));
        M += f1 * (d - c);
    };
    double a = 1e-6, b = H;
    double N = 0, M = 0;
    for (int it = 0; it < 200; ++it) {
        const double x = (a + b) / 2;
        stato(x, N, M);
        (N > 0 ? b : a) = x;
    }
    stato((a + b) / 2, N, M);
    return {M / 100, (a + b) / 2};
}

CasoSolaio CasoSL(std::vector<double> luci) {
    CasoSolaio c;
    c.luci = std::move(luci);
    c.Metodo = 1;
    c.G = 900;
    c.Q = 300;
    const MaterialiCalcolo m = prova::MaterialiProva(300, 2);
    c.Sigma = m.Fyd;
    return c;
}

TEST(SolaioVerifiche, UltimateMomentsByLimitEquilibrium) {
    for (double fascia : {0.0, 20.0}) {
        auto p = PreparaSolaio([&] {
            CasoSolaio c = CasoSL({5.0, 5.5, 4.0});
            c.FasciaPiena = fascia;
            return c;
        }());
        ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
        const ProgettoSolaio& g = p.r.Progetto;
        const MaterialiCalcolo& m = p.r.MaterialiProgetto;
        ASSERT_GT(g.MomentoMaxAppoggi, 0);

        // Span: the T over its real widths (the flange is 4 cm, so the fibres see both widths).
        const Limite campata = EquilibrioLimite(m, 50, 10, 4, 24, g.AreaInfCampata, 0, 2);
        EXPECT_NEAR(g.MomentoUltimoCampata, campata.Mu, 0.01 * campata.Mu);
        EXPECT_NEAR(g.XAsseNeutroCampata, campata.x, 0.02 * campata.x + 0.05);

        // Support: the rib without a solid band, the joist spacing with one; the bottom bars that
        // cross the support (those of the two spans meeting there) compressed.
        const double w = fascia > 0 ? 50 : 10;
        EXPECT_DOUBLE_EQ(g.LarghezzaVerificaAppoggio, w);
        const int j = g.AppoggioMomentoMax;
        ASSERT_TRUE(j == 2 || j == 3) << j;
        const double AsInf = AreaFerri(g.ArmInferiore[z(j - 1)]) + AreaFerri(g.ArmInferiore[z(j)]);
        EXPECT_DOUBLE_EQ(g.AreaInfAppoggio, AsInf);
        const Limite appoggio = EquilibrioLimite(m, w, w, 0, 24, g.AreaSupAppoggio, AsInf, 2);
        EXPECT_NEAR(-g.MomentoUltimoAppoggio, appoggio.Mu, 0.01 * appoggio.Mu) << fascia;
        EXPECT_NEAR(g.XAsseNeutroAppoggio, appoggio.x, 0.02 * appoggio.x + 0.05) << fascia;
        const double delta = std::clamp(0.44 + 1.25 * (0.6 + 0.0014 / m.EpsCu) * g.XAsseNeutroAppoggio / 22,
                                        0.7, 1.0);
        EXPECT_NEAR(g.DeltaRidistribuzione, delta, 1e-9);
    }
}

TEST(SolaioVerifiche, NoSupportCheckWithoutSupportMoments) {
    auto p = PreparaSolaio(CasoSL({5.0}));
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    const ProgettoSolaio& g = p.r.Progetto;
    EXPECT_EQ(g.MomentoUltimoAppoggio, 0);
    EXPECT_EQ(g.VRdAppoggio, 0);
    EXPECT_GT(g.MomentoUltimoCampata, g.MomentoMaxCampate);
}

// Allowable stresses against the cracked section's closed form: b x² / 2 = n As (d − x) while the
// neutral axis stays in the flange (or for a rectangle), B hf (x − hf/2) + bw (x − hf)² / 2 =
// n As (d − x) below it; σc = M x / I, σs = n M (d − x) / I.
struct Fessurata {
    double x, sc, ss;
};
Fessurata Chiusa(double B, double d, double As, double M, double bw = 0, double hf = 0) {
    const double n = 15, Mc = 100 * M, nA = n * As;
    double x = (-nA + std::sqrt(nA * nA + 2 * B * nA * d)) / B;
    double I = B * x * x * x / 3 + nA * (d - x) * (d - x);
    if (bw > 0 && x > hf) {
        const double a = bw / 2, b = hf * (B - bw) + nA, c = -((B - bw) * hf * hf / 2 + nA * d);
        x = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
        I = B * x * x * x / 3 - (B - bw) * std::pow(x - hf, 3) / 3 + nA * (d - x) * (d - x);
    }
    return {x, Mc * x / I, n * Mc * (d - x) / I};
}

TEST(SolaioVerifiche, AllowableStressesByClosedForm) {
    auto p = PreparaSolaio(prova::DueCampateUguali(700));
    ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
    const ProgettoSolaio& g = p.r.Progetto;
    // Span: the T, its neutral axis below the 4 cm flange here.
    const Fessurata campata = Chiusa(50, 22, g.AreaInfCampata, g.MomentoMaxCampate, 10, 4);
    EXPECT_GT(campata.x, 4);
    EXPECT_NEAR(g.SigmaCCampata, campata.sc, 1e-6 * campata.sc);
    EXPECT_NEAR(g.SigmaFCampata, campata.ss, 1e-6 * campata.ss);
    // Support: the rib.
    const Fessurata appoggio = Chiusa(10, 22, g.AreaSupAppoggio, g.MomentoMaxAppoggi);
    EXPECT_NEAR(g.SigmaCAppoggio, appoggio.sc, 1e-6 * appoggio.sc);
    EXPECT_NEAR(g.SigmaFAppoggio, appoggio.ss, 1e-6 * appoggio.ss);
    EXPECT_EQ(g.MomentoUltimoCampata, 0);  // no limit-state check in an allowable-stress run
}

// The support of a joist, spacing 50, rib 10, H 24, cover 2 (d 22), C25/30, top bars 2ø12:
// with no solid band its checks take the rib, not the 50 cm of the flange.
ProgettoSolaio AppoggioProva(const prova::Prova& p) {
    ProgettoSolaio g;
    EXPECT_TRUE(TabellaDiametriSolaio(g, 13));
    const int n = p.n;
    for (auto* v : {&g.ArmInferiore, &g.ArmPiegata, &g.ArmSuperiore, &g.Cavallotti})
        v->assign(z(n + 2), std::string());
    g.ArmPiegata[1] = g.ArmPiegata[2] = "1" + kFi + "12";
    g.ArmInferiore[1] = g.ArmInferiore[2] = "1" + kFi + "10";
    g.IndiceDiametro = 4;          // ø12
    g.IndiceDiametroRidotto = 3;   // ø10
    g.AltezzaUtile = 22;
    g.AppoggioMomentoMax = 2;
    g.CampataMomentoMax = 1;
    g.CampataTaglioMax = 2;
    g.AppoggioTaglioMax = 2;
    g.MomentoMaxAppoggi = 1000;
    g.MomentoMaxCampate = 500;
    g.TaglioMax = 3000;
    return g;
}

// VRd = max(0.18 k (100 ρ fck)^⅓ / γc, 0.035 k^1.5 fck^½) bw d, k = 1 + √(200/d) ≤ 2 (N, mm).
double VRdNTC(double fck, double bw, double d, double As) {
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    const double rho = std::min(As / (bw * d), 0.02);
    const double v = std::max(0.18 * k * std::cbrt(100 * rho * fck) / 1.5, 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    return v * bw * d / 10;  // kg
}

TEST(SolaioVerifiche, SupportChecksTakeTheRibWithoutASolidBand) {
    struct Caso {
        double fascia, w, VRd, sigmaC;
    } casi[] = {{0, 10, 1520, 113.9}, {25, 50, 5245, 40.6}};
    for (const Caso& k : casi) {
        CasoSolaio c;
        c.luci = {5.0, 5.0};
        c.FasciaPiena = k.fascia;
        auto p = PreparaSolaio(c);
        p.r.MomentoAppoggio[2] = 1000;
        const double As = 2 * AreaFerro(12);
        EXPECT_NEAR(As, 2.26, 0.005);

        // Limit states (fck = 0.83 Rck = 24.9 MPa).
        p.s.MetodoCalcolo = 1;
        ProgettoSolaio g = AppoggioProva(p);
        VerificheSolaio(p.s, p.r, g);
        EXPECT_NEAR(g.AreaSupAppoggio, As, 1e-6);
        EXPECT_DOUBLE_EQ(g.LarghezzaVerificaAppoggio, k.w);
        EXPECT_NEAR(g.VRdAppoggio, k.VRd, 0.5) << k.fascia;
        EXPECT_NEAR(g.VRdAppoggio, VRdNTC(24.9, 10 * k.w, 220, 100 * As), 0.5);

        // Allowable stresses, n 15: on the rib the concrete is at 113.9 kg/cm², above the 97.5
        // that Rck 300 allows; on the whole 50 cm it would show 40.6.
        p.s.MetodoCalcolo = 0;
        g = AppoggioProva(p);
        VerificheSolaio(p.s, p.r, g);
        EXPECT_NEAR(g.SigmaCAppoggio, k.sigmaC, 0.05) << k.fascia;
        EXPECT_NEAR(g.SigmaCAppoggio, Chiusa(k.w, 22, As, 1000).sc, 1e-6 * k.sigmaC);
        EXPECT_NEAR(g.SigmaFAppoggio, Chiusa(k.w, 22, As, 1000).ss, 1e-3);
    }
}

// Pins the shear check of the support where the largest shear acts: it once took the moment of
// "support" CampataTaglioMax (a span index), 0 at an end span, and so the bottom bars as the
// tension steel and the steel of the support of the largest moment. Here the support of the
// shear is found from the fixture's own end shears, its steel summed from the bar texts, and VRd
// computed by VerificaTaglioSLU on the rib and by the code's formula on its top bars.
TEST(SolaioVerifiche, SupportShearTakesTheTopBarsOfItsOwnSupport) {
    struct Caso {
        std::vector<double> luci;
        double LSin;
    } casi[] = {{{5.0, 5.0}, 0}, {{5.0, 5.5, 4.0}, 0}, {{4.0, 6.0, 4.5}, 0}, {{5.5, 4.0}, 1.2}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.luci.size() * 10 + (k.LSin > 0));
        CasoSolaio c = CasoSL(k.luci);
        c.LSin = k.LSin;
        auto p = PreparaSolaio(c);
        ASSERT_TRUE(ProgettaSolaio(p.s, p.r, p.o)) << p.r.Messaggio;
        const ProgettoSolaio& g = p.r.Progetto;
        const int n = p.n;
        ASSERT_GT(g.MomentoMaxAppoggi, 0);

        // The end of the spans with the largest |V| over the conditions (first on ties).
        double Vmax = 0;
        int jt = 0;
        for (int i = 1; i <= n; ++i)
            for (int lato = 0; lato < 2; ++lato)
                for (int cond = 1; cond <= n + 1; ++cond) {
                    const double V = std::fabs(p.taglio(cond, i, lato ? p.s.LuceCampata[z(i)] : 0));
                    if (V > Vmax + 1e-9) Vmax = V, jt = i + lato;
                }
        EXPECT_NEAR(g.TaglioMax, Vmax, 1e-6);
        ASSERT_EQ(g.AppoggioTaglioMax, jt);

        // The bars crossing that support: top ones of the spans meeting there, its cavallotto and
        // at an end the cantilever's bar; bottom ones of those spans and the cantilever bar's leg.
        const auto A = [&](const std::vector<std::string>& v, int i) {
            return i >= 1 && i <= n ? AreaFerri(v[z(i)]) : 0.0;
        };
        double sup = A(g.ArmPiegata, jt - 1) + A(g.ArmPiegata, jt) + A(g.ArmSuperiore, jt - 1) +
                     A(g.ArmSuperiore, jt) + AreaFerri(g.Cavallotti[z(jt)]);
        double inf = A(g.ArmInferiore, jt - 1) + A(g.ArmInferiore, jt);
        if (jt == 1) sup += AreaFerri(g.ArmSbalzoSin), inf += AreaFerri(g.ArmSbalzoSin);
        ASSERT_GT(p.r.MomentoAppoggio[z(jt)], 0);  // a hogging support: its top bars in tension
        ASSERT_GT(sup, inf * 1.2);

        const MaterialiCalcolo m = MaterialiVerificheSolaio(p.s, p.r);
        const double fi = g.Diametri[z(g.IndiceDiametroRidotto)];
        const EsitoTaglio v = VerificaTaglioSLU(m, 0, -p.r.MomentoAppoggio[z(jt)], Vmax * 0.5, 0, 0, 0, 10, 10, 0,
                                                24, inf, fi, sup, fi, 2);
        ASSERT_TRUE(v.Valido);
        EXPECT_NEAR(g.VRdAppoggio, v.VRd, 1e-6 * v.VRd);
        EXPECT_NEAR(g.VRdAppoggio, VRdNTC(m.Fck / 10, 100, 220, 100 * sup), 0.005 * v.VRd);
    }
}

}  // namespace
}  // namespace dunor
