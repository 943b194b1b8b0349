// The plain controls through the headless back end: typing, refused keys, values set from code,
// option groups, control arrays, focus and tab order, menus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"

using namespace platform;

namespace {

// A small input window: a numeric box array, a name box, two option groups, a check box.
struct TestForm : Form {
    TestForm() : Form("frmProva") {
        TXT_Dati.on(&TextBox::KeyPress, [this](int Index, int& KeyAscii) {
            log.push_back("KeyPress(" + std::to_string(Index) + "," + std::to_string(KeyAscii) + ")");
            // The numeric-box rule: digits and backspace pass, '.' and ',' become one comma.
            if (KeyAscii == '.' || KeyAscii == ',') {
                KeyAscii = TXT_Dati[Index].Text().find(',') == std::string::npos ? ',' : 0;
            } else if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8) {
                KeyAscii = 0;
            }
        });
        TXT_Dati.on(&TextBox::Change, [this](int Index) { log.push_back("Change(" + std::to_string(Index) + ")"); });
        TXT_Dati.on(&TextBox::KeyDown, [this](int Index, int& KeyCode, int Shift) {
            log.push_back("KeyDown(" + std::to_string(Index) + "," + std::to_string(KeyCode) + "," + std::to_string(Shift) + ")");
        });
        TXT_Dati.on(&TextBox::KeyUp, [this](int Index, int& KeyCode, int) {
            log.push_back("KeyUp(" + std::to_string(Index) + "," + std::to_string(KeyCode) + ")");
        });
        for (auto* o : {&OpzTA, &OpzSL, &Op_Carichi1, &Op_Carichi2})
            o->Click = [this, o] { log.push_back("Click " + o->Name()); };
        chkSnap.Click = [this] { log.push_back("Click chkSnap"); };
        for (auto* c : std::initializer_list<Control*>{&txtNome, &cmdOK, &chkSnap, &OpzTA, &OpzSL, &Op_Carichi1, &Op_Carichi2}) {
            c->GotFocus = [this, c] { log.push_back("GotFocus " + c->display_name()); };
            c->LostFocus = [this, c] { log.push_back("LostFocus " + c->display_name()); };
        }
    }
    Label lblTitolo{*this, "lblTitolo"};
    ControlArray<TextBox> TXT_Dati{*this, "TXT_Dati", 0, 2};
    TextBox txtNome{*this, "txtNome"};
    CommandButton cmdOK{*this, "cmdOK"};
    CheckBox chkSnap{*this, "chkSnap"};
    OptionButton OpzTA{*this, "OpzTA"};
    OptionButton OpzSL{*this, "OpzSL"};
    Frame Frame_Op_Carichi{*this, "Frame_Op_Carichi"};
    OptionButton Op_Carichi1{Frame_Op_Carichi, "Op_Carichi1"};
    OptionButton Op_Carichi2{Frame_Op_Carichi, "Op_Carichi2"};
    std::vector<std::string> log;
};

struct Controls : ::testing::Test {
    HeadlessBackend ui;
    TestForm f;
    void SetUp() override {
        f.Show();
        f.log.clear();
    }
};

}  // namespace

TEST_F(Controls, TypingFiresKeyDownKeyPressChangeKeyUpPerCharacter) {
    f.TXT_Dati[1].type("2.5");
    EXPECT_EQ(f.TXT_Dati[1].Text(), "2,5");
    // The focus moved from the first box to TXT_Dati(1); neither logs its focus events.
    std::vector<std::string> expected = {"KeyDown(1,50,0)", "KeyPress(1,50)", "Change(1)", "KeyUp(1,50)",
                                         "KeyDown(1,190,0)", "KeyPress(1,46)", "Change(1)", "KeyUp(1,190)",
                                         "KeyDown(1,53,0)", "KeyPress(1,53)", "Change(1)", "KeyUp(1,53)"};
    EXPECT_EQ(f.log, expected);
}

