// Concrete rim beams of fixed width: bars of a face, stirrups and the checks of the two
// methods, against hand computations (clear spacing e = (b − 2c − n·φ/10)/(n − 1); the cracked
// rectangle with two layers solved in the test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/slab_opening/analysis/foro_armature.h"

namespace dunor {
namespace {

TraveForo Trave(double b, double H, bool bordo = false) {
    TraveForo t;
    t.Base = b;
    t.Altezza = H;
    t.DiBordo = bordo;
    return t;
}

TEST(ArmatureForo, BarsOfAFace) {
    const double a12 = AreaFerro(12);
    const struct {
        const char* caso;
        double As, b, H;
        bool bordo;
        double bb;
        TipoTraveForo tipo;
        int n, fi;
        bool ok;
    } casi[] = {
        // 9.0 cm², 35 wide, cover 3: ø12 needs 8 bars, e (29 − 9.6)/7 = 2.77 < 3; ø14 6 bars,
        // e (29 − 8.4)/5 = 4.12.
        {"6ø14 by hand", 9.0, 35, 40, false, 0, TipoTraveForo::Sup, 6, 14, true},
        {"3.0 bar areas", 3 * a12, 30, 40, false, 0, TipoTraveForo::Sup, 3, 12, true},
        {"3.01 bar areas", 3.01 * a12, 30, 40, false, 0, TipoTraveForo::Sup, 4, 12, true},
        {"one bar is two", 0.5 * a12, 30, 40, false, 0, TipoTraveForo::Sup, 2, 12, true},
        {"no area, two bars", 0, 30, 40, false, 0, TipoTraveForo::Sin, 2, 12, true},
        // 3ø12 in 30: e = (30 − 6 − 3.6)/2 = 10.2, at once.
        {"e 10.2", 3 * a12, 30, 24, false, 0, TipoTraveForo::Sup, 3, 12, true},
        // 120 wide, 60 deep: 2 bars leave 111.6 cm; (114 − 1.2 n)/(n − 1) ≤ 30 from n = 5.
        {"e at most 30", 2 * a12, 120, 60, false, 0, TipoTraveForo::Sup, 5, 12, true},
        // Merged, 8 cm beside the edge beam: any spacing.
        {"merged 8", 4 * a12, 38, 40, true, 30, TipoTraveForo::Sup, 4, 12, true},
        // At 10 cm the upper beam no longer takes any spacing, the left one still does.
        {"merged 10 upper", 4 * a12, 40, 40, true, 30, TipoTraveForo::Sup, 0, 0, false},
        {"merged 10 left", 4 * a12, 40, 40, true, 30, TipoTraveForo::Sin, 4, 12, true},
        // 16 cm² in 15 × 24: no diameter up to 30 mm fits.
        {"does not fit", 16, 15, 24, false, 0, TipoTraveForo::Sup, 0, 0, false},
        // 10 m wide, 60 deep: (994 + 30)/(1.2 + 30) = 32.8, so 33 bars, e = 954.4/32 = 29.8
        // (32 bars leave 30.8).
        {"e at most 30, wide", 2 * a12, 1000, 60, false, 0, TipoTraveForo::Sup, 33, 12, true},
        // The area of a slab depth of 10^12 cm: 3·10^9 bars are counted as none, never wrapped
        // into a small count that looks laid.
        {"area out of measure", 1.1e10, 30, 24, false, 0, TipoTraveForo::Sup, 0, 0, false},
        {"area not a number", std::nan(""), 30, 24, false, 0, TipoTraveForo::Sup, 0, 0, false},
        {"area infinite", HUGE_VAL, 30, 24, false, 0, TipoTraveForo::Sup, 0, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const FacciaFerriForo f = FerriFacciaForo(c.As, 12, Trave(c.b, c.H, c.bordo), c.bb, 3, c.tipo);
        EXPECT_EQ(f.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(f.n, c.n);
            EXPECT_EQ(f.fi, c.fi);
        } else {
            EXPECT_LE(f.fi, 30);
        }
    }
}

// Fault pinned: a face the bars did not fit in got "2ø12" after diameters up to 32 mm, with no
// message: the run now stops and names the beam.
TEST(ArmatureForo, AFaceThatDoesNotFitStopsTheDesign) {
    TraveForo t = Trave(15, 24);
    t.MMaxPos = t.MEd = 4000;  // kg·m: 100·4000/(0.9·21·1300) ≈ 16.3 cm² at the bottom
    t.TMax = 100;
    ParametriArmatureForo p;
    p.SigmaFe = 1300;
    p.TauC0 = 6;
    p.LuceForoX = 100;
    DatiMateriali base;
    base.Rck = 300, base.Fyk = 4500, base.TipoAcciaio = "B450C", base.Copriferro = 3, base.CoeffOmog = 15;
    base.SigmaCAmm = 97.5, base.SigmaFeAmm = 1300, base.TauC0 = 6, base.TauC1 = 18;
    const MaterialiCalcolo m = CalcolaMateriali(base);
    std::vector<std::string> avvisi;
    EXPECT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sup, 0, p, m, avvisi, nullptr),
              "Armatura non collocabile nella trave superiore: aumentarne la larghezza.");
    EXPECT_EQ(t.DescrFerriInf, "");
}

// Fault pinned: the right beam took a minimum stirrup ratio of 0.25 whatever the grade, so a
// slab and its mirror image got different side beams.
TEST(ArmatureForo, SideBeamsShareTheStirrupRules) {
    // 30 × 40, cover 3, ø8 with 2 legs, bars ø20, little shear: 0.8 d = 29.6 → 30; 12·20/10 = 24;
    // 100·2·A(8)/(0.15·30) = 22.3 → 22 (0.25: 13.4 → 13); (2·37 + 2·27)/8 = 16.
    ParametriArmatureForo p;
    p.FiMinStaf = 8;
    p.PassoMinStaf = 5;
    TraveForo t = Trave(30, 40);
    t.AreaStaffe = 0.5;
    for (const char* acciaio : {"B450C", "FeB44k"}) {
        p.TipoAcciaio = acciaio;
        for (TipoTraveForo tipo : {TipoTraveForo::Sin, TipoTraveForo::Des}) {
            const StaffeForo s = StaffeTraveForo(t, tipo, 2, 20, 3, p);
            EXPECT_EQ(s.fi, 8);
            EXPECT_EQ(s.passo, 16) << acciaio;
        }
    }
    p.TipoAcciaio = "FeB32k";
    for (TipoTraveForo tipo : {TipoTraveForo::Sin, TipoTraveForo::Des})
        EXPECT_EQ(StaffeTraveForo(t, tipo, 2, 20, 3, p).passo, 13);
}

TEST(ArmatureForo, StirrupSpacingEdgeCases) {
    ParametriArmatureForo p;
    p.FiMinStaf = 8;
    p.PassoMinStaf = 5;
    // No shear and no torsion: the caps' spacing, not a division by zero (0.8·21 = 16.8 → 17,
    // 12·12/10 = 14.4 → 14).
    TraveForo t = Trave(30, 24);
    t.AreaStaffe = 0;
    StaffeForo s = StaffeTraveForo(t, TipoTraveForo::Sup, 2, 12, 3, p);
    EXPECT_EQ(s.passo, 14);
    EXPECT_FALSE(s.sotto_minimo);
    // Four diameters in a row capped at 17 cm, under a minimum of 25: the first of them.
    p.PassoMinStaf = 25;
    t.AreaStaffe = 1;
    s = StaffeTraveForo(t, TipoTraveForo::Sup, 2, 20, 3, p);
    EXPECT_EQ(s.passo, 17);
    EXPECT_EQ(s.fi, 8);
    EXPECT_TRUE(s.sotto_minimo);
    // Legs: 4 above 50 cm, net of the edge beam when merged.
    EXPECT_EQ(BracciStaffeForo(Trave(50, 40), 0), 2);
    EXPECT_EQ(BracciStaffeForo(Trave(51, 40), 0), 4);
    EXPECT_EQ(BracciStaffeForo(Trave(80, 40, true), 30), 2);
    EXPECT_EQ(BracciStaffeForo(Trave(81, 40, true), 30), 4);
}

MaterialiCalcolo Materiali() {
    DatiMateriali base;
    base.Rck = 300, base.Fyk = 4500, base.TipoAcciaio = "B450C", base.Copriferro = 3, base.CoeffOmog = 15;
    base.SigmaCAmm = 97.5, base.SigmaFeAmm = 2600, base.TauC0 = 6, base.TauC1 = 18.28, base.TauTorsione = 20;
    return CalcolaMateriali(base);
}

TEST(ArmatureForo, AllowableStressesAgainstTheCrackedRectangle) {
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.SigmaFe = 2600, p.TauC0 = 6, p.LuceForoX = 120;
    TraveForo t = Trave(30, 24);
    t.MMaxPos = t.MEd = 1618.2;
    t.TMax = 592, t.TaglioA = 592, t.TaglioB = -48;
    std::vector<std::string> avvisi;
    double uncino = 0;
    ASSERT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sup, 0, p, m, avvisi, &uncino), "");
    // Areas: 100·1618.2/(0.9·21·2600) + 592/(2·2600)/2 = 3.350 at the bottom, 0.057 at the top.
    EXPECT_NEAR(t.AsInf, 100 * 1618.2 / (0.9 * 21 * 2600) + 592.0 / 5200 / 2, 1e-9);
    EXPECT_EQ(t.DescrFerriInf, "3ø12");
    EXPECT_EQ(t.DescrFerriSup, "2ø12");
    EXPECT_GE(uncino, 3);
    // x from b x²/2 + n As' (x − c) = n As (d − x); σc = M x / I, σs = n M (d − x) / I.
    const double b = 30, d = 21, c = 3, n = 15, As = AreaFerri("3ø12"), As1 = AreaFerri("2ø12");
    const double A = b / 2, B = n * (As + As1), C = -n * (As * d + As1 * c);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double I = b * x * x * x / 3 + n * As1 * (x - c) * (x - c) + n * As * (d - x) * (d - x);
    const double M = 1618.2 * 100;
    EXPECT_NEAR(t.SigmaCMax, M * x / I, 1e-6 * M * x / I);
    EXPECT_NEAR(t.SigmaSMax, n * M * (d - x) / I, 1e-6 * n * M * (d - x) / I);
}

