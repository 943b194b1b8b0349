// The zoom words of a drawing picture over its history: zoom in and out, the step back, the
// scroll bars, the zoom window and the pan.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <variant>

#include "common/drawing/comandi_zoom.h"
#include "common/drawing/display_list.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "platform/headless/headless_backend.h"
#include "runtime/paths.h"

namespace dunor {
namespace {

struct Finestra : FinestraDisegno {
    double LarghezzaInterna() const override { return 800; }
    double AltezzaInterna() const override { return 400; }  // twice as wide as high
    void Esegui_Dis_e_Dxf() override {}
};

struct ComandiZoom : ::testing::Test {
    ~ComandiZoom() override { AzzeraStatoProgramma(); }
    platform::HeadlessBackend ui;
    platform::Surface pic{800, 400};
    StoriaZoom z;
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        std::filesystem::create_directories(rt::settings_dir());
        pic.scale(0, 0, 1000, 500);
        IniziaPassoDisegno(pic);
        Disegno.X1 = 0, Disegno.Y1 = 0, Disegno.X2 = 1000, Disegno.Y2 = -500;
        Linea();
        ASSERT_TRUE(FinePassoDisegno()) << Disegno.ErroreDis;
    }
};

TEST_F(ComandiZoom, InOutBackAndTheHundredLevels) {
    zoom::PiuMeno(pic, z, true);
    EXPECT_NEAR(pic.scale_width(), 1000 / 1.5, 1e-9);
    EXPECT_NEAR(pic.scale_left() + pic.scale_width() / 2, 500, 1e-9);
    zoom::PiuMeno(pic, z, false);
    EXPECT_NEAR(pic.scale_width(), 1000, 1e-9);
    EXPECT_EQ(z.livello, 2);
    EXPECT_FALSE(Disegno.DisegnoSuSchermo);
    // 101 commands: level 100 holds the view before the last one.
    for (int k = 0; k < 99; ++k) zoom::PiuMeno(pic, z, k % 2 == 0);
    const VistaZoom prima_ultimo = zoom::Vista(pic);
    zoom::PiuMeno(pic, z, true);
    EXPECT_EQ(z.livello, 100);
    EXPECT_TRUE(zoom::Precedente(pic, z));
    EXPECT_NEAR(pic.scale_width(), prima_ultimo.larghezza, 1e-3);
    EXPECT_NEAR(pic.scale_left(), prima_ultimo.left, 1e-3);
    EXPECT_EQ(z.livello, 99);
    // Back to the start, then once more: nothing saved, the view replayed as it is, the answer
    // false (the word stays in the Tag).
    while (z.livello > 0) zoom::Precedente(pic, z);
    const VistaZoom v = zoom::Vista(pic);
    EXPECT_FALSE(zoom::Precedente(pic, z));
    EXPECT_EQ(zoom::Vista(pic), v);
    EXPECT_FALSE(pic.ops().empty());
}

TEST_F(ComandiZoom, ScrollBarsMoveTheViewWithoutZooming) {
    // The extents as the drawing left them (each replay widens them again).
    const auto estensioni = [] { Disegno.XMinDis = 10, Disegno.XMaxDis = 900, Disegno.YMinDis = -20, Disegno.YMaxDis = 480; };
    estensioni();
    zoom::Scorri(pic, z, true, 0);
    EXPECT_DOUBLE_EQ(pic.scale_left(), 10);
    estensioni();
    zoom::Scorri(pic, z, true, 100);
    EXPECT_DOUBLE_EQ(pic.scale_left(), 910);  // the largest x itself, not the width
    estensioni();
    zoom::Scorri(pic, z, false, 100);
    EXPECT_DOUBLE_EQ(pic.scale_top(), 460);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1000);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 500);
    EXPECT_EQ(z.livello, 3);
}

// Pins a fault: the drawing pass leaves its sheet in the picture's persistent image and AutoRedraw
// off, and a zoom word then cleared only what lay outside the image and drew the new view over the
// old sheet; the zoom window's rubber band, refreshing the picture, brought the old sheet back.
TEST_F(ComandiZoom, EachWordReplacesThePersistentSheet) {
    Finestra w;
    const std::pair<const char*, std::function<void()>> parole[] = {
        {"Zoom Piu", [&] { zoom::PiuMeno(pic, z, true); }},
        {"Zoom Meno", [&] { zoom::PiuMeno(pic, z, false); }},
        {"Zoom Precedente", [&] { zoom::Precedente(pic, z); }},
        {"Hscroll Cambiato", [&] { zoom::Scorri(pic, z, true, 10); }},
        {"Vscroll Cambiato", [&] { zoom::Scorri(pic, z, false, 10); }},
        {"Zoom Estensione", [&] { zoom::Estensione(pic, z, w); }},
    };
    for (const auto& [parola, esegui] : parole) {
        SCOPED_TRACE(parola);
        // The sheet as the drawing pass leaves it: one line in the persistent image, AutoRedraw off.
        pic.set_auto_redraw(true);
        pic.cls();
        zoom::Ridisegna(pic);
        pic.set_auto_redraw(false);
        ASSERT_EQ(pic.ops().size(), 1u);
        esegui();
        EXPECT_FALSE(pic.auto_redraw());
        EXPECT_EQ(pic.ops().size(), 1u) << "the new view lies over the old sheet";
        pic.refresh();  // what the rubber band does before its first box
        ASSERT_EQ(pic.ops().size(), 1u) << "the refresh lost the new view";
        const auto* linea = std::get_if<platform::LineOp>(&pic.ops().front());
        ASSERT_NE(linea, nullptr);
        EXPECT_TRUE(linea->state.persistent);
    }
}

TEST_F(ComandiZoom, ZoomWindow) {
    Finestra w;
    zoom::IniziaFinestra(pic, z);
    EXPECT_EQ(ModoMouseDisegno(), ModoDisegno::ZoomFinestra);
    EXPECT_EQ(z.livello, 1);
    // Zero width: the view stays and nothing is redrawn.
    Mouse.XMouse1 = Mouse.XMouse2 = 300, Mouse.YMouse1 = 100, Mouse.YMouse2 = 200;
    const std::size_t ops = pic.ops().size();
    ZoomFinestra(pic, w, "01-ZF");
    EXPECT_DOUBLE_EQ(pic.scale_width(), 1000);
    EXPECT_EQ(pic.ops().size(), ops);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    // A window four times as wide as high on a window twice as wide: its width stays, its height
    // grows about its centre.
    zoom::IniziaFinestra(pic, z);
    Mouse.XMouse1 = 600, Mouse.YMouse1 = 250, Mouse.XMouse2 = 200, Mouse.YMouse2 = 150;
    ZoomFinestra(pic, w, "01-ZF");
    EXPECT_DOUBLE_EQ(pic.scale_left(), 200);
    EXPECT_DOUBLE_EQ(pic.scale_width(), 400);
    EXPECT_DOUBLE_EQ(pic.scale_top(), 100);
    EXPECT_DOUBLE_EQ(pic.scale_height(), 200);
    zoom::IniziaPan(pic, z);
    EXPECT_EQ(ModoMouseDisegno(), ModoDisegno::Pan);
    EXPECT_EQ(z.livello, 3);
    EXPECT_EQ(TestoPosizione(12.34, -5, ";  "), "12.3;  -5.0");
}

}  // namespace
}  // namespace dunor
