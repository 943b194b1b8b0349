#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/trave_con_anteprima.h"
#include "tests/modules/continuous_beam/trave_prova.h"

namespace dunor {
namespace {

using testing::TraveSemplice;

std::vector<platform::LineOp> linee(const platform::Surface& s, int colore) {
    std::vector<platform::LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(colore)) v.push_back(*l);
    return v;
}

std::vector<platform::LineOp> verticali(const std::vector<platform::LineOp>& v) {
    std::vector<platform::LineOp> r;
    for (const auto& l : v)
        if (l.x1 == l.x2 && l.y1 != l.y2) r.push_back(l);
    return r;
}

DatiTrave DueCampate() {
    DatiTrave d = TraveSemplice(2);
    d.LuceCampata[2] = 400;
    return d;
}

// Spans of 500 and 400 without cantilevers: W = 960, a picture of 960 by 720 units, u = 1.2,
// and the supports at 30, 530 and 930 (each name centred on its support).
TEST(Anteprima, ScaleAndSupportsOfTwoSpans) {
    platform::Surface s(400, 300);
    DisegnaAnteprima(s, DueCampate(), {});
    EXPECT_DOUBLE_EQ(s.scale_width(), 960);
    EXPECT_DOUBLE_EQ(s.scale_height(), 720);
    EXPECT_DOUBLE_EQ(Vista.XOrigine, 480);
    EXPECT_DOUBLE_EQ(Vista.YOrigine, -360);
    std::vector<double> centri;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) centri.push_back(t->x + s.text_width(t->text) / 2);
    ASSERT_EQ(centri.size(), 3u);
    EXPECT_NEAR(centri[0], 30, 1e-9);
    EXPECT_NEAR(centri[1], 530, 1e-9);
    EXPECT_NEAR(centri[2], 930, 1e-9);
    // Permanent loads start 20u = 24 above the column tops (yT = -360 + 50, drawn at y = 310).
    const auto g = linee(s, 1);
    ASSERT_FALSE(g.empty());
    EXPECT_NEAR(g.front().y1, -(-310 + 24), 1e-9);
}

TEST(Anteprima, TotalsAreKeptWithThePreviewOff) {
    DatiTrave d = DueCampate();
    d.LuceCampata[0] = 120;
    const TotaliTrave t = Totali(d);
    EXPECT_EQ(t.LunghezzaTotale, 900);
    EXPECT_EQ(t.LuceSbalzoSin, 120);
    EXPECT_EQ(t.LuceSbalzoDes, 0);
}

struct CasoTratteggio {
    const char* nome;
    double ampiezza, iniziale, finale;
    int linee;
};

class Tratteggio : public ::testing::TestWithParam<CasoTratteggio> {};

