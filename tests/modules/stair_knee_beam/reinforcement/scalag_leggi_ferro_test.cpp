// The stair's bar and stirrup records and the first layout, against vertices worked here from the
// knee abscissas c·tan(α/2), (H − c)·tan(α/2) past each landing and the crossings D / tan α,
// D / sin α, with tan(α/2) taken as (1 − cos α) / sin α from the flight's run and rise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/text.h"
#include "scalag_armatura_prova.h"

namespace dunor {
namespace {

// The flight of 300 rising 170 by hand.
const double kIpo = std::hypot(300.0, 170.0);
const double kSin = 170 / kIpo, kCos = 300 / kIpo, kTan = 170.0 / 300.0;
const double kMezzo = (1 - kCos) / kSin;  // tan(α/2)
const double kD = 44;                     // 50 − 2 × 3

struct Fisso : ::testing::Test {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    void SetUp() override { PreparaTabelleSG(a, e); }
    int bar(std::string_view tipo, double x, double y) {
        e.XCursore = x, e.YCursore = y;
        ++a.NumFerri;
        LeggiFerroSG(a, e, t, tipo);
        return a.NumFerri;
    }
    int blocco(std::string_view tipo, int tratto, double da, double al) {
        e.TrattoCorrente = tratto;
        e.XCursore = t.OrigineArm[static_cast<std::size_t>(tratto)] + t.LuceTratti[static_cast<std::size_t>(tratto)] / 2;
        ++a.NumStaffe;
        LeggiFerroSG(a, e, t, tipo, da, al);
        return a.NumStaffe;
    }
};

TEST_F(Fisso, FrameAndKneesAsWorkedByHand) {
    EXPECT_DOUBLE_EQ(t.LarghezzaScala, 710);
    EXPECT_FLOAT_EQ(static_cast<float>(t.ScalaDisegnoArm), 710.0f / 820.0f);
    // 355 − 270 = 85, brought down to a multiple of 10.
    EXPECT_DOUBLE_EQ(t.OrigineArm[0], 80);
    EXPECT_DOUBLE_EQ(t.OrigineArm[1], 80);
    EXPECT_DOUBLE_EQ(t.OrigineArm[2], 620);
    EXPECT_NEAR(t.AscissaGinocchioSx1, 130 + 3 * kMezzo, 1e-9);
    EXPECT_NEAR(t.AscissaGinocchioSx2, 130 + 47 * kMezzo, 1e-9);
    EXPECT_NEAR(t.AscissaGinocchioDx1, 430 + 3 * kMezzo, 1e-9);
    EXPECT_NEAR(t.AscissaGinocchioDx2, 430 + 47 * kMezzo, 1e-9);
    EXPECT_DOUBLE_EQ(t.DistanzaArmature, kD);
    EXPECT_DOUBLE_EQ(t.LimiteSx(), 80 - 15 + 3);  // no cantilever: half the column
    EXPECT_DOUBLE_EQ(t.LimiteDx(), 620 + 15 - 3);
}

TEST_F(Fisso, ZonesInTheirTestOrder) {
    t = prova::telaio(170, 60, 40);  // cantilevers: O0 = 80 − 60 …
    struct Caso { double x; const char* zona; } casi[] = {
        {t.OrigineArm[0], "C0"},
        {t.OrigineArm[1] - 15, "C0"},  // the boundary belongs to the earlier zone
        {t.OrigineArm[1] + 130, "A1"},
        {t.OrigineArm[1] + 300, "C1"},
        {t.OrigineArm[2] - 110, "A2"},
        {t.OrigineArm[2] + 15, "A2"},
        {t.OrigineArm[2] + 40, "C2"},
        {t.OrigineArm[2] + 41, ""},
    };
    for (const auto& c : casi) EXPECT_EQ(ZonaFerroSG(t, c.x), c.zona) << c.x;
    // A pointer off the beam keeps the zone of the previous call.
    bar("app_sup", t.OrigineArm[2] + 20, 0);
    const int i = bar("app_inf", t.OrigineArm[2] + 500, 0);
    EXPECT_EQ(e.ZonaFerro[0], "C2");
    EXPECT_EQ(e.ZonaFerro[static_cast<std::size_t>(i)], "C2");
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(i, 2), t.LimiteDx());
}

TEST_F(Fisso, EndShapesAndDevelopedLengthsByOption) {
    // TipoEstremi 1: the polyline and 2 × AncorL straight; 3: 2 × AncorL through the vertical bends.
    for (int opz : {1, 3}) {
        t.TipoEstremi = opz;
        const int i = bar("app_inf", 200, -50);  // A1, rising flight: no crossing end
        const double poli = 80 + t.AscissaGinocchioSx2 - t.LimiteSx();
        EXPECT_NEAR(a.Ferri.XVertice(i, 2), 80 + 130 + 47 * kMezzo, 1e-9);
        EXPECT_NEAR(e.LunghezzaFerro, poli + 2 * 40, 1e-9) << opz;
        EXPECT_EQ(a.Ferri.EstremoSin(i), opz == 1 ? 180 : 90);
        EXPECT_EQ(rt::rtrim(a.Ferri.TestoFerro(i).str()),
                  "2ø12   L=" + std::to_string(static_cast<int>(std::lround(poli + 80))));
    }
}

TEST_F(Fisso, ShortLandingsCollapseTheBentBar) {
    // Falling flight with a left landing shorter than the crossing: pie_neg's P1 = P2 on LimiteSx.
    t = prova::telaio(-170);
    t.LucePianerottoloSx = 10, t.LucePianerottoloDx = 230;
    GinocchiSG(t);
    const int i = bar("pie_neg", 80 + 100, -100);
    const auto& f = a.Ferri;
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), t.LimiteSx());
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), f.XVertice(i, 2));
    EXPECT_DOUBLE_EQ(f.YVertice(i, 1), f.YVertice(i, 2));
    // P2 slid along the flight: its slope is tan α.
    EXPECT_NEAR((f.YVertice(i, 3) - f.YVertice(i, 2)) / (f.XVertice(i, 3) - f.XVertice(i, 2)), -kTan, 1e-9);
    // Rising flight with a right landing too short for pie_pos: P4 collapses onto P3 at LimiteDx.
    t = prova::telaio(170);
    t.LucePianerottoloDx = 5, t.LuceComplessiva = t.LuceTratti[1] = 435;
    GinocchiSG(t);
    TelaioPicArm6SG(t);
    const int j = bar("pie_pos", t.OrigineArm[1] + 200, -100);
    EXPECT_DOUBLE_EQ(f.XVertice(j, 3), t.LimiteDx());
    EXPECT_DOUBLE_EQ(f.XVertice(j, 4), f.XVertice(j, 3));
    EXPECT_DOUBLE_EQ(f.YVertice(j, 4), f.YVertice(j, 3));
    EXPECT_LT(f.YVertice(j, 3), -100 + 170);
    EXPECT_NEAR((f.YVertice(j, 3) - f.YVertice(j, 2)) / (f.XVertice(j, 3) - f.XVertice(j, 2)), kTan, 1e-9);
}

