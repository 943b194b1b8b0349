// The members' design of the frame: the beams' steel, bar strings, stirrups and bent bars, the
// checks of three sections, the top bars' cut-off points and staggered groups, the columns' bars
// and their check at both ends. The mechanics are checked against methods written here: the
// lever-arm steel As = M / (0.9 d σ), the truss of vertical stirrups, the cracked rectangle,
// a parabola-rectangle fibre sum, a numerical double integration of M/EI.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_armature_travi.h"
#include "modules/plane_frame/analysis/telaio_ferri_superiori.h"
#include "modules/plane_frame/analysis/telaio_pilastri.h"
#include "modules/plane_frame/analysis/telaio_verifiche_travi.h"
#include "runtime/numbers.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

const std::string f = "\u00F8";

ProgettoTelaio Tabella(int iL = 12, int iM = 16) {
    ProgettoTelaio p;
    p.NumDiametri = 13;
    p.DiametriTelaio.assign(14, 0);
    p.AreeDiametri.assign(14, 0);
    p.TestiDiametri.assign(14, "");
    for (int k = 1; k <= 13; ++k) {
        p.DiametriTelaio[k] = 6 + 2 * (k - 1);
        p.AreeDiametri[k] = AreaFerro(p.DiametriTelaio[k]);
        p.TestiDiametri[k] = f + std::to_string(p.DiametriTelaio[k]);
    }
    p.DiametroL = iL;
    p.DiametroM = iM;
    return p;
}

// ---- Beams: steel, diameters, strings ------------------------------------------------------

TEST(ProgettoTraviTelaio, AcciaioInCampataColBraccio09d) {
    // b 30, h 50, d 47, σ 2600: As = 100 M / (0.9 d σ) by hand; ρ b h = 0.0015 × 1500 = 2.25.
    struct Caso {
        double M, inf, sup;
    } casi[] = {
        {0, 2.25, 1.125},                                    // no moment: the minimum, half on top
        {10000, 100 * 10000 / (0.9 * 47 * 2600), 0.5 * 100 * 10000 / (0.9 * 47 * 2600)},
        {-10000, 0.5 * 100 * 10000 / (0.9 * 47 * 2600), 100 * 10000 / (0.9 * 47 * 2600)},  // hogging
        {500, 2.25, 1.125},                                  // computed below the minimum
    };
    for (const Caso& c : casi) {
        const auto [inf, sup] = AreeCampata(c.M, 30, 50, 47, 2600, "B450C");
        EXPECT_NEAR(inf, c.inf, 1e-9) << c.M;
        EXPECT_NEAR(sup, c.sup, 1e-9) << c.M;
    }
    EXPECT_NEAR(AreeCampata(0, 30, 50, 47, 2600, "FeB32k").first, 0.0025 * 1500, 1e-9);
}

TEST(ProgettoTraviTelaio, DiametroIdealeECoppia) {
    // 10 cm² in 30 cm with cover 3: n (x + 3.5) = 30 − 6 + 3.5 with n = As / (π x²/4).
    const double x = DiametroIdeale(10, 30, 3);
    EXPECT_NEAR(10 / (M_PI * x * x / 4) * (x + 3.5), 27.5, 1e-9);
    EXPECT_NEAR(10 * x, 15.25, 0.01);
    const ProgettoTelaio p = Tabella();
    struct Caso {
        double x, fimin;
        int l, m;
    } casi[] = {{x, 12, 12, 16}, {x, 16, 16, 18}, {0.5, 12, 12, 14}, {9, 12, 26, 30}, {0.5, 6, 8, 10}};
    for (const Caso& c : casi) {
        const auto [k1, k2] = CoppiaDiametriTelaio(p, c.x, c.fimin);
        EXPECT_EQ(p.DiametriTelaio[k1], c.l) << c.x << " " << c.fimin;
        EXPECT_EQ(p.DiametriTelaio[k2], c.m) << c.x << " " << c.fimin;
    }
}

TEST(ProgettoTraviTelaio, StringheFinoAiSoliDiametriMaggiori) {
    const ProgettoTelaio p = Tabella(12, 16);
    struct Caso {
        double As;
        int X;
        double b;
        std::string atteso;
    } casi[] = {
        {3.0, 3, 30, "3" + f + "12"},                    // the φL bars alone cover it
        {5.0, 3, 30, "3" + f + "12+1" + f + "16"},       // the rest on a φM bar
        {12.0, 9, 40, "4" + f + "12+4" + f + "16"},      // the width sends φL bars down one at a time
        {12.0, 9, 18, "6" + f + "16"},                   // down to φM alone
    };
    for (const Caso& c : casi) {
        const std::string s = StringaFerriTelaio(p, c.As, c.X, c.b, 3);
        EXPECT_EQ(s, c.atteso) << c.As << " in " << c.b;
        EXPECT_GE(AreaFerri(s), c.As) << s;
    }
}

