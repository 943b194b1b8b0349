// Dimensions, label anchors, segment azimuths, hooks and the two inverse sines.
#include "common/bars/quote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/files.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "tests/common/bars/ferri_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using ferri_test::contiene;
using ferri_test::linee;
using ferri_test::Segmento;
using platform::qb_color;

constexpr double kPi = std::numbers::pi;

class Quote : public ferri_test::FerriTest {
protected:
    void SetUp() override {
        FerriTest::SetUp();
        OpzioniModulo.AltQuote = 10;
        Disegno.ColoreDis = 4;
    }
    // The lines drawn on the sheet, and their widths.
    std::vector<Segmento> tratti() const { return linee(foglio.ops()); }
    std::vector<int> spessori() const {
        std::vector<int> w;
        for (const auto& op : foglio.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) w.push_back(l->state.draw_width);
        return w;
    }
};

TEST_F(Quote, HorizontalDimensionWithTicks) {
    Disegno.X1 = 1, Disegno.Y1 = 2, Disegno.X2 = 3, Disegno.Y2 = 4;
    DisegnaQuota(0, 0, 250, 0, -20, 5, "Q_AC");
    const auto t = tratti();
    ASSERT_GT(t.size(), 5u);  // the label's strokes follow the five lines
    const platform::Color rosso = qb_color(4);
    const double k = 2.5 * std::sqrt(0.5);  // half a tick along 45 degrees
    // View coordinates: Y turned upside down.
    EXPECT_EQ(t[0], (Segmento{-5, 20, 255, 20, rosso}));  // the dimension line overshoots by size
    EXPECT_EQ(t[1], (Segmento{0, 25, 0, 15, rosso}));     // stubs of 2 × size centred on it
    EXPECT_EQ(t[2], (Segmento{250, 25, 250, 15, rosso}));
    EXPECT_TRUE(ferri_test::uguale(t[3], {-k, 20 + k, k, 20 - k, rosso}));  // ticks at 45 degrees
    EXPECT_TRUE(ferri_test::uguale(t[4], {250 - k, 20 + k, 250 + k, 20 - k, rosso}));
    const auto w = spessori();
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[3], 2);
    EXPECT_EQ(w[4], 2);
    EXPECT_EQ(foglio.draw_width(), 1);
    // The label: centred above the line, its baseline 4 above it.
    EXPECT_EQ(Disegno.TestoDis, "250");
    EXPECT_DOUBLE_EQ(Disegno.YTesto, -16);
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 125 - 10 * 3 * 0.9 / 2);
    EXPECT_EQ(Disegno.AngoloTesto, 0);
    EXPECT_EQ(Disegno.AltezzaTesto, 10);
    // The first coordinate set and the caller's switch are left alone.
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_EQ(Disegno.X1, 1);
    EXPECT_EQ(Disegno.Y2, 4);

    // A primitive that fails leaves the switch as the caller had it.
    Disegno.PicDisegno = nullptr;
    EXPECT_THROW(DisegnaQuota(0, 0, 250, 0, -20, 5, "Q_AC"), rt::Error);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
}

TEST_F(Quote, DimensionDrawnFromRightToLeftLiesOnTheOtherSide) {
    DisegnaQuota(250, 0, 0, 0, -20, 5, "Q_AC");
    const auto t = tratti();
    EXPECT_TRUE(ferri_test::uguale(t[0], {255, -20, -5, -20, qb_color(4)}));
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, 180);
    // The label upside down: its corner is turned by 180 degrees too.
    EXPECT_NEAR(Disegno.YTesto, 20 - 4, 1e-9);
    EXPECT_NEAR(Disegno.XTesto, 125 + 10 * 3 * 0.9 / 2, 1e-9);
}

TEST_F(Quote, LabelsOfTheLength) {
    rt::set_decimal_separator(',');
    DisegnaQuota(0, 0, 12.34, 0, 5, 2, "Q_BC");
    EXPECT_EQ(Disegno.TestoDis, "12,3");
    DisegnaQuota(0, 0, 0, 12, 5, 2, "Q_BC");
    EXPECT_EQ(Disegno.TestoDis, "12");
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, 90);
    DisegnaQuota(0, 0, 0, 0, 5, 2, "Q_BC");  // one point: direction 0, label 0
    EXPECT_EQ(Disegno.TestoDis, "0");
    EXPECT_EQ(Disegno.AngoloTesto, 0);
    DisegnaQuota(0, 0, 100, 0, 5, 2, "Q_AC", std::string(" L1 "), 3.0);
    EXPECT_EQ(Disegno.TestoDis, "L1");
    // Two characters are estimated 0.7 × height each; the shift lifts it by 3.
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 50 - 10 * 2 * 0.7 / 2);
    EXPECT_DOUBLE_EQ(Disegno.YTesto, 5 + 4 + 3);
    rt::set_decimal_separator('.');
}

