// Grid, tab control, toolbar, status bar, folder lists and image combo through the headless
// back end.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_root.h"

using namespace platform;

namespace {

// A grid page with the overlay cell editor the system lays over the current cell.
struct GridPage : Form {
    GridPage() : Form("frmGriglia") {
        Grid1.Move(300, 600, 3000, 1500);
        Grid1.SetRows(10);
        Grid1.SetCols(4);
        for (int c = 0; c < 4; ++c) Grid1.SetColWidth(c, 800 + 100 * c);
        txtCella.SetVisible(false);
        Grid1.LeaveCell = [this] { log.push_back("LeaveCell " + cell()); };
        Grid1.EnterCell = [this] { log.push_back("EnterCell " + cell()); };
        Grid1.RowColChange = [this] { log.push_back("RowColChange"); };
        Grid1.SelChange = [this] { log.push_back("SelChange"); };
        Grid1.Scroll = [this] { log.push_back("Scroll"); };
        Grid1.Click = [this] { log.push_back("Click " + cell()); };
        // A typed digit opens the editor over the cell with that digit, as a new value.
        Grid1.KeyPress = [this](int& KeyAscii) {
            if (KeyAscii < '0' || KeyAscii > '9') return;
            txtCella.SetText(std::string(1, static_cast<char>(KeyAscii)));
            txtCella.SetSelStart(1);
            txtCella.Move(Grid1.Left() + Grid1.CellLeft() + 15, Grid1.Top() + Grid1.CellTop() + 30,
                          Grid1.CellWidth() - 30, Grid1.CellHeight() - 60);
            txtCella.SetVisible(true);
            txtCella.SetFocus();
            KeyAscii = 0;
        };
        txtCella.Change = [this] { Grid1.SetText(txtCella.Text()); };
    }
    std::string cell() const { return std::to_string(Grid1.Row()) + "," + std::to_string(Grid1.Col()); }
    Grid Grid1{*this, "Grid1"};
    TextBox txtCella{*this, "txtCella"};
    std::vector<std::string> log;
};

}  // namespace

TEST(Grids, CellsKeepTheirPlaceAndOutOfRangeNamesTheGrid) {
    HeadlessBackend ui;
    GridPage f;
    f.Grid1.SetTextMatrix(3, 2, "250");
    f.Grid1.SetRows(5);
    f.Grid1.SetRows(12);
    EXPECT_EQ(f.Grid1.TextMatrix(3, 2), "250");
    EXPECT_EQ(f.Grid1.TextMatrix(11, 2), "");
    f.Grid1.SetRows(10);
    try {
        f.Grid1.TextMatrix(12, 0);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "grid Grid1: row 12 outside 0..9");
    }
    EXPECT_THROW(f.Grid1.SetCol(4), std::out_of_range);
    EXPECT_THROW(f.Grid1.SetRows(0), UiError);  // below FixedRows
}

TEST(Grids, MovingTheCurrentCellFiresItsEventsFromCodeAndFromTheUser) {
    HeadlessBackend ui;
    GridPage f;
    f.Show();
    f.Grid1.SetRow(4);
    f.Grid1.SetRow(4);  // no move, no events
    EXPECT_EQ(f.log, (std::vector<std::string>{"LeaveCell 1,1", "EnterCell 4,1", "RowColChange", "SelChange"}));
    f.log.clear();
    f.Grid1.click_cell(2, 3);
    EXPECT_EQ(f.log, (std::vector<std::string>{"LeaveCell 4,1", "EnterCell 2,3", "RowColChange", "SelChange", "Click 2,3"}));
    EXPECT_EQ(f.Grid1.MouseRow(), 2);
    EXPECT_EQ(f.Grid1.MouseCol(), 3);
    f.log.clear();
    f.Grid1.click_cell(0, 1);  // a header cell does not become current
    EXPECT_EQ(f.log, std::vector<std::string>{"Click 2,3"});
    EXPECT_EQ(f.Grid1.MouseRow(), 0);
    f.Grid1.SetRow(9);
    f.Grid1.press_key(vbKeyDown);  // the last row stays the last
    EXPECT_EQ(f.Grid1.Row(), 9);
    f.Grid1.press_key(vbKeyLeft);
    f.Grid1.press_key(vbKeyLeft);
    f.Grid1.press_key(vbKeyLeft);  // the fixed column is not reached
    EXPECT_EQ(f.Grid1.Col(), 1);
    f.Grid1.select_cells(2, 1, 4, 3);
    EXPECT_EQ(f.Grid1.Row(), 2);
    EXPECT_EQ(f.Grid1.RowSel(), 4);
    EXPECT_EQ(f.Grid1.ColSel(), 3);
}