// ---- Beams: stirrups ---------------------------------------------------------------------

TEST(ProgettoTraviTelaio, StaffeReggonoIlTaglioPerCuiSonoDimensionate) {
    // Beam 30 × 50, d 47, V 25000 kg. A truss of vertical stirrups with lever arm 0.9 d resists
    // Q/100 × 0.9 d × σ (Q cm²/m): 0.6 V in allowable stresses (σ 2600), all of V at fyd 3913.
    const double V = 25000, d = 47;
    const double ta = AreaStaffeTrave(V, 30, 50, d, 2600, false, "B450C");
    const double sl = AreaStaffeTrave(V, 30, 50, d, 3913, true, "B450C");
    EXPECT_NEAR(ta, 13.64, 0.005);
    EXPECT_NEAR(sl, 15.10, 0.005);
    EXPECT_NEAR(ta / 100 * 0.9 * d * 2600, 0.6 * V, 1e-6);
    EXPECT_NEAR(sl / 100 * 0.9 * d * 3913, V, 1e-6);
    // A flat beam (b > 2 h) takes the whole shear in allowable stresses too.
    EXPECT_NEAR(AreaStaffeTrave(V, 80, 30, 27, 2600, false, "B450C") / 100 * 0.9 * 27 * 2600, V, 1e-6);
    // A small shear gets the minimums: 0.1 b + 0.015 d, then 0.15 b.
    EXPECT_NEAR(AreaStaffeTrave(100, 30, 50, d, 2600, false, "B450C"), 4.5, 1e-9);
    EXPECT_NEAR(AreaStaffeTrave(100, 30, 50, d, 2600, false, "FeB32k"), 7.5, 1e-9);
}

// ---- Beams: span moment and deflection -----------------------------------------------------

TEST(ProgettoTraviTelaio, MomentoDiCampataEFrecciaControUnIntegrale) {
    struct Caso {
        double q, L, MA, MB;
    } casi[] = {{2000, 5, -4000, -4000}, {3000, 6, -9000, -2500}, {1500, 4, 0, 0}, {2500, 5.5, -1200, -7000}};
    const double E = 3.1e9, I = 0.3 * 0.5 * 0.5 * 0.5 / 12;  // kg/m², m⁴
    for (const Caso& c : casi) {
        const auto M = [&](double x) {
            return c.MA + (c.MB - c.MA) * x / c.L + c.q * x * (c.L - x) / 2;  // statics of the simple beam
        };
        double massimo = -1e30;
        for (int k = 0; k <= 60000; ++k) massimo = std::max(massimo, M(c.L * k / 60000));
        EXPECT_NEAR(MomentoMaxCampata(c.q, c.L, c.MA, c.MB), massimo, 1e-3) << c.q;
        // The midspan deflection by a double integration of M/EI (trapezoids) with w(0) = w(L) = 0.
        const int n = 20000;
        const double h = c.L / n;
        std::vector<double> th(n + 1), w(n + 1);
        for (int k = 1; k <= n; ++k) th[k] = th[k - 1] + h * (M((k - 1) * h) + M(k * h)) / 2 / (E * I);
        for (int k = 1; k <= n; ++k) w[k] = w[k - 1] + h * (th[k - 1] + th[k]) / 2;
        const double mezzeria = w[n / 2] - w[n] / 2;  // the chord through both supports removed
        EXPECT_NEAR(FrecciaTrave(c.q, c.L, c.MA, c.MB, E, I), -1000 * mezzeria, 1e-4) << c.q;
    }
}


// ---- Top bars ------------------------------------------------------------------------------

TEST(FerriSuperioriTelaio, GruppiSfalsati) {
    struct Caso {
        std::string ferri;
        std::vector<std::string> gruppi;
    } casi[] = {
        {"", {}},
        {"1" + f + "16", {"1" + f + "16"}},
        {"2" + f + "16", {"2" + f + "16"}},
        {"4" + f + "16", {"2" + f + "16", "2" + f + "16"}},
        {"5" + f + "16", {"3" + f + "16", "2" + f + "16"}},
        {"2" + f + "12+5" + f + "16", {"2" + f + "12", "5" + f + "16"}},
        // More than ten groups: ten, the first taking the remainder (23 = 5 + 9 × 2).
        {"23" + f + "12", {"5" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12",
                           "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12", "2" + f + "12"}},
    };
    for (const Caso& c : casi) EXPECT_EQ(DividiFerriInGruppi(c.ferri), c.gruppi) << c.ferri;
    EXPECT_EQ(MultiploCinqueInferiore(0.75 * 437), 325);
    EXPECT_EQ(MultiploCinqueInferiore(0.25 * 437), 105);
}