// Hatching every 20 units while the offset is within the extent, each line ending on the top.
TEST_P(Tratteggio, OfADistributedLoad) {
    const CasoTratteggio& c = GetParam();
    DatiTrave d = TraveSemplice(1);
    d.CaricoG1[1] = 0;
    d.NumCarDistr[1] = 1;
    DimensionaCarichi(d);
    d.CarDistrIniziale[1][1] = c.iniziale;
    d.CarDistrFinale[1][1] = c.finale;
    d.CarDistrDistanza[1][1] = 20;
    d.CarDistrAmpiezza[1][1] = c.ampiezza;
    platform::Surface s(400, 300);
    DisegnaAnteprima(s, d, {});
    // Base, end side, top and start side, then the hatching.
    const auto v = linee(s, 2);
    ASSERT_EQ(static_cast<int>(v.size()), 4 + c.linee);
    const double xs = 30 + 20, base = -v.front().y1;
    for (int k = 0; k < c.linee; ++k) {
        const auto& l = v[4 + k];
        const double o = 20.0 * (k + 1);
        EXPECT_DOUBLE_EQ(l.x1, xs + o);
        EXPECT_DOUBLE_EQ(-l.y1, base);
        EXPECT_NEAR(-l.y2 - base, 0.04 * (c.iniziale + o * (c.finale - c.iniziale) / c.ampiezza), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, Tratteggio,
                         ::testing::Values(CasoTratteggio{"ampiezza_100", 100, 500, 500, 5},
                                           CasoTratteggio{"ampiezza_15", 15, 500, 500, 0},
                                           CasoTratteggio{"rampa_da_0_a_100", 100, 0, 100, 5}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A top-floor beam: no column stubs, so no upper break marks and one top line per span.
TEST(Anteprima, ATopFloorBeamHasNoStubs) {
    DatiTrave d = DueCampate();
    platform::Surface s(400, 300);
    DisegnaAnteprima(s, d, {});
    const std::size_t rotture = linee(s, 7).size();
    d.UltimoImpalcato = 1;
    DisegnaAnteprima(s, d, {});
    EXPECT_EQ(linee(s, 7).size(), rotture / 2);
    // The beam's top at yT (drawn at y = 310): one line a span from the left face of its
    // support, and one across the last support.
    std::vector<platform::LineOp> sopra;
    for (const auto& l : linee(s, 4))
        if (l.y1 == 310 && l.y2 == 310) sopra.push_back(l);
    ASSERT_EQ(sopra.size(), 3u);
    EXPECT_DOUBLE_EQ(sopra[0].x1, 15);
    EXPECT_DOUBLE_EQ(sopra[0].x2, 515);
    EXPECT_DOUBLE_EQ(sopra[1].x1, 515);
}

TEST(Anteprima, TheLoadConditionViewsScaleDrawsTallerLoads) {
    DatiTrave d = TraveSemplice(1);
    d.NumCarDistr[1] = 1;
    DimensionaCarichi(d);
    d.CarDistrIniziale[1][1] = d.CarDistrFinale[1][1] = 1000;
    d.CarDistrAmpiezza[1][1] = 100;
    const auto altezza = [&](double q) {
        platform::Surface s(400, 300);
        DisegnaAnteprima(s, d, {0.1, q});
        const auto v = verticali(linee(s, 2));
        return std::fabs(v.front().y2 - v.front().y1);
    };
    EXPECT_DOUBLE_EQ(altezza(0.04), 40);
    EXPECT_DOUBLE_EQ(altezza(0.05), 50);
}

// The mark of page 3, column 4: the load's base drawn 3 wide in the mark's colour.
TEST(Anteprima, MarksTheCurrentCell) {
    DatiTrave d = TraveSemplice(1);
    d.NumCarDistr[1] = 1;
    DimensionaCarichi(d);
    d.CarDistrIniziale[1][1] = d.CarDistrFinale[1][1] = 1000;
    d.CarDistrAmpiezza[1][1] = 100;
    platform::Surface s(400, 300);
    DisegnaAnteprima(s, d, {}, SegnoAnteprima{3, 4, 1, 1});
    int spesse = 0;
    for (const auto& l : linee(s, 12))
        if (l.state.draw_width == 3) ++spesse;
    EXPECT_EQ(spesse, 1);
    // Page 0 draws the cross-section of the span in colour 9.
    DisegnaAnteprima(s, d, {}, SegnoAnteprima{0, 7, 1, 0});
    EXPECT_GE(linee(s, 9).size(), 8u);
    EXPECT_FALSE(linee(s, 12).empty());
}

// A couple is the upper half of a circle of radius 50 on its point: on the rendered picture the
// arc passes above the point, not below it.
TEST(Anteprima, ACoupleIsTheUpperHalfOfACircle) {
    DatiTrave d = TraveSemplice(1, 740);
    d.CaricoG1[1] = 0;
    d.NumCoppie[1] = 1;
    DimensionaCarichi(d);
    d.CoppiaConc[1][1] = 100;
    d.CoppiaDistanza[1][1] = 370;
    platform::Surface s(800, 600);
    s.set_back_color(0xFFFFFF);
    DisegnaAnteprima(s, d, {});
    const platform::CircleOp* arco = nullptr;
    for (const auto& op : s.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) arco = c;
    ASSERT_NE(arco, nullptr);
    EXPECT_DOUBLE_EQ(arco->x, 400);
    EXPECT_DOUBLE_EQ(arco->radius, 50);
    // W = 800: one unit a pixel. yP = -300 + 50 + 5 is drawn at y = 245.
    const platform::Image img = s.render();
    int sopra = 0, sotto = 0;
    for (int x = 395; x <= 405; ++x) {
        if (img.pixel(x, 245 - 50) != img.pixel(0, 0)) ++sopra;
        if (img.pixel(x, 245 + 50) != img.pixel(0, 0)) ++sotto;
    }
    EXPECT_GT(sopra, 0);
    EXPECT_EQ(sotto, 0);
}

}  // namespace
}  // namespace dunor