TEST(Grids, TheOverlayEditorSitsOverTheCurrentCellAndTakesTheTyping) {
    HeadlessBackend ui;
    GridPage f;
    f.Grid1.SetRowHeight(0, 820);
    for (int r = 1; r < 10; ++r) f.Grid1.SetRowHeight(r, 290);
    f.Show();
    f.Grid1.SetCol(2);
    f.Grid1.SetRow(2);
    f.log.clear();
    f.Grid1.type("25");  // the first digit opens the editor, the second goes into it
    EXPECT_EQ(f.ActiveControl(), &f.txtCella);
    EXPECT_EQ(f.txtCella.Text(), "25");
    EXPECT_EQ(f.Grid1.TextMatrix(2, 2), "25");
    EXPECT_EQ(f.txtCella.Left(), 300 + 800 + 900 + 15);
    EXPECT_EQ(f.txtCella.Top(), 600 + 820 + 290 + 30);
    EXPECT_EQ(f.txtCella.Width(), 1000 - 30);
    EXPECT_EQ(f.txtCella.Height(), 290 - 60);

    // A cell below the grid's bottom edge is scrolled into view before it is measured.
    f.txtCella.SetVisible(false);
    f.Grid1.SetFocus();
    f.Grid1.SetRow(9);
    f.log.clear();
    double top = f.Grid1.CellTop();
    EXPECT_EQ(f.log, std::vector<std::string>{"Scroll"});
    EXPECT_GT(f.Grid1.TopRow(), 1);
    EXPECT_LE(top + f.Grid1.CellHeight(), f.Grid1.height_twips());
    EXPECT_GE(top, 820);
}

