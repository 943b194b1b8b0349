// The display list in memory: zoom and pan redraw from it what the record-by-record replay of
// "Data.dis" drew (the same ops, the same pixels, the same state left behind), paint what
// crosses the window's edge, and never go back to the file within the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "common/drawing/display_list.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "runtime/errors.h"
#include "tests/common/drawing/drawing_support.h"

namespace dunor {
namespace {

using drawing_test::linee;

class ListaInMemoria : public drawing_test::DrawingTest {
protected:
    platform::Surface pic{400, 300};
    void SetUp() override {
        DrawingTest::SetUp();
        Disegno.PicDisegno = &pic;
    }
    void registra(const std::function<void()>& disegno) {
        IniziaPassoDisegno(pic);
        disegno();
        ASSERT_TRUE(FinePassoDisegno());
        pic.cls();
    }
};

// Every kind, both widths, both coordinate sets, a disc that changes the fill in force, texts
// after a wide segment and after the disc (their strokes take the state then in force), a
// dashed line, and figures that cross the edges of the windows below.
void figura() {
    auto& d = Disegno;
    d.ColoreDis = 4;
    d.X1 = -40, d.Y1 = 10, d.X2 = 240, d.Y2 = 30;  // beyond both sides of every window
    Linea(2);
    d.XTesto = 5, d.YTesto = 40, d.AltezzaTesto = 6, d.AngoloTesto = 0, d.TestoDis = "A1", d.ColoreTesto = 1;
    Testo();
    d.UsaCoordAss = 1;
    d.X1Ass = 10, d.Y1Ass = 20, d.X2Ass = 30, d.Y2Ass = 60;
    Linea();
    d.UsaCoordAss = 0;
    Cerchio(60, -30, 8, 9);
    d.XTesto = 70, d.YTesto = 5, d.AngoloTesto = 30, d.TestoDis = "ø", d.ColoreTesto = 2;
    Testo();
    Arco(100, -50, 15, 2, 0.5, 4);
    Cerchio(-3, -20, 12, 5);  // the centre outside the pan's window, the disc reaching into it
    d.ColoreDis = 12;
    LineaTratteggiata(0, 70, 150, 95, 4, 2);
    d.X1 = 120, d.Y1 = -10, d.X2 = 130, d.Y2 = 80;
    Linea(1);
}

struct Vista {
    const char* nome;
    double x1, y1, x2, y2;
};

TEST_F(ListaInMemoria, RedrawsWhatTheFilesReplayDrew) {
    registra(figura);
    ASSERT_TRUE(Disegno.ListaDis);
    for (const Vista& v : {Vista{"zoom", -20, -100, 180, 20}, Vista{"pan", 10, -90, 70, -45}}) {
        struct Risultato {
            std::vector<platform::DrawOp> ops;
            platform::Image immagine;
            StatoDisegno fine;
            int larghezza;
            platform::Color riempimento;
            platform::FillStyle stile;
            double cx, cy;
        };
        const auto ridisegna = [&](void (*come)()) {
            platform::Surface s(400, 300);
            s.set_fill_color(platform::qb_color(3));
            s.scale(v.x1, v.y1, v.x2, v.y2);
            Disegno.PicDisegno = &s;
            Disegno.XMinDis = 0, Disegno.XMaxDis = 1, Disegno.YMinDis = -1, Disegno.YMaxDis = 0;
            Disegno.X1 = Disegno.Y1 = Disegno.X2 = Disegno.Y2 = 0;
            come();
            Risultato r{s.ops(), s.render(), {}, s.draw_width(), s.fill_color(), s.fill_style(), s.current_x(),
                        s.current_y()};
            const auto& d = Disegno;
            r.fine.ColoreDis = d.ColoreDis, r.fine.NumRecDis = d.NumRecDis, r.fine.UsaCoordAss = d.UsaCoordAss;
            r.fine.X1 = d.X1, r.fine.Y1 = d.Y1, r.fine.X2 = d.X2, r.fine.Y2 = d.Y2;
            r.fine.X1Ass = d.X1Ass, r.fine.Y2Ass = d.Y2Ass;
            r.fine.XMinDis = d.XMinDis, r.fine.XMaxDis = d.XMaxDis, r.fine.YMinDis = d.YMinDis, r.fine.YMaxDis = d.YMaxDis;
            Disegno.PicDisegno = &pic;
            return r;
        };
        const Risultato vecchio = ridisegna(&RidisegnaDaDisco);
        const Risultato nuovo = ridisegna(&RidisegnaDaFile);
        ASSERT_GT(linee(vecchio.ops).size(), 20u) << v.nome;
        EXPECT_TRUE(nuovo.ops == vecchio.ops) << v.nome;
        EXPECT_TRUE(nuovo.immagine == vecchio.immagine) << v.nome;
        EXPECT_EQ(nuovo.larghezza, vecchio.larghezza) << v.nome;
        EXPECT_EQ(nuovo.riempimento, vecchio.riempimento) << v.nome;
        EXPECT_EQ(nuovo.stile, platform::FillStyle::Transparent) << v.nome;
        EXPECT_EQ(nuovo.cx, vecchio.cx) << v.nome;
        EXPECT_EQ(nuovo.cy, vecchio.cy) << v.nome;
        // What the replay leaves in the drawing state.
        using Campo = double StatoDisegno::*;
        for (const auto& [nome, campo] : std::initializer_list<std::pair<const char*, Campo>>{
                 {"X1", &StatoDisegno::X1}, {"Y1", &StatoDisegno::Y1}, {"X2", &StatoDisegno::X2},
                 {"Y2", &StatoDisegno::Y2}, {"X1Ass", &StatoDisegno::X1Ass}, {"Y2Ass", &StatoDisegno::Y2Ass},
                 {"XMinDis", &StatoDisegno::XMinDis}, {"XMaxDis", &StatoDisegno::XMaxDis},
                 {"YMinDis", &StatoDisegno::YMinDis}, {"YMaxDis", &StatoDisegno::YMaxDis}})
            EXPECT_EQ(nuovo.fine.*campo, vecchio.fine.*campo) << v.nome << " " << nome;
        EXPECT_EQ(nuovo.fine.ColoreDis, vecchio.fine.ColoreDis) << v.nome;
        EXPECT_EQ(nuovo.fine.NumRecDis, vecchio.fine.NumRecDis) << v.nome;
        EXPECT_EQ(nuovo.fine.UsaCoordAss, vecchio.fine.UsaCoordAss) << v.nome;
    }
}

// The strokes of a text keep the width and the fill in force when the text was drawn, not those
// of the figures recorded before or after it.
TEST_F(ListaInMemoria, TextStrokesKeepTheStateTheyWereDrawnIn) {
    registra(figura);
    RidisegnaDaFile();
    std::vector<platform::LineOp> tratti;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && (l->color == platform::qb_color(1) || l->color == platform::qb_color(2)))
            tratti.push_back(*l);
    ASSERT_GT(tratti.size(), 4u);
    bool dopo_il_disco = false;
    for (const auto& t : tratti) {
        EXPECT_EQ(t.state.draw_width, 1);  // not the 2 of the segment before the first text
        if (t.color == platform::qb_color(2)) {
            dopo_il_disco = true;
            EXPECT_EQ(t.state.fill_color, platform::qb_color(9));  // the disc before it
        }
    }
    EXPECT_TRUE(dopo_il_disco);
}

// Culling must not drop what crosses the window: a segment whose two ends are both outside, and a
// disc whose centre is outside, still show their part.
TEST_F(ListaInMemoria, WhatCrossesTheWindowsEdgeIsPainted) {
    registra([] {
        Disegno.ColoreDis = 4;
        Disegno.X1 = -500, Disegno.Y1 = 50, Disegno.X2 = 500, Disegno.Y2 = 50;
        Linea();
        Cerchio(-10, -20, 15, 1);
    });
    pic.scale(0, -100, 100, 0);
    RidisegnaDaFile();
    const platform::Image im = pic.render();
    int rosso = 0, blu = 0;
    for (const auto p : im.pixels()) {
        rosso += (p & 0xFFFFFF) == 0x800000;  // palette 4 (pixels are 0xAARRGGBB)
        blu += (p & 0xFFFFFF) == 0x000080;    // palette 1
    }
    EXPECT_GE(rosso, 399);  // the whole width of the picture
    EXPECT_GT(blu, 50);
}

// Zoom and pan within the session draw from memory: the file is what tests and a later session
// read, and a session with no pass of its own reads it once.
TEST_F(ListaInMemoria, TheSessionNeverReadsTheFileBack) {
    registra(figura);
    const std::size_t n = linee(([&] {
                                    RidisegnaDaFile();
                                    return pic.ops();
                                })())
                              .size();
    std::filesystem::remove(percorso_data_dis());
    pic.cls();
    RidisegnaDaFile();
    EXPECT_EQ(linee(pic.ops()).size(), n);

    // A later session: the list on disk, none in memory.
    registra(figura);
    Disegno.ListaDis.reset();
    pic.cls();
    RidisegnaDaFile();
    EXPECT_EQ(linee(pic.ops()).size(), n);
    ASSERT_TRUE(Disegno.ListaDis);
    std::filesystem::remove(percorso_data_dis());
    pic.cls();
    RidisegnaDaFile();  // read once: kept
    EXPECT_EQ(linee(pic.ops()).size(), n);
}

// The list of a large drawing stays small: 100,000 primitives (segments, dashed lines, circles,
// arcs and texts, whose strokes are items too) in at most 8 MB.
TEST_F(ListaInMemoria, ALargeDrawingsListStaysWithinItsMemory) {
    constexpr int kPrimitive = 100'000;
    registra([] {
        auto& d = Disegno;
        for (int i = 0; i < kPrimitive; ++i) {
            const double x = (i % 300) * 10.0, y = (i / 300) * 10.0;
            d.ColoreDis = i % 16;
            switch (i % 100) {
                case 0:
                    d.XTesto = x, d.YTesto = y, d.AltezzaTesto = 5, d.AngoloTesto = 0, d.TestoDis = "3\u00F816", d.ColoreTesto = 1;
                    Testo();
                    break;
                case 1: LineaTratteggiata(x, y, x + 9, y, 1, 1); break;
                case 2: case 3: case 4: case 5: Arco(x, -y, 3, 4, 0, 3); break;
                case 6: case 7: case 8: case 9: Cerchio(x, -y, 2, 2); break;
                default:
                    d.X1 = x, d.Y1 = y, d.X2 = x + 7, d.Y2 = y + 3;
                    Linea(i % 50 == 10 ? 2 : 1);
            }
        }
    });
    ASSERT_TRUE(Disegno.ListaDis);
    ASSERT_TRUE(Disegno.ListaDis->fedele());
    EXPECT_GT(Disegno.ListaDis->record(), kPrimitive);  // the texts' strokes and the dashes besides
    EXPECT_LE(Disegno.ListaDis->memoria(), std::size_t{8} << 20);
}

}  // namespace
}  // namespace dunor