// Fault pinned: the strut's and the stirrups' resistances were stored under each other's names.
TEST(ArmatureForo, LimitStateShearFieldsByTheirNames) {
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1;
    p.SigmaFe = m.Fyd, p.TauC0 = 6, p.LuceForoX = 120;
    TraveForo t = Trave(30, 40);
    t.MMaxPos = t.MEd = 2500;
    t.MMaxNeg = -1000;
    t.TMax = 4000, t.Mt = 300;
    std::vector<std::string> avvisi;
    ASSERT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sin, 0, p, m, avvisi, nullptr), "");
    const double as_inf = AreaFerri(t.DescrFerriInf), as_sup = AreaFerri(t.DescrFerriSup);
    const int fiL = 12;  // both faces by the minimum diameter here
    ASSERT_EQ(t.DescrFerriInf.substr(t.DescrFerriInf.size() - 2), "12");
    const EsitoTaglio v = VerificaTaglioSLU(m, 0, 2500, 4000, 300, 2 * AreaFerro(t.DiamStaffe), t.PassoStaffe, 30,
                                            30, 0, 40, as_inf, fiL, as_sup, fiL, 3);
    ASSERT_NE(v.VRcd, v.VRsd);
    EXPECT_EQ(t.VRcd, v.VRcd);
    EXPECT_EQ(t.VRsd, v.VRsd);
    EXPECT_EQ(t.TRcd, v.TRcd);
    EXPECT_EQ(t.InterazioneTV, v.RapportoTV);
    EXPECT_GT(t.MRd, 2500);
    EXPECT_GT(t.AsseNeutro, 0);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

