// Message boxes, common dialogs, popup menus, clipboard, shell and system through the headless
// back end: what a test scripts is what the code gets, and what was asked is read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_root.h"

using namespace platform;

TEST(MessageBoxes, ScriptedAnswersAndWhatWasShown) {
    HeadlessBackend ui;
    ui.answer_message(vbNo);
    EXPECT_EQ(MsgBox("Salvare le modifiche in: Senza Nome", vbYesNoCancel + vbQuestion + vbDefaultButton2, "Dunor"), vbNo);
    const MessageBoxRequest& r = ui.messages().back();
    EXPECT_EQ(r.text, "Salvare le modifiche in: Senza Nome");
    EXPECT_EQ(r.title, "Dunor");
    EXPECT_EQ(r.button_set(), vbYesNoCancel);
    EXPECT_EQ(r.icon(), vbQuestion);
    EXPECT_EQ(r.default_button(), 1);
    EXPECT_EQ(r.answers(), (std::vector<int>{vbYes, vbNo, vbCancel}));

    // A script that answers with a button the box has not is a mistake of the test.
    ui.answer_message(vbYes);
    EXPECT_THROW(MsgBox("Modulo non attivo"), ScriptError);
    // No script: the request fails loudly and names the message.
    try {
        MsgBox("Il file selezionato non è valido.", vbExclamation, "Dunor");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Il file selezionato non è valido.\""), std::string::npos);
    }
    ui.accept_ok_only_messages(true);
    EXPECT_EQ(MsgBox("Modulo non attivo"), vbOK);
    EXPECT_THROW(MsgBox("Rieseguire?", vbYesNo), ScriptError);  // a choice always needs a script
    EXPECT_EQ(ui.messages().size(), 5u);
}

TEST(CommonDialogs, OpenSaveAndPrint) {
    HeadlessBackend ui;
    Form main("Dunor");
    CommonDialog CommonDialog1{main, "CommonDialog1"};
    CommonDialog1.SetDialogTitle("Apri");
    CommonDialog1.SetFilter("Trave continua (*.TRC)|*.trc|Tutti (*.*)|*.*");
    CommonDialog1.SetInitDir("/lavori");
    ui.answer_file_dialog([](const FileDialogRequest&) { return FileDialogAnswer{false, "/lavori/Trave 1.trc", 2}; });
    EXPECT_TRUE(CommonDialog1.ShowOpen());
    EXPECT_EQ(CommonDialog1.FileName(), "/lavori/Trave 1.trc");
    EXPECT_EQ(CommonDialog1.FileTitle(), "Trave 1.trc");
    EXPECT_EQ(CommonDialog1.FilterIndex(), 2);
    const FileDialogRequest& r = ui.file_dialogs().back();
    EXPECT_EQ(r.kind, FileDialogRequest::Open);
    EXPECT_EQ(r.title, "Apri");
    EXPECT_EQ(r.initial_dir, "/lavori");
    EXPECT_EQ(r.filters, (std::vector<FileFilter>{{"Trave continua (*.TRC)", "*.trc"}, {"Tutti (*.*)", "*.*"}}));

    ui.cancel_file_dialog();
    EXPECT_FALSE(CommonDialog1.ShowSave());
    EXPECT_EQ(CommonDialog1.FileName(), "/lavori/Trave 1.trc");  // a cancelled dialog changes nothing
    CommonDialog1.SetCancelError(true);
    ui.cancel_file_dialog();
    EXPECT_THROW(CommonDialog1.ShowSave(), DialogCancelled);
    CommonDialog1.SetFilter("Solaio (*.SOL)|*.sol|Senza modello");
    EXPECT_THROW(CommonDialog1.ShowOpen(), UiError);
    EXPECT_THROW(CommonDialog1.ShowPrinter(), ScriptError);  // no script for it

    // The print dialog: the flags of the last call go in, the choice of selection comes back.
    CommonDialog1.SetCancelError(false);
    CommonDialog1.SetFlags(cdlPDNoPageNums + cdlPDReturnDC + cdlPDSelection);
    PrintDialogAnswer all;
    all.copies = 2;
    all.printer = "PDF";
    ui.answer_print_dialog(all);
    EXPECT_TRUE(CommonDialog1.ShowPrinter());
    EXPECT_EQ(ui.print_dialogs().back().flags, 264 + 1);
    EXPECT_EQ(CommonDialog1.Flags(), 264);
    EXPECT_EQ(CommonDialog1.Copies(), 2);
    EXPECT_EQ(CommonDialog1.PrinterName(), "PDF");
    ui.cancel_print_dialog();
    EXPECT_FALSE(CommonDialog1.ShowPrinter());
}

