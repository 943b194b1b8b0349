// The editor's plan picture in the window, headless: after a run with concrete and with steel
// rim beams, the plan on PicArm1 with the picked bar and block thicker and the report's bitmap;
// the pointer over it snapped, the status bar one move behind, a tiny snap step a hundredth.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <variant>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "platform/ui/constants.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/modules/slab_opening/window/foro_finestra_prova.h"

namespace dunor {
namespace {

class PiantaForo : public FinestraForo {
protected:
    struct Conto {
        int rosse = 0, spesse = 0;
    };
    Conto conta() {
        Conto c;
        for (const auto& op : w().PicArm1.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op))
                if (l->color == platform::qb_color(12)) {
                    ++c.rosse;
                    if (l->state.draw_width == 2) ++c.spesse;
                }
        return c;
    }
    void prepara() {
        w().PicArm1.set_geometry_twips(0, 23 * 15, 400 * 15, 600 * 15);
        ASSERT_TRUE(salva("pianta.for"));
        std::filesystem::create_directories(lavori() / "Img");
        std::filesystem::remove(lavori() / "Img" / "pianta_Pianta.bmp");
    }
};

TEST_F(PiantaForo, ConcreteAndSteelAfterARun) {
    prepara();
    elabora();
    const RisultatiForo* r = w().Risultati();
    ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    Armature.Staffe.Dimensiona(4);
    Armature.NumStaffe = 4;
    for (int k = 1; k <= 4; ++k) {
        Armature.Staffe.Lbloc(k) = 100;
        Armature.Staffe.PasBloc(k) = 25;
    }
    Armature.FerroSel = 2;
    Armature.StaffaSel = 1;
    w().Vista_Pianta();
    const int barre = r->Sup.NumFerriSup + r->Sup.NumFerriInf + r->Sin.NumFerriSup + r->Sin.NumFerriInf +
                      r->Inf.NumFerriSup + r->Inf.NumFerriInf + r->Des.NumFerriSup + r->Des.NumFerriInf;
    Conto c = conta();
    EXPECT_EQ(c.rosse, barre + 4 * 5);
    EXPECT_EQ(c.spesse, 1 + 5);
    EXPECT_TRUE(std::filesystem::exists(lavori() / "Img" / "pianta_Pianta.bmp"));
    EXPECT_GT(w().ScalaDellaPianta(), 0);

    // Steel: the four flange outlines.
    w().OpzMateriale2.SetValue(true);
    elabora();
    ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    w().Vista_Pianta();
    c = conta();
    EXPECT_EQ(c.rosse, 16);
    // Data changed after the run: no plan is drawn from stale results.
    scrivi(kForoCaricoAccidentale, "201");
    w().Vista_Pianta();
    EXPECT_EQ(conta().rosse, 0);
    Armature = {};
}

// Regression: a run from the run button ended on the editor with its plan picture empty (the plan
// was drawn only after an edit). The run now draws it from the bars it laid out, and the steel
// run its four profiles.
TEST_F(PiantaForo, TheRunButtonDrawsThePlan) {
    ASSERT_TRUE(salva("pianta.for"));
    elabora();
    const RisultatiForo* r = w().Risultati();
    ASSERT_NE(r, nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    ASSERT_GT(w().PicArm1.width_twips(), 0);
    ASSERT_GT(Armature.NumFerri, 0);
    // Every bar one line, every block its stirrups: the whole span over the spacing, plus one.
    int attese = Armature.NumFerri;
    for (int k = 1; k <= Armature.NumStaffe; ++k) {
        const double L = std::nearbyint(Armature.Staffe.Lbloc(k)), p = std::nearbyint(Armature.Staffe.PasBloc(k));
        attese += static_cast<int>(std::trunc(L / p)) + 1;
    }
    EXPECT_EQ(Armature.NumStaffe, 4);
    Conto c = conta();
    EXPECT_EQ(c.rosse, attese);
    EXPECT_EQ(c.spesse, 0);  // nothing picked after a run
    EXPECT_GT(w().ScalaDellaPianta(), 0);

    w().OpzMateriale2.SetValue(true);
    elabora();
    ASSERT_NE(w().Risultati(), nullptr) << (ui.messages().empty() ? "" : ui.messages().back().text);
    EXPECT_EQ(conta().rosse, 16);  // the four flange outlines
    Armature = {};
}

TEST_F(PiantaForo, PointerSnapAndStatusBar) {
    w().chkSnap.SetValue(platform::vbChecked);
    w().txt_snap.SetText("5");
    Mouse.XCursore = 0;
    Mouse.YCursore = 0;
    w().PicArm1.MouseMove(0, 0, 12.5f, 12.6f);
    EXPECT_EQ(TestoPannello(7), rt::format_number(0.0, "0.0") + "; " + rt::format_number(0.0, "0.0"));
    EXPECT_DOUBLE_EQ(Mouse.XCursore, 15);
    EXPECT_DOUBLE_EQ(Mouse.YCursore, -15);
    w().PicArm1.MouseMove(0, 0, 1, 1);
    EXPECT_EQ(TestoPannello(7), rt::format_number(15.0, "0.0") + "; " + rt::format_number(15.0, "0.0"));
    // A step below a hundredth: the box shows a hundredth and the move goes on.
    w().txt_snap.SetText(std::string("0") + rt::decimal_separator() + "004");
    w().PicArm1.MouseMove(0, 0, 3.333f, 0);
    EXPECT_EQ(w().txt_snap.Text(), std::string("0") + rt::decimal_separator() + "01");
    EXPECT_NEAR(Mouse.XCursore, 3.33, 1e-6);
    // Not ticked: the raw position.
    w().chkSnap.SetValue(platform::vbUnchecked);
    w().PicArm1.MouseMove(0, 0, 12.5f, 12.5f);
    EXPECT_DOUBLE_EQ(Mouse.XCursore, 12.5);
    EXPECT_DOUBLE_EQ(Mouse.YCursore, -12.5);
}

}  // namespace
}  // namespace dunor