TEST_F(Fisso, SideBarStartingBeforeTheTipGetsANegativeAnchorage) {
    // In zone C1 with a long left landing bend the bar starts left of the tip plus cover.
    t.LucePianerottoloSx = 5, t.LuceComplessiva = t.LuceTratti[1] = 415;
    GinocchiSG(t);
    TelaioPicArm6SG(t);
    ASSERT_DOUBLE_EQ(t.OrigineArm[1], 80);  // 292.5 − 207.5 = 85 → 80
    const int i = bar("dir_par", 80 + 200, -300);
    const auto& f = a.Ferri;
    const double x1 = 80 + t.AscissaGinocchioSx2 - 22 * kMezzo - 22 / kTan;
    ASSERT_NEAR(f.XVertice(i, 1), x1, 1e-9);
    ASSERT_LT(x1, 80 + 3);
    EXPECT_NEAR(f.LancSin(i), x1 - 83, 1e-9);
    const double poli = std::hypot(f.XVertice(i, 2) - x1, f.YVertice(i, 2) - f.YVertice(i, 1));
    EXPECT_NEAR(e.LunghezzaFerro, poli + (x1 - 83) + 2 * 40, 1e-9);
    // Parallel to the flight, one layer's depth higher at its end.
    EXPECT_NEAR(f.YVertice(i, 2) - f.YVertice(i, 1), 170 + kD, 1e-9);
    EXPECT_NEAR(f.YVertice(i, 2) - f.YVertice(i, 1), (f.XVertice(i, 2) - x1) * kTan, 1e-9);
}

