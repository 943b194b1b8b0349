// The cell editor laid over the current cell of an input grid.
#include <gtest/gtest.h>

#include "common/griglia.h"
#include "runtime/numbers.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace dunor {
namespace {

// A window with one grid of loads and its cell editor.
class FinestraGriglia : public platform::Form {
public:
    explicit FinestraGriglia(const std::string& nome_griglia) : platform::Form("FinestraGriglia"), Grid1(*this, nome_griglia) {
        Grid1.set_geometry_twips(300, 600, 6000, 3000);
        Grid1.SetRows(5);
        Grid1.SetCols(4);
        Grid1.SetTextMatrix(2, 3, "12,5");
        txtCella.SetVisible(false);
    }
    platform::Grid Grid1;
    platform::TextBox txtCella{*this, "txtCella"};
};

class Griglia : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }
    FinestraGriglia& apri(const std::string& nome) {
        w = std::make_unique<FinestraGriglia>(nome);
        w->Show();
        w->Grid1.SetRow(2);
        w->Grid1.SetCol(3);
        return *w;
    }
    platform::HeadlessBackend ui;
    std::unique_ptr<FinestraGriglia> w;
};

struct CasoTasto {
    const char* griglia;
    int colonna;
    int indice;
    char tasto;
    const char* testo;  // what the editor shows
    int cursore;
};

void PrintTo(const CasoTasto& c, std::ostream* os) {
    *os << c.griglia << " column " << c.colonna << " key '" << c.tasto << '\'';
}

class Tasto : public Griglia, public ::testing::WithParamInterface<CasoTasto> {};

TEST_P(Tasto, OpensTheEditorOverTheCell) {
    const CasoTasto& c = GetParam();
    FinestraGriglia& f = apri(c.griglia);
    f.Grid1.SetCol(c.colonna);
    f.txtCella.SetText("vecchio");
    int key = c.tasto;
    FiltraTastoGriglia(f.Grid1, f.txtCella, key, c.indice);
    EXPECT_EQ(f.txtCella.Text(), c.testo) << c.griglia << " col " << c.colonna << " key '" << c.tasto << "'";
    EXPECT_EQ(f.txtCella.SelStart(), c.cursore) << c.griglia << " key '" << c.tasto << "'";
    EXPECT_TRUE(f.txtCella.Visible());
    EXPECT_TRUE(f.txtCella.focused());
    EXPECT_DOUBLE_EQ(f.txtCella.left_twips(), f.Grid1.left_twips() + f.Grid1.CellLeft() + 15);
    EXPECT_DOUBLE_EQ(f.txtCella.top_twips(), f.Grid1.top_twips() + f.Grid1.CellTop() + 30);
    EXPECT_DOUBLE_EQ(f.txtCella.width_twips(), f.Grid1.CellWidth() - 30);
    EXPECT_DOUBLE_EQ(f.txtCella.height_twips(), f.Grid1.CellHeight() - 60);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Tasto,
    ::testing::Values(CasoTasto{"GridCarichi", 3, 0, '.', "0,", 2}, CasoTasto{"GridCarichi", 3, 0, ',', "0,", 2},
                      CasoTasto{"GridCarichi", 3, 0, '7', "7", 1},
                      CasoTasto{"GridCarichi", 3, 0, ' ', "12,5", 4},  // a blank edits the old value
                      CasoTasto{"GridCoordArm", 2, 0, '-', "-", 1}, CasoTasto{"GridCoordSez", 3, 0, '-', "-", 1},
                      CasoTasto{"GridTraCon", 1, 4, '-', "-", 1},
                      // the support names start empty: the window puts the character typed
                      CasoTasto{"GridSolaioAp", 1, 0, 'b', "", 0}, CasoTasto{"GridTraCon", 1, 1, '-', "", 0},
                      CasoTasto{"GridTraRov", 1, 1, '#', "", 0}),
    [](const auto& info) { return "caso_" + std::to_string(info.index); });