// A grid that names its editor moves between cells as a spreadsheet: Tab and Shift+Tab row
// after row (past a column of no width), out of the grid past the last cell; Left and Right from
// the editor of a typed-over cell go to the cell beside, and move the caret once F2 opened the
// cell's own text.
TEST(Grids, WithAnEditorTabAndArrowsMoveBetweenCells) {
    HeadlessBackend ui;
    GridPage f;
    CommandButton dopo{f, "cmdOK"};
    f.Grid1.add_cell_editor(f.txtCella);
    f.txtCella.LostFocus = [&f] { f.txtCella.SetVisible(false); };
    f.Grid1.SetColWidth(2, 0);
    f.Grid1.DblClick = [&f] {
        f.txtCella.SetText(f.Grid1.Text());
        f.txtCella.SetVisible(true);
        f.txtCella.SetFocus();
        f.Grid1.set_editing_text(true);
    };
    f.Show();
    f.Grid1.SetFocus();
    const auto cella = [&f] { return std::pair(f.Grid1.Row(), f.Grid1.Col()); };

    f.Grid1.type("15");
    ASSERT_EQ(f.ActiveControl(), &f.txtCella);
    f.log.clear();
    f.txtCella.press_key(vbKeyTab);
    EXPECT_EQ(cella(), std::pair(1, 3));
    EXPECT_EQ(f.ActiveControl(), &f.Grid1);
    EXPECT_EQ(f.log.front(), "LeaveCell 1,1");  // where the window takes the typed value
    EXPECT_EQ(f.Grid1.TextMatrix(1, 1), "15");
    f.Grid1.press_key(vbKeyTab);
    EXPECT_EQ(cella(), std::pair(2, 1));
    f.Grid1.press_key(vbKeyTab, vbShiftMask);
    EXPECT_EQ(cella(), std::pair(1, 3));
    f.Grid1.type("7");
    f.txtCella.press_key(vbKeyLeft);
    EXPECT_EQ(cella(), std::pair(1, 1));
    EXPECT_EQ(f.ActiveControl(), &f.Grid1);
    f.Grid1.press_key(vbKeyRight);
    EXPECT_EQ(cella(), std::pair(1, 3));

    f.Grid1.press_key(vbKeyF1 + 1);  // F2
    ASSERT_EQ(f.ActiveControl(), &f.txtCella);
    EXPECT_EQ(f.txtCella.Text(), "7");
    f.txtCella.press_key(vbKeyHome);
    f.txtCella.press_key(vbKeyRight);
    EXPECT_EQ(f.txtCella.SelStart(), 1);
    EXPECT_EQ(cella(), std::pair(1, 3));
    f.txtCella.press_key(vbKeyTab);  // a move ends the editing of the text
    EXPECT_FALSE(f.Grid1.editing_text());

    f.Grid1.SetRow(9);
    f.Grid1.SetCol(3);
    f.Grid1.press_key(vbKeyTab);
    EXPECT_EQ(f.ActiveControl(), &dopo);
    EXPECT_EQ(cella(), std::pair(9, 3));
    f.Grid1.SetFocus();
    f.Grid1.SetRow(1);
    f.Grid1.SetCol(1);
    f.Grid1.press_key(vbKeyTab, vbShiftMask);
    EXPECT_NE(f.ActiveControl(), &f.Grid1);

    // Without an editor a grid is one stop of the tab order, as before.
    GridPage semplice;
    CommandButton altro{semplice, "cmdOK"};
    semplice.Show();
    semplice.Grid1.SetFocus();
    semplice.Grid1.press_key(vbKeyTab);
    EXPECT_EQ(semplice.ActiveControl(), &altro);
    EXPECT_EQ(semplice.Grid1.Col(), 1);
}

TEST(Grids, CellFormatsOfTheCurrentCellOrOfTheSelection) {
    HeadlessBackend ui;
    GridPage f;
    f.Grid1.SetRow(2);
    f.Grid1.SetCol(1);
    f.Grid1.SetCellBackColor(vbYellow);
    f.Grid1.SetCellFontBold(true);
    EXPECT_EQ(f.Grid1.cell_back_color(2, 1), vbYellow);
    EXPECT_TRUE(f.Grid1.cell_font(2, 1).bold);
    EXPECT_EQ(f.Grid1.cell_back_color(2, 2), vbWindowBackground);
    EXPECT_EQ(f.Grid1.cell_back_color(0, 2), vbButtonFace);  // headers
    f.Grid1.SetRowSel(3);
    f.Grid1.SetColSel(3);
    f.Grid1.SetFillStyle(flexFillRepeat);
    f.Grid1.SetCellForeColor(vbRed);
    f.Grid1.SetText("0");
    for (int r = 2; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(f.Grid1.cell_fore_color(r, c), vbRed) << r << "," << c;
            EXPECT_EQ(f.Grid1.TextMatrix(r, c), "0") << r << "," << c;
        }
    EXPECT_EQ(f.Grid1.TextMatrix(4, 1), "");
    f.Grid1.Clear();
    EXPECT_EQ(f.Grid1.cell_back_color(2, 1), vbWindowBackground);
}