TEST_F(Quote, OutsideArrowsPointAtEachOther) {
    DisegnaQuota(0, 0, 6, 0, 10, 4, "Q_LAD");
    const auto t = tratti();
    const platform::Color c = qb_color(4);
    // No dimension line between the two ends: a lead of size/2 on the left, size on the right,
    // and arrowheads with their tips on the ends.
    EXPECT_EQ(t[0], (Segmento{0, -10, -2, -10, c}));
    EXPECT_EQ(t[1], (Segmento{6, -10, 10, -10, c}));
    EXPECT_EQ(t[2], (Segmento{0, -10, -1, -10.5, c}));
    EXPECT_EQ(t[3], (Segmento{0, -10, -1, -9.5, c}));
    EXPECT_EQ(t[4], (Segmento{6, -10, 7, -10.5, c}));
    EXPECT_EQ(t[5], (Segmento{6, -10, 7, -9.5, c}));
    EXPECT_DOUBLE_EQ(Disegno.XTesto, 3 + 2 + 1.8 * 10 * 1);
    EXPECT_DOUBLE_EQ(Disegno.YTesto, 10 + 4);

    foglio.cls();
    DisegnaQuota(0, 0, 6, 0, 10, 4, "Q_LAS");
    EXPECT_EQ(tratti()[0], (Segmento{0, -10, -4, -10, c}));
    EXPECT_EQ(tratti()[1], (Segmento{6, -10, 8, -10, c}));
}

TEST(PosizionaTestoQuota, AnchorCodes) {
    AzzeraStatoProgramma();
    struct Caso {
        const char* codice;
        const char* testo;
        double angolo, dx, dy;
    };
    // h = 5; "1234" is 4 × 5 × 0.9 = 18 wide, "12" 2 × 5 × 0.7 = 7.
    const Caso casi[] = {
        {"Q_AS", "1234", 0, -20, 4},    {"Q_AD", "1234", 0, 2, 4},      {"Q_BS", "1234", 0, -20, -9},
        {"Q_BD", "1234", 0, 2, -9},     {"Q_AC", "1234", 0, -9, 4},     {"Q_BC", "1234", 0, -9, -9},
        {"Q_AC", " 12 ", 0, -3.5, 4},   {"Q_LAD", "12", 0, 20, 4},      {"Q_LAS", "1234", 0, 2, 4},
        {"Q_LBD", "1234", 0, 2, 4},     {"Q_LBS", "1234", 0, 2, 4},     {"Q_XX", "1234", 0, 2, 4},
        {"Q_AC", "1234", 90, -4, -9},   {"Q_BC", "1234", 180, 9, 9},
    };
    for (const auto& c : casi) {
        PosizionaTestoQuota(c.testo, 5, c.angolo, c.codice);
        EXPECT_NEAR(Vista.DXTesto, c.dx, 1e-9) << c.codice << " \"" << c.testo << "\" " << c.angolo;
        EXPECT_NEAR(Vista.DYTesto, c.dy, 1e-9) << c.codice << " \"" << c.testo << "\" " << c.angolo;
    }
}

TEST(AngoloSegmento, AzimuthClockwiseFromUp) {
    AzzeraStatoProgramma();
    struct Caso {
        double x2, y2;
        std::optional<double> atteso;
    };
    const Caso casi[] = {{10, 0, 90}, {0, 10, 0}, {-10, -10, 225}, {-10, 0, 270}, {0, -10, 180},
                         {10, 10, 45}, {10, -10, 135}, {-10, 10, 315}, {0, 0, std::nullopt}};
    for (const auto& c : casi) {
        const auto a = AngoloSegmento(0, 0, c.x2, c.y2);
        ASSERT_EQ(a.has_value(), c.atteso.has_value()) << c.x2 << ", " << c.y2;
        if (a) {
            EXPECT_NEAR(*a, *c.atteso, 1e-9) << c.x2 << ", " << c.y2;
        }
    }
    // Its working cell: the arc tangent of dx / dy, in radians.
    Disegno.AngoloTesto = 7;
    AngoloSegmento(0, 0, 10, -10);
    EXPECT_DOUBLE_EQ(Disegno.AngoloTesto, -kPi / 4);
    Disegno.AngoloTesto = 7;
    AngoloSegmento(0, 0, 10, 0);
    EXPECT_EQ(Disegno.AngoloTesto, 7);
}

