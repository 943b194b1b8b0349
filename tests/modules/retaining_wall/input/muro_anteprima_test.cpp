// The wall's preview: its outline, fill, water line and highlights on a recording surface,
// against measures worked by hand for the example wall and a wall with spur, shelves, water and
// loads; vertex 1 of the layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/analysis/muro_vertici_strati.h"
#include "modules/retaining_wall/drawings/muro_anteprima.h"
#include "platform/draw/surface.h"
#include "runtime/errors.h"
#include "tests/modules/retaining_wall/input/muro_esempio.h"

namespace dunor {
namespace {

using testing::MuroEsempio;

constexpr int kNero = 0, kRossoChiaro = 12;

std::vector<platform::LineOp> linee(const platform::Surface& s, int colore) {
    std::vector<platform::LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(colore)) v.push_back(*l);
    return v;
}

// Whether the segment (x1, y1)–(x2, y2), drawing units with y upward, is among them.
bool c_e(const std::vector<platform::LineOp>& v, double x1, double y1, double x2, double y2) {
    const auto vicino = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    return std::any_of(v.begin(), v.end(), [&](const platform::LineOp& l) {
        return (vicino(l.x1, x1) && vicino(l.y1, -y1) && vicino(l.x2, x2) && vicino(l.y2, -y2)) ||
               (vicino(l.x1, x2) && vicino(l.y1, -y2) && vicino(l.x2, x1) && vicino(l.y2, -y1));
    });
}

std::vector<platform::FloodFillOp> riempimenti(const platform::Surface& s) {
    std::vector<platform::FloodFillOp> v;
    for (const auto& op : s.ops())
        if (const auto* f = std::get_if<platform::FloodFillOp>(&op)) v.push_back(*f);
    return v;
}

void chiuso(const std::vector<platform::LineOp>& nere, const std::vector<PuntoMuro>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PuntoMuro a = p[i], b = p[(i + 1) % p.size()];
        EXPECT_TRUE(c_e(nere, a.x, a.y, b.x, b.y)) << "side " << i << " (" << a.x << ", " << a.y << ")–(" << b.x
                                                   << ", " << b.y << ")";
    }
}

// The example on a square picture of 400 pixels: Ht = hm + H + ΣDh + 80 + 0.02 · 1500 = 60 + 600
// + 60 + 80 + 30 = 830 > W = 450, so the scale is 880 high and wide; x0 = 440 − 225 − 150 = 65,
// y0 = −440 − 415 + |60 − 60| = −855, the toe Lv = 450 − 300 − 80 = 70, PE = 40 / 600.
TEST(AnteprimaMuro, ExampleOutlineScaleAndFill) {
    platform::Surface s(400, 400);
    const DatiMuro d = MuroEsempio();
    const MisureAnteprimaMuro m = DisegnaAnteprimaMuro(s, d, true);
    EXPECT_DOUBLE_EQ(m.Ht, 830);
    EXPECT_DOUBLE_EQ(s.scale_height(), 880);
    EXPECT_DOUBLE_EQ(s.scale_width(), 880);
    chiuso(linee(s, kNero), {{65, -855}, {65, -795}, {135, -775}, {175, -175}, {215, -175}, {215, -775}, {515, -795},
                             {515, -855}});
    // Section filled light grey from the middle of the stem's foot at y0 + hv; the soil over the
    // heel grey from (x0 + B − Lm / 2, y0 + hv + H / 6).
    const auto f = riempimenti(s);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_DOUBLE_EQ(f[0].x, 175);
    EXPECT_DOUBLE_EQ(f[0].y, 795);
    EXPECT_EQ(f[0].state.fill_color, platform::qb_color(7));
    EXPECT_DOUBLE_EQ(f[1].x, 365);
    EXPECT_DOUBLE_EQ(f[1].y, 695);
    EXPECT_EQ(f[1].state.fill_color, platform::qb_color(8));

    // Any of the five main dimensions at 5 or less leaves the section unfilled.
    for (int casella : {kMuroAltezzaMuro, kMuroSpessoreTesta, kMuroSpessorePiede, kMuroAltezzaFondValle,
                        kMuroLarghezzaFondazione}) {
        DatiMuro e = MuroEsempio();
        CampoMuro(e, casella) = 5;
        platform::Surface t(400, 400);
        DisegnaAnteprimaMuro(t, e, true);
        for (const auto& r : riempimenti(t)) EXPECT_NE(r.state.fill_color, platform::qb_color(7)) << casella;
    }

    // The shipped example draws the same.
    platform::Surface demo(400, 400);
    EXPECT_DOUBLE_EQ(DisegnaAnteprimaMuro(demo, DatiDemo("Muro a mensola"), true).Ht, 830);
    EXPECT_DOUBLE_EQ(demo.scale_height(), 880);

    // Unticked, the picture stays empty.
    DisegnaAnteprimaMuro(s, d, false);
    EXPECT_TRUE(s.ops().empty());
}