// ---- Columns -------------------------------------------------------------------------------

// The ultimate moment [kg m] of the symmetric b × h section (bars As/2 at c from each face) at
// the axial force N [kg], by a fibre sum: concrete parabola-rectangle (εc2, εcu, fcd), steel
// elastic-perfectly plastic, the strains pivoting on εcu at the top or εud at the bars (the
// section models of EN 1992-1-1 3.1.7 and 3.2.7).
double MomentoResistenteFibre(const MaterialiCalcolo& m, double b, double h, double c, double As, double N) {
    const double d = h - c;
    const auto sforzi = [&](double x, double& Mr) {
        const double et = std::min(m.EpsCu, m.EpsUd * x / (d - x > 0 ? d - x : 1e-9));
        const auto eps = [&](double y) { return et * (x - y) / x; };
        const auto cls = [&](double e) {
            if (e <= 0) return 0.0;
            if (e >= m.EpsC2) return m.Fcd;
            return m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2));
        };
        const auto acc = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
        double Nr = 0;
        Mr = 0;
        const int n = 3000;
        for (int i = 0; i < n; ++i) {
            const double y = (i + 0.5) * h / n, F = cls(eps(y)) * b * h / n;
            Nr += F;
            Mr += F * (h / 2 - y);
        }
        for (double y : {c, d}) {
            const double F = acc(eps(y)) * As / 2;
            Nr += F;
            Mr += F * (h / 2 - y);
        }
        return Nr;
    };
    double lo = 0.01, hi = 10 * h, Mr = 0;
    for (int k = 0; k < 100; ++k) {
        const double x = (lo + hi) / 2;
        (sforzi(x, Mr) < N ? lo : hi) = x;
    }
    sforzi((lo + hi) / 2, Mr);
    return Mr / 100;
}

TEST(ProgettoPilastriTelaio, OgniEstremoVerificatoConLeSueSollecitazioni) {
    // The portal 500 × 350 with beam 30 × 50 and columns 30 × 30 under q 3000 kg/m and F 6000 kg:
    // left column N 6526 kg with −4314 kg m at its foot, right one N 10521 kg with 7378 kg m at
    // its top. The axial force alone gives both 4 ø12; the check raises the diameter (up to 20
    // mm), then the count.
    const MaterialiCalcolo m = Materiali();
    struct Caso {
        double N, M;
        int n, phi;
        bool passa;
    } casi[] = {
        {6526, -4314, 4, 12, false}, {6526, -4314, 4, 14, false}, {6526, -4314, 4, 16, true},
        {10521, 7378, 4, 20, false}, {10521, 7378, 6, 20, true},
    };
    for (const Caso& c : casi) {
        RisultatoRitto rr;
        const double A = c.n * AreaFerro(c.phi);
        EXPECT_EQ(VerificaEstremoRitto(m, 1, 30, 30, A, c.N, c.M, rr, 2, 27), c.passa) << c.n << " " << c.phi;
        // The resistance on the load's ray against the fibre sum at that ray's axial force (1 %).
        const double Mf = MomentoResistenteFibre(m, 30, 30, 3, A, rr.SforzoNormaleUltimo[2]);
        EXPECT_NEAR(std::abs(rr.MomentoUltimo[2]), Mf, 0.01 * Mf) << c.n << " " << c.phi;
    }
}

TEST(ProgettoPilastriTelaio, FerriMinimiEStaffe) {
    // Bar areas 12: 1.131, 14: 1.539, 16: 2.011 cm²; n = 1 + ⌊As / a⌋.
    struct Caso {
        double As, B, Ac, fimin;
        int n, phi, phi0;
    } casi[] = {
        {8.0, 25, 625, 12, 8, 12, 12},   // larger side under 30: the first diameter whatever the count
        {5.0, 30, 900, 12, 4, 14, 12},   // 30 × 30: five of 12 do not fit four, four of 14 do
        {8.0, 30, 900, 12, 4, 16, 12},   // … 14 gives six, 16 four
        {5.0, 40, 1200, 12, 6, 12, 12},  // 5 → 6
        {2.5, 40, 1200, 12, 4, 12, 12},  // 3 → 4
        {1.0, 40, 1200, 10, 4, 12, 12},  // FiMinPrinc 10 → 12
        {1.0, 40, 1200, 14, 4, 14, 14},  // 14 stays
        {1.0, 60, 6000, 12, 6, 12, 12},  // four of 12 under 0.3 % of Ac: two more
    };
    for (const Caso& c : casi) {
        const FerriRitto r = FerriMinimiRitto(c.As, c.B, c.Ac, c.fimin, 30);
        EXPECT_EQ(r.n, c.n) << c.As << " " << c.B;
        EXPECT_EQ(r.phi, c.phi) << c.As << " " << c.B;
        EXPECT_EQ(r.phi0, c.phi0) << c.As << " " << c.B;
    }
    struct Passo {
        int phi0;
        double Bs, s;
    } passi[] = {{16, 30, 19}, {22, 30, 25}, {22, 20, 20}, {12, 1, 2}};
    for (const Passo& p : passi) EXPECT_EQ(PassoStaffeRitto(p.phi0, p.Bs), p.s) << p.phi0 << " " << p.Bs;
}