TEST_F(Controls, RefusedKeysLeaveTheTextAndFireNoChange) {
    f.TXT_Dati[0].type("1a,2.x3");
    EXPECT_EQ(f.TXT_Dati[0].Text(), "1,23");  // 'a', the second separator and 'x' refused
    int changes = 0;
    for (const auto& e : f.log) changes += e == "Change(0)";
    EXPECT_EQ(changes, 4);
}

TEST_F(Controls, TextSetFromCodeFiresChangeOnlyWhenItDiffers) {
    f.TXT_Dati[2].SetText("30");
    f.TXT_Dati[2].SetText("30");
    EXPECT_EQ(f.log, std::vector<std::string>{"Change(2)"});
    EXPECT_EQ(f.TXT_Dati[2].SelStart(), 0);
}

// Editing keys on a text box: start text, caret, selection, keys, and what is left.
struct EditCase {
    const char* name;
    const char* text;
    int sel_start, sel_length;
    std::vector<int> keys;  // key codes; printable characters go as typed text below
    const char* typed;
    int max_length;
    bool locked;
    const char* expected;
    int caret;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class TextEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextEditing, KeysEditAtTheCaret) {
    const EditCase& c = GetParam();
    HeadlessBackend ui;
    Form f("frm");
    TextBox t{f, "t"};
    f.Show();
    t.SetText(c.text);
    t.SetMaxLength(c.max_length);
    t.SetLocked(c.locked);
    t.SetSelStart(c.sel_start);
    t.SetSelLength(c.sel_length);
    for (int k : c.keys) t.press_key(k);
    t.type(c.typed);
    EXPECT_EQ(t.Text(), c.expected) << c.name;
    EXPECT_EQ(t.SelStart(), c.caret) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditing,
    ::testing::Values(EditCase{"typing replaces the selection", "12345", 1, 3, {}, "x", 0, false, "1x5", 2},
                      EditCase{"backspace at the caret", "abc", 2, 0, {vbKeyBack}, "", 0, false, "ac", 1},
                      EditCase{"backspace at the start", "abc", 0, 0, {vbKeyBack}, "", 0, false, "abc", 0},
                      EditCase{"delete removes the selection", "abcd", 1, 2, {vbKeyDelete}, "", 0, false, "ad", 1},
                      EditCase{"home then type", "bc", 2, 0, {vbKeyHome}, "a", 0, false, "abc", 1},
                      EditCase{"accented letters count as one", "perché", 6, 0, {vbKeyBack, vbKeyLeft}, "", 0, false, "perch", 4},
                      EditCase{"max length stops typing", "12", 2, 0, {}, "345", 3, false, "123", 3},
                      EditCase{"locked box keeps its text", "12", 2, 0, {vbKeyBack, vbKeyDelete}, "3", 0, true, "12", 2},
                      EditCase{"enter types nothing in a single-line box", "12", 2, 0, {vbKeyReturn}, "", 0, false, "12", 2}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Controls, CheckBoxValueFromCodeFiresClickWhenItChanges) {
    f.chkSnap.SetValue(vbChecked);
    f.chkSnap.SetValue(vbChecked);
    f.chkSnap.SetValue(vbUnchecked);
    EXPECT_EQ(f.log, (std::vector<std::string>{"Click chkSnap", "Click chkSnap"}));
    EXPECT_THROW(f.chkSnap.SetValue(3), UiError);
}

TEST_F(Controls, UserClickTogglesACheckBoxThenFiresClick) {
    int value_seen = -1;
    f.chkSnap.Click = [&] { value_seen = f.chkSnap.Value(); };
    f.chkSnap.click();
    EXPECT_EQ(value_seen, vbChecked);
    f.chkSnap.click();
    EXPECT_EQ(value_seen, vbUnchecked);
}

TEST_F(Controls, AnOptionSetTrueClearsItsGroupOnlyAndAlwaysFiresClick) {
    f.Op_Carichi2.SetValue(true);
    f.OpzTA.SetValue(true);
    f.OpzSL.SetValue(true);
    EXPECT_FALSE(f.OpzTA.Value());
    EXPECT_TRUE(f.OpzSL.Value());
    EXPECT_TRUE(f.Op_Carichi2.Value());  // another container, another group
    f.OpzSL.SetValue(true);              // already chosen: Click all the same
    f.OpzSL.SetValue(false);             // false fires nothing
    EXPECT_EQ(f.log, (std::vector<std::string>{"Click Op_Carichi2", "Click OpzTA", "Click OpzSL", "Click OpzSL"}));
    EXPECT_FALSE(f.OpzSL.Value());
}

TEST_F(Controls, ClickingAnOptionChoosesIt) {
    f.OpzTA.SetValue(true);
    f.log.clear();
    f.OpzSL.click();
    EXPECT_TRUE(f.OpzSL.Value());
    EXPECT_FALSE(f.OpzTA.Value());
    EXPECT_EQ(f.log.back(), "Click OpzSL");
}

TEST_F(Controls, ControlArrayIndexesWiringAndRunTimeElements) {
    EXPECT_EQ(f.TXT_Dati.LBound(), 0);
    EXPECT_EQ(f.TXT_Dati.UBound(), 2);
    f.TXT_Dati[0].Move(100, 200, 900, 300);
    f.TXT_Dati[0].SetText("7");
    f.log.clear();
    TextBox& t5 = f.TXT_Dati.Load(5);
    EXPECT_FALSE(t5.Visible());  // a loaded element starts hidden
    EXPECT_EQ(t5.Width(), 900);
    EXPECT_EQ(t5.Text(), "7");
    EXPECT_EQ(t5.display_name(), "TXT_Dati(5)");
    EXPECT_TRUE(t5.has_view());
    t5.SetText("8");  // the wiring reaches elements made later, with their index
    EXPECT_EQ(f.log, std::vector<std::string>{"Change(5)"});
    EXPECT_EQ(&f.control<TextBox>("TXT_Dati", 5), &t5);
    try {
        f.TXT_Dati[4];
        FAIL() << "no element 4";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "control array TXT_Dati: no element 4 (elements 0..5)");
    }
    EXPECT_THROW(f.TXT_Dati.Unload(1), UiError);  // made with the form
    f.TXT_Dati.Unload(5);
    EXPECT_FALSE(f.TXT_Dati.exists(5));
    EXPECT_THROW(f.control<TextBox>("TXT_Dati", 5), MissingControl);
    EXPECT_THROW(f.control<CheckBox>("txtNome"), MissingControl);
}