// Fault: a flight block counted its stirrups on the plan until its first edit (16 where 18
// stand along the slope of 30° over 300 cm at 20).
TEST_F(Fisso, FlightBlockCountsAlongTheSlopeFromConstruction) {
    t = prova::telaio(300 * std::tan(std::numbers::pi / 6));
    const int j = blocco("centro", 1, 100, 400);
    const auto& s = a.Staffe;
    const double dx = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    const int atteso = static_cast<int>(std::trunc(dx / std::cos(std::numbers::pi / 6) / 20)) + 1;
    EXPECT_EQ(NumeroStaffeSG(s, j, t), atteso);
    EXPECT_EQ(rt::rtrim(s.TestoBlocco(j).str()), std::to_string(atteso) + " ø8/20\"");
    EXPECT_NE(atteso, static_cast<int>(std::trunc(dx / 20)) + 1);
}

TEST_F(Fisso, BadRecordsAreNamed) {
    const int i = bar("app_sup", 100, 0);
    a.Ferri.NumVertici(i) = 1;
    EXPECT_FALSE(DifettoRecordSG(a, t, "Long", i).empty());
    const int k = bar("sup_pos", 300, 0);
    a.Ferri.NumVertici(k) = 2;  // its kind uses 3
    EXPECT_FALSE(DifettoRecordSG(a, t, "Long", k).empty());
    const int m = bar("app_sup", 100, 0);
    a.Ferri.TipoFerro(m) = "dir_inf";  // a kind of another module
    EXPECT_FALSE(DifettoRecordSG(a, t, "Long", m).empty());
    const int j = blocco("sinistra", 1, 15, 100);
    EXPECT_TRUE(DifettoRecordSG(a, t, "Staf", j).empty());
    for (double p : {0.0, -15.0, 1e-9, std::nan("")}) {
        a.Staffe.PasBloc(j) = p;
        EXPECT_FALSE(DifettoRecordSG(a, t, "Staf", j).empty()) << p;
    }
}

// ---- the first layout ------------------------------------------------------------------

TEST(Predisposizione, EndDropsOfTheDesign) {
    EXPECT_DOUBLE_EQ(CalataFerriSG(34), 20);
    EXPECT_DOUBLE_EQ(CalataFerriSG(30), 15);
    EXPECT_DOUBLE_EQ(CalataFerriSG(35), 19.5);
}

