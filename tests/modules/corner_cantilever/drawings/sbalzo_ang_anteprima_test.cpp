// The preview of the corner cantilever: its frame, the ribs of the floor against a walk of the
// build-up written here, the plan of the corner, the load diagram and the mark of every box,
// and inputs of no sense that leave a sketch (or a cleared picture) without stalling.
#include "modules/corner_cantilever/drawings/sbalzo_ang_anteprima.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace dunor {
namespace {

DatiSbalzoAng Esempio() {
    DatiSbalzoAng d;
    d.LuceSbalzo = 150;
    d.AltezzaSbalzo = 20;
    d.BaseTraveBordo = 30;
    d.AltezzaTraveBordo = 50;
    d.BasePilastro = 30;
    d.AltezzaPilastro = 40;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.SpessoreNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2.5;
    d.FasciaPiena = 20;
    d.CaricoPermStrutturale = 256.8;
    d.CaricoPermNonStrutturale = 147;
    d.CaricoAccidentale = 400;
    return d;
}

// The ribs and block tops of the floor, walked from the end of the solid band to the break at
// b + 100: a block top i - bw long (cut at the break, where the walk stops), then a rib bw wide,
// while the rib's right face lies within the drawing.
struct Passo {
    std::vector<TrattoSbalzoAng> nervature, blocchi;
};
Passo Cammina(double b, double F, double i, double bw) {
    Passo p;
    const double fine = b + 100;
    for (double x = b + F;;) {
        if (x + i - bw > fine) {
            if (x < fine) p.blocchi.push_back({x, fine});
            return p;
        }
        p.blocchi.push_back({x, x + i - bw});
        p.nervature.push_back({x + i - bw, x + i});
        x += i;
        if (x > fine) return p;
    }
}

TEST(AnteprimaSbalzoAng, CornicePiantaESezione) {
    platform::Surface s(400, 400);
    const DatiSbalzoAng d = Esempio();
    const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, d);
    ASSERT_TRUE(m.disegnata);
    // E = 150 - 15 + 40, W = E + 150, S = 1.5 W + 50 on a square scale.
    EXPECT_DOUBLE_EQ(m.E, 175);
    EXPECT_DOUBLE_EQ(m.W, 325);
    EXPECT_DOUBLE_EQ(m.S, 537.5);
    EXPECT_DOUBLE_EQ(s.scale_width(), 537.5);
    EXPECT_DOUBLE_EQ(s.scale_height(), 537.5);
    EXPECT_DOUBLE_EQ(m.XOrigine, 268.75);
    EXPECT_DOUBLE_EQ(m.YOrigine, -268.75);
    // The section's origin: S/2 + 0.875 (L - 0.75 b - 100), 0.75 S + 1.75 h + 35.
    EXPECT_DOUBLE_EQ(m.x0, 268.75 + 0.875 * (150 - 22.5 - 100));
    EXPECT_DOUBLE_EQ(m.y0, 0.75 * 537.5 + 87.5 + 35);
    EXPECT_DOUBLE_EQ(m.e, 135);
    EXPECT_DOUBLE_EQ(m.f, 26);
    // The column (magenta), bp 30 by hp 40 from the beams' inner corner (25 + 135, 25 + 135).
    const auto ha = [&](SegmentoSbalzoAng g) {
        for (const SegmentoSbalzoAng& l : m.linee)
            if (l == g) return true;
        return false;
    };
    EXPECT_TRUE(ha({160, 200, 190, 200, 5, 1}));
    EXPECT_TRUE(ha({190, 200, 190, 160, 5, 1}));
    // The slab's free edges (red) and the beam's underside in the section (brown).
    EXPECT_TRUE(ha({25, 25, 25, 350, 4, 1}));
    EXPECT_TRUE(ha({25, 25, 350, 25, 4, 1}));
    EXPECT_TRUE(ha({m.x0, m.y0, m.x0 + 1.75 * 30, m.y0, 6, 1}));
    // No box given: no mark.
    EXPECT_TRUE(m.evidenziati.empty());
    // Every segment on the surface is one of the measures.
    std::size_t linee = 0;
    for (const platform::DrawOp& op : s.ops()) linee += std::holds_alternative<platform::LineOp>(op);
    EXPECT_EQ(linee, m.linee.size());
}

