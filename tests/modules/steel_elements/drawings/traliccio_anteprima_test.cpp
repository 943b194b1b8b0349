// The truss preview: frame and scale, members and loads per kind, numbers only with a
// solution, the highlight of every box, and data no truss can be built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "modules/steel_elements/drawings/traliccio_anteprima.h"

namespace dunor {
namespace {

const ValoriTraliccio kEsempi[kNumTipiTrave] = {
    {4, 150, 80, 160, 1000}, {3, 200, 0, 0, 1000}, {4, 150, 0, 0, 1000}, {0, 1000, 300, 0, 500},
    {4, 150, 80, 200, 1000}};

TEST(TralicciAnteprima, FrameAndScale) {
    // Long: 40 units each side of the span; the left support at the middle minus half the span.
    const auto lunga = MisuraAnteprimaTraliccio(kShed, kEsempi[kShed], nullptr, 0, 5985);
    EXPECT_DOUBLE_EQ(lunga.Lato, 680);
    EXPECT_DOUBLE_EQ(lunga.t, 680 / 5985.0);
    EXPECT_DOUBLE_EQ(lunga.XBaseDisegno, 40);
    EXPECT_DOUBLE_EQ(lunga.YBaseDisegno, -340 - (50 + 20 + 160) / 2.0);
    EXPECT_NEAR(lunga.InclCorrente, std::atan(80.0 / 600), 1e-12);
    // Tall: 15 units above and below the height needed (arrow, 20, the highest vertical).
    const auto alta = MisuraAnteprimaTraliccio(kCapriata, {0, 200, 400, 0, 500}, nullptr, 0, 5985);
    EXPECT_DOUBLE_EQ(alta.Lato, 50 + 20 + 400 + 30);
    EXPECT_DOUBLE_EQ(alta.YBaseDisegno, -alta.Lato / 2 - 235);
    // P = 0: no arrows, no texts and no room for them.
    const auto zero = MisuraAnteprimaTraliccio(kCapriata, {0, 200, 400, 0, 0}, nullptr, 3, 5985);
    EXPECT_DOUBLE_EQ(zero.Lato, 20 + 400 + 30);
    EXPECT_TRUE(zero.Carichi.empty());
    EXPECT_TRUE(zero.TestiCarichi.empty());
    EXPECT_TRUE(zero.Evidenziati.empty());
}

TEST(TralicciAnteprima, LoadsArrowsAndTexts) {
    // Shed of 4 panels: five top nodes, P/2 at the ends; arrows 20 above each node, 50 long.
    const auto m = MisuraAnteprimaTraliccio(kShed, kEsempi[kShed], nullptr, 0, 5985);
    ASSERT_EQ(m.TestiCarichi.size(), 5u);
    EXPECT_EQ(m.TestiCarichi[0].testo, "P/2");
    EXPECT_EQ(m.TestiCarichi[2].testo, "P");
    EXPECT_EQ(m.TestiCarichi[4].testo, "P/2");
    ASSERT_EQ(m.Carichi.size(), 15u);
    const SegmentoTraliccio fusto = m.Carichi[3];  // the second node, x = 150, height 100
    EXPECT_DOUBLE_EQ(fusto.x1, 150);
    EXPECT_DOUBLE_EQ(fusto.y1, 120);
    EXPECT_DOUBLE_EQ(fusto.y2, 170);
    EXPECT_DOUBLE_EQ(m.Carichi[0].y2 - m.Carichi[0].y1, 25);  // P/2: half a shaft
    // Upwards: from 70 above the node down to 20, the head at the top.
    ValoriTraliccio su = kEsempi[kShed];
    su.Azione = -1000;
    const auto n = MisuraAnteprimaTraliccio(kShed, su, nullptr, 0, 5985);
    EXPECT_DOUBLE_EQ(n.Carichi[3].y1, 170);
    EXPECT_DOUBLE_EQ(n.Carichi[3].y2, 120);
    EXPECT_DOUBLE_EQ(n.Carichi[4].y2, 160);
    // A one-panel Neville truss: its single top node carries P/2.
    const auto nev = MisuraAnteprimaTraliccio(kNeville, {1, 200, 0, 0, 1000}, nullptr, 0, 5985);
    ASSERT_EQ(nev.TestiCarichi.size(), 1u);
    EXPECT_EQ(nev.TestiCarichi[0].testo, "P/2");
    // Simple truss: supports P/2, three nodes P.
    const auto cap = MisuraAnteprimaTraliccio(kCapriata, kEsempi[kCapriata], nullptr, 0, 5985);
    EXPECT_EQ(std::count_if(cap.TestiCarichi.begin(), cap.TestiCarichi.end(), [](auto& x) { return x.testo == "P"; }),
              3);
}

TEST(TralicciAnteprima, MembersAndNumbersOnlyWithASolution) {
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        const RisultatiTraliccio r = RisolviTraliccio(tipo, kEsempi[tipo]);
        const auto senza = MisuraAnteprimaTraliccio(tipo, kEsempi[tipo], nullptr, 0, 5985);
        const auto con = MisuraAnteprimaTraliccio(tipo, kEsempi[tipo], &r, 0, 5985);
        EXPECT_EQ(int(senza.Aste.size()), r.NumAste) << tipo;
        EXPECT_TRUE(senza.Numeri.empty()) << tipo;
        ASSERT_EQ(int(con.Numeri.size()), r.NumAste) << tipo;
        EXPECT_EQ(con.Numeri.back().testo, std::to_string(r.NumAste));
        EXPECT_DOUBLE_EQ(con.Numeri[0].x, r.XNumAsta[1]);
    }
    // The shed of h1 = 0: a point for the first vertical.
    const auto b = MisuraAnteprimaTraliccio(kShed, {3, 200, 0, 150, 1000}, nullptr, 0, 5985);
    ASSERT_EQ(b.Punti.size(), 1u);
    EXPECT_EQ(b.Punti[0], (SegmentoTraliccio{0, 0, 0, 0}));
}

TEST(TralicciAnteprima, HighlightOfEveryBox) {
    struct Caso {
        int tipo, casella;
        std::vector<SegmentoTraliccio> attesi;  // empty: arrows (checked by count) or nothing
        int frecce;
    };
    const double h3 = 300;
    const std::vector<Caso> casi = {
        {kShed, 1, {}, 0},
        {kShed, 2, {{0, 0, 150, 0}}, 0},
        {kShed, 3, {{0, 0, 0, 80}}, 0},
        {kShed, 4, {{600, 0, 600, 160}}, 0},
        {kShed, 5, {}, 3},
        {kNeville, 1, {}, 0},
        {kNeville, 2, {{0, 0, 200, 0}}, 0},
        {kNeville, 3, {}, 1},
        {kMohnie, 2, {{0, 0, 150, 0}}, 0},
        {kMohnie, 3, {}, 3},
        {kCapriata, 1, {{0, 0, 1000, 0}}, 0},
        {kCapriata, 2, {{500, 0, 500, h3}}, 0},
        {kCapriata, 3, {}, 3},
        {kInglese, 1, {}, 0},
        {kInglese, 2, {{0, 0, 150, 0}}, 0},
        {kInglese, 3, {{0, 0, 0, 80}, {600, 0, 600, 80}}, 0},
        {kInglese, 4, {{300, 0, 300, 200}}, 0},
        {kInglese, 5, {}, 3},
    };
    for (const Caso& c : casi) {
        const auto m = MisuraAnteprimaTraliccio(c.tipo, kEsempi[c.tipo], nullptr, c.casella, 5985);
        SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " box " << c.casella);
        if (c.frecce == 0) {
            EXPECT_EQ(m.Evidenziati, c.attesi);
        } else {
            ASSERT_EQ(int(m.Evidenziati.size()), 3 * c.frecce);
            for (int k = 0; k < c.frecce; ++k) EXPECT_DOUBLE_EQ(m.Evidenziati[3 * k].y2 - m.Evidenziati[3 * k].y1, 50);
        }
    }
    // Highlighted arrows need a load.
    ValoriTraliccio zero = kEsempi[kShed];
    zero.Azione = 0;
    EXPECT_TRUE(MisuraAnteprimaTraliccio(kShed, zero, nullptr, 5, 5985).Evidenziati.empty());
}