TEST(PopupMenus, TheChosenItemsClickRunsBeforeThePopupReturns) {
    HeadlessBackend ui;
    Form main("Dunor");
    Form calc("TraveCon");
    Menu PopUpText{main, "PopUpText"};
    Menu taglia{PopUpText, "PopUpText_Taglia"}, copia{PopUpText, "PopUpText_Copia"}, incolla{PopUpText, "PopUpText_Incolla"};
    PopUpText.SetVisible(false);  // a popup kept hidden in the menu bar
    std::string chosen;
    for (Menu* m : {&taglia, &copia, &incolla}) m->Click = [&chosen, m] { chosen = m->Name(); };
    main.Show();
    calc.Show();
    ui.choose_popup_item("PopUpText_Copia");
    calc.PopupMenu(PopUpText, 100, 200);  // a window shows another window's menu
    EXPECT_EQ(chosen, "PopUpText_Copia");
    ui.dismiss_popup();
    chosen.clear();
    calc.PopupMenu(PopUpText);
    EXPECT_TRUE(chosen.empty());
    incolla.SetEnabled(false);
    ui.choose_popup_item("PopUpText_Incolla");
    EXPECT_THROW(calc.PopupMenu(PopUpText), UiError);
    ui.choose_popup_item("PopUpText_Stampa");
    EXPECT_THROW(calc.PopupMenu(PopUpText), ScriptError);
    EXPECT_EQ(ui.popups().size(), 4u);
}

// Popup menus kept in a list of their own, each menu before its items, as a window's owner
// frees them: a menu gone before its items leaves them pointing at nothing, and their own
// freeing leaves the form's menus whole.
TEST(PopupMenus, AMenuFreedBeforeItsItemsLeavesNoItemPointingAtIt) {
    HeadlessBackend ui;
    Form main("Dunor");
    Menu File{main, "mnuFile"};
    std::vector<std::unique_ptr<Menu>> popups;
    Menu& radice = *popups.emplace_back(std::make_unique<Menu>(main, "PopUp_Staffe"));
    Menu& voce = *popups.emplace_back(std::make_unique<Menu>(radice, "PU_Staf_Ins"));
    Menu& altra = *popups.emplace_back(std::make_unique<Menu>(radice, "PU_Staf_Canc"));
    ASSERT_EQ(main.menus().size(), 2u);
    popups.front().reset();
    EXPECT_EQ(voce.parent_menu(), nullptr);
    EXPECT_EQ(altra.parent_menu(), nullptr);
    EXPECT_FALSE(voce.reachable());
    popups.clear();
    ASSERT_EQ(main.menus().size(), 1u);
    EXPECT_EQ(main.menus().front(), &File);
    EXPECT_EQ(main.find("PU_Staf_Ins"), nullptr);
}

namespace {

// The clipboard pattern of the system: ten attempts 50 ms apart, yielding in between.
bool put_with_retries(const Image& picture) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (Clipboard::Clear() && Clipboard::SetData(picture)) return true;
        DoEvents();
        Sleep(50);
    }
    return false;
}

}  // namespace