TEST(ArmatureForo, RequiredAreasByHand) {
    // Left beam 30 × 40, cover 3 (d 37), σs 2600; midspan 500, supports −200 kg·m, T 3000 kg,
    // torsion 400 kg·m. τV = 3000/(0.9·37·30) = 3.003; H > b: τT = 100·400·(3 + 2.65/(40/30 +
    // 0.45))/(40·30²) = 4.984; Al = 100·400·70/(2600·1200) = 0.897; Av = 3000/5200 = 0.577;
    // Am = 0.577, Aa = 0.231. The bars are the same by both methods.
    // By allowable stresses.
    {
        TraveForo t = Trave(30, 40);
        t.MMaxPos = 500, t.MMaxNeg = -200, t.TMax = 3000, t.Mt = 400;
        AreeRichiesteForo(t, TipoTraveForo::Sin, 3, 2600, 0, 2);
        EXPECT_NEAR(t.TauMax, 7.9874, 5e-5);
        EXPECT_NEAR(t.AsSup, 0.9682, 5e-5);
        EXPECT_NEAR(t.AsInf, 1.3147, 5e-5);
    }
    // A wide flat one takes its width first: 60 × 30 (d 27): 3000/(0.9·27·60) + 100·400·(3 +
    // 2.65/2.45)/(60·900) = 2.058 + 3.023.
    TraveForo w = Trave(60, 30);
    w.TMax = 3000, w.Mt = 400;
    AreeRichiesteForo(w, TipoTraveForo::Des, 3, 2600, 0, 4);
    EXPECT_NEAR(w.TauMax, 5.0810, 5e-5);
    // Upper beam: sagging 1618.2 and 592 kg in 30 × 24: 100·1618.2/(0.9·21·2600) + 592/5200/2 =
    // 3.3500.
    for (int metodo : {0, 1}) {
        SCOPED_TRACE(metodo);
        TraveForo u = Trave(30, 24);
        u.MMaxPos = 1618.2, u.TMax = 592;
        AreeRichiesteForo(u, TipoTraveForo::Sup, 3, 2600, metodo, 2);
        EXPECT_NEAR(u.AsInf, 3.3500, 5e-5);
        EXPECT_NEAR(u.AsSup, 0.0569, 5e-5);
    }
}