// The steps of two bars within 6 %: the largest k whose n + 2k bars stay within 0.06·Ac, as the
// steps one at a time compare it, from sections of a few bars to the 54 m column (5400 × 3913 cm,
// 403 560 ø20 at 6 %) and past any count a bar text holds.
TEST(ProgettoPilastriTelaio, PassiDiDueFerriEntroIl6PerCento) {
    for (const double Ac : {900.0, 1200.0, 2400.0, 6000.0, 5400.0 * 3913.04})
        for (const int phi : {12, 20, 30})
            for (const int n : {4, 6, 10}) {
                const double a = AreaFerro(phi);
                int k = 0;
                while ((n + 2 * (k + 1)) * a <= 0.06 * Ac) ++k;
                if (n * a > 0.06 * Ac) k = 0;
                EXPECT_EQ(PassiFerriRitto(n, a, Ac), k) << Ac << " " << phi << " " << n;
            }
    EXPECT_EQ(PassiFerriRitto(4, AreaFerro(20), 5400.0 * 3913.04), (403560 - 4) / 2);
    EXPECT_EQ(PassiFerriRitto(48, AreaFerro(12), 900), 0);  // 54.3 cm², already past 54
    const int k = PassiFerriRitto(4, AreaFerro(12), 1e15);
    EXPECT_LE(4 + 2 * static_cast<long long>(k), std::numeric_limits<int>::max());
    EXPECT_GT(k, 0);
}

// The count of two-bar steps is found by halves, the largest count within 6 % checked first: the
// bars must be those that the steps one at a time from the fewest bars upward find, the walk
// written here as the rule states it (thicker bars up to 20 mm, then two more a step, the first
// that passes at both ends kept; none passing, the last within 6 %). Loads from the fewest bars
// to past 6 % of the section, both methods, a steel whose yield strain passes εc2 among them.
TEST(ProgettoPilastriTelaio, ConteggioPerMetaComeIPassiUnoAllaVolta) {
    int con_passi = 0, falliti = 0;
    for (const int metodo : {0, 1})
        for (const double fyk : {4500.0, 6000.0}) {
            DatiTelaio dt = Telaio({500}, {350});
            dt.MetodoCalcolo = metodo;
            RisultatiTelaio base = AnalizzaTelaio(dt, Materiali(), Opzioni());
            ASSERT_TRUE(base.Riuscito) << base.Messaggio;
            DatiMateriali dm = Materiali();
            dm.Fyk = fyk;
            const MaterialiCalcolo m = CalcolaMateriali(dm);
            const ParametriProgettoTelaio o = Opzioni().Progetto;
            for (const auto& [b, h] : {std::pair{30.0, 30.0}, std::pair{40.0, 60.0}})
                for (const double N : {20000.0, 80000.0, 150000.0})
                    for (const double M : {0.0, 2000.0, 6000.0, 12000.0, 25000.0}) {
                        RisultatiTelaio r = base;
                        r.Telaio.BaseRitto[1][1] = b / 100;
                        r.Telaio.AltezzaRitto[1][1] = h / 100;
                        r.SforzoNormaleRitto[1][1] = -N / 1000;
                        RisultatoRitto& rr = r.RisultatiRitto[1][1];
                        rr.SforzoNormale = N;
                        rr.MomentoTesta = M;
                        rr.MomentoPiede = -M / 2;
                        ProgettaPilastriTelaio(m, o, r);

                        const double Ac = b * h, d = h - m.Copriferro;
                        const double As = metodo == 1 ? std::max(0.15 * N / m.Fyd, 0.003 * Ac) : 0.008 * Ac;
                        const int phi_max = r.Progetto.DiametriTelaio.empty() ? 30 : r.Progetto.DiametriTelaio.back();
                        const FerriRitto f = FerriMinimiRitto(As, std::max(b, h), Ac, o.FiMinPrinc, phi_max);
                        auto passa = [&](int n, int phi) {
                            RisultatoRitto t;
                            const double A = n * AreaFerro(phi);
                            const bool testa = VerificaEstremoRitto(m, metodo, b, h, A, N, M, t, 1, d);
                            return VerificaEstremoRitto(m, metodo, b, h, A, N, -M / 2, t, 2, d) && testa;
                        };
                        int n = f.n, phi = f.phi;
                        bool ok = passa(n, phi);
                        while (!ok) {
                            const bool piu_grosso = phi < std::max(20, f.phi0) && phi + 2 <= phi_max;
                            const int n2 = piu_grosso ? n : n + 2, phi2 = piu_grosso ? phi + 2 : phi;
                            if (n2 * AreaFerro(phi2) > 0.06 * Ac) break;
                            n = n2;
                            phi = phi2;
                            ok = passa(n, phi);
                        }
                        const std::string caso = "metodo " + std::to_string(metodo) + ", Fyk " + rt::number_text(fyk) +
                                                 ", " + rt::number_text(b) + " x " + rt::number_text(h) + ", N " +
                                                 rt::number_text(N) + ", M " + rt::number_text(M);
                        EXPECT_EQ(rr.NumFerri, n) << caso;
                        EXPECT_EQ(rr.Diametro, phi) << caso;
                        EXPECT_EQ(rr.Verificato, ok) << caso;
                        con_passi += n > f.n + 2;
                        falliti += !ok;
                    }
        }
    EXPECT_GT(con_passi, 10);  // the count searched over several steps
    EXPECT_GT(falliti, 3);     // and past 6 %
}