TEST(Predisposizione, RisingStairRecordsByHand) {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio();
    PreparaTabelleSG(a, e);
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    const auto& f = a.Ferri;
    ASSERT_EQ(a.NumFerri, 11);
    const char* tipi[] = {"sup_pos", "app_sup", "inf_pos", "app_inf", "app_sup", "pie_pos",
                          "inf_pos", "inf_pos", "dir_par", "dir_par", "dir_par"};
    const char* codici[] = {"FerSup", "FerAppS", "FerInfAppS", "FerInfAppD", "FerAppD", "FerSag",
                            "FerInf", "FerInf", "FeParGinS", "FeParGin", "FeParGinD"};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(rt::trim(f.TipoFerro(i).str()), tipi[i - 1]) << i;
        EXPECT_EQ(e.CodiceFerro[static_cast<std::size_t>(i)], codici[i - 1]) << i;
    }
    // The base lines: Y0 = −175, Ys = −200, Yt = Ys + 66 − 15 (k = 710/820).
    const double Y0 = -175, Ys = -200, Yt = -149, d = 25, O1 = 80, Ls = 68, Ld = 632;
    const double Sx1 = 130 + 3 * kMezzo, Sx2 = 130 + 47 * kMezzo, Dx1 = 430 + 3 * kMezzo;
    struct V { int i, k; double x, y; } v[] = {
        {1, 1, O1 + Sx1 - kD / kTan, Y0 - 170 - kD}, {1, 2, O1 + Dx1, Y0}, {1, 3, Ld, Y0},
        {2, 1, Ls, Yt}, {2, 2, O1 + Sx1 + kD / kSin, Yt},
        {3, 1, Ls, Ys}, {3, 2, O1 + Sx2, Ys}, {3, 3, O1 + Sx2 + 100 * kCos, Ys + 100 * kSin},
        {6, 1, Ls, Y0 - 270}, {6, 2, O1 + Sx1 + kD / kSin, Y0 - 270}, {6, 3, O1 + Dx1 + kD / kSin, Y0 - 100},
        {6, 4, Ld, Y0 - 100},
        {7, 2, O1 + Sx2, Y0 - 200}, {8, 2, O1 + Sx2, Y0 - 240},  // the two bottom groups 40 apart
        {9, 1, 83, Y0 - 360}, {9, 2, O1 + Sx2 + 22 / kTan, Y0 - 360},
        {10, 1, O1 + Sx2 - 22 * kMezzo - 22 / kTan, Y0 - 300 - kD - 170},
        {10, 2, O1 + Dx1 + 22 * kMezzo + 22 / kTan, Y0 - 300},
    };
    for (const auto& p : v) {
        EXPECT_NEAR(f.XVertice(p.i, p.k), p.x, 1e-9) << p.i << "/" << p.k;
        EXPECT_NEAR(f.YVertice(p.i, p.k), p.y, 1e-9) << p.i << "/" << p.k;
    }
    // Groups and drops.
    EXPECT_EQ(f.NumFerriGruppo(7), 2);
    EXPECT_EQ(f.Diametro(7), 16);
    EXPECT_EQ(f.NumFerriGruppo(8), 1);
    EXPECT_EQ(f.Diametro(8), 14);
    EXPECT_EQ(f.NumFerriGruppo(9), 1);
    EXPECT_EQ(f.Diametro(9), 10);
    EXPECT_DOUBLE_EQ(f.DeltaYDes(1), d);
    EXPECT_DOUBLE_EQ(f.DeltaYSin(6), d);
    EXPECT_DOUBLE_EQ(f.DeltaYDes(6), d);
    // Developed lengths by hand: the top bar's hook 2700 counts AncorL (its Y 0), its right end
    // straight AncorL; the support bar's crossing end 315 its 40 along the flight.
    const double l1 = std::hypot(O1 + Dx1 - (O1 + Sx1 - kD / kTan), 170 + kD) + (Ld - O1 - Dx1) + 40 + 40;
    EXPECT_EQ(rt::rtrim(f.TestoFerro(1).str()), "2ø14   L=" + std::to_string(std::lround(l1)));
    const double l2 = (O1 + Sx1 + kD / kSin - Ls) + 40 + 40;
    EXPECT_EQ(rt::rtrim(f.TestoFerro(2).str()), "2ø12   L=" + std::to_string(std::lround(l2)));
    EXPECT_EQ(f.EstremoDes(2), 315);
    EXPECT_NEAR(f.DeltaXDes(2), -40 * kCos, 1e-9);
    EXPECT_NEAR(f.DeltaYDes(2), 40 * kSin, 1e-9);

    // Blocks: the span's three zones only (no cantilevers), from the left face to Sx1, Sx1 to
    // Dx2, Dx2 to the right face.
    const auto& s = a.Staffe;
    ASSERT_EQ(a.NumStaffe, 3);
    EXPECT_EQ(rt::trim(s.TipoBlocco(1).str()), "sinistra");
    EXPECT_EQ(rt::trim(s.TipoBlocco(2).str()), "centro");
    EXPECT_EQ(rt::trim(s.TipoBlocco(3).str()), "destra");
    EXPECT_NEAR(s.XVerticeBlocco(1, 1), 95, 1e-9);
    EXPECT_NEAR(s.XVerticeBlocco(1, 2), O1 + Sx1, 1e-9);
    EXPECT_EQ(rt::trim(s.TestoBlocco(1).str()), "8 ø8/15\"");  // 115.8 / 15 → 7, + 1
    const double Dx2 = 430 + 47 * kMezzo;
    const double yb = t.YOrigineArm - 25 - 170 - 3;  // the left landing's top layer
    EXPECT_NEAR(s.YVerticeBlocco(2, 1), yb, 1e-9);
    EXPECT_NEAR(s.XVerticeBlocco(2, 4), O1 + Dx2, 1e-9);
    EXPECT_NEAR(s.YVerticeBlocco(2, 4), yb - kD + 170, 1e-9);
    EXPECT_NEAR(s.XVerticeBlocco(2, 3), O1 + Sx1 + kD * kSin, 1e-9);
    EXPECT_NEAR(s.YVerticeBlocco(2, 3), yb - kD * kCos, 1e-9);
    const double lc = (Dx2 - Sx1 - kD * kSin) / kCos;
    EXPECT_EQ(rt::trim(s.TestoBlocco(2).str()), std::to_string(static_cast<int>(lc / 15) + 1) + " ø8/15\"");
    const double ld = 525 - Dx2;
    EXPECT_NEAR(s.DistPrimaStaffa(3), ld - 15 * std::trunc(ld / 15), 1e-9);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(s.FiBloc(j), 8);
        EXPECT_DOUBLE_EQ(s.PasBloc(j), 15);
        EXPECT_DOUBLE_EQ(s.LunghezzaStaffa(j), 2 * 24 + 2 * kD + 2 * 10);
    }
}

