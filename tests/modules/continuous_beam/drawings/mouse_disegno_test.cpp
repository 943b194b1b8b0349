// The mouse on the drawing picture, driven by synthetic events over a real sheet: read-out, pan
// drag, rubber band and zoom window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "common/drawing/mouse_disegno.h"
#include "platform/ui/constants.h"
#include "tests/modules/continuous_beam/drawings/tavola_support.h"

namespace dunor {
namespace {

constexpr int kSinistro = platform::vbLeftButton;

struct MouseTavola : tavola_test::TavolaTest {
    AmbienteMouseDisegno amb;
    std::vector<std::string> pannello, stato;
    int rilasci = 0;
    void SetUp() override {
        TavolaTest::SetUp();
        Calcola(tavola_test::TraveConSbalzo155());
        PassoSchermo();
        amb.Picture1 = &Picture1;
        amb.finestra = &w;
        amb.pannello7 = [this](const std::string& s) { pannello.push_back(s); };
        amb.barra_stato = [this](const std::string& s) { stato.push_back(s); };
        amb.rilascia_zoom_finestra = [this] { ++rilasci; };
    }
    struct Vista {
        double l, t, w, h;
        bool operator==(const Vista&) const = default;
    };
    Vista vista() const {
        return {Picture1.scale_left(), Picture1.scale_top(), Picture1.scale_width(), Picture1.scale_height()};
    }
    std::size_t linee() const {
        std::size_t n = 0;
        for (const auto& op : Picture1.ops()) n += std::holds_alternative<platform::LineOp>(op) ? 1 : 0;
        return n;
    }
    void resto() const {
        EXPECT_FALSE(Disegno.DisegnoSuSchermo);
        EXPECT_TRUE(Disegno.NoRegDis);
    }
};

TEST_F(MouseTavola, MovesWithoutAButtonOnlyReadTheirPosition) {
    const Vista prima = vista();
    const std::size_t n = Picture1.ops().size();
    EXPECT_EQ(MuoviMouseDisegno(amb, {0, 0, 12.34, -5}), ModoDisegno::Normale);
    EXPECT_EQ(pannello, (std::vector<std::string>{"12.3; -5.0"}));
    EXPECT_EQ(stato, (std::vector<std::string>{""}));
    EXPECT_EQ(vista(), prima);
    EXPECT_EQ(Picture1.ops().size(), n);
}

TEST_F(MouseTavola, PanDragKeepsTheGrabbedPointUnderThePointer) {
    AvviaPan();
    const Vista prima = vista();
    EXPECT_EQ(PremiMouseDisegno(amb, {kSinistro, 0, 100, 200}), ModoDisegno::Pan);
    MuoviMouseDisegno(amb, {kSinistro, 0, 110, 195});
    Vista dopo = vista();
    EXPECT_DOUBLE_EQ(dopo.l, prima.l - 10);
    EXPECT_DOUBLE_EQ(dopo.t, prima.t + 5);
    EXPECT_DOUBLE_EQ(dopo.w, prima.w);
    EXPECT_GT(linee(), 200u);  // the list replayed at the new view
    resto();
    // The grabbed point (100, 200) lies under the pointer: the same pixel reads it again.
    MuoviMouseDisegno(amb, {kSinistro, 0, 100, 200});
    EXPECT_DOUBLE_EQ(vista().l, prima.l - 10);
    // The mode outlives the release; the next press starts a new drag from its own point.
    EXPECT_EQ(RilasciaMouseDisegno(amb, {kSinistro, 0, 100, 200}), ModoDisegno::Pan);
    PremiMouseDisegno(amb, {kSinistro, 0, 50, 50});
    MuoviMouseDisegno(amb, {kSinistro, 0, 40, 50});
    EXPECT_DOUBLE_EQ(vista().l, prima.l);
    EXPECT_DOUBLE_EQ(vista().t, prima.t + 5);
    // The main window's pan button, released, ends it.
    Mouse.PanAttivo = false;
    EXPECT_EQ(ModoMouseDisegno(), ModoDisegno::Normale);
}

TEST_F(MouseTavola, ZoomWindowEitherWayRoundGivesTheSameView) {
    std::vector<Vista> viste;
    for (const bool rovescio : {false, true}) {
        AvviaZoomFinestra();
        const double xa = rovescio ? 400 : 100, ya = rovescio ? -300 : -500;
        const double xb = rovescio ? 100 : 400, yb = rovescio ? -500 : -300;
        EXPECT_EQ(PremiMouseDisegno(amb, {kSinistro, 0, xa, ya}), ModoDisegno::Trascinamento);
        MuoviMouseDisegno(amb, {kSinistro, 0, (xa + xb) / 2, (ya + yb) / 2});
        MuoviMouseDisegno(amb, {kSinistro, 0, xb, yb});
        // One band on show, dotted: the earlier one was wiped.
        int bande = 0;
        for (const auto& op : Picture1.ops())
            if (const auto* b = std::get_if<platform::BoxOp>(&op)) {
                ++bande;
                EXPECT_EQ(b->state.draw_style, platform::DrawStyle::Dot);
                EXPECT_EQ(b->x2, xb);
            }
        EXPECT_EQ(bande, 1);
        EXPECT_EQ(RilasciaMouseDisegno(amb, {kSinistro, 0, xb, yb}), ModoDisegno::Normale);
        viste.push_back(vista());
        resto();
    }
    EXPECT_EQ(rilasci, 2);
    EXPECT_EQ(viste[0], viste[1]);
    // 300 wide and 200 tall has the window's proportions: the view is the window itself.
    EXPECT_DOUBLE_EQ(viste[0].l, 100);
    EXPECT_DOUBLE_EQ(viste[0].w, 300);
    EXPECT_DOUBLE_EQ(viste[0].h, 200);
    EXPECT_DOUBLE_EQ(Disegno.ScalaY1, -500);
    EXPECT_GT(linee(), 0u);
}

TEST_F(MouseTavola, ZoomOntoTheElevationOfTheFirstSupport) {
    // The window dragged around support 1 of the elevation: the picture shows it at that scale.
    AvviaZoomFinestra();
    const double x = t.XA[1], y = -(esito.YRifDis - 40);
    PremiMouseDisegno(amb, {kSinistro, 0, x - 180, y - 120});
    MuoviMouseDisegno(amb, {kSinistro, 0, x + 180, y + 120});
    RilasciaMouseDisegno(amb, {kSinistro, 0, x + 180, y + 120});
    EXPECT_DOUBLE_EQ(Picture1.scale_width(), 360);
    EXPECT_GT(linee(), 50u);
    if (const char* dir = std::getenv("DUNOR_SCREENSHOTS_DIR"))
        Picture1.save_png((std::filesystem::path(dir) / "trave-tavola-zoom.png").string());
}

TEST_F(MouseTavola, AClickWithoutADragEndsTheModeAndKeepsTheView) {
    AvviaZoomFinestra();
    const Vista prima = vista();
    PremiMouseDisegno(amb, {kSinistro, 0, 200, 200});
    EXPECT_EQ(RilasciaMouseDisegno(amb, {kSinistro, 0, 200, 200}), ModoDisegno::Normale);
    EXPECT_EQ(vista(), prima);
    EXPECT_EQ(rilasci, 1);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    resto();
}

TEST(FinestraZoomTest, NarrowWindowsWidenAndFlatOnesHeighten) {
    // A tall, thin window shows its full height, widened about its centre; a flat one its width.
    EXPECT_EQ(FinestraDaTrascinamento(100, 0, 110, 100, 1.5), (FinestraZoom{105 - 75, 0, 105 + 75, 100}));
    EXPECT_EQ(FinestraDaTrascinamento(110, 100, 100, 0, 1.5), (FinestraZoom{105 - 75, 0, 105 + 75, 100}));
    EXPECT_EQ(FinestraDaTrascinamento(0, 50, 300, 60, 1.5), (FinestraZoom{0, 55 - 100, 300, 55 + 100}));
}

}  // namespace
}  // namespace dunor
