// The report box's events, headless, through the program: an edit of the shown report marks it to
// be written again, and the right button opens the main window's text menu where there is a
// selection to copy or rich text to paste.
#include <gtest/gtest.h>

#include <string>

#include "common/report/stato_relazione.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/ui/services.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

class EventiRelazione : public TraveDigitataProva {
protected:
    platform::RichTextBox& box() {
        auto& b = trave().RTBox;
        b.SetVisible(true);
        b.Move(0, 0, 6000, 4000);
        return b;
    }
};

TEST_F(EventiRelazione, AnEditMarksTheReportToBeWrittenAgain) {
    auto& b = box();
    b.SetText("RELAZIONE DI CALCOLO");
    Relazione.RelazioneDaRigenerare = false;
    b.type("x");
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);
    Relazione.RelazioneDaRigenerare = false;
    b.SetSelStart(0);
    b.SetSelLength(4);
    EXPECT_FALSE(Relazione.RelazioneDaRigenerare);  // a selection is no edit
    b.SetSelText("");
    EXPECT_TRUE(Relazione.RelazioneDaRigenerare);
}

TEST_F(EventiRelazione, RightButtonOpensTheTextMenuWhereThereIsSomethingToCopyOrPaste) {
    auto& b = box();
    b.SetText("Momento massimo positivo");
    ASSERT_TRUE(platform::Clipboard::SetText("appunti"));
    // Nothing selected, no rich text on the clipboard; the left button: no menu.
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    b.SetSelStart(0);
    b.SetSelLength(7);
    b.mouse_up(platform::vbLeftButton, 0, 300, 200);
    EXPECT_TRUE(ui.popups().empty());

    // A selection: the menu, at the mouse; "Copia" copies it.
    ui.choose_popup_item("PopUpText_Copia");
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    ASSERT_EQ(ui.popups().size(), 1u);
    EXPECT_EQ(ui.popups().back(), dunor().PopUpText.display_name());
    EXPECT_NE(platform::Clipboard::GetRichText().value_or("").find("Momento"), std::string::npos);
    EXPECT_FLOAT_EQ(trave().mouse_x(), static_cast<float>(b.Left() + 300));
    EXPECT_FLOAT_EQ(trave().mouse_y(), static_cast<float>(b.Top() + 200));

    // Rich text on the clipboard, nothing selected: the menu again; "Incolla" pastes it.
    b.SetSelLength(0);
    b.SetSelStart(static_cast<long>(b.Text().size()));
    ASSERT_TRUE(platform::Clipboard::SetRichText("{\\rtf1\\ansi {\\b grassetto}}"));
    ui.choose_popup_item("PopUpText_Incolla");
    b.mouse_up(platform::vbRightButton, 0, 300, 200);
    EXPECT_EQ(ui.popups().size(), 2u);
    EXPECT_NE(b.Text().find("grassetto"), std::string::npos);
}

}  // namespace
}  // namespace dunor::testing
