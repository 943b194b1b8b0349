// A bar's end anchorages and its dimensions, on the picture and on the construction drawing.
#include "common/bars/sagoma_quotata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/bars/quote.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_metodo.h"
#include "common/stato_vista.h"
#include "tests/common/bars/ferri_support.h"

namespace dunor {
namespace {

using ferri_test::ferro;
using ferri_test::linee;
using ferri_test::scritte;
using ferri_test::Scritta;
using ferri_test::Segmento;
using platform::qb_color;

const platform::Color kNero = qb_color(0);
const platform::Color kGrigio = qb_color(8);

class Ancoraggi : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        apri_modulo(2);
    }
    // A bar from (0, 10) to (500, 10) with anchorages of 20.
    int diritto(const char* tipo = "dir_inf") {
        const int i = ferro(tipo, {{0, 10}, {500, 10}});
        Armature.Ferri.LancSin(i) = 20;
        Armature.Ferri.LancDes(i) = 20;
        return i;
    }
};

TEST_F(Ancoraggi, SignedExtentsGoWhereTheirSignsSay) {
    const int i = diritto();
    auto& f = Armature.Ferri;
    f.EstremoSin(i) = 90, f.DeltaYSin(i) = 15;
    f.EstremoDes(i) = 90, f.DeltaYDes(i) = 15;
    Disegno.UsaCoordAss = 1;
    DisegnaSagomaQuotata("dir_inf", i, "Long", 1);
    EXPECT_EQ(linee(PicArm.ops()), (std::vector<Segmento>{{0, -10, -20, -10, kNero},
                                                           {-20, -10, -20, -25, kGrigio},
                                                           {500, -10, 520, -10, kNero},
                                                           {520, -10, 520, -25, kGrigio}}));
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    // The pen holds the last stroke, in drawing units.
    EXPECT_EQ(Disegno.X1, 520);
    EXPECT_EQ(Disegno.Y1, 10);
    EXPECT_EQ(Disegno.Y2, 25);
    EXPECT_TRUE(foglio.ops().empty());

    // 2700 with (12, -15): down to (-20, -5), then right to (-8, -5).
    PicArm.cls();
    f.EstremoSin(i) = 2700, f.DeltaXSin(i) = 12, f.DeltaYSin(i) = -15;
    DisegnaSagomaQuotata("dir_inf", i, "Long", 1);
    const auto l = linee(PicArm.ops());
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], (Segmento{-20, -10, -20, 5, kGrigio}));
    EXPECT_EQ(l[2], (Segmento{-20, 5, -8, 5, kGrigio}));

    // Any other left code: one leg by the two extents.
    PicArm.cls();
    f.EstremoSin(i) = 12345;
    DisegnaSagomaQuotata("dir_inf", i, "Long", 1);
    EXPECT_EQ(linee(PicArm.ops())[1], (Segmento{-20, -10, -8, 5, kGrigio}));
}

TEST_F(Ancoraggi, CodedDirectionsTakeTheExtentsAsLengths) {
    const int i = diritto("app_inf");
    auto& f = Armature.Ferri;
    f.DeltaXSin(i) = 6, f.DeltaYSin(i) = 15, f.DeltaXDes(i) = 6, f.DeltaYDes(i) = 15;
    struct Caso {
        double sin, des;
        std::vector<Segmento> grigi;  // the grey legs, view coordinates
    };
    const Caso casi[] = {
        {180, 0, {{-20, -10, -26, -10, kGrigio}, {520, -10, 526, -10, kGrigio}}},
        {90, 90, {{-20, -10, -20, -25, kGrigio}, {520, -10, 520, -25, kGrigio}}},
        {135, 45, {{-20, -10, -26, -25, kGrigio}, {520, -10, 526, -25, kGrigio}}},
        {900, 90180, {{-20, -10, -20, -25, kGrigio}, {-20, -25, -14, -25, kGrigio},
                      {520, -10, 520, -25, kGrigio}, {520, -25, 514, -25, kGrigio}}},
        {225, 315, {{-20, -10, -26, 5, kGrigio}, {520, -10, 526, 5, kGrigio}}},
        {270, 270, {{-20, -10, -20, 5, kGrigio}, {520, -10, 520, 5, kGrigio}}},
        {2700, 270180, {{-20, -10, -20, 5, kGrigio}, {-20, 5, -14, 5, kGrigio},
                        {520, -10, 520, 5, kGrigio}, {520, 5, 514, 5, kGrigio}}},
        // A code outside the table: the anchorage and no leg.
        {45, 135, {}},
    };
    for (const auto& c : casi) {
        PicArm.cls();
        f.EstremoSin(i) = c.sin, f.EstremoDes(i) = c.des;
        DisegnaSagomaQuotata("app_inf", i, "Long", 1);
        std::vector<Segmento> grigi;
        for (const auto& s : linee(PicArm.ops()))
            if (s.colore == kGrigio) grigi.push_back(s);
        EXPECT_EQ(grigi, c.grigi) << c.sin << " / " << c.des;
        EXPECT_TRUE(ferri_test::contiene(linee(PicArm.ops()), {0, -10, -20, -10, kNero})) << c.sin;
    }
}