TEST_F(Controls, FocusGoesFirstToTheLowestTabIndexAndTabSkipsWhatCannotTakeIt) {
    TestForm g;
    g.TXT_Dati[1].SetEnabled(false);
    g.TXT_Dati[2].SetVisible(false);
    g.Op_Carichi1.SetValue(true);
    g.log.clear();
    g.Show();
    EXPECT_EQ(g.ActiveControl(), &g.TXT_Dati[0]);  // the label never takes the focus
    std::vector<std::string> order;
    for (int i = 0; i < 7; ++i) {
        g.tab();
        order.push_back(g.ActiveControl()->display_name());
    }
    // One stop per option group: the chosen option, or the first one when none is chosen.
    EXPECT_EQ(order, (std::vector<std::string>{"txtNome", "cmdOK", "chkSnap", "OpzTA", "Op_Carichi1", "TXT_Dati(0)",
                                               "txtNome"}));
    g.tab(vbShiftMask);
    EXPECT_EQ(g.ActiveControl(), &g.TXT_Dati[0]);
    g.cmdOK.SetTabIndex(0);
    g.tab(vbShiftMask);
    EXPECT_EQ(g.ActiveControl(), &g.cmdOK);
}

TEST_F(Controls, FocusEventsAndRefusedFocus) {
    f.txtNome.SetFocus();
    f.cmdOK.SetFocus();
    EXPECT_EQ(f.log, (std::vector<std::string>{"GotFocus txtNome", "LostFocus txtNome", "GotFocus cmdOK"}));
    f.log.clear();
    f.cmdOK.SetVisible(false);  // hiding the focused control takes the focus away
    EXPECT_EQ(f.log, std::vector<std::string>{"LostFocus cmdOK"});
    EXPECT_EQ(f.ActiveControl(), nullptr);
    EXPECT_THROW(f.cmdOK.SetFocus(), UiError);
    EXPECT_THROW(f.lblTitolo.SetFocus(), UiError);
    f.Frame_Op_Carichi.SetEnabled(false);
    EXPECT_THROW(f.Op_Carichi1.SetFocus(), UiError);  // a disabled frame disables what it holds
    EXPECT_THROW(f.Op_Carichi1.click(), UiError);
    EXPECT_TRUE(f.Op_Carichi1.Enabled());
}