// ---- Whole runs ----------------------------------------------------------------------------

// Three storeys of two bays under wind (code 10), a flat beam 80 × 30 at the roof's first bay and
// no storey-2 column on line 3.
DatiTelaio TreePiani(int metodo) {
    DatiTelaio d = Telaio({500, 450}, {350, 320, 320});
    d.MetodoCalcolo = metodo;
    d.CarichiOrizzontali = 1;
    for (int i = 1; i <= 3; ++i) {
        d.ForzaOrizzontale[i] = 3000 * i;
        d.CodiceForzaOrizz[i] = 10;
        for (int j = 1; j <= 2; ++j) {
            d.CaricoVarTrave[i][j] = 1000;
            d.CodiceCaricoTrave[i][j] = 2;
        }
    }
    d.BaseTrave[3][1] = 80;
    d.AltezzaTrave[3][1] = 30;
    d.BaseRitto[2][3] = 0;
    d.AltezzaRitto[2][3] = 0;
    FormaCaricoTotale(d);
    return d;
}

TEST(ProgettoTelaio, TrePianiColVentoNeiDueMetodi) {
    for (int metodo : {0, 1}) {
        const RisultatiTelaio r = AnalizzaTelaio(TreePiani(metodo), Materiali(), Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const ProgettoTelaio& p = r.Progetto;
        const MaterialiCalcolo m = Materiali();
        const double sigma = metodo == 1 ? m.Fyd : m.SigmaFeAmm;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 2; ++j) {
                const RisultatoTrave& t = r.RisultatiTrave[i][j];
                const double d = t.Altezza - 3;
                // Steel provided against As = 100 |M| / (0.9 d σ) by hand, at both ends and midspan.
                // Under sway an end may sag: the stretched side's bars.
                for (int k : {1, 2}) {
                    const double M = k == 1 ? t.MomentoSin : t.MomentoDes, As = 100 * std::abs(M) / (0.9 * d * sigma);
                    EXPECT_GE((M < 0 ? t.AreaSup[k] : t.AreaInf[k]) + 1e-9, As) << i << j << k;
                }
                EXPECT_GE(t.AreaInf[3] + 1e-9, t.AreaInfNecessaria[3]) << i << j;
                // The stirrups at each end as a truss: 2 legs / s × 0.9 d × σ carries the share of V.
                const double quota = metodo == 1 || t.Base > 2 * t.Altezza ? 1.0 : 0.6;
                for (int k : {1, 2}) {
                    const double V = std::abs(k == 1 ? t.TaglioSin : t.TaglioDes);
                    const double Vs = 2 * AreaFerro(p.DiametroStaffe) / t.PassoStaffe[k] * 0.9 * d * sigma;
                    EXPECT_GE(Vs, quota * V) << i << j << k;
                    if (metodo == 1) {
                        // NTC 2018 4.1.2.3.5.2 with vertical stirrups and cot θ = 1.
                        EXPECT_NEAR(t.VRsd[k], 0.9 * d * 2 * AreaFerro(p.DiametroStaffe) / t.PassoStaffe[k] * m.Fyd,
                                    1e-6 * t.VRsd[k]) << i << j << k;
                        EXPECT_GE(t.VRsd[k], V) << i << j << k;
                        EXPECT_GE(std::abs(t.MomentoUltimo[k]), std::abs(k == 1 ? t.MomentoSin : t.MomentoDes))
                            << i << j << k;
                    } else {
                        EXPECT_EQ(t.VRsd[k], 0);
                        EXPECT_GT(t.SigmaF[k], 0) << i << j << k;
                    }
                }
                EXPECT_GT(t.Freccia, 0);
                // Bent bars: below the shear 0.9 b d τc0 two bars and no area; the right end's
                // diameter never below the left one's; the zones at least a quarter of the span.
                const auto diametro = [](const std::string& s) { return std::stoi(s.substr(s.find(f) + f.size())); };
                for (int k : {1, 2}) {
                    const double V = std::abs(k == 1 ? t.TaglioSin : t.TaglioDes);
                    if (V < 0.9 * t.Base * d * m.TauC0) {
                        EXPECT_EQ(t.FerriPiegati[k].substr(0, 1 + f.size()), "2" + f) << i << j << k;
                        EXPECT_EQ(t.AreaPiegati[k], 0) << i << j << k;
                    } else {
                        EXPECT_NEAR(t.AreaPiegati[k], 0.5 * V / sigma, 1e-9) << i << j << k;
                        EXPECT_GT(AreaFerri(t.FerriPiegati[k]), t.AreaPiegati[k]) << i << j << k;
                    }
                }
                EXPECT_GE(diametro(t.FerriPiegati[2]), diametro(t.FerriPiegati[1])) << i << j;
                EXPECT_GE(p.LunghPiegatiSin[i][j], t.Luce / 4) << i << j;
                EXPECT_LE(p.InizioPiegatiDes[i][j], 3 * t.Luce / 4) << i << j;
            }
        // A node whose hogging the span bars over it cover gets no extra bars, any other does.
        for (int i = 1; i <= 3; ++i)
            for (int n = 2; n <= 2; ++n) {
                const double M = std::min(r.RisultatiTrave[i][1].MomentoDes, r.RisultatiTrave[i][2].MomentoSin);
                const double h = std::min(r.RisultatiTrave[i][1].Altezza, r.RisultatiTrave[i][2].Altezza);
                const double bisogno = 100 * std::max(-M, 0.0) / (0.9 * (h - 3) * sigma);
                const double passano = AreaFerri(p.FerriSupCampata[i][1]) + AreaFerri(p.FerriSupCampata[i][2]);
                EXPECT_EQ(p.FerriSupNodo[i][n].empty(), bisogno <= passano) << i;
            }
        // The flat beam takes the whole shear, the stirrup diameter is one for the frame.
        EXPECT_GE(p.DiametroStaffe, 6);
        // The column without section: nothing designed, shown as nothing.
        EXPECT_FALSE(r.RisultatiRitto[2][3].Progettato);
        EXPECT_EQ(p.FerriRitto[2][3], "");
        EXPECT_EQ(p.StaffeRitto[2][3], "");
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                if (i == 2 && j == 3) continue;
                const RisultatoRitto& c = r.RisultatiRitto[i][j];
                EXPECT_TRUE(c.Progettato && c.Verificato) << i << j;
                EXPECT_GE(static_cast<int>(0.6 * c.PassoStaffe), 1);
            }
        EXPECT_TRUE(p.Avvisi.empty());
        EXPECT_EQ(p.VerificheNonSoddisfatte, 0);
    }
}