TEST(Predisposizione, FallingStairMirrorsThePlacement) {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(-170, 60, 40);
    PreparaTabelleSG(a, e);
    ProgettoFerriSG p = prova::progetto();
    p.ArmFerMolS = "2ø12", p.ArmFerMolD = "2ø12", p.ArmFerInf = "2ø16";
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, p), "");
    const auto& f = a.Ferri;
    const auto tipo = [&](int i) { return rt::trim(f.TipoFerro(i).str()); };
    EXPECT_EQ(tipo(1), "sup_neg");
    EXPECT_EQ(tipo(3), "app_inf");  // the left support's bottom bar stays straight
    EXPECT_EQ(tipo(4), "inf_neg");  // the right one runs 30 cm up the flight, to the left
    EXPECT_NEAR(std::hypot(f.XVertice(4, 2) - f.XVertice(4, 1), f.YVertice(4, 2) - f.YVertice(4, 1)), 30, 1e-9);
    EXPECT_LT(f.XVertice(4, 1), f.XVertice(4, 2));
    EXPECT_GT(f.YVertice(4, 1), f.YVertice(4, 2));
    EXPECT_EQ(tipo(6), "pie_neg");
    EXPECT_EQ(tipo(7), "mol_sin");
    EXPECT_EQ(tipo(8), "mol_des");
    EXPECT_EQ(tipo(9), "inf_neg");
    const double Y0 = f.YVertice(1, 1);
    // The left support's top bar and the hairpins take the right support's ordinates of a rising stair.
    EXPECT_DOUBLE_EQ(f.YVertice(2, 1), Y0 - 205);
    EXPECT_DOUBLE_EQ(f.YVertice(7, 1), Y0 - 175);
    EXPECT_DOUBLE_EQ(f.YVertice(8, 1), Y0 - 400);
    EXPECT_DOUBLE_EQ(f.YVertice(10, 1), Y0 - 480);
    EXPECT_DOUBLE_EQ(f.YVertice(12, 1), Y0 - 360);
    // Both cantilevers get their block: 5 in all.
    EXPECT_EQ(a.NumStaffe, 5);
    EXPECT_EQ(rt::trim(a.Staffe.TipoBlocco(1).str()), "unico");
    EXPECT_EQ(rt::trim(a.Staffe.TipoBlocco(5).str()), "unico");
}

TEST(Predisposizione, AnExactMultipleOfThePitchLeavesNoRemainder) {
    StatoArmature a;
    EditorSG e;
    TelaioArmaturaSG t = prova::telaio(170, 0, 93);  // right cantilever block 15 … 90: 75 = 5 × 15
    PreparaTabelleSG(a, e);
    ASSERT_EQ(PredisposizioneFerriSG(a, e, t, prova::progetto()), "");
    const int j = a.NumStaffe;
    EXPECT_EQ(rt::trim(a.Staffe.TipoBlocco(j).str()), "unico");
    EXPECT_EQ(NumeroStaffeSG(a.Staffe, j, t), 6);
    EXPECT_DOUBLE_EQ(a.Staffe.DistPrimaStaffa(j), 0);
    // A pitch of 0 from the design lays no block and says so.
    PreparaTabelleSG(a, e);
    ProgettoFerriSG p = prova::progetto();
    p.PassoStaffe = 0;
    EXPECT_FALSE(PredisposizioneFerriSG(a, e, t, p).empty());
    EXPECT_EQ(a.NumStaffe, 0);
}

}  // namespace
}  // namespace dunor