TEST_F(Controls, KeyPreviewLetsTheFormSeeAndRefuseKeysFirst) {
    f.SetKeyPreview(true);
    f.KeyPress = [](int& KeyAscii) {
        if (KeyAscii == '7') KeyAscii = 0;
    };
    f.txtNome.type("1789");
    EXPECT_EQ(f.txtNome.Text(), "189");
}

TEST(Menus, ClickingAnItemOpensTheMenusOnTheWayAndShortcutsFireTheItemAlone) {
    HeadlessBackend ui;
    Form f("Dunor");
    Menu mnuFile{f, "mnuFile"};
    Menu mnuStampa{mnuFile, "mnuStampa"};
    Menu mnuStampaRel{mnuStampa, "MNU_File_Stampa_Doc", 1};
    TextBox t{f, "t"};
    std::vector<std::string> log;
    for (Menu* m : {&mnuFile, &mnuStampa, &mnuStampaRel}) m->Click = [&log, m] { log.push_back(m->display_name()); };
    mnuStampaRel.SetShortcut("Ctrl+R");
    f.Show();
    mnuStampaRel.click();
    EXPECT_EQ(log, (std::vector<std::string>{"mnuFile", "mnuStampa", "MNU_File_Stampa_Doc(1)"}));
    log.clear();
    t.press_key(vbKeyA + 'R' - 'A', vbCtrlMask);
    EXPECT_EQ(log, std::vector<std::string>{"MNU_File_Stampa_Doc(1)"});
    EXPECT_EQ(t.Text(), "");  // the shortcut did not reach the box
    mnuStampa.SetEnabled(false);
    log.clear();
    t.press_key(vbKeyA + 'R' - 'A', vbCtrlMask);
    EXPECT_TRUE(log.empty());  // a shortcut under a disabled menu does nothing
    EXPECT_THROW(mnuStampaRel.click(), UiError);
    EXPECT_THROW(mnuStampaRel.SetShortcut("Ctrl+"), UiError);
    EXPECT_THROW(mnuStampaRel.SetShortcut("Hyper+X"), UiError);
}