TEST_F(Quote, HookTurnsToItsSideAndReturns) {
    DisegnaUncino(0, 0, 100, 0, 5, "A", 10);
    const auto archi = [&] {
        std::vector<platform::CircleOp> v;
        for (const auto& op : foglio.ops())
            if (const auto* c = std::get_if<platform::CircleOp>(&op)) v.push_back(*c);
        return v;
    }();
    ASSERT_EQ(archi.size(), 1u);
    // Centre (100, 5), view (100, -5); counter-clockwise from 270 to 90 degrees: from (100, 0)
    // through (105, 5) to (100, 10); always light red.
    EXPECT_DOUBLE_EQ(archi[0].x, 100);
    EXPECT_DOUBLE_EQ(archi[0].y, -5);
    EXPECT_DOUBLE_EQ(archi[0].radius, 5);
    EXPECT_NEAR(archi[0].start, 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(archi[0].end, kPi / 2, 1e-12);
    EXPECT_EQ(archi[0].color, qb_color(12));
    EXPECT_EQ(tratti(), (std::vector<Segmento>{{100, -10, 90, -10, qb_color(4)}}));
    EXPECT_EQ(Disegno.UsaCoordAss, 0);

    foglio.cls();
    DisegnaUncino(100, 0, 0, 0, 5, "B");  // leftwards, turning right: upwards again
    const auto& arco = std::get<platform::CircleOp>(foglio.ops().at(0));
    EXPECT_NEAR(arco.x, 0, 1e-12);
    EXPECT_NEAR(arco.y, -5, 1e-12);
    EXPECT_NEAR(arco.start, kPi / 2, 1e-12);
    EXPECT_NEAR(arco.end, 3 * kPi / 2, 1e-12);
    EXPECT_TRUE(tratti().empty());

    // During an export the arc also reaches the DXF file, in degrees within 270 … 450.
    Disegno.EsportazioneDXF = true;
    Disegno.PercorsoDXF = (testing::temp_root() / "uncino.dxf").string();
    ApriFileDXF();
    DisegnaUncino(0, 0, 100, 0, 5, "A");
    ChiudiFileDXF();
    Disegno.EsportazioneDXF = false;
    const std::string dxf = rt::read_file(Disegno.PercorsoDXF);
    EXPECT_NE(dxf.find("ARC\r\n 8 \r\n0\r\n"), std::string::npos) << dxf;
    EXPECT_NE(dxf.find(" 50 \r\n 270\r\n 51 \r\n 450\r\n"), std::string::npos) << dxf;

    // A bar heading down to the right (330°): the arc's end past a whole turn once failed the
    // picture ("arc end angle … outside -2π..2π"); it wraps past 0 instead.
    foglio.cls();
    const double e = 11 * kPi / 6;
    DisegnaUncino(0, 0, 100 * std::cos(e), 100 * std::sin(e), 5, "A");
    const auto& giu = std::get<platform::CircleOp>(foglio.ops().at(0));
    EXPECT_NEAR(giu.start, e - kPi / 2, 1e-12);
    EXPECT_NEAR(giu.end, e + kPi / 2 - 2 * kPi, 1e-12);

    try {
        DisegnaUncino(0, 0, 1, 0, 5, "C");
        ADD_FAILURE() << "a side other than A or B was taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::kInvalidCall);
    }
}

TEST(ArcoSeno, InverseSinesOfTheAbsoluteValue) {
    struct Caso {
        double x, seno, coseno;
    };
    const Caso casi[] = {
        {0, 0, kPi / 2},
        {0.5, kPi / 6, kPi / 3},
        {-0.5, kPi / 6, kPi / 3},
        // At ±1 the formula divided by zero: both ends give a quarter turn.
        {1, kPi / 2, 0},
        {-1, kPi / 2, 0},
        {std::sqrt(0.5), kPi / 4, kPi / 4},
    };
    for (const auto& c : casi) {
        EXPECT_NEAR(ArcoSeno(c.x), c.seno, 1e-12) << c.x;
        EXPECT_NEAR(ArcoCoseno(c.x), c.coseno, 1e-12) << c.x;
    }
    for (double x : {1.5, -2.0}) {
        EXPECT_THROW(ArcoSeno(x), rt::Error) << x;
        EXPECT_THROW(ArcoCoseno(x), rt::Error) << x;
    }
}

}  // namespace
}  // namespace dunor