TEST(FerriSuperioriTelaio, CamminoDoveIlMomentoNegativoScendeSottoIlResistente) {
    // Bay 500 cm under 3000 kg/m with ends −7000 and −9000 kg m, the left node's extra bars
    // worth 3000 kg m over the bay's own 2500, the right node's 1500, the next bay's 2000.
    TraveCammino c;
    c.L = 500;
    c.q = 3000;
    c.MA = -7000;
    c.MB = -9000;
    c.MRNodoSin = 3000;
    c.MRCampata = 2500;
    c.MRNodoDes = 1500;
    c.MRCampataSucc = 2000;
    // The hogging moment from the beam's statics, the first whole centimetre where it is below
    // a resisting moment from the left, or the last where it is above one towards the right.
    const auto H = [&](double x) {
        const double L = 5, xm = x / 100;
        return std::max(-(c.MA + (c.MB - c.MA) * xm / L + c.q * xm * (L - xm) / 2), 0.0);
    };
    const auto primo_sotto = [&](double R, int da) {
        int x = da;
        while (H(x) >= R) ++x;
        return x;
    };
    const auto ultimo_sotto = [&](double R) {
        int x = 500;
        while (H(x) >= R) --x;
        return x + 1;  // the first centimetre above it, from the left
    };
    const PuntiCammino e = CamminaTrave(c);
    const int x1 = primo_sotto(5500, 1);
    ASSERT_TRUE(e.FineNodoSin && e.FineCampataPrec && e.InizioCampataSucc && e.InizioNodoDes);
    EXPECT_EQ(*e.FineNodoSin, x1 + 10);
    EXPECT_EQ(*e.FineCampataPrec, primo_sotto(2500, x1 + 1) + 10);
    EXPECT_EQ(*e.InizioCampataSucc, ultimo_sotto(4000) - 10);
    EXPECT_EQ(*e.InizioNodoDes, ultimo_sotto(6000) - 10);
    // The first bay records nothing of the bays before it; a node without extra bars makes the
    // first fall the end of the previous bay's bars.
    c.Prima = true;
    EXPECT_FALSE(CamminaTrave(c).FineNodoSin || CamminaTrave(c).FineCampataPrec);
    c.Prima = false;
    c.NodoSinVuoto = true;
    c.MRNodoSin = 0;
    const PuntiCammino v = CamminaTrave(c);
    EXPECT_FALSE(v.FineNodoSin);
    EXPECT_EQ(*v.FineCampataPrec, primo_sotto(2500, 1) + 10);
}