// An enabled menu item's shortcut wins over a box's editing keys ("&Esci" Ctrl+X, "&Apri..."
// Ctrl+A): the item runs, the box keeps its text and selection. The editing keys no item takes
// act on the text: Ctrl+C, V and Z everywhere, Ctrl+X and A where the item is disabled or absent
// (a dialog's own box).
TEST(TextBoxes, MenuShortcutsWinAndTheOtherEditingKeysActOnTheText) {
    HeadlessBackend ui;
    Form f("Dunor");
    Menu mnuFile{f, "mnuFile"};
    Menu mnuApri{mnuFile, "mnuApri"};
    Menu mnuEsci{mnuFile, "mnuEsci"};
    mnuApri.SetShortcut("Ctrl+A");
    mnuEsci.SetShortcut("Ctrl+X");
    std::string scelte;
    mnuApri.Click = [&scelte] { scelte += 'A'; };
    mnuEsci.Click = [&scelte] { scelte += 'X'; };
    TextBox t{f, "t"};
    int cambi = 0;
    t.Change = [&] { ++cambi; };
    ComboBox modificabile{f, "modificabile"};
    ComboBox lista{f, "lista"};
    lista.SetStyle(vbComboDropdownList);
    lista.AddItem("1  carico permanente");
    CommandButton b{f, "b"};
    f.Show();
    const auto ctrl = [](Control& c, char k) { c.press_key(vbKeyA + k - 'A', vbCtrlMask); };

    // The menu's keys: the box unchanged, the clipboard too.
    Clipboard::SetText("prima");
    t.SetText("luce è 450");
    t.SetSelStart(7);
    t.SetSelLength(3);
    cambi = 0;
    ctrl(t, 'A');
    ctrl(t, 'X');
    EXPECT_EQ(scelte, "AX");
    EXPECT_EQ(t.Text(), "luce è 450");
    EXPECT_EQ(t.SelStart(), 7);
    EXPECT_EQ(t.SelLength(), 3);
    EXPECT_EQ(cambi, 0);
    EXPECT_EQ(Clipboard::GetText(), "prima");
    t.type("0");  // the next key lands where the caret was, on the selection
    EXPECT_EQ(t.Text(), "luce è 0");

    // Copy, paste and undo stay the box's.
    t.SetText("luce è 450");
    t.SetSelStart(7);
    t.SetSelLength(3);
    ctrl(t, 'C');
    EXPECT_EQ(Clipboard::GetText(), "450");
    t.SetSelStart(10);
    ctrl(t, 'V');
    ctrl(t, 'V');
    EXPECT_EQ(t.Text(), "luce è 450450450");
    ctrl(t, 'Z');  // one paste is one step, and the undo undone
    EXPECT_EQ(t.Text(), "luce è 450450");
    ctrl(t, 'Z');
    EXPECT_EQ(t.Text(), "luce è 450450450");
    ctrl(t, 'Z');
    t.type("0");  // typing is a step of its own
    ctrl(t, 'Z');
    EXPECT_EQ(t.Text(), "luce è 450450");

    // A combo's edit field the same; a drop-down list, a button: the menu's keys only.
    modificabile.SetText("25,5");
    modificabile.SetSelStart(2);
    modificabile.SetSelLength(2);
    ctrl(modificabile, 'X');
    ctrl(modificabile, 'A');
    EXPECT_EQ(modificabile.Text(), "25,5");
    EXPECT_EQ(modificabile.SelLength(), 2);
    ctrl(modificabile, 'C');
    EXPECT_EQ(Clipboard::GetText(), ",5");
    modificabile.SetSelStart(4);
    ctrl(modificabile, 'V');
    EXPECT_EQ(modificabile.Text(), "25,5,5");
    ctrl(modificabile, 'Z');
    EXPECT_EQ(modificabile.Text(), "25,5");
    lista.SetListIndex(0);
    ctrl(lista, 'X');
    ctrl(b, 'A');
    ctrl(b, 'C');
    EXPECT_EQ(scelte, "AXXAXA");
    EXPECT_EQ(lista.Text(), "1  carico permanente");

    // A disabled item leaves its key to the box: Ctrl+X cuts, Ctrl+A selects all.
    scelte.clear();
    mnuEsci.SetEnabled(false);
    t.SetText("luce è 450");
    t.SetSelStart(7);
    t.SetSelLength(3);
    cambi = 0;
    ctrl(t, 'X');
    EXPECT_EQ(t.Text(), "luce è ");
    EXPECT_EQ(Clipboard::GetText(), "450");
    EXPECT_EQ(cambi, 1);
    ctrl(t, 'Z');
    EXPECT_EQ(t.Text(), "luce è 450");
    mnuFile.SetEnabled(false);
    t.SetSelStart(3);
    ctrl(t, 'A');
    EXPECT_EQ(t.SelText(), "luce è 450");
    EXPECT_EQ(scelte, "");

    // A form without menus, as a dialog: its boxes take every editing key. A pasted text comes
    // as typed (the box's filter holds, a single-line box takes one line); a locked box copies
    // and selects, but neither cuts nor pastes.
    Form dialogo("frmDialogo");
    TextBox cifre{dialogo, "cifre"};  // takes digits only, as the numeric boxes
    cifre.KeyPress = [](int& k) {
        if (k < '0' || k > '9') k = 0;
    };
    TextBox bloccata{dialogo, "bloccata"};
    dialogo.Show();
    Clipboard::SetText("1a2\r\n3");
    ctrl(cifre, 'V');
    EXPECT_EQ(cifre.Text(), "12");
    ctrl(cifre, 'A');
    EXPECT_EQ(cifre.SelLength(), 2);
    ctrl(cifre, 'X');
    EXPECT_EQ(cifre.Text(), "");
    EXPECT_EQ(Clipboard::GetText(), "12");
    bloccata.SetText("luce");
    bloccata.SetLocked(true);
    Clipboard::SetText("prima");
    ctrl(bloccata, 'A');
    ctrl(bloccata, 'X');
    EXPECT_EQ(Clipboard::GetText(), "luce");
    bloccata.SetSelStart(4);
    ctrl(bloccata, 'V');
    EXPECT_EQ(bloccata.Text(), "luce");
}