TEST(Tabs, OnlyTheShownPageCanBeSeenAndUsed) {
    HeadlessBackend ui;
    Form f("TraveCon");
    TabControl SSTab1{f, "SSTab1", 3};
    TextBox txt0{SSTab1.page(0), "txt0"};
    TextBox txt1{SSTab1.page(1), "txt1"};
    OptionButton opt0{SSTab1.page(0), "opt0"}, opt2{SSTab1.page(2), "opt2"};
    std::vector<int> previous;
    SSTab1.Click = [&](int PreviousTab) { previous.push_back(PreviousTab); };
    SSTab1.Move(100, 100, 5000, 3000);
    txt1.Move(200, 400, 1000, 300);
    f.Show();
    EXPECT_TRUE(txt0.shown());
    EXPECT_FALSE(txt1.shown());
    EXPECT_THROW(txt1.type("1"), UiError);
    EXPECT_EQ(f.ActiveControl(), &SSTab1);
    txt0.SetFocus();
    SSTab1.SetTab(1);  // the focus cannot stay on the page left behind
    EXPECT_NE(f.ActiveControl(), &txt0);
    txt1.type("7");
    EXPECT_EQ(txt1.Text(), "7");
    EXPECT_EQ(txt1.Left(), 200);  // from the tab control's corner
    SSTab1.SetTabEnabled(2, false);
    EXPECT_THROW(SSTab1.select_tab(2), UiError);
    SSTab1.SetTabEnabled(2, true);
    SSTab1.select_tab(2);
    SSTab1.SetTab(2);
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    opt0.SetValue(true);
    opt2.SetValue(true);  // the pages are one container: one group
    EXPECT_FALSE(opt0.Value());
    EXPECT_THROW(SSTab1.SetTabs(2), UiError);  // its third page holds a control
    EXPECT_THROW(SSTab1.SetTab(3), std::out_of_range);
}

TEST(Bars, ToolbarButtonsAndTheirMenus) {
    HeadlessBackend ui;
    Form f("Dunor");
    Toolbar BarraStrum{f, "BarraStrum"};
    BarraStrum.add_button("", "", tbrDefault).SetToolTipText("Nuovo...");
    BarraStrum.add_button("", "", tbrSeparator);
    ToolbarButton& stampa = BarraStrum.add_button("stampa", "", tbrDropdown);
    stampa.add_button_menu("rel", "Relazione...");
    stampa.add_button_menu("dis", "Elaborati Grafici...");
    ToolbarButton& pan = BarraStrum.add_button("pan", "", tbrCheck);
    std::vector<std::string> log;
    BarraStrum.ButtonClick = [&](ToolbarButton& b) {
        log.push_back("ButtonClick " + std::to_string(b.Index()) + " " + std::to_string(b.Value()));
    };
    BarraStrum.ButtonMenuClick = [&](ButtonMenu& m) { log.push_back("ButtonMenuClick " + m.Key()); };
    f.Show();
    BarraStrum.click_button(1);
    BarraStrum.click_button(4);
    BarraStrum.click_button(4);
    BarraStrum.click_button_menu(3, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"ButtonClick 1 0", "ButtonClick 4 1", "ButtonClick 4 0",
                                             "ButtonMenuClick dis"}));
    pan.SetValue(tbrPressed);  // from code: no event
    EXPECT_EQ(log.size(), 4u);
    EXPECT_THROW(BarraStrum.click_button(2), UiError);  // a separator
    pan.SetVisible(false);
    EXPECT_THROW(BarraStrum.click_button(4), UiError);
    EXPECT_THROW(BarraStrum.click_button_menu(1, 1), UiError);
    EXPECT_THROW(BarraStrum.Buttons(35), std::out_of_range);
    EXPECT_EQ(&BarraStrum.Buttons("stampa"), &stampa);
}