// Drawn on a surface: everything inside the picture, colours and widths by role; data no
// truss can be built from draw the frame without failing.
TEST(TralicciAnteprima, DrawnInsideThePictureWhateverTheData) {
    const std::vector<std::pair<int, ValoriTraliccio>> casi = {
        {kShed, kEsempi[kShed]}, {kNeville, kEsempi[kNeville]}, {kMohnie, kEsempi[kMohnie]},
        {kCapriata, kEsempi[kCapriata]}, {kInglese, kEsempi[kInglese]}, {kShed, {0, 150, 80, 160, 1000}},
        {kMohnie, {3, 150, 0, 0, 1000}}, {kInglese, {5, 150, 80, 200, 1000}}, {kShed, {4, 0, 80, 160, 1000}},
        {kCapriata, {0, 0, 0, 0, 500}}, {kShed, {4, 150, 0, 0, 1000}}, {kNeville, {NAN, INFINITY, 0, 0, NAN}},
    };
    for (const auto& [tipo, v] : casi) {
        const RisultatiTraliccio r = RisolviTraliccio(tipo, v);
        platform::Surface pic(399, 385);
        const auto m = DisegnaAnteprimaTraliccio(pic, tipo, v, &r, 0);
        SCOPED_TRACE(testing::Message() << "kind " << tipo << " n " << v.Tratti);
        ASSERT_GT(m.Lato, 0);
        EXPECT_TRUE(std::isfinite(m.t));
        int linee = 0;
        for (const platform::DrawOp& op : pic.ops()) {
            const auto* l = std::get_if<platform::LineOp>(&op);
            if (!l) continue;
            ++linee;
            for (double x : {l->x1, l->x2, l->y1, l->y2}) {
                EXPECT_GE(x, -1e-9);
                EXPECT_LE(x, m.Lato + 1e-9);
            }
        }
        EXPECT_GE(linee, 6);  // the supports at least
        if (!r.Riuscito) { EXPECT_TRUE(m.Numeri.empty()); }
    }
}

}  // namespace
}  // namespace dunor