// Without a spur the heel's end is hm high and the base slopes when hm ≠ hv: hm = 100 gives Ht
// 870, scale 920, x0 = 460 − 375 = 85, y0 = −460 − 435 + 40 = −855.
TEST(AnteprimaMuro, SlopingBaseWithoutSpur) {
    platform::Surface s(400, 400);
    DatiMuro d = MuroEsempio();
    d.AltezzaFondMonte = 100;
    DisegnaAnteprimaMuro(s, d, true);
    const auto nere = linee(s, kNero);
    EXPECT_TRUE(c_e(nere, 535, -795, 535, -895));
    EXPECT_TRUE(c_e(nere, 535, -895, 85, -855));
}

// Spur (Ls 50, roots 40 and 30, 200 from the toe), inner shelf (100 down, 80 long, 40 and 20
// thick), outer shelf (150 down, 60 long, 30 and 15 thick), top forces and moment, water 300
// down. Ht = Ls + hc + H + 60 + 80 + 30 = 900, scale 950, x0 = 475 − 375 = 100,
// y0 = −475 − 450 + 50 = −875; stem foot at 170 and 250, top corners (210, −195), (250, −195).
DatiMuro MuroCompleto() {
    DatiMuro d = MuroEsempio();
    d.Sperone = 1;
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 40;
    d.SpessoreSperoneEstremita = 30;
    d.PosizioneSperone = 200;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 40;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 150;
    d.LunghezzaMensolaEs = 60;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 15;
    d.ForzaVerticaleTesta = 1000;
    d.DistanzaFv = 20;
    d.ForzaOrizzontaleTesta = 500;
    d.DistanzaFo = 50;
    d.MomentoTesta = 200;
    d.Falda = 1;
    d.ProfonditaFalda = 300;
    return d;
}

TEST(AnteprimaMuro, OutlineWithSpurAndBothShelves) {
    platform::Surface s(400, 400);
    const MisureAnteprimaMuro m = DisegnaAnteprimaMuro(s, MuroCompleto(), true);
    EXPECT_DOUBLE_EQ(m.Ht, 900);
    // The outer shelf's underside starts on the face 180 below the top (x = 210 − 180 / 15) and
    // runs out by 60 − 30 / 15 = 58, rising 15.
    chiuso(linee(s, kNero), {{100, -875}, {100, -815}, {170, -795}, {198, -375}, {140, -360}, {140, -345},
                             {200, -345}, {210, -195}, {250, -195}, {250, -295}, {330, -295}, {330, -315},
                             {250, -335}, {250, -795}, {550, -815}, {550, -875}, {340, -875}, {340, -925},
                             {310, -925}, {300, -875}});
}