TEST(Bars, StatusBarPanelsDockAndShowTheClock) {
    HeadlessBackend ui;
    ui.set_now({2024, 3, 15, 9, 5, 7, 0});
    Form f("Dunor");
    StatusBar StatusBar1{f, "StatusBar1"};
    for (int i = 1; i <= 7; ++i) StatusBar1.add_panel();
    StatusBar1.add_panel("data", "", sbrDate);
    StatusBar1.add_panel("ora", "", sbrTime);
    StatusBar1.Panels(5).SetText("SNAP OFF");
    int clicked = 0;
    StatusBar1.PanelDblClick = [&](Panel& p) { clicked = p.Index(); };
    f.Move(0, 0, 15700, 11400);
    f.Show();
    StatusBar1.double_click_panel(5);
    EXPECT_EQ(clicked, 5);
    EXPECT_EQ(StatusBar1.Panels(8).display_text(), "15/03/2024");
    EXPECT_EQ(StatusBar1.Panels(9).display_text(), "09:05");
    EXPECT_EQ(StatusBar1.Panels(5).display_text(), "SNAP OFF");
    // Docked at the bottom of the inner area, as wide as it.
    EXPECT_EQ(StatusBar1.top_twips() + StatusBar1.height_twips(), f.client_height_twips());
    EXPECT_EQ(StatusBar1.width_twips(), f.client_width_twips());
    f.resize(12000, 9000);
    EXPECT_EQ(StatusBar1.top_twips() + StatusBar1.height_twips(), f.client_height_twips());
}

TEST(FolderLists, TheFolderListOpensSubfoldersAndRefusesWhatIsNoFolder) {
    HeadlessBackend ui;
    namespace fs = std::filesystem;
    fs::path root = dunor::testing::temp_root();
    fs::create_directories(root / "Lavori" / "Doc");
    fs::create_directories(root / "Lavori" / "Img");
    fs::create_directories(root / "Lavori" / "Altro");
    Form f("Opzioni");
    DirList Dir1{f, "Dir1"};
    DriveList Drive1{f, "Drive1"};
    int changes = 0;
    Dir1.Change = [&] { ++changes; };
    f.Show();
    Dir1.SetPath((root / "Lavori").string());
    ASSERT_EQ(Dir1.ListCount(), 3);
    EXPECT_EQ(Dir1.List(0), (root / "Lavori" / "Altro").string());
    Dir1.open_folder(1);
    EXPECT_EQ(Dir1.Path(), (root / "Lavori" / "Doc").string());
    Dir1.open_parent();
    EXPECT_EQ(Dir1.Path(), (root / "Lavori").string());
    Dir1.SetPath((root / "Lavori/").string());  // the same folder written otherwise
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(Dir1.SetPath((root / "Manca").string()), UiError);
    EXPECT_EQ(Drive1.Drive(), "/");
    EXPECT_THROW(Drive1.SetDrive("C:"), UiError);
}

TEST(ImageCombos, ItemsPicturesAndChoice) {
    HeadlessBackend ui;
    Form f("Opzioni");
    ImageCombo cmbEstremi{f, "cmbEstremi"};
    cmbEstremi.set_images({Image(16, 16), Image(16, 16), Image(16, 16), Image(16, 16)});
    for (int i = 1; i <= 4; ++i) cmbEstremi.add_item("k" + std::to_string(i), "Forma " + std::to_string(i), i);
    EXPECT_THROW(cmbEstremi.add_item("k5", "x", 5), std::out_of_range);
    int clicks = 0;
    cmbEstremi.Click = [&] { ++clicks; };
    f.Show();
    cmbEstremi.SetSelectedItem(2);
    cmbEstremi.SetSelectedItem(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmbEstremi.Text(), "Forma 2");
    cmbEstremi.choose(2);  // the user's pick fires Click even for the same item
    EXPECT_EQ(clicks, 2);
    cmbEstremi.press_key(vbKeyDown);
    EXPECT_EQ(cmbEstremi.SelectedItem(), 3);
    EXPECT_EQ(cmbEstremi.ComboItems("k3").Index(), 3);
    EXPECT_THROW(cmbEstremi.SetSelectedItem(5), std::out_of_range);
}
