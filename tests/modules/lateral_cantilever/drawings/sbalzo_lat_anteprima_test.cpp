// The preview of the lateral cantilever: its frame, the plan strip, the section with the step,
// the load diagram, the mark of every box at the offset S/40, and the cases that only clear.
#include "modules/lateral_cantilever/drawings/sbalzo_lat_anteprima.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace dunor {
namespace {

DatiSbalzoLat Esempio() {
    DatiSbalzoLat d;
    d.LuceSbalzo = 150;
    d.AltezzaSbalzo = 18;
    d.BaseTraveBordo = 30;
    d.AltezzaTraveBordo = 50;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.SpessoreNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2.5;
    d.FasciaPiena = 25;
    d.AltezzaGradino = 4;
    d.CaricoG1 = 450;
    d.CaricoG2 = 147;
    d.CaricoQ = 400;
    return d;
}

bool Ha(const MisureAnteprimaSbalzoLat& m, SegmentoSbalzoLat g) {
    for (const SegmentoSbalzoLat& l : m.linee)
        if (std::abs(l.x1 - g.x1) < 1e-9 && std::abs(l.y1 - g.y1) < 1e-9 && std::abs(l.x2 - g.x2) < 1e-9 &&
            std::abs(l.y2 - g.y2) < 1e-9 && l.colore == g.colore && l.larghezza == g.larghezza)
            return true;
    return false;
}

// W = L + b/2 + F + 3.5 i = 150 + 15 + 25 + 175 = 365, S = 415; the plan strip 150 deep from
// S/2 - 150; the section's origin (25 + L - b/2, 0.75 S + h + 20); the step between the
// cantilever's top and the floor's.
TEST(AnteprimaSbalzoLat, CornicePiantaESezione) {
    platform::Surface s(400, 400);
    const DatiSbalzoLat d = Esempio();
    const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, d);
    ASSERT_TRUE(m.disegnata);
    EXPECT_DOUBLE_EQ(m.W, 365);
    EXPECT_DOUBLE_EQ(m.S, 415);
    EXPECT_DOUBLE_EQ(s.scale_width(), 415);
    EXPECT_DOUBLE_EQ(s.scale_height(), 415);
    EXPECT_DOUBLE_EQ(m.XOrigine, 207.5);
    EXPECT_DOUBLE_EQ(m.YOrigine, -207.5);
    EXPECT_DOUBLE_EQ(m.m, 415.0 / 40);
    EXPECT_DOUBLE_EQ(m.e, 135);
    EXPECT_DOUBLE_EQ(m.f, 26);
    EXPECT_DOUBLE_EQ(m.fine, 230);
    EXPECT_DOUBLE_EQ(m.x0, 160);
    EXPECT_DOUBLE_EQ(m.y0, 0.75 * 415 + 70);
    const double top = 207.5 - 150;  // the strip's v = 0
    // The free edge (red) and the edge beam's faces (magenta) across the strip.
    EXPECT_TRUE(Ha(m, {25, top, 25, top + 150, 4, 1}));
    EXPECT_TRUE(Ha(m, {160, top + 150, 160, top, 5, 1}));
    EXPECT_TRUE(Ha(m, {190, top + 150, 190, top, 5, 1}));
    // The section (brown): the cantilever 18 deep with its top 4 below the floor's top at 50.
    const double x0 = m.x0, y0 = m.y0;
    EXPECT_TRUE(Ha(m, {x0, y0, x0, y0 - 28, 6, 1}));            // beam face up to the underside
    EXPECT_TRUE(Ha(m, {x0 - 135, y0 - 28, x0, y0 - 28, 6, 1}));  // the underside
    EXPECT_TRUE(Ha(m, {x0 - 135, y0 - 28, x0 - 135, y0 - 46, 6, 1}));
    EXPECT_TRUE(Ha(m, {x0, y0 - 46, x0 - 135, y0 - 46, 6, 1}));
    EXPECT_TRUE(Ha(m, {x0, y0 - 46, x0, y0 - 50, 6, 1}));  // the step
    EXPECT_TRUE(Ha(m, {x0 + 230, y0 - 50, x0, y0 - 50, 6, 1}));
    // The ribs from the solid band's end (b + F = 55) to the break at 230, every 50.
    ASSERT_FALSE(m.nervature.empty());
    EXPECT_EQ(m.nervature.front(), (StrattoSbalzo{95, 105}));
    EXPECT_EQ(m.nervature.back(), (StrattoSbalzo{195, 205}));
    EXPECT_EQ(m.blocchi.back(), (StrattoSbalzo{205, 230}));
    // The dash-dot lines of the strip: gap, dot, gap, dash of 8 from u = -30 along v = 0.
    EXPECT_TRUE(Ha(m, {25 - 22, top, 25 - 22, top, 4, 1}));
    EXPECT_TRUE(Ha(m, {25 - 14, top, 25 - 6, top, 4, 1}));
    EXPECT_TRUE(m.evidenziati.empty());
    std::size_t linee = 0;
    for (const platform::DrawOp& op : s.ops()) linee += std::holds_alternative<platform::LineOp>(op);
    EXPECT_EQ(linee, m.linee.size());
}