// Shift with the arrows, Home and End selects from where the caret was, as on every desktop: the
// way to select a box's text from the keys when Ctrl+A is the menu's.
TEST(TextBoxes, ShiftWithTheArrowsHomeAndEndSelects) {
    HeadlessBackend ui;
    Form f("frmProva");
    TextBox t{f, "t"};
    f.Show();
    struct Caso {
        int start, length;  // the selection before the keys (the caret at its end)
        std::vector<std::pair<int, int>> tasti;
        int sel_start, sel_length;
    };
    const Caso casi[] = {
        {0, 0, {{vbKeyHome, 0}, {vbKeyEnd, vbShiftMask}}, 0, 5},
        {0, 0, {{vbKeyEnd, 0}, {vbKeyHome, vbShiftMask}}, 0, 5},
        {2, 0, {{vbKeyRight, vbShiftMask}, {vbKeyRight, vbShiftMask}}, 2, 2},
        {0, 0, {{vbKeyEnd, 0}, {vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}, {vbKeyRight, vbShiftMask}}, 4, 1},
        {3, 0, {{vbKeyLeft, vbShiftMask}, {vbKeyLeft, vbShiftMask}, {vbKeyEnd, vbShiftMask}}, 3, 2},  // across the anchor
        {1, 2, {{vbKeyLeft, vbShiftMask}}, 1, 1},  // a selection made in code grows from its start
        {1, 2, {{vbKeyHome, vbShiftMask}}, 0, 1},
        {0, 0, {{vbKeyLeft, vbShiftMask}, {vbKeyEnd, vbShiftMask}, {vbKeyRight, vbShiftMask}}, 0, 5},  // held at the ends
        {1, 3, {{vbKeyLeft, 0}}, 1, 0},  // without Shift the selection goes
    };
    for (const Caso& c : casi) {
        t.SetText("12,50");
        t.SetSelStart(c.start);
        t.SetSelLength(c.length);
        for (auto [k, sh] : c.tasti) t.press_key(k, sh);
        EXPECT_EQ(t.SelStart(), c.sel_start) << c.start << "+" << c.length;
        EXPECT_EQ(t.SelLength(), c.sel_length) << c.start << "+" << c.length;
    }
    // Typed over, the selection is replaced.
    t.press_key(vbKeyHome);
    t.press_key(vbKeyEnd, vbShiftMask);
    t.type("7");
    EXPECT_EQ(t.Text(), "7");
}

