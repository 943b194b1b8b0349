// The re-check of the beam with the bars as placed ("Aggiorna Calcoli"): the crossing scan, the
// texts and spacings rebuilt from it, and the section checks against independent methods.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "runtime/math.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/riesegui_calcoli.h"
#include "tests/common/sections/somma_fibre.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor {
namespace {

using test::z;
const std::string kFi = "\xC3\xB8";

// A three-span beam of 500 cm spans, 30 × 50, G1 2500 kg/m, with a left cantilever of 155 cm and
// a right one of 50 cm on 30 cm supports: the editor puts support 1 at 240, the analysis at 230.
struct Prova {
    test::Trave tr{3, 500, 30, 50, 2500};
    RisultatiTrave r;
    TraveArmature t;
    StatoArmature a;
    EditorTrave e;

    explicit Prova(bool sl, bool ala = false) {
        test::PreparaMateriali();
        tr.campata(0, 155, 30, 50, 2500).campata(4, 50, 30, 50, 2500);
        if (ala) tr.ala(2, 80, 4);
        if (sl) tr.sl();
        r = test::AnalizzaTrave(tr.d, test::Opzioni());
        t = TraveArmatureDa(tr.d, r, {});
        t.AltezzaTestoPx = 13;
        t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
        PreparaTabelle(a, e, t.n);
        PredisposizioneFerri(a, e, t, r);
    }
    // Every bar and block removed: the tests place their own.
    void svuota() {
        a.NumFerri = 0;
        a.NumStaffe = 0;
    }
    int ferro(const char* tipo, int n, int d, std::initializer_list<std::pair<double, double>> v) {
        const int f = ++a.NumFerri;
        a.Ferri.TipoFerro(f) = tipo;
        a.Ferri.NumFerriGruppo(f) = n;
        a.Ferri.Diametro(f) = d;
        a.Ferri.NumVertici(f) = static_cast<int>(v.size());
        int k = 0;
        for (const auto& [x, y] : v) {
            ++k;
            a.Ferri.XVertice(f, k) = x;
            a.Ferri.YVertice(f, k) = y;
        }
        return f;
    }
    int blocco(double x1, double x2, int fi, double passo, int bracci) {
        const int s = ++a.NumStaffe;
        a.Staffe.XVerticeBlocco(s, 1) = x1;
        a.Staffe.XVerticeBlocco(s, 2) = x2;
        a.Staffe.FiBloc(s) = fi;
        a.Staffe.PasBloc(s) = passo;
        a.Staffe.BracBloc(s) = bracci;
        return s;
    }
};

TEST(RiEseguiCalcoli, WithoutAnEditGivesBackTheDesign) {
    for (bool sl : {true, false}) {
        SCOPED_TRACE(sl ? "S.L." : "T.A.");
        Prova p(sl);
        ASSERT_TRUE(p.r.Riuscito) << p.r.Messaggio;
        ASSERT_EQ(DeltaAscisse(p.t), 10);
        const RisultatiTrave c = RiEseguiCalcoli(p.r, p.t, p.a);
        ASSERT_TRUE(c.Riuscito) << c.Messaggio;
        for (int s = 1; s <= 3; ++s) {
            const double inf = AreaFerri(p.r.ArmInferiore[z(s)]), sup = AreaFerri(p.r.ArmSuperiore[z(s)]);
            EXPECT_NEAR(c.AreaArmInfCampata[z(s)], inf, 1e-3 * inf) << s;
            EXPECT_NEAR(c.AreaArmSupCampata[z(s)], sup, 1e-3 * sup) << s;
            EXPECT_NEAR(AreaFerri(c.ArmInferiore[z(s)]), inf, 1e-3 * inf) << s;
            // The end spacings are read at the analysis' abscissas brought to the editor's.
            EXPECT_EQ(c.PassoStaffeSx[z(s)], p.r.PassoStaffeSx[z(s)]) << s;
            EXPECT_EQ(c.PassoStaffeDx[z(s)], p.r.PassoStaffeDx[z(s)]) << s;
        }
        // The right cantilever of 50 on a 30 support: its block, not the gap inside the support.
        EXPECT_GT(c.PassoStaffeCentrale[4], 0);
        EXPECT_EQ(c.PassoStaffeCentrale[4], p.r.PassoStaffeCentrale[4]);
        EXPECT_EQ(c.PassoStaffeCentrale[0], p.r.PassoStaffeCentrale[0]);
        EXPECT_NEAR(c.AsInfVerificaCampata, p.r.AsInfVerificaCampata, 1e-3 * p.r.AsInfVerificaCampata);
        if (sl) {
            EXPECT_NEAR(c.MuCampata, p.r.MuCampata, 1e-3 * std::fabs(p.r.MuCampata));
        } else {
            EXPECT_NEAR(c.SigmaFeCampata, p.r.SigmaFeCampata, 1e-3 * p.r.SigmaFeCampata);
            EXPECT_NEAR(c.SigmaCCampata, p.r.SigmaCCampata, 1e-3 * p.r.SigmaCCampata);
        }
        // The report reads the stirrup table at analysis abscissas through the kept offset.
        EXPECT_EQ(p.a.SezioniVerifica.DeltaAscisse, 10);
        const long fine = static_cast<long>(std::floor(p.t.XA[0]));
        EXPECT_EQ(p.a.SezioniVerifica.TestoStaffeX.lbound(), fine);
    }
}

// 6ø16 on top and 4ø14 below at the support of the largest moment: the hogging moment stretches
// the top bars, 12.06 cm², with the bottom ones compressed.
TEST(RiEseguiCalcoli, SupportIsCheckedWithItsTopBarsInTension) {
    Prova p(true);
    ASSERT_TRUE(p.r.Riuscito) << p.r.Messaggio;
    p.svuota();
    const double xa = p.t.XA[0], xb = p.t.XA[4] + p.t.L[4];
    p.ferro("dir_sup", 6, 16, {{xa, 0}, {xb, 0}});
    p.ferro("dir_inf", 4, 14, {{xa, -40}, {xb, -40}});
    const RisultatiTrave c = RiEseguiCalcoli(p.r, p.t, p.a);
    ASSERT_TRUE(c.Riuscito) << c.Messaggio;
    ASSERT_GT(std::fabs(p.r.MomentoMaxAppoggi), 0);
    const double As = 6 * AreaFerro(16), As2 = 4 * AreaFerro(14);
    ASSERT_NEAR(As, 12.06, 0.01);
    EXPECT_NEAR(c.AsSupVerificaAppoggio, 6 * rt::kPi * 1.6 * 1.6 / 4, 1e-9);
    EXPECT_NEAR(c.AsInfVerificaAppoggio, 4 * rt::kPi * 1.4 * 1.4 / 4, 1e-9);

    // Independent: horizontal fibres of the 30 × 50 rectangle turned upside down (the bottom face
    // compressed), parabola-rectangle concrete and elastic-perfectly plastic bars; the neutral
    // axis x bisected for N = 0 on the limit strains: εcu at the compressed face, or εud at the
    // tensioned bars when they reach it first.
    CalcolaMateriali();
    const StatoMateriali& m = Materiali;
    const double H = 50, cop = 3, B = 30, d = H - cop;
    const testing::LeggiMateriali leggi{m.Fcd, m.Fyd, m.Fyd / m.EpsYd, m.EpsC2};
    const auto area = [&](double y1, double y2) { return testing::area_due_larghezze(B, H, B, y1, y2); };
    const std::vector<testing::Barra> barre{{As2, cop}, {As, d}};
    const auto stato = [&](double x) {
        const double eps_sopra = std::min(m.EpsCu, m.EpsUd * x / (d - x));
        return testing::somma_fibre(H, area, barre, eps_sopra, eps_sopra * (x - H) / x, leggi, 20000);
    };
    double lo = 0.01, hi = d - 0.01;
    for (int i = 0; i < 80; ++i) {
        const double x = (lo + hi) / 2;
        (stato(x).N > 0 ? hi : lo) = x;
    }
    const double x = (lo + hi) / 2;
    const double Mu = stato(x).M / 100;  // kg·m
    EXPECT_NEAR(std::fabs(c.MuAppoggio), Mu, 1e-3 * Mu);
    EXPECT_NEAR(c.AsseNeutroAppoggio, x, 0.01 * x);
    // The bottom bars in tension (the layers swapped) would resist about half of it.
    EXPECT_GT(std::fabs(c.MuAppoggio), 1.5 * As2 * m.Fyd * 0.9 * (H - cop) / 100);
}

// The span of the largest moment is a T (the support of the largest moment stands between
// rectangles): it is checked as that T in its real widths, flange 80 × 4 over a 30 web, with
// 6ø20 below and 2ø12 on top crossing its middle.
TEST(RiEseguiCalcoli, TheSpanIsCheckedInItsOwnShape) {
    Prova p(true, true);
    ASSERT_TRUE(p.r.Riuscito) << p.r.Messaggio;
    ASSERT_EQ(p.r.TipoSezione[2], 2);
    p.svuota();
    const double xa = p.t.XA[0], xb = p.t.XA[4] + p.t.L[4];
    p.ferro("dir_sup", 2, 12, {{xa, 0}, {xb, 0}});
    p.ferro("dir_inf", 6, 20, {{xa, -40}, {xb, -40}});
    // Span 2 made the span of the largest moment; the support of the largest moment is 1 or 4's
    // neighbour, rectangular.
    RisultatiTrave progetto = p.r;
    progetto.CampataMomentoMax = 2;
    const RisultatiTrave c = RiEseguiCalcoli(progetto, p.t, p.a);
    ASSERT_TRUE(c.Riuscito) << c.Messaggio;
    EXPECT_EQ(c.FormaCampata, "T");

    // Independent: fibres of the T (80 wide over the top 4 cm, 30 below), concrete at εcu on top
    // or the bottom bars at εud, N = 0.05 kg bisected.
    CalcolaMateriali();
    const StatoMateriali& m = Materiali;
    const double H = 50, cop = 3, d = H - cop, B = 80, hf = 4, bw = 30;
    const testing::LeggiMateriali leggi{m.Fcd, m.Fyd, m.Fyd / m.EpsYd, m.EpsC2};
    const std::vector<testing::Barra> barre{{2 * AreaFerro(12), cop}, {6 * AreaFerro(20), d}};
    const auto mu = [&](double b_ala, double b_anima) {
        const auto area = [&](double y1, double y2) { return testing::area_due_larghezze(b_ala, hf, b_anima, y1, y2); };
        const auto stato = [&](double x) {
            const double eps_sopra = std::min(m.EpsCu, m.EpsUd * x / (d - x));
            return testing::somma_fibre(H, area, barre, eps_sopra, eps_sopra * (x - H) / x, leggi, 20000);
        };
        double lo = 0.01, hi = d - 0.01;
        for (int i = 0; i < 80; ++i) {
            const double x = (lo + hi) / 2;
            (stato(x).N > 0.05 ? hi : lo) = x;
        }
        return stato((lo + hi) / 2).M / 100;
    };
    const double Mu = mu(B, bw);
    EXPECT_NEAR(c.MuCampata, Mu, 1e-3 * Mu);
    // The neutral axis falls below the flange: a rectangle of the flange width (the shape of
    // another span) or of the web would give another resistance.
    EXPECT_GT(c.AsseNeutroCampata, hf);
    EXPECT_GT(std::fabs(mu(B, B) - Mu), 2e-3 * Mu);
    EXPECT_GT(std::fabs(mu(bw, bw) - Mu), 2e-3 * Mu);
}

// Shear at the face of the support of the largest shear, with the block found there: ø8/10 with
// two legs at the ends of every span, ø8/25 in the middle.
TEST(RiEseguiCalcoli, ShearTakesTheStirrupsOfTheBlockAtTheFace) {
    Prova p(true);
    ASSERT_TRUE(p.r.Riuscito) << p.r.Messaggio;
    p.svuota();
    const double xa = p.t.XA[0], xb = p.t.XA[4] + p.t.L[4];
    p.ferro("dir_sup", 3, 16, {{xa, 0}, {xb, 0}});
    p.ferro("dir_inf", 3, 16, {{xa, -40}, {xb, -40}});
    for (int i = 1; i <= 3; ++i) {
        const double a0 = p.t.XA[i] + 15, a3 = p.t.XA[i + 1] - 15, q = (a3 - a0) / 4;
        p.blocco(a0, a0 + q, 8, 10, 2);
        p.blocco(a0 + q, a3 - q, 8, 25, 2);
        p.blocco(a3 - q, a3, 8, 10, 2);
    }
    const RisultatiTrave c = RiEseguiCalcoli(p.r, p.t, p.a);
    ASSERT_TRUE(c.Riuscito) << c.Messaggio;

    // EN 1992-1-1 6.2.3 with vertical stirrups and cot θ = 1: VRd,s = Asw / s · z · fywd with
    // z = 0.9 d; VRd,max = αcw bw z ν1 fcd / (cot θ + tan θ), αcw = 1, ν1 = 0.5.
    CalcolaMateriali();
    const double d = 50 - 3, z_ = 0.9 * d;
    const double Asw = 2 * rt::kPi * 0.8 * 0.8 / 4;
    EXPECT_NEAR(c.VRsdTaglio, Asw / 10 * z_ * Materiali.Fyd, 1e-9 * c.VRsdTaglio);
    EXPECT_NEAR(c.VRcdTaglio, 1.0 * 30 * z_ * 0.5 * Materiali.Fcd / 2, 1e-9 * c.VRcdTaglio);
    // The stirrup area per centimetre stands in the table: Asw / s.
    const double faccia = p.t.XA[c.AppoggioTaglioMax] +
                          (c.CampataTaglioMax == c.AppoggioTaglioMax ? 15 : -15);
    EXPECT_NEAR(p.a.SezioniVerifica.AreaStaffeX(std::lround(faccia)), Asw / 10, 1e-12);
    EXPECT_EQ(p.a.SezioniVerifica.TestoStaffeX(std::lround(faccia)), kFi + "8/10");
    // Legs and block at mid-span; spacings of the end quarters.
    EXPECT_EQ(c.BloccoStaffeCampata[2], 5);
    EXPECT_EQ(c.NumBracciStaffe[2], 2);
    EXPECT_EQ(c.PassoStaffeSx[2], 10);
    EXPECT_EQ(c.PassoStaffeDx[2], 10);
}

// The crossing scan on a few placed bars: layers by kind and segment, counts and texts merged,
// a vertical segment at its own centimetre, overlapping blocks, the extra top bars.
TEST(RiEseguiCalcoli, CrossingScanAndRebuiltTexts) {
    Prova p(true);
    ASSERT_TRUE(p.r.Riuscito) << p.r.Messaggio;
    p.svuota();
    const auto X = [&](int i) { return p.t.XA[static_cast<std::size_t>(i)]; };
    const double xa = X(0), xb = X(4) + p.t.L[4];
    p.ferro("dir_inf", 2, 20, {{X(1) - 10, -40}, {X(4) + 10, -40}});
    p.ferro("dir_inf", 2, 16, {{X(1) + 20, -40}, {X(2) - 20, -40}});
    p.ferro("dir_inf", 1, 14, {{X(1) + 40, -40}, {X(2) - 40, -40}});
    p.ferro("dir_inf", 1, 20, {{X(1) + 60, -40}, {X(2) - 60, -40}});
    p.ferro("dir_sup", 2, 12, {{xa, 0}, {xb, 0}});
    // Over support 2: an extra top bar within the two half spans, and one reaching past the
    // middle of span 2, which is no extra bar of the support.
    p.ferro("dir_sup", 2, 14, {{X(2) - 150, 0}, {X(2) + 150, 0}});
    p.ferro("dir_sup", 1, 14, {{X(2) - 150, 0}, {X(3) - 100, 0}});
    // A bent bar in span 3: top, sloping, bottom, sloping, top.
    p.ferro("pie_inf", 1, 18, {{X(3) - 100, 0}, {X(3) + 50, 0}, {X(3) + 90, -40}, {X(4) - 90, -40}, {X(4) - 50, 0}, {X(4) + 100, 0}});
    p.ferro("dir_par", 2, 12, {{X(1), -20}, {X(4), -20}});
    // A cantilever bar with its vertical leg on a whole centimetre.
    p.ferro("mol_sin", 2, 16, {{X(1) + 120, 0}, {xa + 2, 0}, {xa + 2, -40}, {xa + 40, -40}});
    p.blocco(X(1), X(2), 8, 20, 2);
    p.blocco(X(1) + 100, X(1) + 200, 10, 15, 4);  // overlaps: the later block wins
    const RisultatiTrave c = RiEseguiCalcoli(p.r, p.t, p.a);
    ASSERT_TRUE(c.Riuscito) << c.Messaggio;
    const SezioniVerificaTab& s = p.a.SezioniVerifica;
    const long m1 = std::lround(X(1) + 250);
    EXPECT_EQ(s.FerriInfX(m1), "2" + kFi + "20+2" + kFi + "16+1" + kFi + "14+1" + kFi + "20");
    EXPECT_EQ(c.ArmInferiore[1], "3" + kFi + "20+2" + kFi + "16+1" + kFi + "14");
    EXPECT_EQ(c.TestoArmInfCampata[1], c.ArmInferiore[1]);
    EXPECT_NEAR(c.AreaArmInfCampata[1], 3 * rt::kPi * 4 / 4 + 2 * rt::kPi * 1.6 * 1.6 / 4 + rt::kPi * 1.4 * 1.4 / 4, 1e-9);
    EXPECT_EQ(NumeroFerri(c.ArmInferiore[1]), 6);
    EXPECT_EQ(NumeroFerri("2" + kFi + "20+2" + kFi + "16+1" + kFi + "14"), 5);
    // Span 3: the bent bar's bottom leg, its top legs counted over the supports.
    EXPECT_EQ(c.ArmInferiore[3], "2" + kFi + "20+1" + kFi + "18");
    EXPECT_EQ(c.TestoArmSupAppoggio[3], "2" + kFi + "12+1" + kFi + "18");
    EXPECT_EQ(s.FerriSupX(std::lround(X(3) + 70)), "2" + kFi + "12");  // the sloping leg counts nowhere
    EXPECT_EQ(s.FerriInfX(std::lround(X(3) + 70)), "2" + kFi + "20");
    // Extra top bars: only the one within the half spans.
    EXPECT_EQ(c.Cavallotti[2], "2" + kFi + "14");
    EXPECT_EQ(c.Cavallotti[3], "");
    EXPECT_EQ(c.TestoArmSupAppoggio[2], "2" + kFi + "12+3" + kFi + "14");
    // Side bars count both faces.
    EXPECT_EQ(c.ArmPareteSx[2], "4" + kFi + "12");
    EXPECT_NEAR(s.AreaPareteX(m1), 4 * rt::kPi * 1.2 * 1.2 / 4, 1e-12);
    // The cantilever bar: its vertical leg at one centimetre only, its bottom leg from there.
    const long v = std::lround(xa + 2);
    EXPECT_EQ(c.ArmSbalzoSin, "2" + kFi + "16");
    EXPECT_EQ(s.FerriInfX(v), "2" + kFi + "16");
    EXPECT_EQ(s.FerriSupX(v), "2" + kFi + "12+2" + kFi + "16");
    EXPECT_EQ(s.FerriInfX(v - 1), "");
    EXPECT_EQ(s.FerriSupX(v - 1), "2" + kFi + "12");
    // Overlapping blocks.
    EXPECT_EQ(s.TestoStaffeX(std::lround(X(1) + 150)), kFi + "10/15");
    EXPECT_NEAR(s.AreaStaffeX(std::lround(X(1) + 150)), 4 * rt::kPi / 4 / 15, 1e-12);
    EXPECT_EQ(s.TestoStaffeX(std::lround(X(1) + 250)), kFi + "8/20");
    EXPECT_EQ(s.TestoStaffeX(std::lround(X(3) + 250)), "");
    EXPECT_EQ(c.PassoStaffeSx[3], 0);
}

TEST(RiEseguiCalcoli, RefusesWithoutARunOrOnAnotherBeam) {
    Prova p(true);
    ASSERT_TRUE(p.r.Riuscito);
    RisultatiTrave fallito;
    fallito.Messaggio = "x";
    const RisultatiTrave c1 = RiEseguiCalcoli(fallito, p.t, p.a);
    EXPECT_FALSE(c1.Riuscito);
    EXPECT_EQ(c1.Messaggio, "Nessun calcolo valido da verificare: eseguire prima il calcolo della trave.");
    EXPECT_EQ(p.a.SezioniVerifica.TestoStaffeX.size(), 0u);
    TraveArmature altra = p.t;
    altra.n = 2;
    const RisultatiTrave c2 = RiEseguiCalcoli(p.r, altra, p.a);
    EXPECT_FALSE(c2.Riuscito);
    EXPECT_EQ(c2.Messaggio, "L'armatura non corrisponde alla trave calcolata: eseguire di nuovo il calcolo.");
    EXPECT_TRUE(c2.ArmInferiore.empty());
}

}  // namespace
}  // namespace dunor
