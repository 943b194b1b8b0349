// One user session, run on the headless back end and on the desktop one: the events must come
// in the same order, with the same arguments, and leave the same values behind.
#include <gtest/gtest.h>

#include <sstream>

#include "qt_support.h"

namespace platform {
namespace {

using testing::Desk;
using testing::make_desk;

std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// A form with one control of each kind, every event written into a log.
class Banco : public Form {
public:
    std::vector<std::string> log;

    Banco() : Form("frmBanco") {
        SetCaption("Banco di prova");
        Move(0, 0, 9600, 7200);
        auto mouse = [this](std::string who) {
            return [this, who](const char* what) {
                return [this, who, what](int b, int s, float x, float y) {
                    log.push_back(who + "." + what + "(" + std::to_string(b) + "," + std::to_string(s) + "," + num(x) +
                                  "," + num(y) + ")");
                };
            };
        };
        auto wire = [&](Control& c) {
            std::string n = c.display_name();
            c.MouseDown = mouse(n)("MouseDown");
            c.MouseUp = mouse(n)("MouseUp");
            c.Click = [this, n] { log.push_back(n + ".Click"); };
            c.DblClick = [this, n] { log.push_back(n + ".DblClick"); };
            c.KeyDown = [this, n](int& k, int s) { log.push_back(n + ".KeyDown(" + std::to_string(k) + "," + std::to_string(s) + ")"); };
            c.KeyPress = [this, n](int& a) {
                log.push_back(n + ".KeyPress(" + std::to_string(a) + ")");
                if (a == 'x') a = 0;  // refused, as the numeric boxes refuse letters
            };
            c.KeyUp = [this, n](int& k, int s) { log.push_back(n + ".KeyUp(" + std::to_string(k) + "," + std::to_string(s) + ")"); };
            c.GotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
            c.LostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
        };
        for (Control* c : std::vector<Control*>{&lblNome, &txtDato, &cmdOK, &chkOpz, &optA, &optB, &Picture1, &Grid1,
                                                 &cmbScelta})
            wire(*c);
        Picture1.MouseMove = mouse("Picture1")("MouseMove");
        txtDato.Change = [this] { log.push_back("txtDato.Change(" + txtDato.Text() + ")"); };
        cmbScelta.DropDown = [this] { log.push_back("cmbScelta.DropDown"); };
        Grid1.LeaveCell = [this] { log.push_back("Grid1.LeaveCell"); };
        Grid1.EnterCell = [this] { log.push_back("Grid1.EnterCell(" + std::to_string(Grid1.Row()) + "," + std::to_string(Grid1.Col()) + ")"); };
        Grid1.RowColChange = [this] { log.push_back("Grid1.RowColChange"); };
        Grid1.SelChange = [this] { log.push_back("Grid1.SelChange"); };
        lstCasi.Click = [this] { log.push_back("lstCasi.Click(" + std::to_string(lstCasi.ListIndex()) + ")"); };
        lstCasi.DblClick = [this] { log.push_back("lstCasi.DblClick(" + std::to_string(lstCasi.ListIndex()) + ")"); };
        HScroll1.Change = [this] { log.push_back("HScroll1.Change(" + std::to_string(HScroll1.Value()) + ")"); };
        SSTab1.Click = [this](int prev) { log.push_back("SSTab1.Click(" + std::to_string(prev) + ")"); };
        Barra.ButtonClick = [this](ToolbarButton& b) {
            log.push_back("Barra.ButtonClick(" + std::to_string(b.Index()) + "," + std::to_string(b.Value()) + ")");
        };
        Barra.ButtonDropDown = [this](ToolbarButton& b) { log.push_back("Barra.ButtonDropDown(" + std::to_string(b.Index()) + ")"); };
        Barra.ButtonMenuClick = [this](ButtonMenu& m) { log.push_back("Barra.ButtonMenuClick(" + m.Key() + ")"); };
        Stato.PanelClick = [this](Panel& p) { log.push_back("Stato.PanelClick(" + std::to_string(p.Index()) + ")"); };
        Stato.PanelDblClick = [this](Panel& p) { log.push_back("Stato.PanelDblClick(" + std::to_string(p.Index()) + ")"); };
        MNU_File.Click = [this] { log.push_back("MNU_File.Click"); };
        MNU_File_Nuovo.Click = [this] { log.push_back("MNU_File_Nuovo.Click"); };
        QueryUnload = [this](int& cancel, int mode) {
            log.push_back("QueryUnload(" + std::to_string(mode) + ")");
            cancel = 0;
        };
        Unload = [this](int&) { log.push_back("Unload"); };

        Barra.SetAlign(vbAlignTop);
        Barra.add_button("nuovo", "", tbrDefault).SetToolTipText("Nuovo...");
        Barra.add_button("pan", "", tbrCheck).SetToolTipText("Pan");
        Barra.add_button("", "", tbrSeparator);
        auto& stampa = Barra.add_button("stampa", "", tbrDropdown);
        stampa.SetToolTipText("Stampa");
        stampa.add_button_menu("rel", "Relazione...");
        stampa.add_button_menu("dis", "Elaborati Grafici...");
        for (int i = 1; i <= 3; ++i) Stato.add_panel("", "Pannello " + std::to_string(i)).SetWidth(1800);
        MNU_File.SetCaption("&File");
        MNU_File_Nuovo.SetCaption("&Nuovo");
        MNU_File_Nuovo.SetShortcut("Ctrl+N");

        lblNome.SetCaption("&Nome");
        lblNome.Move(120, 600, 1200, 300);
        txtDato.Move(1440, 600, 1500, 300);
        cmdOK.SetCaption("OK");
        cmdOK.Move(3120, 600, 1200, 390);
        chkOpz.SetCaption("Opzione");
        chkOpz.Move(120, 1080, 1800, 300);
        Frame1.SetCaption("Metodo");
        Frame1.Move(2040, 1080, 2400, 900);
        optA.SetCaption("T.A.");
        optA.Move(120, 300, 1000, 300);
        optB.SetCaption("S.L.");
        optB.Move(1200, 300, 1000, 300);
        cmbScelta.Move(4560, 600, 1800, 315);
        for (const char* s : {"C20/25", "C25/30", "C28/35"}) cmbScelta.AddItem(s);
        cmbScelta.SetStyle(vbComboDropdownList);
        Picture1.Move(120, 2100, 3000, 2100);
        Picture1.scale(0, 100, 200, 0);  // y upwards, as the drawings are
        Grid1.Move(3240, 2100, 3000, 1500);
        Grid1.SetRows(4);
        Grid1.SetCols(3);
        for (int c = 0; c < 3; ++c) Grid1.SetColWidth(c, 900);
        SSTab1.Move(6480, 2100, 2700, 2100);
        SSTab1.SetTabCaption(0, "Dati");
        SSTab1.SetTabCaption(1, "Carichi");
        txtPagina.Move(240, 600, 1200, 315);
        lstCasi.Move(120, 4320, 2400, 1200);
        for (const char* c : {"SLU", "SLE rara", "SLE frequente"}) lstCasi.AddItem(c);
        HScroll1.Move(2640, 4320, 2400, 255);
        HScroll1.SetMax(10);
        HScroll1.SetSmallChange(2);
    }

