#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "modules/floor_slab/drawings/solaio_anteprima.h"

namespace dunor {
namespace {

using platform::LineOp;

// A slab of the given spans, supports 30 wide and 50 high named A, B, C…, H 24, s 4, b 10, i 50,
// loads G1 296, G2 80, Q 200 on every span and cantilever.
DatiSolaio Solaio(std::vector<double> luci, double sbalzo_sin = 0, double sbalzo_des = 0) {
    DatiSolaio d;
    const int n = static_cast<int>(luci.size());
    DimensionaSolaio(d, n);
    for (int k = 1; k <= n; ++k) {
        d.LuceCampata[k] = luci[k - 1];
        d.CaricoG1[k] = 296;
        d.CaricoG2[k] = 80;
        d.CaricoQ[k] = 200;
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.NomeAppoggio[j] = std::string(1, static_cast<char>('A' + j - 1));
        d.BaseAppoggio[j] = 30;
        d.AltezzaAppoggio[j] = 50;
    }
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.LarghezzaNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2;
    d.FasciaPiena = 20;
    d.LuceSbalzoSin = sbalzo_sin;
    d.AltezzaSbalzoSin = 20;
    d.CaricoG1SbalzoSin = 256.8;
    d.CaricoG2SbalzoSin = 80;
    d.CaricoQSbalzoSin = 400;
    d.LuceSbalzoDes = sbalzo_des;
    d.AltezzaSbalzoDes = 16;
    d.CaricoG1SbalzoDes = 217.6;
    d.CaricoG2SbalzoDes = 80;
    d.CaricoQSbalzoDes = 400;
    return d;
}

std::vector<LineOp> Linee(const platform::Surface& s, int colore) {
    std::vector<LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<LineOp>(&op))
            if (l->color == platform::qb_color(colore)) v.push_back(*l);
    return v;
}

bool Verticale(const LineOp& l) { return l.x1 == l.x2 && l.y1 != l.y2; }

// Vertical lines of a colour strictly inside (xa, xb).
int VerticaliTra(const platform::Surface& s, int colore, double xa, double xb) {
    int n = 0;
    for (const auto& l : Linee(s, colore))
        if (Verticale(l) && l.x1 > xa + 1e-9 && l.x1 < xb - 1e-9) ++n;
    return n;
}

// Spans of 400 and 500 without cantilevers: W = 960, a picture of 960 by 720, one pixel
// r = 1.2, section scale p = 7.2, so the section's bottom line is 2 p i = 720 long, centred.
TEST(AnteprimaSolaio, ScaleOfTwoSpans) {
    platform::Surface s(800, 600);
    const EsitoAnteprimaSolaio e = DisegnaAnteprimaSolaio(s, Solaio({400, 500}), 2, true);
    ASSERT_TRUE(e.disegnata);
    EXPECT_DOUBLE_EQ(s.scale_width(), 960);
    EXPECT_DOUBLE_EQ(s.scale_height(), 720);
    EXPECT_DOUBLE_EQ(e.Pixel, 1.2);
    EXPECT_DOUBLE_EQ(e.LunghezzaTotale, 900);
    double piu_lunga = 0;
    for (const auto& l : Linee(s, 9))
        if (l.y1 == l.y2) piu_lunga = std::max(piu_lunga, std::fabs(l.x2 - l.x1));
    EXPECT_NEAR(piu_lunga, 2 * 7.2 * 50, 1e-9);
    // Support names centred on the axes 30, 430 and 930, their top at the picture's middle.
    std::vector<double> centri;
    for (const auto& op : s.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            centri.push_back(t->x + s.text_width(t->text) / 2);
            EXPECT_DOUBLE_EQ(t->y, 360);
        }
    ASSERT_EQ(centri.size(), 3u);
    EXPECT_NEAR(centri[0], 30, 1e-9);
    EXPECT_NEAR(centri[1], 430, 1e-9);
    EXPECT_NEAR(centri[2], 930, 1e-9);
}

// With the switch off the picture is blank after every call, drawn before or not; the lengths
// are still given back.
TEST(AnteprimaSolaio, TheSwitchOffLeavesThePictureBlank) {
    platform::Surface s(800, 600);
    const DatiSolaio d = Solaio({400, 500}, 120);
    DisegnaAnteprimaSolaio(s, d, 2, true, {kCampoCopriferro});
    ASSERT_FALSE(s.ops().empty());
    const EsitoAnteprimaSolaio e = DisegnaAnteprimaSolaio(s, d, 2, false, {kCampoCopriferro});
    EXPECT_TRUE(s.ops().empty());
    EXPECT_FALSE(e.disegnata);
    EXPECT_EQ(e.LunghezzaTotale, 900);
    EXPECT_EQ(e.LuceSbalzoSin, 120);
}

struct CasoTratteggio {
    const char* nome;
    double sbalzo;        // left cantilever length (0 none)
    double luce;          // the one span
    bool nello_sbalzo;    // count inside the cantilever's band, else inside the span's
    int linee;
};

class Tratteggio : public ::testing::TestWithParam<CasoTratteggio> {};

// Hatch lines every 20 units from the band's left end while not beyond its length less 1.
TEST_P(Tratteggio, OfALoadBand) {
    const CasoTratteggio& c = GetParam();
    platform::Surface s(800, 600);
    DisegnaAnteprimaSolaio(s, Solaio({c.luce}, c.sbalzo), 2, true);
    // x0 = W / 2 - L / 2 + Ls = 30 + Ls whatever the lengths.
    const double x0 = 30 + c.sbalzo;
    const double xa = c.nello_sbalzo ? x0 - c.sbalzo : x0, xb = c.nello_sbalzo ? x0 : x0 + c.luce;
    EXPECT_EQ(VerticaliTra(s, 1, xa, xb), c.linee);
    for (const auto& l : Linee(s, 1))
        if (Verticale(l) && l.x1 > xa + 1e-9 && l.x1 < xb - 1e-9) {
            const double o = l.x1 - xa;
            EXPECT_NEAR(o / 20, std::round(o / 20), 1e-9) << "at " << o;
        }
}

INSTANTIATE_TEST_SUITE_P(Casi, Tratteggio,
                         ::testing::Values(CasoTratteggio{"sbalzo_100", 100, 400, true, 4},
                                           CasoTratteggio{"campata_101", 0, 101, false, 5},
                                           CasoTratteggio{"campata_100", 0, 100, false, 4},
                                           CasoTratteggio{"campata_100_5", 0, 100.5, false, 4},
                                           CasoTratteggio{"campata_21", 0, 21, false, 1},
                                           CasoTratteggio{"sbalzo_19", 19, 400, true, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The elevation: beams hang from the slab top; a cantilever's underside is flush with the soffit
// and its top at its own depth; without cantilevers the end faces go straight up.
TEST(AnteprimaSolaio, ElevationOfBeamsAndCantilevers) {
    platform::Surface s(800, 600);
    DatiSolaio d = Solaio({400, 500}, 100, 80);
    d.AltezzaAppoggio[2] = 70;
    const EsitoAnteprimaSolaio e = DisegnaAnteprimaSolaio(s, d, 2, true);
    // W = 1140, x0 = 130; yb = -427.5; slab top yt = yb + 50 drawn at 377.5, soffit 24 below.
    const double yt = -(e.YOrigine + 50), ys = yt + 24;
    const auto rosse = Linee(s, 4);
    const auto ha = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : rosse)
            if (std::fabs(l.x1 - x1) < 1e-9 && std::fabs(l.y1 - y1) < 1e-9 && std::fabs(l.x2 - x2) < 1e-9 &&
                std::fabs(l.y2 - y2) < 1e-9)
                return l.state.draw_width == 2;
        return false;
    };
    EXPECT_TRUE(ha(115, ys, 30, ys));          // left soffit to the tip
    EXPECT_TRUE(ha(30, ys, 30, ys - 20));      // up by the cantilever's depth
    EXPECT_TRUE(ha(115, yt, 1045, yt));        // slab top, face of beam 1 to face of beam 3
    EXPECT_TRUE(ha(515, ys, 515, yt + 70));    // down the left face of the 70 high beam 2
    EXPECT_TRUE(ha(1045, ys, 1110, ys));       // right soffit to the tip at x0 + 900 + 80
    EXPECT_TRUE(ha(1110, ys, 1110, ys - 16));
    // Without cantilevers: the left face straight from the beam's bottom to the slab top.
    DisegnaAnteprimaSolaio(s, Solaio({400, 500}), 2, true);
    const auto dritte = Linee(s, 4);
    int facce = 0;
    for (const auto& l : dritte)
        if (Verticale(l) && (l.x1 == 15 || l.x1 == 945)) ++facce;
    EXPECT_EQ(facce, 2);
    EXPECT_EQ(VerticaliTra(s, 1, -1e9, 30), 0);  // no band left of support 1
}

struct CasoEvidenza {
    const char* nome;
    EvidenzaSolaio evidenza;
    int tipo;
    // Expected light-red lines: how many, the width of the first, and the first one's extent
    // (dx, dy as drawn; for a band: its bottom side).
    int linee;
    int spessore;
    double dx, dy;
};

class Evidenza : public ::testing::TestWithParam<CasoEvidenza> {};

// Spans 400 and 500 with a left cantilever of 100 and a right one of 80: W = 1140, r = 1.425,
// p = 8.55, yb = -427.5.
TEST_P(Evidenza, DrawsOnlyTheQuantityEdited) {
    const CasoEvidenza& c = GetParam();
    platform::Surface s(800, 600);
    DisegnaAnteprimaSolaio(s, Solaio({400, 500}, 100, 80), c.tipo, true, c.evidenza);
    const auto v = Linee(s, 12);
    ASSERT_EQ(static_cast<int>(v.size()), c.linee);
    if (v.empty()) return;
    EXPECT_EQ(v.front().state.draw_width, c.spessore);
    EXPECT_NEAR(v.front().x2 - v.front().x1, c.dx, 1e-9);
    EXPECT_NEAR(v.front().y2 - v.front().y1, c.dy, 1e-9);
}

constexpr double p = 6 * 1140.0 / 800;

INSTANTIATE_TEST_SUITE_P(
    Casi, Evidenza,
    ::testing::Values(
        CasoEvidenza{"luce_sbalzo_sinistro", {kCampoLuceSbalzoSin}, 2, 1, 2, -100, 0},
        CasoEvidenza{"altezza_sbalzo_destro", {kCampoAltezzaSbalzoDes}, 2, 1, 2, 0, -16},
        // A 100 cm band: four sides and four hatch lines.
        CasoEvidenza{"g1_sbalzo_sinistro", {kCampoCaricoG1SbalzoSin}, 2, 8, 1, 100, 0},
        CasoEvidenza{"g2_sbalzo_sinistro", {kCampoCaricoG2SbalzoSin}, 2, 8, 1, 100, 0},
        // Structural finishes: no G2 band of its own.
        CasoEvidenza{"g2_sbalzo_strutturale", {kCampoCaricoG2SbalzoSin}, 1, 0, 0, 0, 0},
        // 80 cm: four sides and three hatch lines, drawn 2 wide.
        CasoEvidenza{"q_sbalzo_destro", {kCampoCaricoQSbalzoDes}, 2, 7, 2, 80, 0},
        CasoEvidenza{"altezza_solaio", {kCampoAltezzaSolaio}, 2, 1, 2, 0, -24 * p},
        CasoEvidenza{"soletta", {kCampoSpessoreSoletta}, 2, 1, 2, 0, 4 * p},
        CasoEvidenza{"nervatura", {kCampoLarghezzaNervatura}, 2, 1, 2, 10 * p, 0},
        CasoEvidenza{"interasse", {kCampoInterasseTravetti}, 2, 1, 2, 50 * p, 0},
        CasoEvidenza{"copriferro", {kCampoCopriferro}, 2, 1, 2, 0, -2 * p},
        CasoEvidenza{"fascia_piena", {kCampoFasciaPiena}, 2, 1, 2, 20, 0},
        CasoEvidenza{"larghezza_appoggio_2", {kEvidenzaGrigliaAppoggi, 2, 2}, 2, 1, 2, 30, 0},
        CasoEvidenza{"altezza_appoggio_3", {kEvidenzaGrigliaAppoggi, 3, 3}, 2, 1, 2, 0, 50},
        CasoEvidenza{"nome_appoggio", {kEvidenzaGrigliaAppoggi, 2, 1}, 2, 0, 0, 0, 0},
        CasoEvidenza{"luce_campata_2", {kEvidenzaGrigliaCampate, 2, 1}, 2, 1, 2, 500, 0},
        // 500 cm: four sides and 24 hatch lines.
        CasoEvidenza{"q_campata_2", {kEvidenzaGrigliaCampate, 2, 4}, 2, 28, 1, 500, 0},
        CasoEvidenza{"campata_oltre_l_ultima", {kEvidenzaGrigliaCampate, 3, 2}, 2, 0, 0, 0, 0},
        CasoEvidenza{"rck", {kCampoRck}, 2, 0, 0, 0, 0},
        CasoEvidenza{"numero_campate", {kCampoNumCampate}, 2, 0, 0, 0, 0},
        CasoEvidenza{"nessuna", {}, 2, 0, 0, 0, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// Each load highlight covers its own layer of the band: G1 from the baseline, G2 above G1, Q above
// both; with structural finishes a cantilever's G1 layer includes G2.
TEST(AnteprimaSolaio, LoadHighlightsStackAsTheBand) {
    platform::Surface s(800, 600);
    const DatiSolaio d = Solaio({400, 500}, 100, 80);
    const auto strato = [&](EvidenzaSolaio e, int tipo) {
        DisegnaAnteprimaSolaio(s, d, tipo, true, e);
        const auto v = Linee(s, 12);
        // Bottom side first, then the end side from the bottom to the top.
        return std::pair{-v.at(0).y1, -v.at(1).y2};
    };
    const double yq = strato({kEvidenzaGrigliaCampate, 2, 2}, 2).first;
    const auto campata_q = strato({kEvidenzaGrigliaCampate, 2, 4}, 2);
    EXPECT_NEAR(campata_q.first - yq, 0.15 * (296 + 80), 1e-9);
    EXPECT_NEAR(campata_q.second - campata_q.first, 0.15 * 200, 1e-9);
    const auto campata_g2 = strato({kEvidenzaGrigliaCampate, 1, 3}, 2);
    EXPECT_NEAR(campata_g2.first - yq, 0.15 * 296, 1e-9);
    EXPECT_NEAR(campata_g2.second - campata_g2.first, 0.15 * 80, 1e-9);
    const auto g1_strutturale = strato({kCampoCaricoG1SbalzoSin}, 1);
    EXPECT_NEAR(g1_strutturale.first, yq, 1e-9);
    EXPECT_NEAR(g1_strutturale.second - yq, 0.15 * (256.8 + 80), 1e-9);
    EXPECT_NEAR(strato({kCampoCaricoG1SbalzoSin}, 2).second - yq, 0.15 * 256.8, 1e-9);
    // The band of span 2 in blue is the whole load: 0.15 × (296 + 80 + 200).
    DisegnaAnteprimaSolaio(s, d, 2, true);
    int tratti = 0;
    for (const auto& l : Linee(s, 1))
        if (Verticale(l) && std::fabs(l.x1 - 630) < 1e-9) {
            ++tratti;
            EXPECT_NEAR(std::fabs(l.y2 - l.y1), 0.15 * 576, 1e-9);
        }
    EXPECT_EQ(tratti, 1);
}

// Missing data leaves gaps, never stops the sketch: arrays shorter than the count of spans still
// give the cross-section; a slab whose lengths add up to no picture is blank; a huge span is drawn
// without hanging on its hatching.
TEST(AnteprimaSolaio, MissingDataLeavesGaps) {
    platform::Surface s(800, 600);
    DatiSolaio d = Solaio({400, 500});
    d.NumCampate = 4;  // arrays sized for 2
    EXPECT_TRUE(DisegnaAnteprimaSolaio(s, d, 2, true, {kEvidenzaGrigliaCampate, 4, 2}).disegnata);
    EXPECT_GE(Linee(s, 9).size(), 14u);

    DatiSolaio vuoto;
    vuoto.NumCampate = 2;
    EXPECT_TRUE(DisegnaAnteprimaSolaio(s, vuoto, 2, true).disegnata);
    EXPECT_FALSE(Linee(s, 9).empty());

    EXPECT_FALSE(DisegnaAnteprimaSolaio(s, Solaio({-400}), 2, true).disegnata);
    EXPECT_TRUE(s.ops().empty());

    EXPECT_TRUE(DisegnaAnteprimaSolaio(s, Solaio({1e12}), 2, true).disegnata);
    EXPECT_EQ(VerticaliTra(s, 1, 31, 1e12), 0);
}

// On the rendered picture the highlighted G2 layer of span 2 lies where its lines say, and
// nowhere else. DUNOR_ANTEPRIMA_PNG names a file to keep the picture in.
TEST(AnteprimaSolaio, RenderedPictureOfThreeSpansAndBothCantilevers) {
    platform::Surface s(800, 600);
    s.set_back_color(0xFFFFFF);
    DatiSolaio d = Solaio({450, 500, 380}, 120, 100);
    d.AltezzaAppoggio[2] = 60;
    const EsitoAnteprimaSolaio e = DisegnaAnteprimaSolaio(s, d, 2, true, {kEvidenzaGrigliaCampate, 2, 3});
    ASSERT_TRUE(e.disegnata);
    const platform::Image img = s.render();
    if (const char* f = std::getenv("DUNOR_ANTEPRIMA_PNG")) {
        ASSERT_TRUE(img.save_png(f));
    }
    const auto argb = [](platform::Color c) {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    };
    // The layer's box in pixels, from its lines (axes of span 2 at 150 + 450 = 600 and 1100).
    const auto v = Linee(s, 12);
    ASSERT_EQ(v.size(), 4u + 24u);
    const platform::PointD a = s.to_pixels(600, v[0].y1), b = s.to_pixels(1100, v[2].y1);
    int dentro = 0, fuori = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != argb(platform::qb_color(12))) continue;
            const bool nel_box = x >= a.x - 2 && x <= b.x + 2 && y >= std::min(a.y, b.y) - 2 && y <= std::max(a.y, b.y) + 2;
            ++(nel_box ? dentro : fuori);
        }
    EXPECT_GT(dentro, 2 * (b.x - a.x));
    EXPECT_EQ(fuori, 0);
}

}  // namespace
}  // namespace dunor
