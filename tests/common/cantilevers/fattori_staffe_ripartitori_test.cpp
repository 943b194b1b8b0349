// The load factors and ratios, the counterweight stirrups' search and the distribution bars
// that both cantilever runs share: worked values, the caps in their order, the held spacing's
// rule and the exhausted searches.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/cantilevers/fattori_carico.h"
#include "common/cantilevers/ripartitori.h"
#include "common/cantilevers/staffe_contrappeso.h"

namespace dunor {
namespace {

// One bar's area written here: π d² / 4 with d in cm.
double Area(int fi) { return std::numbers::pi * (fi / 10.0) * (fi / 10.0) / 4; }

TEST(FattoriCaricoSbalzo, PerMetodoEFavorevoli) {
    struct Caso {
        bool sl, g, q;
        double g1, g2, gq;
    };
    for (const Caso& c : {Caso{false, false, false, 1, 1, 1}, Caso{false, true, true, 1, 1, 1},
                          Caso{true, false, false, 1.3, 1.5, 1.5}, Caso{true, true, false, 1.0, 0.8, 1.5},
                          Caso{true, false, true, 1.3, 1.5, 0}, Caso{true, true, true, 1.0, 0.8, 0}}) {
        const FattoriCaricoSbalzo f = FattoriCaricoSbalzoDa(c.sl, c.g, c.q);
        EXPECT_DOUBLE_EQ(f.G1, c.g1) << c.sl << c.g << c.q;
        EXPECT_DOUBLE_EQ(f.G2, c.g2) << c.sl << c.g << c.q;
        EXPECT_DOUBLE_EQ(f.Q, c.gq) << c.sl << c.g << c.q;
    }
}

TEST(FattoriCaricoSbalzo, RapportiDalleCaratteristiche) {
    // G1 350, G2 150, Q 400 by limit states: qd = 455 + 225 + 600 = 1280.
    const auto k = RapportiCombinazioneSbalzoDa(350, 150, 400, 1280, 0.5, 0.3);
    ASSERT_TRUE(k);
    EXPECT_DOUBLE_EQ(k->Rara, 900.0 / 1280);
    EXPECT_DOUBLE_EQ(k->Frequente, 700.0 / 1280);
    EXPECT_DOUBLE_EQ(k->QuasiPermanente, 620.0 / 1280);
    // No design load: no ratios, rather than a division by zero.
    EXPECT_FALSE(RapportiCombinazioneSbalzoDa(0, 0, 0, 0, 0.5, 0.3));
}

IngressoStaffeContrappeso Staffe(double V, double d, int fi_c, double passo_min) {
    IngressoStaffeContrappeso in;
    in.Taglio = V;
    in.SigmaFe = 4500 / 1.15;
    in.AltezzaUtile = d;
    in.FiPrincipale = fi_c;
    in.FiMinStaf = 8;
    in.PassoMinStaf = passo_min;
    in.AncorUncino = 5;
    in.Membro = "trave di contrappeso";
    return in;
}

TEST(StaffeContrappeso, AreaPerMetroEPasso) {
    // The counterweight beam of a 150 cm corner by limit states: P 3369.6 kg, d 21.5 cm.
    const StaffeContrappeso s = ProgettaStaffeContrappeso(Staffe(3369.6, 21.5, 12, 5));
    ASSERT_TRUE(s.Riuscito);
    EXPECT_NEAR(s.AreaStaffeNec, 100 * 3369.6 / (4500 / 1.15 * 0.9 * 21.5), 1e-9);
    EXPECT_NEAR(s.AreaStaffeNec, 4.45, 0.005);
    // 100 / (4.45 / (2 · 0.503)) = 22.6, capped at 0.8 d = 17 and then at 12·12/10 = 14.
    EXPECT_EQ(s.Diametro, 8);
    EXPECT_EQ(s.Passo, 14);
    EXPECT_EQ(s.Testo, "ø8/14 cm");
    EXPECT_EQ(s.TestoDiametro, "ø8");
    EXPECT_NEAR(s.StaffeAlMetro, s.AreaStaffeNec / (2 * Area(8)), 1e-5);
    // The hook: 0.3 · 8 = 2.4 → 3, raised to AncorUncino 5.
    EXPECT_DOUBLE_EQ(s.Uncino, 5);
}

TEST(StaffeContrappeso, LimitiDelPassoInOrdine) {
    struct Caso {
        double V, d;
        int fi_c, passo;
    };
    // A small shear leaves the spacing to the caps: 0.8 d first, then 30, then 1.2 Φc.
    for (const Caso& c : {Caso{100, 21.5, 30, 17},    // 0.8 · 21.5 = 17.2 → 17 (1.2 Φc = 36 above)
                          Caso{100, 60, 30, 30},      // 0.8 · 60 = 48, then 30 (36 above)
                          Caso{100, 60, 20, 24},      // 48 → 30 → 1.2 · 20 = 24
                          Caso{100, 21.5, 12, 14}}) { // 17 → 14
        const StaffeContrappeso s = ProgettaStaffeContrappeso(Staffe(c.V, c.d, c.fi_c, 5));
        ASSERT_TRUE(s.Riuscito);
        EXPECT_EQ(s.Passo, c.passo) << c.d << " " << c.fi_c;
        EXPECT_EQ(s.Diametro, 8);
    }
}

TEST(StaffeContrappeso, DiametroCrescePerIlPassoMinimo) {
    // An area per metre of 14.36 cm²: ø8 gives 7 cm, ø10 10.94 cm, ø12 15.7 cm capped at
    // 0.8 · 13.75 = 11 cm, and so every larger diameter: below PassoMinStaf 12 the caps hold the
    // spacing, and the third repeat takes back ø12, the first diameter that gave 11 cm.
    const double d = 13.75;
    const double V = 14.36 * (4500 / 1.15) * 0.9 * d / 100;
    const StaffeContrappeso s = ProgettaStaffeContrappeso(Staffe(V, d, 30, 12));
    ASSERT_TRUE(s.Riuscito);
    EXPECT_EQ(s.Passo, 11);
    EXPECT_EQ(s.Diametro, 12);
    // The spacing fixed from the first diameter: it comes back.
    const StaffeContrappeso t = ProgettaStaffeContrappeso(Staffe(100, 12.5, 30, 12));
    ASSERT_TRUE(t.Riuscito);
    EXPECT_EQ(t.Passo, 10);
    EXPECT_EQ(t.Diametro, 8);
    // A spacing the next diameter reaches: ø8 gives 7.0 cm, ø10 10.9 cm, above a PassoMinStaf
    // of 10 and below every cap (0.8 d = 40, 30, 1.2 Φc = 15.6): ø10 at 10 cm.
    const double V2 = 14.36 * (4500 / 1.15) * 0.9 * 50 / 100;
    const StaffeContrappeso u = ProgettaStaffeContrappeso(Staffe(V2, 50, 13, 10));
    ASSERT_TRUE(u.Riuscito);
    EXPECT_EQ(u.Diametro, 10);
    EXPECT_EQ(u.Passo, 10);
}

// The least area per metre (the lateral cantilever's joists: 0.1 b (1 + 0.15 d/b)) governs a small
// shear and yields to a larger one; the search then runs on it as on the shear's.
TEST(StaffeContrappeso, AreaMinimaPerMetro) {
    IngressoStaffeContrappeso in = Staffe(0, 21.5, 12, 5);
    in.AreaMinima = 3.142442;
    StaffeContrappeso s = ProgettaStaffeContrappeso(in);
    ASSERT_TRUE(s.Riuscito);
    EXPECT_DOUBLE_EQ(s.AreaStaffeNec, 3.142442);
    EXPECT_EQ(s.Diametro, 8);
    EXPECT_EQ(s.Passo, 14);  // 100 / (3.14 / (2 · 0.503)) = 32, capped at 17 and then 14
    // 20 cm²/m on two legs: ø8 5.0 cm, ø10 7.9, ø12 11.3, ø14 15.4 → 14 (the cap), above 12.
    in.AreaMinima = 20;
    in.PassoMinStaf = 12;
    s = ProgettaStaffeContrappeso(in);
    ASSERT_TRUE(s.Riuscito);
    EXPECT_EQ(s.Diametro, 14);
    EXPECT_EQ(s.Passo, 14);
    // The shear's 4.45 cm²/m above a minimum of 3: the shear's.
    in = Staffe(3369.6, 21.5, 12, 5);
    in.AreaMinima = 3;
    EXPECT_NEAR(ProgettaStaffeContrappeso(in).AreaStaffeNec, 4.45, 0.005);
}

TEST(StaffeContrappeso, NessunDiametroBasta) {
    // A shear that no stirrup up to 30 mm can take at 5 cm.
    const StaffeContrappeso s = ProgettaStaffeContrappeso(Staffe(2e6, 50, 30, 5));
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, "Nessun diametro disponibile soddisfa la verifica. (trave di contrappeso)");
    // A depth of 0 asks for no stirrup it could compute.
    EXPECT_FALSE(ProgettaStaffeContrappeso(Staffe(100, 0, 12, 5)).Riuscito);
}

IngressoRipartitori Ripart(double qd, double L, double i, double d) {
    IngressoRipartitori in;
    in.CaricoCalcolo = qd;
    in.Luce = L;
    in.Interasse = i;
    in.SigmaFe = 4500 / 1.15;
    in.AltezzaUtile = d;
    in.FiMinRipart = 8;
    return in;
}

TEST(Ripartitori, PassoMultiploDiCinqueTraQuindiciETrenta) {
    struct Caso {
        double qd, L;
        int fi, passo;
    };
    // Asj per joist, a fifth of it per metre, the spacing of one bar written here.
    for (const Caso& c : {Caso{1280, 150, 8, 30}, Caso{1280, 250, 8, 30}, Caso{1280, 300, 8, 25}, Caso{1280, 320, 8, 20},
                          Caso{1280, 400, 8, 15}, Caso{3000, 400, 12, 15}}) {
        const Ripartitori r = ProgettaRipartitori(Ripart(c.qd, c.L, 50, 17.5));
        ASSERT_TRUE(r.Riuscito);
        const double Mj = c.qd * std::pow(c.L / 100, 2) / 2 * 0.5;
        const double Asj = 100 * Mj / (4500 / 1.15 * 0.9 * 17.5);
        EXPECT_NEAR(r.AreaStriscia, Asj, 1e-9);
        EXPECT_EQ(r.Diametro, c.fi) << c.qd << " " << c.L;
        EXPECT_EQ(r.Passo, c.passo) << c.qd << " " << c.L;
    }
    const Ripartitori r = ProgettaRipartitori(Ripart(1280, 150, 50, 17.5));
    EXPECT_EQ(r.Testo, "ø8/30 cm");
    // A strip no diameter up to 30 mm can serve at 15 cm.
    const Ripartitori x = ProgettaRipartitori(Ripart(1e6, 800, 50, 17.5));
    EXPECT_FALSE(x.Riuscito);
    EXPECT_EQ(x.Messaggio, "Nessun diametro disponibile soddisfa la verifica. (ripartitori della soletta)");
}

}  // namespace
}  // namespace dunor
