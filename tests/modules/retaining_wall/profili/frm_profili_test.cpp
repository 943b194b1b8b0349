// The dialog "Profilo strati" driven as the user does, headless: typing sides, the free row
// below the last, Applica then Annulla, the copy text and Elimina, the 19-side bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/stato.h"
#include "common/stato_appunti.h"
#include "common/stato_modulo.h"
#include "modules/retaining_wall/window/frm_profili.h"
#include "platform/headless/headless_backend.h"

namespace dunor {
namespace {

struct Consegna {
    int volte = 0;
    std::vector<double> lx, dy;
};

class ProfiliTest : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Modulo.GrigliaPronta = true;
        f.Strato = 1;
        f.Applica = [this](const std::vector<double>& lx, const std::vector<double>& dy) {
            ++consegna.volte;
            consegna.lx = lx;
            consegna.dy = dy;
        };
    }
    // A side typed as the user does: the cell clicked, the first digit on the grid, the rest in
    // the editor, Enter.
    void scrivi(int r, int c, const std::string& testo) {
        platform::Grid& g = f.GridProfiloStrato;
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) f.type(testo.substr(1));
        f.press_key(13);
    }
    platform::HeadlessBackend ui;
    FrmProfili f;
    Consegna consegna;
};

TEST_F(ProfiliTest, TypedSidesApplyThenCancelKeepsThem) {
    ui.on_modal("frmProfili", [this](platform::Form&) {
        EXPECT_EQ(f.Label1.Caption(), "Profilo inferiore strato n. 1");
        EXPECT_EQ(f.GridProfiloStrato.Rows(), 2);  // no sides: one empty row
        scrivi(1, 1, "100");
        scrivi(1, 2, "-20");
        // Making the last row current offered a free row below it.
        scrivi(2, 1, "150,5");
        scrivi(2, 2, "10");
        scrivi(3, 1, "80");
        scrivi(3, 2, "0");
        EXPECT_EQ(f.GridProfiloStrato.Rows(), 6);
        EXPECT_EQ(f.GridProfiloStrato.TextMatrix(5, 0), "5");
        // A row with only its length ends the boundary before it.
        scrivi(4, 1, "50");
        f.cmdApplica.click();
        f.cmdAnnulla.click();
    });
    f.Show(platform::vbModal);
    EXPECT_EQ(consegna.volte, 1);
    EXPECT_EQ(consegna.lx, (std::vector<double>{100, 150.5, 80}));
    EXPECT_EQ(consegna.dy, (std::vector<double>{-20, 10, 0}));
    // What the window rebuilds from after the close: the applied sides.
    EXPECT_EQ(f.XPoligono, consegna.lx);
    EXPECT_TRUE(Modulo.DatiModificati);
}

TEST_F(ProfiliTest, OkWithoutARowHandsNothingBack) {
    ui.on_modal("frmProfili", [this](platform::Form&) { f.cmdOK.click(); });
    f.Show(platform::vbModal);
    EXPECT_EQ(consegna.volte, 0);
    EXPECT_TRUE(f.XPoligono.empty());
}

TEST_F(ProfiliTest, CopyTextAndDelete) {
    f.XPoligono = {100, 200};
    f.YPoligono = {-20, 30.5};
    ui.on_modal("frmProfili", [this](platform::Form&) {
        platform::Grid& g = f.GridProfiloStrato;
        EXPECT_EQ(g.TextMatrix(2, 2), "30,5");
        g.select_cells(1, 1, 2, 2);
        ui.choose_popup_item("mnuCopia");
        g.mouse_up(platform::vbRightButton, 0, 100, 100);
        EXPECT_EQ(Appunti.TestoAppunti, "100\t-20\t\r200\t30,5\t\r");
        EXPECT_EQ(ui.clipboard().text, "100\t-20\t\r\n200\t30,5\t\r\n");
        ui.choose_popup_item("mnuElimina");
        g.mouse_up(platform::vbRightButton, 0, 100, 100);
        EXPECT_TRUE(f.mnuIncolla.Enabled());  // the buffer was full when the menu opened
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 2; ++c) EXPECT_EQ(g.TextMatrix(r, c), "");
        EXPECT_TRUE(Appunti.TestoAppunti.empty());
        ui.dismiss_popup();
        g.mouse_up(platform::vbRightButton, 0, 100, 100);
        EXPECT_FALSE(f.mnuIncolla.Enabled());
        f.cmdAnnulla.click();
    });
    f.Show(platform::vbModal);
    EXPECT_EQ(consegna.volte, 0);
}

TEST_F(ProfiliTest, PasteIntoTheSelection) {
    Appunti.TestoAppunti = "7\t8\t\r";
    f.XPoligono = {100, 200};
    f.YPoligono = {1, 2};
    ui.on_modal("frmProfili", [this](platform::Form&) {
        platform::Grid& g = f.GridProfiloStrato;
        g.select_cells(2, 1, 2, 2);
        ui.choose_popup_item("mnuIncolla");
        g.mouse_up(platform::vbRightButton, 0, 100, 100);
        f.cmdOK.click();
    });
    f.Show(platform::vbModal);
    EXPECT_EQ(consegna.lx, (std::vector<double>{100, 7}));
    EXPECT_EQ(consegna.dy, (std::vector<double>{1, 8}));
}

// A layer's vertices hold 19 sides: 19 complete rows are handed back, a 20th is refused with its
// message and nothing handed back (it used to overrun the vertex arrays).
TEST_F(ProfiliTest, NineteenSidesAtMost) {
    for (int n : {19, 20}) {
        SCOPED_TRACE(n);
        consegna = {};
        f.XPoligono.assign(static_cast<std::size_t>(n), 10);
        f.YPoligono.assign(static_cast<std::size_t>(n), 1);
        ui.on_modal("frmProfili", [this](platform::Form&) { f.cmdOK.click(); });
        if (n == 20) ui.answer_message(platform::vbOK);
        f.Show(platform::vbModal);
        EXPECT_EQ(consegna.volte, n == 19 ? 1 : 0);
        if (n == 19) {
            EXPECT_EQ(consegna.lx.size(), 19u);
        } else {
            ASSERT_FALSE(ui.messages().empty());
            EXPECT_EQ(ui.messages().back().text, kMessaggioTroppiLati);
        }
    }
}

TEST(ValoreCellaProfilo, LoneSignOrSeparatorReadsZero) {
    EXPECT_EQ(ValoreCellaProfilo("-"), 0);
    EXPECT_EQ(ValoreCellaProfilo(","), 0);
    EXPECT_EQ(ValoreCellaProfilo(""), 0);
    EXPECT_EQ(ValoreCellaProfilo("-12,5"), -12.5);
}

}  // namespace
}  // namespace dunor