TEST(ProgettoTelaio, MomentoNulloSenzaFlessioneMaTaglioEFessurazione) {
    DatiTelaio d = Telaio({500}, {350});
    d.MetodoCalcolo = 1;
    RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    RisultatoTrave& t = r.RisultatiTrave[1][1];
    EXPECT_LT(t.MomentoUltimo[1], 0);  // hogging, with the sign of the moment
    t.MomentoSin = 0;
    t.MomentoUltimo = t.AsseNeutroSLU = t.VRd = {};
    VerificaTraviTelaio(Materiali(), r);
    EXPECT_EQ(t.MomentoUltimo[1], 0);
    EXPECT_EQ(t.AsseNeutroSLU[1], 0);
    EXPECT_GT(t.VRd[1], 0);  // the shear check still runs
    EXPECT_EQ(t.SigCRara[1], 0);
    EXPECT_GT(t.MomentoUltimo[3], 0);
}

TEST(ProgettoTelaio, RicercheEsauriteDicononoPerche) {
    // A 15 × 15 beam with 60 t of shear: the smallest stirrup spacing asked for is out of reach.
    DatiTelaio d = Telaio({450}, {350});
    d.BaseTrave[1][1] = 15;
    d.AltezzaTrave[1][1] = 15;
    d.CaricoPermTrave[1][1] = 26667;
    FormaCaricoTotale(d);
    OpzioniTelaio o = Opzioni();
    o.Progetto.PassoMinStaf = 12;
    RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), o);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, kMessaggioTaglioTelaio);
    EXPECT_TRUE(r.RisultatiTrave.empty());
    // With the ordinary spacing the stirrups are found, the bent bars are not.
    d.CaricoPermTrave[1][1] = 45000;
    FormaCaricoTotale(d);
    r = AnalizzaTelaio(d, Materiali(), Opzioni());
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Sezione trave 1-2, piano 1 insufficiente: nessun diametro disponibile.");
    // A column 20 × 20 under 200 t cannot pass within 6 % of its section: the warning, a failed
    // check, and the run ends.
    r = AnalizzaTelaio(Telaio({500}, {350}), Materiali(), Opzioni());
    ASSERT_TRUE(r.Riuscito);
    r.Telaio.BaseRitto[1][1] = r.Telaio.AltezzaRitto[1][1] = 0.2;
    r.SforzoNormaleRitto[1][1] = -200;
    r.RisultatiRitto[1][1].SforzoNormale = 200000;
    ProgettaPilastriTelaio(Materiali(), o.Progetto, r);
    EXPECT_FALSE(r.RisultatiRitto[1][1].Verificato);
    EXPECT_TRUE(r.RisultatiRitto[1][1].Progettato);
    EXPECT_EQ(r.Progetto.VerificheNonSoddisfatte, 1);
    ASSERT_EQ(r.Progetto.Avvisi.size(), 1u);
    EXPECT_EQ(r.Progetto.Avvisi[0], "Sezione del Ritto 1, Piano 1 insufficiente.\nAumentare l'altezza.");
    EXPECT_LE(r.RisultatiRitto[1][1].NumFerri * AreaFerro(r.RisultatiRitto[1][1].Diametro), 0.06 * 400);
}

// A steel still elastic at the bars' ultimate strain εud = 1 % (fyd/Es = 1.24 % for Fyk 30000):
// the section check takes the bars yielded there and refuses it, and the run refuses it first by
// its strength, with the largest the limit states take (1.15 · 2 100 000 · 1 % = 24 150,
// exclusive) and why, where the columns had been "insufficiente". The allowable stresses do not
// use it.
TEST(ProgettoTelaio, AcciaioElasticoAllaDeformazioneUltimaRifiutato) {
    for (const auto& [fyk, metodo, riuscito] : {std::tuple{30000.0, 1, false}, std::tuple{24149.0, 1, true},
                                                std::tuple{30000.0, 0, true}}) {
        DatiTelaio d = Telaio({500}, {350});
        d.MetodoCalcolo = metodo;
        DatiMateriali dm = Materiali();
        dm.Fyk = fyk;
        const RisultatiTelaio r = AnalizzaTelaio(d, CalcolaMateriali(dm), Opzioni());
        EXPECT_EQ(r.Riuscito, riuscito) << fyk << " " << metodo << ": " << r.Messaggio;
        if (!riuscito) {
            EXPECT_EQ(r.Messaggio, "Fyk=30000: Valore non ammesso.\nValore massimo: 24149 (oltre, l'acciaio resta "
                                   "elastico fino all'allungamento ultimo \u03B5ud = 1 %)");
        }
    }
}