TEST(AnteprimaMuro, EveryHighlightDrawsItsSegment) {
    struct Caso {
        int argomento, riga, colonna;
        double x1, y1, x2, y2;
    };
    const Caso casi[] = {
        {7, 1, 1, 160, -795, 160, -195},   {8, 1, 1, 210, -195, 250, -195},   {9, 1, 1, 170, -795, 250, -795},
        {10, 1, 1, 250, -795, 250, -195},  {11, 1, 1, 100, -875, 100, -815},  {12, 1, 1, 250, -815, 550, -815},
        {13, 1, 1, 100, -875, 550, -875},  {14, 1, 1, 50, -875, 50, -775},    {15, 1, 1, 340, -875, 340, -925},
        {16, 1, 1, 300, -875, 340, -875},  {19, 1, 1, 300, -195, 300, -495},  {23, 1, 1, 105, -245, 205, -245},
        {24, 1, 1, 230, -45, 230, -195},   {25, 1, 1, 210, -195, 210, -245},  {26, 1, 1, 210, -195, 230, -195},
        {27, 1, 1, 250, -195, 450, -135},  {29, 1, 1, 550, -815, 550, -875},  {30, 1, 1, 100, -875, 300, -875},
        {43, 1, 1, 230, -195, 230, -185},  {44, 1, 1, 210, -875, 210, -795},  {45, 1, 1, 340, -925, 310, -925},
        {46, 1, 1, 250, -195, 250, -295},  {47, 1, 1, 250, -295, 330, -295},  {48, 1, 1, 250, -295, 250, -335},
        {49, 1, 1, 330, -295, 330, -315},  {50, 1, 1, 210, -195, 210, -345},  {51, 1, 1, 140, -345, 200, -345},
        {52, 1, 1, 200, -345, 200, -375},  {53, 1, 1, 140, -345, 140, -360},  {88, 1, 1, 250, -195, 450, -195},
        {88, 1, 2, 450, -195, 450, -135},  {88, 2, 3, 450, -130, 750, -130},  {99, 1, 1, 550, -195, 550, -395},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.argomento << " row " << c.riga << " column " << c.colonna);
        platform::Surface s(400, 400);
        DisegnaAnteprimaMuro(s, MuroCompleto(), true, {c.argomento, c.riga, c.colonna});
        EXPECT_TRUE(c_e(linee(s, kRossoChiaro), c.x1, c.y1, c.x2, c.y2));
    }
    // The layer numbers in their circles: both with box 18, only the current layer in the grid.
    const auto cerchi = [](int argomento) {
        platform::Surface s(400, 400);
        DisegnaAnteprimaMuro(s, MuroCompleto(), true, {argomento, 2, 2});
        return std::count_if(s.ops().begin(), s.ops().end(), [](const platform::DrawOp& op) {
            const auto* c = std::get_if<platform::CircleOp>(&op);
            return c && !c->arc && c->color == platform::qb_color(kRossoChiaro);
        });
    };
    EXPECT_EQ(cerchi(18), 2);
    EXPECT_EQ(cerchi(99), 1);
    // Any other argument, and the cover's box 35, highlight nothing.
    for (int argomento : {0, 17, 20, 35, 54, 100}) {
        platform::Surface s(400, 400);
        DisegnaAnteprimaMuro(s, MuroCompleto(), true, {argomento, 1, 1});
        EXPECT_TRUE(linee(s, kRossoChiaro).empty()) << argomento;
    }
}

