// The wall window's report box, headless, through the program: a change marks the report as
// edited, and the right button opens the main window's text menu only where there is a selection
// to cut or copy or rich text to paste.
#include <gtest/gtest.h>

#include <string>

#include "common/report/stato_relazione.h"
#include "platform/ui/services.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

class EventiRelazioneMuro : public FinestraMuro {
protected:
    platform::RichTextBox& box() {
        auto& b = w().RTBox;
        b.SetVisible(true);
        b.Move(0, 0, 6000, 4000);
        return b;
    }
};

TEST_F(EventiRelazioneMuro, AChangeMarksTheReportEdited) {
    apri(2);
    auto& b = box();
    b.SetText("RELAZIONE DI CALCOLO");
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);  // a writer's insertion counts too
    Relazione.RelazioneDaRigenerare = false;
    b.SetSelStart(0);
    b.SetSelLength(4);
    EXPECT_FALSE(Relazione.RelazioneDaRigenerare);  // a selection is no change
    b.type("x");
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);
}

TEST_F(EventiRelazioneMuro, TextMenuOnlyWhereThereIsSomethingToCutCopyOrPaste) {
    apri(2);
    auto& b = box();
    b.SetText("Verifica a ribaltamento");
    ASSERT_TRUE(platform::Clipboard::SetText("appunti"));
    // Nothing selected and only plain text on the clipboard; the left button: no menu.
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    b.SetSelStart(0);
    b.SetSelLength(8);
    b.mouse_up(platform::vbLeftButton, 0, 300, 200);
    EXPECT_TRUE(ui.popups().empty());

    // A selection: "Copia" copies it, "Taglia" copies and removes it.
    ui.choose_popup_item("PopUpText_Copia");
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_EQ(ui.popups().back(), dunor().PopUpText.display_name());
    EXPECT_NE(platform::Clipboard::GetRichText().value_or("").find("Verifica"), std::string::npos);
    ui.choose_popup_item("PopUpText_Taglia");
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    EXPECT_EQ(b.Text().find("Verifica"), std::string::npos);
    EXPECT_NE(platform::Clipboard::GetRichText().value_or("").find("Verifica"), std::string::npos);

    // Only rich text on the clipboard, nothing selected: the menu, and "Incolla" pastes it.
    b.SetSelLength(0);
    b.SetSelStart(static_cast<long>(b.Text().size()));
    ASSERT_TRUE(platform::Clipboard::SetRichText("{\\rtf1\\ansi {\\b grassetto}}"));
    ui.choose_popup_item("PopUpText_Incolla");
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    EXPECT_EQ(ui.popups().size(), 3u);
    EXPECT_NE(b.Text().find("grassetto"), std::string::npos);
}

}  // namespace
}  // namespace dunor::testing