// Fault pinned: by limit states the side beams' longitudinal torsion bars came from the whole
// b × H at 45° (100·Mt·(b + H)/(fyd·b·H)), well below what the torsion check's hollow section
// needs. EN 1992-1-1 6.3.2 by hand: ΣAsl = TEd·uk·cot θ/(2·Ak·fyd) on the centre line of the
// wall tef = A/u (not below twice the bars' axis depth), cot θ = 2.
TEST(ArmatureForo, LimitStateTorsionBarsFromTheHollowSection) {
    const double fyd = 4500 / 1.15;
    // 30 × 50, cover 3, T 2000 kg·m: tef = 1500/160 = 9.375 (above 2·(3 + 0.8 + 0.6) = 8.8 with
    // ø8 stirrups and ø12 bars); Ak = 20.625 × 40.625 = 837.89 cm², uk = 2·(80 − 18.75) = 122.5 cm.
    const double tef = 30.0 * 50 / 160, Ak = (30 - tef) * (50 - tef), uk = 2 * (80 - 2 * tef);
    const double asl = 2000 * 100 * uk * 2 / (2 * Ak * fyd);
    EXPECT_NEAR(asl, 7.472, 5e-4);
    TraveForo t = Trave(30, 50);
    t.Mt = 2000;
    AreeRichiesteForo(t, TipoTraveForo::Sin, 3, fyd, 1, 2);
    EXPECT_NEAR(t.AsSup + t.AsInf, asl, 1e-9);
    EXPECT_NEAR(t.AsSup, t.AsInf, 1e-12);
    // On top of the bending and shear areas, which the method leaves as they were; by allowable
    // stresses Bredt on b × H stays.
    TraveForo u = Trave(30, 40);
    u.MMaxPos = 500, u.MMaxNeg = -200, u.TMax = 3000, u.Mt = 400;
    TraveForo v = u;
    AreeRichiesteForo(u, TipoTraveForo::Sin, 3, 2600, 1, 2);
    AreeRichiesteForo(v, TipoTraveForo::Sin, 3, 2600, 0, 2);
    const double tu = 1200.0 / 140, Aku = (30 - tu) * (40 - tu), uku = 2 * (70 - 2 * tu);
    const double al_slu = 100 * 400 * uku * 2 / (2 * Aku * 2600), al_ta = 100 * 400 * 70 / (2600 * 1200.0);
    EXPECT_NEAR(u.AsSup - al_slu / 2, v.AsSup - al_ta / 2, 1e-9);
    EXPECT_NEAR(u.AsInf - al_slu / 2, v.AsInf - al_ta / 2, 1e-9);
    EXPECT_NEAR(u.TauMax, v.TauMax, 1e-12);
    // The whole design lays at least that steel in the two faces, and the check passes on it.
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1, p.SigmaFe = fyd, p.TauC0 = 6, p.PassoMinStaf = 5, p.TipoAcciaio = "B450C";
    TraveForo w = Trave(30, 50);
    w.Mt = 2000, w.TMax = 1000, w.MMaxPos = w.MEd = 500, w.MMaxNeg = -300;
    std::vector<std::string> avvisi;
    ASSERT_EQ(ArmatureTraveForo(w, TipoTraveForo::Sin, 30, p, Materiali(), avvisi, nullptr), "");
    EXPECT_GE(AreaFerri(w.DescrFerriSup) + AreaFerri(w.DescrFerriInf), asl);
    EXPECT_GE(w.TRld, 2000 - 1e-6);
}