// b 30, F 20, i 50, bw 10: one rib from 90 to 100, the next block top from 100 to the break at
// 130, where the floor stops; other build-ups as the walk gives them.
TEST(AnteprimaSbalzoAng, NervatureComeIlCamminoDelSolaio) {
    struct Caso {
        double b, F, i, bw;
    };
    for (const Caso& c : {Caso{30, 20, 50, 10}, Caso{30, 0, 40, 8}, Caso{40, 25, 33, 12}, Caso{30, 20, 12, 12},
                          Caso{25, 150, 50, 10}, Caso{30, 20, 7.5, 10}}) {
        DatiSbalzoAng d = Esempio();
        d.BaseTraveBordo = c.b;
        d.FasciaPiena = c.F;
        d.InterasseTravetti = c.i;
        d.SpessoreNervatura = c.bw;
        platform::Surface s(400, 400);
        const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, d);
        const Passo p = Cammina(c.b, c.F, c.i, c.bw);
        const std::string nome = "b " + std::to_string(c.b) + " F " + std::to_string(c.F) + " i " +
                                 std::to_string(c.i) + " bw " + std::to_string(c.bw);
        EXPECT_EQ(m.nervature, p.nervature) << nome;
        EXPECT_EQ(m.blocchi, p.blocchi) << nome;
    }
    platform::Surface s(400, 400);
    const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, Esempio());
    EXPECT_EQ(m.nervature, (std::vector<TrattoSbalzoAng>{{90, 100}}));
    EXPECT_EQ(m.blocchi, (std::vector<TrattoSbalzoAng>{{50, 90}, {100, 130}}));
}

// The mark of each box: light red, 5 cm (8.75 units) off what it measures; the loads outline
// their band of the diagram at 0.08 units per kg/m²; the materials mark nothing.
TEST(AnteprimaSbalzoAng, IlSegnoDiOgniCasella) {
    const DatiSbalzoAng d = Esempio();
    platform::Surface s0(400, 400);
    const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s0, d);
    const double k = 1.75, x0 = m.x0, y0 = m.y0, e = 135, f = 26, b = 30, h = 50;
    const auto X = [&](double xi) { return x0 + k * xi; };
    const auto Y = [&](double eta) { return y0 - k * eta; };
    const auto sez = [&](double xi1, double eta1, double xi2, double eta2) {
        return SegmentoSbalzoAng{X(xi1), Y(eta1), X(xi2), Y(eta2), 12, 2};
    };
    const auto pia = [](double u1, double v1, double u2, double v2) {
        return SegmentoSbalzoAng{25 + u1, 25 + v1, 25 + u2, 25 + v2, 12, 2};
    };
    // The load bands: from a to c units above the base, across the diagram, outlined.
    const auto banda = [&](double a, double c) {
        const double sx = X(-e), dx = X(b / 2), yb = m.y_base;
        return std::vector<SegmentoSbalzoAng>{{sx, yb - a, dx, yb - a, 12, 1},
                                              {dx, yb - a, dx, yb - c, 12, 1},
                                              {dx, yb - c, sx, yb - c, 12, 1},
                                              {sx, yb - c, sx, yb - a, 12, 1}};
    };
    const double g1 = 0.08 * 256.8, g2 = 0.08 * 147, q = 0.08 * 400;
    struct Caso {
        int casella;
        std::vector<SegmentoSbalzoAng> segni;
    };
    const std::vector<Caso> casi = {
        {kSaLuceSbalzo, {pia(0, -8.75, 150, -8.75), pia(-8.75, 0, -8.75, 150), sez(-e, -5, b / 2, -5)}},
        {kSaAltezzaSbalzo, {sez(-e - 5, f, -e - 5, f + 20)}},
        {kSaBaseTraveBordo, {pia(135, 325 + 8.75, 165, 325 + 8.75), sez(0, -5, b, -5)}},
        {kSaAltezzaTraveBordo, {sez(-5, 0, -5, h)}},
        {kSaBasePilastro, {pia(135, 135 - 8.75, 165, 135 - 8.75)}},
        {kSaAltezzaPilastro, {pia(135 - 8.75, 135, 135 - 8.75, 175)}},
        {kSaAltezzaSolaio, {sez(135, h, 135, f)}},
        {kSaSpessoreSoletta, {sez(135, h, 135, h - 4)}},
        {kSaSpessoreNervatura, {sez(90, f - 5, 100, f - 5)}},
        {kSaInterasseTravetti, {sez(50, f - 5, 100, f - 5)}},
        {kSaCopriferro, {sez(135, f, 135, f + 2.5)}},
        {kSaFasciaPiena, {sez(30, f - 5, 50, f - 5)}},
        {kSaCaricoPermStrutturale, banda(0, g1)},
        {kSaCaricoPermNonStrutturale, banda(g1, g1 + g2)},
        {kSaCaricoAccidentale, banda(g1 + g2, g1 + g2 + q)},
        {kSaRck, {}},
        {kSaTauC0, {}},
        {kSaCoeffOmog, {}},
        {kSaFcd, {}},
        {kSaFyd, {}},
    };
    for (const Caso& c : casi) {
        platform::Surface s(400, 400);
        const MisureAnteprimaSbalzoAng mc = DisegnaAnteprimaSbalzoAng(s, d, c.casella);
        ASSERT_EQ(mc.evidenziati.size(), c.segni.size()) << c.casella;
        for (std::size_t n = 0; n < c.segni.size(); ++n) {
            const SegmentoSbalzoAng& a = mc.evidenziati[n];
            const SegmentoSbalzoAng& x = c.segni[n];
            EXPECT_NEAR(a.x1, x.x1, 1e-9) << c.casella << " #" << n;
            EXPECT_NEAR(a.y1, x.y1, 1e-9) << c.casella << " #" << n;
            EXPECT_NEAR(a.x2, x.x2, 1e-9) << c.casella << " #" << n;
            EXPECT_NEAR(a.y2, x.y2, 1e-9) << c.casella << " #" << n;
            EXPECT_EQ(a.larghezza, x.larghezza) << c.casella << " #" << n;
        }
        // The mark comes after the whole sketch.
        EXPECT_EQ(mc.linee.size(), m.linee.size() + c.segni.size()) << c.casella;
    }
}

