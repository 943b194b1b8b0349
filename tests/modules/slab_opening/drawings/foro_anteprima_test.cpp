// The slab opening's input preview: its needs and scale (by hand from the slab's sizes), the
// opening's outline in each shape, the joist arrows where there is room, and the highlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "modules/slab_opening/drawings/foro_anteprima.h"

namespace dunor {
namespace {

using platform::LineOp;

// A slab 400 × 300 with every edge beam 30 × 40, H 24, s 4, b 10, i 50, band 10, cover 3, an
// opening 120 × 100 at 150, 100 with its vertex at 40, 30.
DatiForo Foro() {
    DatiForo d;
    const std::pair<int, double> v[] = {
        {kForoLuceSolaioX, 400},      {kForoLuceSolaioY, 300},       {kForoAltezzaSolaio, 24},
        {kForoSpessoreSoletta, 4},    {kForoSpessoreNervatura, 10},  {kForoInterasseTravetti, 50},
        {kForoFasciaPiena, 10},       {kForoCopriferro, 3},          {kForoLuceForoX, 120},
        {kForoLuceForoY, 100},        {kForoDistanzaForoX, 150},     {kForoDistanzaForoY, 100},
        {kForoDistXVertice, 40},      {kForoDistYVertice, 30},       {kForoBaseTraveSup, 30},
        {kForoBaseTraveInf, 30},      {kForoBaseTraveSin, 30},       {kForoBaseTraveDes, 30}};
    for (int i = kForoBaseTraveBordoSin; i <= kForoAltezzaTraveBordoInf; ++i) d.Valori[i] = (i % 2) ? 30 : 40;
    for (const auto& [i, x] : v) d.Valori[i] = x;
    return d;
}

std::vector<LineOp> Linee(const platform::Surface& s, int colore) {
    std::vector<LineOp> r;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<LineOp>(&op))
            if (l->color == platform::qb_color(colore)) r.push_back(*l);
    return r;
}

// By hand: Hn = max(5·(40 + 40 + 40) + 150, 300 + 30 + 30 + 5·40 + 75) = 750;
// Wn = max(400 + 60 + 150 + 150, 400 + 30 + 150 + 150, 5·(30 + 30 + 100) + 225) = 1025;
// side 1075, x0 = 537,5 − 512,5 + 50 = 75, y0 = −537,5 + 375 − 300 − 50 = −512,5.
TEST(AnteprimaForo, NeedsAndScale) {
    platform::Surface s(800, 800);
    const EsitoAnteprimaForo e = DisegnaAnteprimaForo(s, Foro(), 25, true);
    ASSERT_TRUE(e.disegnata);
    EXPECT_DOUBLE_EQ(e.Hn, 750);
    EXPECT_DOUBLE_EQ(e.Wn, 1025);
    EXPECT_DOUBLE_EQ(e.Lato, 1075);
    EXPECT_DOUBLE_EQ(s.scale_width(), 1075);
    EXPECT_DOUBLE_EQ(s.scale_height(), 1075);
    EXPECT_DOUBLE_EQ(e.x0, 75);
    EXPECT_DOUBLE_EQ(e.y0, -512.5);
    // The clear span is drawn at (x0, -y0) … (x0 + 400, -(y0 + 300)).
    const std::vector<LineOp> c = Linee(s, 3);
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0], (LineOp{75, 512.5, 475, 512.5, c[0].color, c[0].state}));
    // The slab section's base line: y0 − 5·24 − 250.
    EXPECT_DOUBLE_EQ(e.YRifDis, -512.5 - 120 - 250);
    // A taller slab: the height decides (1335 + 50); equal needs give the height's side too.
    DatiForo alta = Foro();
    alta.Valori[kForoLuceSolaioY] = 1000;
    EXPECT_DOUBLE_EQ(MisureAnteprimaForo(alta).Lato, 1385);
    alta.Valori[kForoLuceSolaioY] = 690;
    const EsitoAnteprimaForo pari = MisureAnteprimaForo(alta);
    EXPECT_DOUBLE_EQ(pari.Hn, pari.Wn);
    EXPECT_DOUBLE_EQ(pari.Lato, pari.Hn + 50);
}