// Pins the stirrups by allowable stresses, once sized for half the shear (100·T/(1.8·d·σs)) and
// for the torsion of the whole b × H on one leg in all. The whole shear on the 45° truss, Asw/s
// = T/(0.9·d·σs); the torsion by Bredt on the outline through the corner bars, each leg of it
// Mt/(2·Ω·σs) with Ω = (b − 2c)(H − 2c). By limit states the strut at cot θ = 2 (the half) and
// the b × H of before stay: its shear and torsion check verifies what they give.
TEST(ArmatureForo, AllowableStressStirrupsCarryTheWholeShearAndTorsion) {
    const double sigma = 2600, c = 3;
    struct Caso {
        const char* nome;
        TipoTraveForo tipo;
        double b, H, T, Mt;
        int legs;
    };
    const Caso casi[] = {
        {"upper", TipoTraveForo::Sup, 30, 40, 3000, 0, 2},
        {"lower, wide", TipoTraveForo::Inf, 60, 30, 5000, 0, 4},
        {"left, shear and torsion", TipoTraveForo::Sin, 30, 40, 3000, 400, 2},
        {"right, four legs", TipoTraveForo::Des, 60, 30, 3000, 400, 4},
        {"right, torsion only", TipoTraveForo::Des, 30, 24, 0, 250, 2},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const double d = k.H - c;
        // By hand, cm²/m: 100·T/(0.9·d·σs) for the shear of all legs; 10⁴·Mt/(2·Ω·σs) a leg.
        const double shear = 100 * k.T / (0.9 * d * sigma);
        const double leg = 1e4 * k.Mt / (2 * sigma * (k.b - 2 * c) * (k.H - 2 * c));
        TraveForo t = Trave(k.b, k.H);
        t.TMax = -k.T, t.Mt = -k.Mt;
        AreeRichiesteForo(t, k.tipo, c, sigma, 0, k.legs);
        EXPECT_NEAR(t.AreaStaffe, shear + k.legs * leg, 1e-9);
        // The stirrups laid carry it: legs × A(φ) / s per cm is at least the shear's and each
        // leg's torsion share.
        ParametriArmatureForo p;
        p.SigmaFe = sigma;
        p.PassoMinStaf = 5;
        p.TipoAcciaio = "B450C";
        const StaffeForo st = StaffeTraveForo(t, k.tipo, k.legs, 30, c, p);
        ASSERT_GE(st.passo, 1);
        EXPECT_GE(AreaFerro(st.fi) / st.passo * 100, shear / k.legs + leg - 1e-9);
    }
    // In the design the torsion counts the legs the stirrup gets: a 60 cm side beam has four, two
    // when it merges with a 30 cm edge beam (30 cm of its own).
    const MaterialiCalcolo m = Materiali();
    for (const bool bordo : {false, true}) {
        SCOPED_TRACE(bordo);
        ParametriArmatureForo p;
        p.SigmaFe = sigma, p.TauC0 = 6, p.PassoMinStaf = 5, p.TipoAcciaio = "B450C";
        TraveForo t = Trave(60, 40, bordo);
        t.MMaxPos = t.MEd = 800, t.MMaxNeg = -300, t.TMax = 3000, t.Mt = 400;
        std::vector<std::string> avvisi;
        ASSERT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sin, 30, p, m, avvisi, nullptr), "");
        ASSERT_EQ(t.BracciStaffe, bordo ? 2 : 4);
        const double leg = 1e4 * 400 / (2 * sigma * 54 * 34);
        EXPECT_NEAR(t.AreaStaffe, 100 * 3000 / (0.9 * 37 * sigma) + t.BracciStaffe * leg, 1e-9);
    }
    // Limit states: 100·3000/(1.8·37·2600) = 1.733, and 10⁴·400/(2·2600·1200) = 0.641 on top.
    TraveForo s = Trave(30, 40);
    s.TMax = 3000, s.Mt = 400;
    AreeRichiesteForo(s, TipoTraveForo::Sin, 3, 2600, 1, 2);
    EXPECT_NEAR(s.AreaStaffe, 2.3735, 5e-5);
    TraveForo u = Trave(30, 24);
    u.TMax = 592;
    AreeRichiesteForo(u, TipoTraveForo::Sup, 3, 2600, 1, 2);
    EXPECT_NEAR(u.AreaStaffe, 0.6024, 5e-5);
    // A section with no room inside its cover for the torsion's outline cannot take its
    // stirrups; without torsion the shear alone still gives them.
    TraveForo stretta = Trave(6, 30);
    stretta.TMax = 500, stretta.Mt = 50;
    AreeRichiesteForo(stretta, TipoTraveForo::Sin, 3, 2600, 0, 2);
    EXPECT_TRUE(std::isinf(stretta.AreaStaffe));
    stretta.Mt = 0;
    AreeRichiesteForo(stretta, TipoTraveForo::Sin, 3, 2600, 0, 2);
    EXPECT_NEAR(stretta.AreaStaffe, 100 * 500 / (0.9 * 27 * 2600), 1e-9);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The resisting moment of a rectangle with two bar layers by fibres: parabola-rectangle concrete