// A step of 0: the step line has no length and the cantilever's top is the floor's.
TEST(AnteprimaSbalzoLat, GradinoNullo) {
    platform::Surface s(400, 400);
    DatiSbalzoLat d = Esempio();
    d.AltezzaGradino = 0;
    const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, d, kSlAltezzaGradino);
    EXPECT_TRUE(Ha(m, {m.x0, m.y0 - 50, m.x0, m.y0 - 50, 6, 1}));
    EXPECT_TRUE(Ha(m, {m.x0, m.y0 - 50, m.x0 - 135, m.y0 - 50, 6, 1}));
    ASSERT_EQ(m.evidenziati.size(), 1u);
    EXPECT_EQ(m.evidenziati[0].y1, m.evidenziati[0].y2);
}

// The load diagram: the base h + m above the beam's underside from the free end to the beam's
// axis, 0.06 picture units per unit of load, a hatch line every 20 from the free end while the
// counter 1, 21, … stays within L - 20.
TEST(AnteprimaSbalzoLat, DiagrammaDeiCarichi) {
    platform::Surface s(400, 400);
    const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, Esempio());
    const double yb = m.y0 - (50 + m.m), t = 0.06 * (450 + 147 + 400);
    EXPECT_DOUBLE_EQ(m.y_base, yb);
    std::vector<SegmentoSbalzoLat> blu;
    for (const SegmentoSbalzoLat& g : m.linee)
        if (g.colore == 1) blu.push_back(g);
    // Counter 1, 21, …, 121 (≤ 130): 7 hatch lines after the base and three sides.
    ASSERT_EQ(blu.size(), 4u + 7u);
    EXPECT_TRUE(Ha(m, {m.x0 - 135, yb, m.x0 + 15, yb, 1, 1}));
    EXPECT_TRUE(Ha(m, {m.x0 - 135, yb - t, m.x0 + 15, yb - t, 1, 1}));
    EXPECT_TRUE(Ha(m, {m.x0 - 135 + 20, yb, m.x0 - 135 + 20, yb - t, 1, 1}));
}