TEST_F(Ancoraggi, StairBarsAnchorAlongTheirSlope) {
    const int i = ferro("sup_pos", {{0, 0}, {100, 50}, {200, 50}});
    Armature.Ferri.LancSin(i) = 40;
    DisegnaSagomaQuotata("sup_pos", i, "Long", 1, 0.5);
    const auto l = linee(PicArm.ops());
    ASSERT_FALSE(l.empty());
    EXPECT_TRUE(ferri_test::uguale(l[0], {0, 0, -40 * std::cos(0.5), 40 * std::sin(0.5), kNero}));
    // Its right end runs level: only inf_pos and sup_neg slope there.
    EXPECT_TRUE(ferri_test::contiene(l, {200, -50, 200, -50, kNero}));
}

TEST_F(Ancoraggi, OtherKindsGetNoStrokeHere) {
    for (const char* tipo : {"mol_sin", "mol_des", "dir_par"}) {
        const int i = ferro(tipo, {{0, 0}, {100, 0}, {0, -20}, {100, -20}});
        Armature.Ferri.LancSin(i) = 20;
        DisegnaSagomaQuotata(tipo, i, "Long", 1);
    }
    // A block's row is not a bar's: nothing is read or drawn.
    DisegnaSagomaQuotata("unico", 11, "Staf", 1);
    EXPECT_TRUE(PicArm.ops().empty());
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
}

TEST_F(Ancoraggi, OpeningBarsOfFourVerticesCarryTheLeftLegAtTheirInnerEnds) {
    apri_modulo(5);
    const int i = ferro("dir_inf", {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    Armature.Ferri.DeltaXSin(i) = 0, Armature.Ferri.DeltaYSin(i) = 12;
    DisegnaSagomaQuotata("dir_inf", i, "Long", 1);
    const auto l = linee(PicArm.ops());
    EXPECT_TRUE(ferri_test::contiene(l, {200, 0, 200, -12, kGrigio}));
    EXPECT_TRUE(ferri_test::contiene(l, {100, 0, 100, -12, kGrigio}));
}

// ---- dimensions ------------------------------------------------------------------------------

class Quotature : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        apri_modulo(2);
    }
    static int quotato(const char* tipo, std::vector<std::pair<double, double>> v) {
        const int i = ferro(tipo, std::move(v));
        Armature.Ferri.MostraQuote(i) = 1;
        return i;
    }
    // The sheet text expected at reference point (rx, ry) with its anchor, shifted by the bar's
    // place (0, 58).
    static void sul_foglio_a(const ferri_test::TestoFoglio& t, const std::string& testo, double rx, double ry,
                             double angolo, const char* ancora) {
        PosizionaTestoQuota(testo, 8, angolo, ancora);
        const ferri_test::TestoFoglio atteso = ferri_test::Diritto({testo, rx + Vista.DXTesto, 58 + ry + Vista.DYTesto, 8, angolo});
        EXPECT_EQ(t.testo, testo) << t;
        EXPECT_NEAR(t.x, atteso.x, 1e-9) << t << " for " << testo << " " << ancora;
        EXPECT_NEAR(t.y, atteso.y, 1e-9) << t << " for " << testo << " " << ancora;
        EXPECT_NEAR(t.angolo, atteso.angolo, 1e-9) << t;
        EXPECT_EQ(t.altezza, 8);
    }
};