// (fcd (1 − (1 − ε/εc2)²) up to εc2, fcd up to εcu), elastic-perfectly plastic bars, the strain
// plane through εcu at the top or εud at the bottom bars, the neutral axis by bisection on the
// axial force; the moment about mid-height [kg·m].
double MRdPerFibre(const MaterialiCalcolo& m, double b, double H, double c, double As, double As1, double N) {
    const double d = H - c;
    const auto sigma_s = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
    const auto stato = [&](double x, double& M) {
        double ec = m.EpsCu;
        double es = ec * (d - x) / x;  // elongation of the bottom bars
        if (es > m.EpsUd) es = m.EpsUd, ec = es * x / (d - x);
        const double k = ec / x;  // curvature: strain at depth y is k (x − y)
        double n = 0;
        M = 0;
        const int strisce = 4000;
        const double dy = std::min(x, H) / strisce;
        for (int j = 0; j < strisce; ++j) {
            const double y = (j + 0.5) * dy;
            const double e = k * (x - y);
            const double s = e < m.EpsC2 ? m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2)) : m.Fcd;
            n += s * b * dy;
            M += s * b * dy * (H / 2 - y);
        }
        const double s1 = sigma_s(k * (x - c)), s2 = sigma_s(k * (x - d));
        n += As1 * s1 + As * s2;
        M += As1 * s1 * (H / 2 - c) + As * s2 * (H / 2 - d);
        M /= 100;
        return n;
    };
    double lo = 0.01, hi = d - 0.01, M = 0;
    for (int it = 0; it < 200; ++it) {
        const double x = (lo + hi) / 2;
        (stato(x, M) > N ? hi : lo) = x;
    }
    stato((lo + hi) / 2, M);
    return M;
}

TEST(ArmatureForo, LimitStateMomentAgainstFibres) {
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1;
    p.SigmaFe = m.Fyd, p.TauC0 = 6, p.LuceForoX = 120;
    const struct {
        double b, H, MEd;
    } casi[] = {{30, 40, 8000}, {30, 24, 2500}, {50, 40, 20000}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.MEd);
        TraveForo t = Trave(c.b, c.H);
        t.MMaxPos = t.MEd = c.MEd;
        t.TMax = 1000, t.TaglioA = 1000, t.TaglioB = -200;
        std::vector<std::string> avvisi;
        ASSERT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sup, 0, p, m, avvisi, nullptr), "");
        const double atteso = MRdPerFibre(m, c.b, c.H, 3, AreaFerri(t.DescrFerriInf), AreaFerri(t.DescrFerriSup), 0.5);
        EXPECT_NEAR(t.MRd, atteso, 0.005 * atteso) << t.DescrFerriInf << " " << t.DescrFerriSup;
        EXPECT_GT(t.MRd, c.MEd);
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Pins the crack check that took the larger diameter of the two faces: an upper beam with a
// hogging design moment, top 4ø16 and bottom 2ø12, opens its cracks at the top: ø16 (and a
// sagging one at the bottom: ø12); the torsion bars stay of the larger diameter.
TEST(ArmatureForo, CrackCheckByTheTensionedFace) {
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1;
    p.CoeffRara = 0.8, p.CoeffFrequente = 0.7, p.CoeffQP = 0.6;
    const double as_sup = 4 * AreaFerro(16), as_inf = 2 * AreaFerro(12);
    for (const double MEd : {-8000.0, 8000.0}) {
        SCOPED_TRACE(MEd);
        TraveForo t = Trave(30, 40);
        t.MEd = MEd;
        t.TMax = 2000;
        VerificheTraveForo(t, TipoTraveForo::Sup, p, m, as_inf, as_sup, 12, 16, 2, 8, 15);
        const int fi = MEd < 0 ? 16 : 12;
        const EsitoFessurazione atteso = VerificaFessurazione(m, MEd, 30, 30, 0, 40, fi, as_inf, as_sup, 3, 0.8, 0.7, 0.6);
        EXPECT_EQ(t.WmQP, atteso.WkQP);
        EXPECT_EQ(t.WmFreq, atteso.WkFr);
        if (MEd < 0) {
            const EsitoFessurazione altro = VerificaFessurazione(m, MEd, 30, 30, 0, 40, 12, as_inf, as_sup, 3, 0.8, 0.7, 0.6);
            EXPECT_NE(t.WmQP, altro.WkQP) << "the diameter matters here";
        }
    }
}

}  // namespace
}  // namespace dunor