TEST(RichTextBoxes, TabMovesTheFocusUnlessTheBoxsKeyDownTakesIt) {
    HeadlessBackend ui;
    Form f("frmProva");
    RichTextBox rt{f, "RTBox"};
    CommandButton b{f, "b"};
    f.Show();
    rt.SetText("ab");
    rt.SetSelStart(1);
    rt.press_key(vbKeyTab);
    EXPECT_EQ(Screen::ActiveControl(), &b);
    EXPECT_EQ(rt.Text(), "ab");
    // A report box that writes the tab itself and consumes the key keeps the focus.
    rt.KeyDown = [&](int& KeyCode, int) {
        if (KeyCode != vbKeyTab) return;
        rt.SetSelText("\t");
        KeyCode = 0;
    };
    rt.press_key(vbKeyTab);
    EXPECT_EQ(Screen::ActiveControl(), &rt);
    EXPECT_EQ(rt.Text(), "a\tb");
}

TEST(ListControls, ComboAndListFireClickOnANewChoice) {
    HeadlessBackend ui;
    Form f("frm");
    ComboBox cmbAggres{f, "cmbAggres"};
    ListBox lst{f, "lst"};
    int clicks = 0, changes = 0;
    cmbAggres.Click = [&] { ++clicks; };
    cmbAggres.Change = [&] { ++changes; };
    cmbAggres.SetStyle(vbComboDropdownList);
    for (const char* s : {"Ordinarie", "Aggressive", "Molto aggressive"}) cmbAggres.AddItem(s);
    f.Show();
    cmbAggres.SetListIndex(2);
    cmbAggres.SetListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmbAggres.Text(), "Molto aggressive");
    EXPECT_THROW(cmbAggres.SetListIndex(3), std::out_of_range);
    EXPECT_THROW(cmbAggres.SetText("Marine"), UiError);
    cmbAggres.SetText("Aggressive");
    EXPECT_EQ(cmbAggres.ListIndex(), 1);
    cmbAggres.choose("Aggressive");  // a user picking the chosen item again: Click all the same
    EXPECT_EQ(clicks, 3);
    cmbAggres.type("o");
    EXPECT_EQ(cmbAggres.ListIndex(), 0);  // a letter picks the next item beginning with it
    EXPECT_EQ(changes, 0);                // a drop-down list has no edit text to change

    lst.SetSorted(true);
    for (const char* s : {"c", "A", "b"}) lst.AddItem(s);
    EXPECT_EQ(lst.List(0), "A");
    EXPECT_EQ(lst.List(2), "c");
    lst.SetListIndex(2);
    lst.RemoveItem(0);
    EXPECT_EQ(lst.ListIndex(), 1);
    EXPECT_EQ(lst.Text(), "c");
    // Many at once: each in its sorted place, the chosen item followed.
    lst.AddItems({"a", "d", "B"});
    EXPECT_EQ(lst.ListCount(), 5);
    EXPECT_EQ(lst.List(0), "a");
    EXPECT_EQ(lst.List(4), "d");
    EXPECT_EQ(lst.Text(), "c");
    EXPECT_EQ(lst.ListIndex(), 3);
    EXPECT_EQ(lst.List(lst.NewIndex()), "B");
}

TEST(ScrollBars, ValueRangeAndChange) {
    HeadlessBackend ui;
    Form f("frm");
    HScrollBar hs{f, "hs"};
    int changes = 0;
    hs.Change = [&] { ++changes; };
    hs.SetMax(10);
    hs.SetLargeChange(4);
    f.Show();
    hs.SetValue(10);
    EXPECT_THROW(hs.SetValue(11), UiError);
    hs.scroll_pages(-1);
    EXPECT_EQ(hs.Value(), 6);
    hs.SetMax(5);  // the value follows the new range
    EXPECT_EQ(hs.Value(), 5);
    hs.scroll_lines(3);
    EXPECT_EQ(hs.Value(), 5);
    EXPECT_EQ(changes, 3);
}