    Toolbar Barra{*this, "Barra"};
    StatusBar Stato{*this, "Stato"};
    Menu MNU_File{*this, "MNU_File"};
    Menu MNU_File_Nuovo{MNU_File, "MNU_File_Nuovo"};
    Label lblNome{*this, "lblNome"};
    TextBox txtDato{*this, "txtDato"};
    CommandButton cmdOK{*this, "cmdOK"};
    CheckBox chkOpz{*this, "chkOpz"};
    Frame Frame1{*this, "Frame1"};
    OptionButton optA{Frame1, "optA"};
    OptionButton optB{Frame1, "optB"};
    ComboBox cmbScelta{*this, "cmbScelta"};
    PictureBox Picture1{*this, "Picture1"};
    Grid Grid1{*this, "Grid1"};
    TabControl SSTab1{*this, "SSTab1", 2};
    TextBox txtPagina{SSTab1.page(1), "txtPagina"};
    ListBox lstCasi{*this, "lstCasi"};
    HScrollBar HScroll1{*this, "HScroll1"};
};

class SharedEvents : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        desk = make_desk(GetParam());
        form = std::make_unique<Banco>();
        form->Show();
        desk->settle();
        form->log.clear();
    }
    void TearDown() override {
        if (form && form->loaded()) Unload(*form);
        form.reset();
        desk->settle();
        desk.reset();
    }
    std::vector<std::string> take() {
        auto l = form->log;
        form->log.clear();
        return l;
    }
    std::unique_ptr<Desk> desk;
    std::unique_ptr<Banco> form;
};