TEST(ClipboardService, RoundTripOfEveryFormat) {
    HeadlessBackend ui;
    Image red(3, 2, 0xFFFF0000u);
    ASSERT_TRUE(Clipboard::Clear());
    ASSERT_TRUE(Clipboard::SetText("a\tb\t\rc\td\t\r"));
    ASSERT_TRUE(Clipboard::SetRichText("{\\rtf1 x}"));
    ASSERT_TRUE(Clipboard::SetData(red));
    EXPECT_EQ(Clipboard::GetText(), "a\tb\t\rc\td\t\r");
    EXPECT_EQ(Clipboard::GetRichText(), "{\\rtf1 x}");
    EXPECT_EQ(Clipboard::GetData(), red);
    EXPECT_TRUE(Clipboard::GetFormat(vbCFBitmap) && Clipboard::GetFormat(vbCFText) && Clipboard::GetFormat(vbCFRTF));
    EXPECT_FALSE(Clipboard::SetData(Image()));  // an empty picture is no bitmap
    ASSERT_TRUE(Clipboard::Clear());
    Clipboard::SetText("solo testo");
    EXPECT_FALSE(Clipboard::GetFormat(vbCFBitmap));
    EXPECT_FALSE(Clipboard::GetData().has_value());
}

TEST(ClipboardService, AnotherProgramHoldingItMakesTheRetriesWait) {
    HeadlessBackend ui;
    Image pic(2, 2);
    ui.hold_clipboard(200);
    std::int64_t start = ui.monotonic_ms();
    EXPECT_TRUE(put_with_retries(pic));
    EXPECT_GE(ui.monotonic_ms() - start, 200);
    EXPECT_LT(ui.monotonic_ms() - start, 500);
    ui.hold_clipboard(1100);
    EXPECT_FALSE(put_with_retries(Image(1, 1, 0xFF00FF00u)));
    EXPECT_EQ(ui.clipboard().image, pic);  // the failed attempts changed nothing
    EXPECT_FALSE(Clipboard::GetText().has_value());  // still held: nothing can be read
    EXPECT_TRUE(Clipboard::GetFormat(vbCFBitmap));   // yet what it holds can be asked without opening
}

TEST(ShellAndSystem, RequestsAreRecordedAndValuesScripted) {
    HeadlessBackend ui;
    std::filesystem::path manual = dunor::testing::temp_root() / "Dunor.pdf";
    std::ofstream(manual) << "%PDF";
    EXPECT_EQ(open_document(manual.string()), OpenResult::Opened);
    EXPECT_EQ(open_document((dunor::testing::temp_root() / "Dunor-Muri.pdf").string()), OpenResult::NotFound);
    EXPECT_EQ(ui.opened_documents().size(), 2u);
    EXPECT_FALSE(start_program("/nessun/programma/calc"));
    EXPECT_EQ(ui.started_programs().back().path, "/nessun/programma/calc");

    EXPECT_EQ(Environ("COMPUTERNAME"), "");
    ui.set_environment("COMPUTERNAME", "STUDIO-1");
    EXPECT_EQ(Environ("COMPUTERNAME"), "STUDIO-1");
    ui.set_system_version({"Windows NT", 5, 1, 2600});
    EXPECT_EQ(system_version().major, 5);
    EXPECT_EQ(system_version().platform, "Windows NT");
    EXPECT_EQ(decimal_separator(), ',');
    ui.set_decimal_separator('.');
    EXPECT_EQ(decimal_separator(), '.');
    EXPECT_FALSE(special_folder(ssfPERSONAL).has_value());
    ui.set_special_folder(ssfPERSONAL, "/home/ing/Documenti");
    EXPECT_EQ(special_folder(ssfPERSONAL), "/home/ing/Documenti");
    Beep();
    EXPECT_EQ(ui.beeps(), 1);
    Screen::SetMousePointer(vbHourglass);
    EXPECT_EQ(ui.mouse_pointer(), vbHourglass);
}

TEST(ShellAndSystem, TheFallbackRefusesModalRequestsAndReadsTheHost) {
    // No back end installed: nothing can be shown, the real system answers.
    EXPECT_THROW(MsgBox("x"), UiError);
    EXPECT_FALSE(system_version().platform.empty());
    EXPECT_GT(system_version().major, 0);
    EXPECT_FALSE(computer_name().empty());
    char sep = decimal_separator();
    EXPECT_TRUE(sep == '.' || sep == ',');
    EXPECT_EQ(open_document("/nessun/file.pdf"), OpenResult::NotFound);
    EXPECT_FALSE(special_folder(12345).has_value());
}