// The load diagram: its base from the free end to the beam's axis, 0.08 units a kg/m², hatched
// every 20 units while the counter does not pass 1.75 L - 20; loads of 0 leave the base alone.
TEST(AnteprimaSbalzoAng, DiagrammaDeiCarichi) {
    DatiSbalzoAng d = Esempio();
    platform::Surface s(400, 400);
    MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, d);
    std::vector<SegmentoSbalzoAng> blu;
    for (const SegmentoSbalzoAng& g : m.linee)
        if (g.colore == 1) blu.push_back(g);
    // Base, two sides, top, then the hatch: counters 1, 21, … 241 (≤ 262.5 - 20).
    ASSERT_EQ(blu.size(), 4u + 13u);
    const double sx = m.x0 - 1.75 * 135, t = 0.08 * (256.8 + 147 + 400);
    EXPECT_DOUBLE_EQ(blu[0].x1, sx);
    EXPECT_DOUBLE_EQ(blu[0].x2, m.x0 + 1.75 * 15);
    EXPECT_DOUBLE_EQ(blu[0].y1, m.y0 - 1.75 * 55);
    EXPECT_NEAR(blu[2].y1, m.y_base - t, 1e-9);
    EXPECT_DOUBLE_EQ(blu[4].x1, sx + 20);
    EXPECT_DOUBLE_EQ(blu.back().x1, sx + 260);
    d.CaricoPermStrutturale = d.CaricoPermNonStrutturale = d.CaricoAccidentale = 0;
    m = DisegnaAnteprimaSbalzoAng(s, d);
    int n = 0;
    for (const SegmentoSbalzoAng& g : m.linee) n += g.colore == 1;
    EXPECT_EQ(n, 1);
}

// No joist spacing (or a negative one a file may hold): only cleared. Sizes of no sense draw a
// bounded sketch at once.
TEST(AnteprimaSbalzoAng, IngressiSenzaSenso) {
    platform::Surface s(400, 400);
    DisegnaAnteprimaSbalzoAng(s, Esempio());
    ASSERT_FALSE(s.ops().empty());
    for (double i : {0.0, -50.0}) {
        DatiSbalzoAng d = Esempio();
        d.InterasseTravetti = i;
        const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, d);
        EXPECT_FALSE(m.disegnata) << i;
        EXPECT_TRUE(s.ops().empty()) << i;
    }
    DatiSbalzoAng d = Esempio();
    d.InterasseTravetti = 0.001;
    d.SpessoreNervatura = 0;
    d.LuceSbalzo = 1e12;
    const MisureAnteprimaSbalzoAng m = DisegnaAnteprimaSbalzoAng(s, d);
    EXPECT_TRUE(m.disegnata);
    EXPECT_LT(m.linee.size(), 20000u);
    // A plan that folds over itself (a beam far wider than the span) leaves the picture cleared.
    d = Esempio();
    d.LuceSbalzo = 0;
    d.BaseTraveBordo = 1000;
    EXPECT_FALSE(DisegnaAnteprimaSbalzoAng(s, d).disegnata);
}

}  // namespace
}  // namespace dunor