TEST_P(SharedEvents, ClicksOnButtonsBoxesAndOptions) {
    // The centre of each control, in the form's twips.
    desk->click(form->cmdOK);
    EXPECT_EQ(take(), (std::vector<std::string>{"txtDato.LostFocus", "cmdOK.GotFocus", "cmdOK.MouseDown(1,0,600,195)",
                                                "cmdOK.MouseUp(1,0,600,195)", "cmdOK.Click"}));
    desk->click(form->chkOpz);
    EXPECT_EQ(form->chkOpz.Value(), vbChecked);
    EXPECT_EQ(take(), (std::vector<std::string>{"cmdOK.LostFocus", "chkOpz.GotFocus", "chkOpz.MouseDown(1,0,900,150)",
                                                "chkOpz.MouseUp(1,0,900,150)", "chkOpz.Click"}));
    desk->click(form->optB);
    desk->click(form->optA);
    EXPECT_TRUE(form->optA.Value());
    EXPECT_FALSE(form->optB.Value());
    std::vector<std::string> l = take();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "optA.Click");
    desk->double_click(form->lblNome);
    EXPECT_EQ(take(), (std::vector<std::string>{"lblNome.MouseDown(1,0,600,150)", "lblNome.MouseUp(1,0,600,150)",
                                                "lblNome.Click", "lblNome.DblClick", "lblNome.MouseUp(1,0,600,150)"}));
}

TEST_P(SharedEvents, TypingGoesThroughKeyDownKeyPressAndChange) {
    desk->click(form->txtDato);
    take();
    desk->type(form->txtDato, "2,5x");
    EXPECT_EQ(form->txtDato.Text(), "2,5") << "the refused letter stays out";
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "txtDato.KeyDown(50,0)", "txtDato.KeyPress(50)", "txtDato.Change(2)", "txtDato.KeyUp(50,0)",
                          "txtDato.KeyDown(188,0)", "txtDato.KeyPress(44)", "txtDato.Change(2,)", "txtDato.KeyUp(188,0)",
                          "txtDato.KeyDown(53,0)", "txtDato.KeyPress(53)", "txtDato.Change(2,5)", "txtDato.KeyUp(53,0)",
                          "txtDato.KeyDown(88,0)", "txtDato.KeyPress(120)", "txtDato.KeyUp(88,0)"}));
    desk->press_key(form->txtDato, vbKeyBack);
    EXPECT_EQ(form->txtDato.Text(), "2,");
    desk->press_key(form->txtDato, vbKeyHome);
    desk->press_key(form->txtDato, vbKeyDelete);
    EXPECT_EQ(form->txtDato.Text(), ",");
    take();
    // Tab moves the focus along the tab order; no control sees the key.
    desk->press_key(form->txtDato, vbKeyTab);
    EXPECT_EQ(take(), (std::vector<std::string>{"txtDato.LostFocus", "cmdOK.GotFocus"}));
}

TEST_P(SharedEvents, MenusFireTheirWayAndShortcutsOnlyTheItem) {
    desk->click_menu(form->MNU_File_Nuovo);
    EXPECT_EQ(take(), (std::vector<std::string>{"MNU_File.Click", "MNU_File_Nuovo.Click"}));
    desk->click(form->txtDato);
    take();
    desk->press_key(form->txtDato, vbKeyA + 13, vbCtrlMask);
    EXPECT_EQ(take(), (std::vector<std::string>{"MNU_File_Nuovo.Click"}));
    form->MNU_File_Nuovo.SetEnabled(false);
    desk->press_key(form->txtDato, vbKeyA + 13, vbCtrlMask);
    std::vector<std::string> l = take();
    EXPECT_TRUE(std::find(l.begin(), l.end(), "MNU_File_Nuovo.Click") == l.end()) << "a disabled item has no shortcut";
}