// The bent bars start from the smallest web diameter of the options, never below it; a smallest
// diameter the bar table (6 … 30 mm) does not hold is refused before the run, the option named
// with the table's largest. One bay of 5 m, 30 × 50, 2000 kg/m: the end shear, about
// q L / 2 = 5000 kg, is below 0.9 b d τc0 = 0.9 · 30 · 47 · 6 = 7614 kg, so both ends get two
// bars of the first diameter of the table at least the option: 29 mm gives the 30 mm bar.
// Faults pinned: 31 mm gave bars of 30 and 29 mm bars of 28, thinner than asked; a main or
// stirrup diameter beyond the table ran on the table's largest.
TEST(ProgettoTelaio, DiametriMinimiEntroLaTabella) {
    const DatiTelaio d = Telaio({500}, {350});
    struct Caso {
        double ParametriProgettoTelaio::*opzione;
        double valore;
        const char* piegati;  // "" where the run is refused
        const char* nome;
    };
    const Caso casi[] = {
        {&ParametriProgettoTelaio::FiMinPar, 12, "2\u00F812", ""},
        {&ParametriProgettoTelaio::FiMinPar, 29, "2\u00F830", ""},
        {&ParametriProgettoTelaio::FiMinPar, 30, "2\u00F830", ""},
        {&ParametriProgettoTelaio::FiMinPar, 31, "", "\u00D8 minimo armatura di parete"},
        {&ParametriProgettoTelaio::FiMinPar, 32, "", "\u00D8 minimo armatura di parete"},
        {&ParametriProgettoTelaio::FiMinPar, 200, "", "\u00D8 minimo armatura di parete"},
        {&ParametriProgettoTelaio::FiMinPrinc, 32, "", "\u00D8 minimo armatura principale"},
        {&ParametriProgettoTelaio::FiMinStaf, 32, "", "\u00D8 minimo armatura a staffe"},
    };
    for (const Caso& c : casi) {
        OpzioniTelaio o = Opzioni();
        o.Progetto.*c.opzione = c.valore;
        const RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), o);
        if (*c.piegati == 0) {
            EXPECT_FALSE(r.Riuscito) << c.nome << " " << c.valore;
            EXPECT_EQ(r.Messaggio, std::string(c.nome) + "=" + rt::number_text(c.valore) + ": Valore non ammesso." +
                                       o.ACapo + "Valore massimo: 30");
            continue;
        }
        ASSERT_TRUE(r.Riuscito) << c.valore << ": " << r.Messaggio;
        const RisultatoTrave& t = r.RisultatiTrave[1][1];
        ASSERT_LT(std::abs(t.TaglioSin), 0.9 * 30 * 47 * 6) << c.valore;
        EXPECT_EQ(t.FerriPiegati[1], c.piegati) << c.valore;
        EXPECT_EQ(t.FerriPiegati[2], c.piegati) << c.valore;
        EXPECT_EQ(t.AreaPiegati[1], 0) << c.valore;
    }
}

// No bar of the two main diameters, nor a stirrup, below the smallest asked, odd ones included:
// the pair that brackets the ideal diameter takes the smallest allowed in place of the one
// below it.
TEST(ProgettoTelaio, MaiUnFerroSottoIlMinimo) {
    const ProgettoTelaio p = Tabella();
    // 13 mm ideal with a smallest of 12: the bracketing pair 10 | 14 would lay 10 mm bars.
    const auto [k1, k2] = CoppiaDiametriTelaio(p, 1.3, 12);
    EXPECT_EQ(p.DiametriTelaio[k1], 12);
    EXPECT_EQ(p.DiametriTelaio[k2], 14);
    for (double minimo : {13.0, 29.0}) {
        const auto [a, b] = CoppiaDiametriTelaio(p, 0.5, minimo);
        EXPECT_GE(p.DiametriTelaio[a], minimo);
        EXPECT_GE(p.DiametriTelaio[b], p.DiametriTelaio[a]);
    }
    const DatiTelaio d = Telaio({500}, {350});
    OpzioniTelaio o = Opzioni();
    o.Progetto.FiMinStaf = 9;
    const RisultatiTelaio r = AnalizzaTelaio(d, Materiali(), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_EQ(r.Progetto.DiametroStaffe, 10);
}

}  // namespace
}  // namespace dunor