// A key the column does not take once left the editor open over the old value with the caret
// before it, so that "-150" typed on 400 became 150400, and a letter emptied the cell: now the
// editor is neither filled nor opened, the key is dropped and a beep says so.
TEST_F(Griglia, ARefusedKeyLeavesTheCellAsItWas) {
    struct Caso {
        const char* griglia;
        int colonna, indice;
        char tasto;
    };
    const Caso casi[] = {{"GridCarichi", 3, 0, '-'}, {"GridCarichi", 3, 0, 'x'},  {"GridCoordArm", 3, 0, '-'},
                         {"GridTraCon", 1, 3, '-'},  {"GridTraRov", 3, 1, '-'},   {"GridTraRov", 1, 2, 'a'},
                         {"GridSolaioAp", 1, 0, '-'}, {"GridSolaioAp", 2, 0, 'b'}};
    for (const Caso& c : casi) {
        FinestraGriglia& f = apri(c.griglia);
        f.Grid1.SetCol(c.colonna);
        f.Grid1.SetFocus();
        f.txtCella.SetText("vecchio");
        const int beep = ui.beeps();
        int key = c.tasto;
        FiltraTastoGriglia(f.Grid1, f.txtCella, key, c.indice);
        EXPECT_EQ(key, 0) << c.griglia << " col " << c.colonna << " key '" << c.tasto << "'";
        EXPECT_EQ(f.txtCella.Text(), "vecchio") << c.griglia << " key '" << c.tasto << "'";
        EXPECT_FALSE(f.txtCella.Visible()) << c.griglia << " key '" << c.tasto << "'";
        EXPECT_TRUE(f.Grid1.focused()) << c.griglia << " key '" << c.tasto << "'";
        EXPECT_EQ(ui.beeps(), beep + 1) << c.griglia << " key '" << c.tasto << "'";
    }
}

TEST(GrigliaMeno, Table) {
    EXPECT_TRUE(GrigliaAccettaMeno("GridTraRov", 6, 1));
    EXPECT_FALSE(GrigliaAccettaMeno("GridTraRov", 6, 2));
    EXPECT_TRUE(GrigliaAccettaMeno("GridTelaio", 1, 5));
    EXPECT_TRUE(GrigliaAccettaMeno("GridProfilo", 2, 0));
    EXPECT_FALSE(GrigliaAccettaMeno("GridProfilo", 1, 0));
    EXPECT_TRUE(GrigliaAccettaCarattere("GridSolaioAp", 1, 0, 'q'));
    EXPECT_FALSE(GrigliaAccettaCarattere("GridSolaioAp", 1, 0, '/'));
    EXPECT_TRUE(GrigliaAccettaCarattere("GridTraRov", 1, 1, '/'));
    EXPECT_FALSE(GrigliaAccettaCarattere("GridTraRov", 2, 1, 'a'));
    EXPECT_FALSE(GrigliaAccettaCarattere("GridTraCon", 1, 0, 'a'));
}

TEST_F(Griglia, DisabledEditorTakesNoNewValue) {
    FinestraGriglia& f = apri("GridCarichi");
    f.txtCella.SetText("vecchio");
    f.txtCella.SetEnabled(false);
    int key = '5';
    FiltraTastoGriglia(f.Grid1, f.txtCella, key, 0);
    EXPECT_EQ(f.txtCella.Text(), "vecchio");
    EXPECT_TRUE(f.txtCella.Visible());
    EXPECT_FALSE(f.txtCella.focused());
}

TEST_F(Griglia, EnterAndArrowsMoveTheRowEscDropsTheValue) {
    FinestraGriglia& f = apri("GridCarichi");
    int key = '3';
    FiltraTastoGriglia(f.Grid1, f.txtCella, key, 0);
    NavigaGriglia(f.Grid1, f.txtCella, 13, 0);
    EXPECT_EQ(f.Grid1.Row(), 3);
    EXPECT_TRUE(f.Grid1.focused());
    NavigaGriglia(f.Grid1, f.txtCella, 40, 0);
    EXPECT_EQ(f.Grid1.Row(), 4);
    NavigaGriglia(f.Grid1, f.txtCella, 13, 0);  // the last row stays
    EXPECT_EQ(f.Grid1.Row(), 4);
    f.Grid1.SetRow(2);
    NavigaGriglia(f.Grid1, f.txtCella, 38, 0);
    EXPECT_EQ(f.Grid1.Row(), 1);
    NavigaGriglia(f.Grid1, f.txtCella, 38, 0);  // not into the fixed row
    EXPECT_EQ(f.Grid1.Row(), 1);
    NavigaGriglia(f.Grid1, f.txtCella, 27, 0);
    EXPECT_FALSE(f.txtCella.Visible());
    EXPECT_EQ(f.Grid1.TextMatrix(2, 3), "12,5");
}

TEST(CorreggiSeparatore, OnlyTheFirstSignChanges) {
    struct Caso {
        char separatore;
        const char* testo;
        const char* atteso;
    };
    const Caso casi[] = {{',', "1.5", "1,5"}, {',', "1.5.3", "1,5.3"}, {',', "1,5", "1,5"},
                         {'.', "1,5", "1.5"}, {'.', "2,5,1", "2.5,1"}, {'.', "7", "7"}};
    for (const Caso& c : casi) {
        rt::set_decimal_separator(c.separatore);
        std::string t = c.testo;
        CorreggiSeparatore(t);
        EXPECT_EQ(t, c.atteso) << c.testo << " with '" << c.separatore << "'";
    }
    rt::set_decimal_separator('.');
}

}  // namespace
}  // namespace dunor