TEST_P(SharedEvents, ToolbarButtonsAndTheirMenus) {
    desk->click_button(form->Barra, 2);
    EXPECT_EQ(form->Barra.Buttons(2).Value(), tbrPressed);
    desk->click_button(form->Barra, 2);
    desk->click_button(form->Barra, 1);
    desk->click_button_menu(form->Barra, 4, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"Barra.ButtonClick(2,1)", "Barra.ButtonClick(2,0)", "Barra.ButtonClick(1,0)",
                                                "Barra.ButtonDropDown(4)", "Barra.ButtonMenuClick(dis)"}));
    EXPECT_EQ(form->Barra.Buttons(2).Value(), tbrUnpressed);
}

TEST_P(SharedEvents, StatusPanelDoubleClick) {
    desk->double_click_panel(form->Stato, 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"Stato.PanelClick(2)", "Stato.PanelDblClick(2)"}));
}

TEST_P(SharedEvents, ComboPickTabAndGridCell) {
    desk->pick(form->cmbScelta, 1);
    EXPECT_EQ(form->cmbScelta.Text(), "C25/30");
    EXPECT_EQ(take(), (std::vector<std::string>{"txtDato.LostFocus", "cmbScelta.GotFocus", "cmbScelta.DropDown",
                                                "cmbScelta.Click"}));
    desk->select_tab(form->SSTab1, 1);
    EXPECT_EQ(form->SSTab1.Tab(), 1);
    std::vector<std::string> l = take();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), "SSTab1.Click(0)");
    desk->click_cell(form->Grid1, 2, 2);
    EXPECT_EQ(form->Grid1.Row(), 2);
    EXPECT_EQ(form->Grid1.Col(), 2);
    EXPECT_EQ(take(), (std::vector<std::string>{"Grid1.GotFocus", "Grid1.LeaveCell", "Grid1.EnterCell(2,2)",
                                                "Grid1.RowColChange", "Grid1.SelChange", "Grid1.MouseDown(1,0,2250,600)",
                                                "Grid1.MouseUp(1,0,2250,600)", "Grid1.Click"}));
}

TEST_P(SharedEvents, ListItemsAndScrollArrows) {
    desk->choose_item(form->lstCasi, 1);
    desk->double_click_item(form->lstCasi, 2);
    EXPECT_EQ(form->lstCasi.Text(), "SLE frequente");
    desk->scroll_line(form->HScroll1, 2);
    desk->scroll_line(form->HScroll1, -1);
    EXPECT_EQ(form->HScroll1.Value(), 2);
    std::vector<std::string> l = take();
    l.erase(std::remove_if(l.begin(), l.end(), [](const std::string& e) { return e.find("Focus") != std::string::npos; }),
            l.end());
    EXPECT_EQ(l, (std::vector<std::string>{"lstCasi.Click(1)", "lstCasi.Click(2)", "lstCasi.DblClick(2)",
                                           "HScroll1.Change(2)", "HScroll1.Change(4)", "HScroll1.Change(2)"}));
}

TEST_P(SharedEvents, DragOnAPictureInItsOwnScale) {
    // The picture's scale is (0, 100)-(200, 0): 3000 x 2100 twips, y upwards.
    desk->drag(form->Picture1, {QPoint(300, 1680), QPoint(1500, 1050), QPoint(2700, 420)});
    EXPECT_EQ(take(), (std::vector<std::string>{"txtDato.LostFocus", "Picture1.GotFocus", "Picture1.MouseDown(1,0,20,20)",
                                                "Picture1.MouseMove(1,0,100,50)", "Picture1.MouseMove(1,0,180,80)",
                                                "Picture1.MouseUp(1,0,180,80)",
                                                "Picture1.Click"}));
}

TEST_P(SharedEvents, TheCloseBoxAsksTheForm) {
    desk->close(*form);
    EXPECT_FALSE(form->loaded());
    std::vector<std::string> l = take();
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "QueryUnload(0)");
    EXPECT_EQ(l.back(), "Unload");
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SharedEvents, ::testing::Values("headless", "qt"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace platform