TEST_F(Quotature, LevelLegIncludesTheAnchoragesAndHooks) {
    const int i = quotato("dir_inf", {{0, 10}, {500, 10}});
    auto& f = Armature.Ferri;
    f.LancSin(i) = 20, f.LancDes(i) = 20;
    f.EstremoSin(i) = 180, f.DeltaXSin(i) = -15;
    f.EstremoDes(i) = 90, f.DeltaYDes(i) = 0;
    const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
    // One leg from -35 to 520; neither end is labelled (180 never, 90 not for a zero extent).
    ASSERT_EQ(sheet.testi.size(), 1u);
    sul_foglio_a(sheet.testi[0], "555", 242.5, 10, 0, "Q_BC");
    EXPECT_EQ(scritte(PicArm.ops()), (std::vector<Scritta>{{"555", 242.5 - 6, -10 + 2}}));
    // The picture carries the dimension font.
    EXPECT_EQ(PicArm.font().name, "Arial");
    EXPECT_EQ(PicArm.font().size, 8);
}

TEST_F(Quotature, VerticalAndInclinedLegs) {
    const int v = quotato("dir_inf", {{100, 0}, {100, 60}});
    const int p = quotato("pie_inf", {{0, 0}, {100, 0}, {300, 100}, {400, 100}});
    const double theta = std::atan2(200, 100) * 180 / std::numbers::pi;  // azimuth of the middle leg
    struct Caso {
        int modulo;
        double angolo;  // of the middle leg's label on the sheet
    };
    // Most modules stand the label at 45 degrees whatever the slope; the stair and the wall
    // follow the leg.
    for (const auto& c : {Caso{1, 45}, Caso{9, 90 - theta}, Caso{12, 90 - theta}, Caso{2, 45}}) {
        apri_modulo(c.modulo);
        PicArm.cls();
        const auto sheet = sul_foglio([&] {
            DisegnaSagomaQuotata("dir_inf", v, "Long", 1);
            DisegnaSagomaQuotata("pie_inf", p, "Long", 1);
        });
        ASSERT_EQ(sheet.testi.size(), 4u) << "module " << c.modulo;
        sul_foglio_a(sheet.testi[0], "60", 100, 30, 90, "Q_AC");
        EXPECT_EQ(sheet.testi[2].testo, "224") << "module " << c.modulo;  // √(200² + 100²)
        EXPECT_NEAR(sheet.testi[2].angolo, c.angolo, 1e-9) << "module " << c.modulo;
    }
    // On the picture the vertical label stands 7 s × characters left of the middle.
    EXPECT_EQ(scritte(PicArm.ops())[0], (Scritta{"60", 100 - 14, -30}));
}

TEST_F(Quotature, NoLabelsWithoutTheFlagOrForBlocks) {
    const int i = ferro("dir_inf", {{0, 0}, {300, 0}});
    const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
    EXPECT_TRUE(sheet.testi.empty());
    Armature.Ferri.MostraQuote(i) = 1;
    const auto blocco = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Staf", 1); });
    EXPECT_TRUE(blocco.testi.empty());
    EXPECT_TRUE(scritte(PicArm.ops()).empty());
}

TEST_F(Quotature, HiddenBarTextsStayOnThePicture) {
    const int i = quotato("dir_inf", {{0, 0}, {300, 0}});
    Vista.NascondiTestiFerri = true;
    const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
    EXPECT_TRUE(sheet.testi.empty());
    EXPECT_EQ(scritte(PicArm.ops()).size(), 1u);
}