// The red outline passes through the shape's vertices, moved to the opening's corner, and
// through no other point; its corners are the ones the limits of the boxes read.
TEST(AnteprimaForo, OutlineOfEachShape) {
    for (int tipo = 0; tipo <= 4; ++tipo) {
        DatiForo d = Foro();
        d.TipoForo = tipo;
        platform::Surface s(800, 800);
        const EsitoAnteprimaForo e = DisegnaAnteprimaForo(s, d, 25, true);
        int n = 0;
        const auto p = VerticiDelForo(tipo, 120, 100, 40, 30, n);
        std::set<std::pair<double, double>> attesi, disegnati;
        for (int k = 0; k < n; ++k) attesi.insert({e.x0 + 150 + p[k].x, -(e.y0 + 100 + p[k].y)});
        const std::vector<LineOp> r = Linee(s, 4);
        for (const LineOp& l : r) {
            disegnati.insert({l.x1, l.y1});
            disegnati.insert({l.x2, l.y2});
        }
        EXPECT_EQ(disegnati, attesi) << "shape " << tipo;
        EXPECT_EQ(r.size(), static_cast<std::size_t>(n)) << "shape " << tipo;
        EXPECT_EQ(e.XVerticiForo, (std::array<double, 4>{150, 150, 270, 270}));
        EXPECT_EQ(e.YVerticiForo, (std::array<double, 4>{100, 200, 200, 100}));
    }
    // Shape 1 with its vertex at the far corner is the plain rectangle.
    DatiForo d = Foro();
    d.TipoForo = 1;
    d.Valori[kForoDistXVertice] = 120;
    d.Valori[kForoDistYVertice] = 100;
    platform::Surface s(800, 800);
    DisegnaAnteprimaForo(s, d, 25, true);
    std::set<std::pair<double, double>> disegnati;
    for (const LineOp& l : Linee(s, 4)) disegnati.insert({l.x1, l.y1});
    EXPECT_EQ(disegnati.size(), 4u);
}

// An arrow below the opening needs DY ≥ band + rib + 20 = 40; the other three have no room.
TEST(AnteprimaForo, ArrowsWhereThereIsRoom) {
    for (const auto& [dy, frecce] : {std::pair{40.0, 1}, std::pair{39.0, 0}}) {
        DatiForo d = Foro();
        d.Valori[kForoDistanzaForoY] = dy;
        d.Valori[kForoLuceForoY] = 261 - dy;  // 39 above it
        d.Valori[kForoDistanzaForoX] = 30;     // 55 needed with blocks 25
        d.Valori[kForoLuceForoX] = 350;        // 20 right of it
        platform::Surface s(800, 800);
        const EsitoAnteprimaForo e = DisegnaAnteprimaForo(s, d, 25, true);
        EXPECT_EQ(e.frecce, frecce) << dy;
        EXPECT_EQ(Linee(s, 1).size(), static_cast<std::size_t>(3 * frecce)) << dy;
    }
    platform::Surface s(800, 800);
    EXPECT_EQ(DisegnaAnteprimaForo(s, Foro(), 25, true).frecce, 4) << "room on every side of the example";
}

TEST(AnteprimaForo, HighlightOfTheBoxEdited) {
    const DatiForo d = Foro();
    const auto evidenza = [&d](int i) {
        platform::Surface s(800, 800);
        const EsitoAnteprimaForo e = DisegnaAnteprimaForo(s, d, 25, true, i);
        return std::pair{Linee(s, 12), e};
    };
    {
        const auto [l, e] = evidenza(kForoLuceForoX);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_DOUBLE_EQ(l[0].x1, e.x0 + 150);
        EXPECT_DOUBLE_EQ(l[0].x2 - l[0].x1, 120);
        EXPECT_DOUBLE_EQ(l[0].y1, -(e.y0 + 100 + 50));
        EXPECT_EQ(l[0].state.draw_width, 2);
    }
    {
        // The left beam's base: a stroke under its section, then its cut mark of strokes 10 long
        // at t = 0, 20, … 80 (limit 60 + 30).
        const auto [l, e] = evidenza(kForoBaseTraveBordoSin);
        ASSERT_EQ(l.size(), 6u);
        EXPECT_DOUBLE_EQ(std::fabs(l[0].x2 - l[0].x1), 5 * 30);
        EXPECT_DOUBLE_EQ(l[1].x1, e.x0 - 30 - 30);
        EXPECT_DOUBLE_EQ(l[5].x1, e.x0 - 30 - 30 + 80);
    }
    {
        const auto [l, e] = evidenza(kForoCopriferro);
        ASSERT_EQ(l.size(), 5u) << "the rib and the four edge beams";
        for (const LineOp& x : l) EXPECT_DOUBLE_EQ(std::fabs(x.y2 - x.y1), 15);
    }
    for (int i : {0, 1, 2, 3, 4, 5, 6, 27, 28, 29, 30, 31, 32, 33, 35, 40, 43, 44, 45, 46, -1})
        EXPECT_TRUE(evidenza(i).first.empty()) << "box " << i;
}

TEST(AnteprimaForo, TheSwitchOffLeavesThePictureBlank) {
    platform::Surface s(800, 800);
    DisegnaAnteprimaForo(s, Foro(), 25, true, kForoLuceForoX);
    ASSERT_FALSE(s.ops().empty());
    DisegnaAnteprimaForo(s, Foro(), 25, false, kForoLuceForoX);
    EXPECT_TRUE(s.ops().empty());
    // Nothing at all: degenerate sizes draw, nothing hangs.
    EXPECT_TRUE(DisegnaAnteprimaForo(s, DatiForo{}, 25, true, kForoCopriferro).disegnata);
}

}  // namespace
}  // namespace dunor