#include "modules/slab_opening/analysis/foro_analisi.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

// The torsional resistances of a rectangle b × H by the thin-walled hollow section of the
// Italian code (NTC 2018, 4.1.2.3.5.2): wall t = Ac/u, not below twice the distance of the bar
// axis from the face; Ω enclosed by the wall's mid line, um its length; cot θ = √((ΣAl/um) /
// (Aleg/s)) within 1 … 2.5; TRsd = 2 Ω (Aleg/s) fyd cot θ, TRld = 2 Ω (ΣAl/um) fyd / cot θ,
// TRcd = 2 Ω t (fcd/2) cot θ / (1 + cot² θ) [kg·m]. Aleg: one leg of diameter fiSt.
struct TorsioneAMano {
    double t, omega, um, cot, TRsd, TRld, TRcd;
};
TorsioneAMano TorsioneNTC(const MaterialiCalcolo& m, double b, double H, double c, double fiSt, double s,
                          double fiL, double sumAl) {
    TorsioneAMano r{};
    r.t = std::max(b * H / (2 * (b + H)), 2 * (c + fiSt / 10 + fiL / 20));
    r.omega = (b - r.t) * (H - r.t);
    r.um = 2 * ((b - r.t) + (H - r.t));
    const double aleg = 3.14159265358979 * fiSt * fiSt / 400;
    r.cot = std::clamp(std::sqrt((sumAl / r.um) / (aleg / s)), 1.0, 2.5);
    r.TRsd = 2 * r.omega * (aleg / s) * m.Fyd * r.cot / 100;
    r.TRld = 2 * r.omega * (sumAl / r.um) * m.Fyd / r.cot / 100;
    r.TRcd = 2 * r.omega * r.t * (m.Fcd / 2) * r.cot / (1 + r.cot * r.cot) / 100;
    return r;
}