TEST_F(Quotature, EndLegLabels) {
    struct Atteso {
        const char* testo;
        double rx, ry, angolo;
        const char* ancora;
    };
    struct Caso {
        double sin, des;
        std::vector<Atteso> attesi;
    };
    const double a135 = 360 - std::atan(8.0 / 6.0) * 180 / std::numbers::pi;
    // P = (-10, 0), Q = (110, 0); extents 6 along X and 8 along Y at both ends.
    const Caso casi[] = {
        {90, 180, {{"8", -10, 4, 90, "Q_AC"}}},
        {135, 180, {{"10", -7, 4, a135, "Q_AC"}}},
        {900, 180, {{"8", -10, 4, 90, "Q_AC"}, {"6", -7, 8, 0, "Q_AC"}}},
        {225, 180, {{"10", -7, 4, 45, "Q_AC"}}},
        {270, 180, {{"8", -10, 4, 90, "Q_AC"}}},
        {2700, 180, {{"8", -10, 4, 90, "Q_AC"}, {"6", -7, 8, 0, "Q_BC"}}},
        {180, 90, {{"8", 110, 4, 90, "Q_BC"}}},
        {180, 45, {{"10", 113, 4, 45, "Q_AC"}}},
        {180, 90180, {{"8", 110, 4, 90, "Q_BC"}, {"6", 113, 8, 0, "Q_AC"}}},
        {180, 270, {{"8", 110, 4, 90, "Q_BC"}, {"6", 113, 8, 0, "Q_AC"}}},
        {180, 315, {{"10", 113, 4, 315, "Q_AC"}}},
        {180, 270180, {{"8", 110, 2, 90, "Q_BC"}, {"6", 113, 4, 0, "Q_BC"}}},
        {180, 0, {}},
    };
    apri_modulo(3);  // a module without branches of its own here
    const int i = quotato("dir_inf", {{0, 0}, {100, 0}});
    auto& f = Armature.Ferri;
    f.LancSin(i) = 10, f.LancDes(i) = 10;
    f.DeltaXSin(i) = 6, f.DeltaYSin(i) = 8, f.DeltaXDes(i) = 6, f.DeltaYDes(i) = 8;
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.sin) + " / " + std::to_string(c.des));
        f.EstremoSin(i) = c.sin, f.EstremoDes(i) = c.des;
        const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
        ASSERT_EQ(sheet.testi.size(), 1 + c.attesi.size());  // the leg's own label first
        for (std::size_t k = 0; k < c.attesi.size(); ++k) {
            const auto& a = c.attesi[k];
            sul_foglio_a(sheet.testi[k + 1], a.testo, a.rx, a.ry, a.angolo, a.ancora);
        }
    }

    // The second leg of 270180 sits a whole extent up in the continuous beam, half of it more
    // in the floor slab.
    f.EstremoSin(i) = 180, f.EstremoDes(i) = 270180;
    for (int modulo : {2, 1}) {
        apri_modulo(modulo);
        const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
        ASSERT_EQ(sheet.testi.size(), 3u) << "module " << modulo;
        sul_foglio_a(sheet.testi[2], "6", 113, 8, 0, "Q_BC");
    }
}

TEST_F(Quotature, ObliqueEndLegOfZeroLength) {
    const int i = quotato("dir_inf", {{0, 0}, {100, 0}});
    auto& f = Armature.Ferri;
    f.EstremoSin(i) = 135, f.DeltaXSin(i) = 0.2, f.DeltaYSin(i) = 0.2;
    f.EstremoDes(i) = 45;
    const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
    // The drawing drops a label that reads 0; the picture keeps the 135's and drops a 45 of no
    // length.
    ASSERT_EQ(sheet.testi.size(), 1u);
    const auto s = scritte(PicArm.ops());
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].testo, "0");

    f.DeltaXSin(i) = 10, f.DeltaYSin(i) = 10;
    const auto obliquo = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", i, "Long", 1); });
    ASSERT_EQ(obliquo.testi.size(), 2u);
    sul_foglio_a(obliquo.testi[1], "14", 5, 5, 315, "Q_AC");
}