// The mark of each box in light red, width 2 (the loads' bands width 1), m = S/40 off what it
// measures; a material box marks nothing.
TEST(AnteprimaSbalzoLat, SegniDelleCaselle) {
    platform::Surface s(400, 400);
    const DatiSbalzoLat d = Esempio();
    const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, d);
    const double o = m.m, x0 = m.x0, y0 = m.y0, top = 207.5 - 150;
    const auto X = [&](double xi) { return x0 + xi; };
    const auto Y = [&](double eta) { return y0 - eta; };
    struct Caso {
        int casella;
        std::vector<SegmentoSbalzoLat> segni;
    };
    const double g1 = 0.06 * 450, g2 = 0.06 * 147, q = 0.06 * 400, yb = m.y_base;
    const auto banda = [&](double da, double a) {
        return std::vector<SegmentoSbalzoLat>{{X(-135), yb - da, X(15), yb - da, 12, 1},
                                             {X(15), yb - da, X(15), yb - a, 12, 1},
                                             {X(15), yb - a, X(-135), yb - a, 12, 1},
                                             {X(-135), yb - a, X(-135), yb - da, 12, 1}};
    };
    const std::vector<Caso> casi = {
        {kSlLuceSbalzo, {{25, top - o, 175, top - o, 12, 2}, {X(-135), Y(-o), X(15), Y(-o), 12, 2}}},
        {kSlAltezzaSbalzo, {{X(-135), Y(28), X(-135), Y(46), 12, 2}}},
        {kSlAltezzaGradino, {{X(0), Y(46), X(0), Y(50), 12, 2}}},
        {kSlBaseTraveBordo, {{160, top + 150 + o, 190, top + 150 + o, 12, 2}, {X(0), Y(-o), X(30), Y(-o), 12, 2}}},
        {kSlAltezzaTraveBordo, {{X(-o), Y(0), X(-o), Y(50), 12, 2}}},
        {kSlAltezzaSolaio, {{X(230 + o), Y(50), X(230 + o), Y(26), 12, 2}}},
        {kSlSpessoreSoletta, {{X(230 + o), Y(50), X(230 + o), Y(46), 12, 2}}},
        {kSlSpessoreNervatura, {{X(95), Y(26 - o), X(105), Y(26 - o), 12, 2}}},
        {kSlInterasseTravetti, {{X(55), Y(26 - o), X(105), Y(26 - o), 12, 2}}},
        {kSlCopriferro, {{X(230 + o), Y(26), X(230 + o), Y(28.5), 12, 2}}},
        {kSlFasciaPiena, {{X(30), Y(26 - o), X(55), Y(26 - o), 12, 2}}},
        {kSlCaricoG1, banda(0, g1)},
        {kSlCaricoG2, banda(g1, g1 + g2)},
        {kSlCaricoQ, banda(g1 + g2, g1 + g2 + q)},
        {kSlRck, {}},
        {kSlFyd, {}},
    };
    for (const Caso& c : casi) {
        platform::Surface sc(400, 400);
        const MisureAnteprimaSbalzoLat mc = DisegnaAnteprimaSbalzoLat(sc, d, c.casella);
        ASSERT_EQ(mc.evidenziati.size(), c.segni.size()) << c.casella;
        for (std::size_t n = 0; n < c.segni.size(); ++n) {
            const SegmentoSbalzoLat& a = mc.evidenziati[n];
            const SegmentoSbalzoLat& e = c.segni[n];
            EXPECT_NEAR(a.x1, e.x1, 1e-9) << c.casella << " " << n;
            EXPECT_NEAR(a.y1, e.y1, 1e-9) << c.casella << " " << n;
            EXPECT_NEAR(a.x2, e.x2, 1e-9) << c.casella << " " << n;
            EXPECT_NEAR(a.y2, e.y2, 1e-9) << c.casella << " " << n;
            EXPECT_EQ(a.larghezza, e.larghezza) << c.casella;
        }
    }
    // The offset grows with the picture's scale: a span of 550 gives S = 815, m = 20.375.
    DatiSbalzoLat lungo = d;
    lungo.LuceSbalzo = 550;
    platform::Surface sl(400, 400);
    EXPECT_DOUBLE_EQ(DisegnaAnteprimaSbalzoLat(sl, lungo).m, 20.375);
}

// No joist spacing (or one of no sense): the picture is only cleared; absurd sizes draw a
// bounded sketch.
TEST(AnteprimaSbalzoLat, SoloPulitaOLimitata) {
    for (double i : {0.0, -5.0}) {
        platform::Surface s(400, 400);
        DatiSbalzoLat d = Esempio();
        d.InterasseTravetti = i;
        const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, d, kSlLuceSbalzo);
        EXPECT_FALSE(m.disegnata) << i;
        EXPECT_TRUE(m.linee.empty()) << i;
    }
    DatiSbalzoLat d = Esempio();
    d.InterasseTravetti = 0.001;
    d.LuceSbalzo = 1e7;
    platform::Surface s(400, 400);
    const MisureAnteprimaSbalzoLat m = DisegnaAnteprimaSbalzoLat(s, d);
    EXPECT_TRUE(m.disegnata);
    EXPECT_LT(m.linee.size(), 20000u);
}

}  // namespace
}  // namespace dunor