// Fault pinned: by limit states a side beam's stirrups and bars were sized for torsion on the
// whole section b·H, the stirrups' torsion share spread over all their legs, while the check
// takes one leg on the smaller hollow section: the example slab's 30 × 24 side beams got ø8/12
// and failed their own check (Mt 1515 kg·m against TRsd 1287).
TEST(ArmatureForo, LimitStateSideBeamsCarryTheirTorsion) {
    {
        SCOPED_TRACE("the example slab");
        DatiForo d = testing::ForoEsempio();
        d.ModoCarichi = 0;
        d.MetodoCalcolo = 1;
        d.Personalizza = 1;
        DatiMateriali b;
        b.TipoAcciaio = "B450C";
        b.ClasseCls = "C25/30";
        const MaterialiCalcolo m = MaterialiForo(d, b);
        const RisultatiForo r = AnalisiForoDimFisse(d, m, OpzioniForo{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        for (const TraveForo* t : {&r.Sin, &r.Des}) {
            // t = max(720/108, 2·(3 + 0.8 + 0.6)) = 8.8, Ω = 21.2·15.2 = 322.24, um 72.8; a ø8 leg
            // per 100·Mt/(2 Ω fyd) = 0.0601 cm²/cm: 0.503/0.0601 = 8.4 → 8 cm. The bars at
            // cot θ = 2: ΣAsl = 100·Mt·um·2/(2 Ω fyd) = 8.75 cm², 4ø12 a face (9.05).
            EXPECT_NEAR(t->Mt, 1515.39, 0.01);
            EXPECT_EQ(t->DescrStaffe, "ø8/8 cm");
            EXPECT_EQ(t->DescrFerriSup, "4ø12");
            EXPECT_EQ(t->DescrFerriInf, "4ø12");
            const double somma = AreaFerri(t->DescrFerriSup) + AreaFerri(t->DescrFerriInf);
            EXPECT_GE(somma, 100 * t->Mt * 72.8 * 2 / (2 * 322.24 * m.Fyd));
            const TorsioneAMano h = TorsioneNTC(m, 30, 24, 3, 8, 8, 12, somma);
            EXPECT_NEAR(h.omega, 322.24, 1e-9);
            EXPECT_NEAR(t->TRsd, h.TRsd, 1e-6 * h.TRsd);
            EXPECT_NEAR(t->TRld, h.TRld, 1e-6 * h.TRld);
            EXPECT_NEAR(t->TRcd, h.TRcd, 1e-6 * h.TRcd);
            EXPECT_GE(std::min({t->TRsd, t->TRld, t->TRcd}), t->Mt);
            EXPECT_LE(t->InterazioneTV, 1);
        }
    }

    // Beams whose concrete strut carries the torsion get stirrups and bars that carry it too;
    // where the bars fall short of the hollow section's need, more bars.
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1;
    p.SigmaFe = m.Fyd, p.TauC0 = 6, p.LuceForoX = 120;
    p.FiMinPrinc = 12, p.FiMinStaf = 8, p.PassoMinStaf = 5;
    p.TipoAcciaio = "B450C";
    const struct {
        const char* caso;
        TipoTraveForo tipo;
        double b, H, Mt, T, M;
    } casi[] = {
        {"30 × 40, torsion only", TipoTraveForo::Sin, 30, 40, 2500, 200, 100},
        {"right beam, torsion with shear", TipoTraveForo::Des, 30, 40, 2500, 3000, 1500},
        {"35 × 24, twisted the other way", TipoTraveForo::Sin, 35, 24, -1800, 800, 300},
        {"60 × 30, four legs", TipoTraveForo::Des, 60, 30, 3500, 4000, 2000},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        TraveForo t = Trave(c.b, c.H);
        t.Mt = c.Mt;
        t.TMax = c.T;
        t.MMaxPos = t.MEd = c.M;
        t.MMaxNeg = -c.M / 2;
        std::vector<std::string> avvisi;
        ASSERT_EQ(ArmatureTraveForo(t, c.tipo, 0, p, m, avvisi, nullptr), "");
        EXPECT_TRUE(avvisi.empty());
        const double sumAl = AreaFerri(t.DescrFerriSup) + AreaFerri(t.DescrFerriInf);
        const int fiL = std::max(std::stoi(t.DescrFerriSup.substr(t.DescrFerriSup.find("ø") + 2)),
                                 std::stoi(t.DescrFerriInf.substr(t.DescrFerriInf.find("ø") + 2)));
        const TorsioneAMano h = TorsioneNTC(m, c.b, c.H, 3, t.DiamStaffe, t.PassoStaffe, fiL, sumAl);
        ASSERT_GE(h.TRcd, std::abs(c.Mt)) << "a case the strut can carry";
        EXPECT_GE(h.TRsd, std::abs(c.Mt)) << t.DescrStaffe;
        EXPECT_GE(h.TRld, std::abs(c.Mt)) << t.DescrFerriSup << " " << t.DescrFerriInf;
        EXPECT_GE(std::min(t.TRsd, t.TRld), std::abs(c.Mt));
        if (t.BracciStaffe == 2) {
            EXPECT_NEAR(t.TRsd, h.TRsd, 1e-6 * h.TRsd);
        }
    }
}

// Fault pinned: by limit states a side beam merged into its edge beam (17 × 30 over a 17 cm edge
// beam, no gap), under Mt 20 000 kg·m, got "ø8/0 cm": the torsion's spacing fell below 1 cm for
// four diameters in a row, the search ended on the first of them and the spacing was cut to 0.
// No stirrup is laid at 0, the shear and torsion checks read 0, and the run went on. Now the
// fixed-width design stops with a message, and the sized run widens the beam.
TEST(ArmatureForo, StirrupsThatCannotBeSpacedStopTheDesign) {
    const MaterialiCalcolo m = Materiali();
    ParametriArmatureForo p;
    p.MetodoCalcolo = 1;
    p.SigmaFe = m.Fyd, p.TauC0 = 6, p.LuceForoX = 120;
    p.FiMinPrinc = 12, p.FiMinStaf = 8, p.PassoMinStaf = 5;
    p.TipoAcciaio = "B450C";
    const auto trave = [](double Mt) {
        TraveForo t = Trave(17, 30, true);
        t.Mt = Mt, t.TMax = 3000, t.MMaxPos = t.MEd = 1000, t.MMaxNeg = -500;
        return t;
    };
    std::vector<std::string> avvisi;
    TraveForo t = trave(20000);
    EXPECT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sin, 17, p, m, avvisi, nullptr),
              "Staffe non collocabili nella trave sinistra: aumentarne la larghezza.");
    EXPECT_TRUE(avvisi.empty());
    t = trave(20000);
    FermataTraveForo fermata;
    EXPECT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sin, 17, p, m, avvisi, nullptr, {}, &fermata), "");
    EXPECT_EQ(fermata.motivo, FermataFacciaForo::NonCollocabile);
    // Half the torsion still finds a spacing of whole centimetres.
    t = trave(10000);
    EXPECT_EQ(ArmatureTraveForo(t, TipoTraveForo::Sin, 17, p, m, avvisi, nullptr), "");
    EXPECT_GE(t.PassoStaffe, 1);
}

}  // namespace
}  // namespace dunor