// The water line starts on the wall's surface at its depth, by the first rule that holds. The
// example with the inner shelf (100 down, 80 long, 40 and 20 thick): back face at x = 215, heel
// edge at 515, H + hc − hv = 620.
TEST(AnteprimaMuro, WaterLineStartByEachRule) {
    struct Caso {
        const char* regola;
        double Hf, hm, pendenza, x;
    };
    const Caso casi[] = {
        {"the shelf's tip", 110, 60, 0, 295},
        {"its underside, halfway", 130, 60, 0, 255},
        {"the heel's sloping top, halfway", 610, 60, 0, 365},
        // hm 100: Ht 870, x0 85, heel edge 535; 620 < Hf ≤ 600 + 80 + 40.
        {"the heel's end", 650, 100, 0, 535},
        {"the picture's left edge", 800, 100, 0, 0},
        // Batter 10 %: PE = (80 − 40 − 60) / 600, back top corner 65 + 70 − 20 + 40 = 155.
        {"the back face", 300, 60, 10, 185},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.regola);
        DatiMuro d = MuroEsempio();
        d.MensolaAereaIn = 1;
        d.PosizioneMensolaAerea = 100;
        d.LunghezzaMensolaAerea = 80;
        d.SpessoreMensolaAereaIncastro = 40;
        d.SpessoreMensolaAereaEstremita = 20;
        d.Falda = 1;
        d.ProfonditaFalda = c.Hf;
        d.AltezzaFondMonte = c.hm;
        d.PendenzaParamento = c.pendenza;
        d.PendenzaInterna = c.pendenza / 100;
        d.PendenzaEsterna = (80 - 40 - d.PendenzaInterna * 600) / 600;
        platform::Surface s(400, 400);
        const MisureAnteprimaMuro m = DisegnaAnteprimaMuro(s, d, true);
        EXPECT_NEAR(m.XInizioFalda, c.x, 1e-9);
        EXPECT_TRUE(c_e(linee(s, 11), c.x, m.TestaMonte.y - c.Hf, 400.0 * m.ScalaLarghezza / 400, m.TestaMonte.y - c.Hf));
    }
}

// Vertex 1 of every layer but the last follows the thicknesses: 600 − 200 = 400 for the example;
// the sides rebuild vertices 2 … N + 1 from it.
TEST(VerticiStratiMuro, VertexOneAndSidesFromIt) {
    DatiMuro d = MuroEsempio();
    double angolo = -1;
    VerticiStrati(d, angolo);
    EXPECT_DOUBLE_EQ(d.Strati[1].XProfiloInf[1], 0);
    EXPECT_DOUBLE_EQ(d.Strati[1].YProfiloInf[1], 400);
    EXPECT_DOUBLE_EQ(angolo, -1);  // no inner shelf
    ImpostaLatiStrato(d, 1, {100, 200}, {-20, 5});
    EXPECT_EQ(d.Strati[1].NumLatiProfiloInf, 2);
    EXPECT_DOUBLE_EQ(d.Strati[1].XProfiloInf[3], 300);
    EXPECT_DOUBLE_EQ(d.Strati[1].YProfiloInf[3], 385);
    // 19 sides fill vertices 2 … 20, the last slot; a 20th has no slot and is refused whole.
    ImpostaLatiStrato(d, 1, std::vector<double>(19, 10), std::vector<double>(19, -1));
    EXPECT_EQ(d.Strati[1].NumLatiProfiloInf, 19);
    EXPECT_DOUBLE_EQ(d.Strati[1].XProfiloInf[20], 190);
    EXPECT_DOUBLE_EQ(d.Strati[1].YProfiloInf[20], 381);
    EXPECT_THROW(ImpostaLatiStrato(d, 1, std::vector<double>(20, 10), std::vector<double>(20, 0)), rt::Error);
    EXPECT_EQ(d.Strati[1].NumLatiProfiloInf, 19);
    // A layer bottom between the inner shelf's end (100 + 20) and root (100 + 140) thicknesses
    // gives the underside's slope atan((140 − 20) / (80 − 0)).
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 100;
    d.LunghezzaMensolaAerea = 80;
    d.SpessoreMensolaAereaIncastro = 140;
    d.SpessoreMensolaAereaEstremita = 20;
    VerticiStrati(d, angolo);
    EXPECT_NEAR(angolo, std::atan(120.0 / 80.0), 1e-12);
}

}  // namespace
}  // namespace dunor