TEST_F(Quotature, ModuleBranches) {
    // The stair: the first and last legs grow along their slope by the anchorages.
    apri_modulo(9);
    const int s = quotato("sup_pos", {{0, 0}, {100, 100}, {200, 100}});
    auto& f = Armature.Ferri;
    f.LancSin(s) = 10, f.LancDes(s) = 30;
    auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("sup_pos", s, "Long", 1); });
    ASSERT_GE(sheet.testi.size(), 2u);
    EXPECT_EQ(sheet.testi[0].testo, "151");  // 100√2 + 10
    EXPECT_NEAR(sheet.testi[0].angolo, 45, 1e-9);
    EXPECT_EQ(sheet.testi[1].testo, "130");

    // The wall, with starter bars: a stem kind is two pieces, its lap (leg 2) has no label, its
    // first leg keeps X1, and its legs straight on from its ends (codes 180 and 0) carry theirs.
    // Each piece's figures add up to its own label: 150.6 + 40.6 to 191 and 200.4 + 20.4 to 221
    // (shared over the whole bar's 412 they would give 151, 200, 41, 20).
    apri_modulo(12);
    Metodo.FerriAttesa = true;
    PicArm.cls();
    const int w = quotato("dir_sin", {{0, 0}, {0, 150.6}, {10, 100}, {10, 300.4}});
    f.LancSin(w) = 25;
    f.EstremoSin(w) = 180, f.DeltaXSin(w) = 40.6;
    f.EstremoDes(w) = 0, f.DeltaXDes(w) = 20.4;
    f.TestoFerro(w) = "5ø12/m   L=412";
    f.EtichettaFe1(w) = "5ø12/m   L=191";
    f.EtichettaFe2(w) = "5ø12/m   L=221";
    sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_sin", w, "Long", 1); });
    std::vector<std::string> cifre;
    for (const auto& t : sheet.testi) cifre.push_back(t.testo);
    EXPECT_EQ(cifre, (std::vector<std::string>{"151", "201", "40", "20"}));
    // Without starter bars the same kinds are one bar: a bent stem bar's crank carries its figure.
    Metodo.FerriAttesa = false;
    PicArm.cls();
    const int g = quotato("pie_des", {{0, 0}, {0, 100}, {-30, 70}});
    sheet = sul_foglio([&] { DisegnaSagomaQuotata("pie_des", g, "Long", 1); });
    ASSERT_EQ(sheet.testi.size(), 2u);
    EXPECT_EQ(sheet.testi[0].testo, "100");
    EXPECT_EQ(sheet.testi[1].testo, "42");  // 30√2

    // The opening: a four-vertex bar is two pieces, and its end labels show again inside.
    apri_modulo(5);
    PicArm.cls();
    const int o = quotato("dir_inf", {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    f.EstremoSin(o) = 90, f.DeltaYSin(o) = 12;
    sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_inf", o, "Long", 1); });
    ASSERT_EQ(sheet.testi.size(), 3u);  // legs 1 and 3, the left leg
    EXPECT_EQ(sheet.testi[0].testo, "100");
    EXPECT_EQ(sheet.testi[1].testo, "100");
    const auto p = scritte(PicArm.ops());
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[2].testo, "12");
    EXPECT_EQ(p[3].testo, "12");
    EXPECT_NEAR(p[3].x - p[2].x, 100 + 8 * 1, 1e-9);  // X2 - X1 and 8 s × the characters of "0"
    EXPECT_EQ(p[3].y, p[2].y);
}

TEST_F(Quotature, SideBarPair) {
    const int i = quotato("dir_par", {{0, 10}, {300, 10}, {0, -10}, {300, -10}});
    auto& f = Armature.Ferri;
    f.LancSin(i) = 15, f.LancDes(i) = 15;
    f.DeltaYSin(i) = 10, f.DeltaYDes(i) = -10;
    const auto sheet = sul_foglio([&] { DisegnaSagomaQuotata("dir_par", i, "Long", 1); });
    ASSERT_EQ(sheet.testi.size(), 3u);
    sul_foglio_a(sheet.testi[0], "330", 150, 10, 0, "Q_BC");
    sul_foglio_a(sheet.testi[1], "10", -10, 15, 45, "Q_AC");
    sul_foglio_a(sheet.testi[2], "-10", 310, 5, 45, "Q_AC");
    EXPECT_TRUE(linee(PicArm.ops()).empty());
}

}  // namespace
}  // namespace dunor
