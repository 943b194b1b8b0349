// The picture box (a control that is a drawing surface) and the rich-text box (a control that
// owns a rich-text document) through the headless back end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/headless/headless_backend.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_root.h"

using namespace platform;

namespace {

struct Window : Form {
    Window() : Form("TraveCon") {
        Picture1.Move(0, 0, 3000, 1500);  // 200 x 100 pixels
        RTBox.Move(0, 1600, 6000, 3000);
    }
    PictureBox Picture1{*this, "Picture1"};
    Label lblQuota{Picture1, "lblQuota"};
    RichTextBox RTBox{*this, "RTBox"};
};

}  // namespace

TEST(PictureBoxes, MouseAndChildrenUseTheBoxsOwnScale) {
    HeadlessBackend ui;
    Window w;
    w.Picture1.scale(0, 50, 400, -50);  // centimetres of a beam, y upwards
    w.Show();
    float seen_x = 0, seen_y = 0;
    int seen_button = 0;
    w.Picture1.MouseDown = [&](int Button, int, float X, float Y) {
        seen_button = Button;
        seen_x = X;
        seen_y = Y;
    };
    w.Picture1.mouse_down(vbRightButton, 0, 120, -20);
    EXPECT_EQ(seen_button, vbRightButton);
    EXPECT_FLOAT_EQ(seen_x, 120);
    EXPECT_FLOAT_EQ(seen_y, -20);
    w.Picture1.click();  // the middle of the box is the middle of the scale
    EXPECT_NEAR(seen_x, 200, 1e-3);
    EXPECT_NEAR(seen_y, 0, 1e-3);
    EXPECT_EQ(w.ActiveControl(), &w.Picture1);
    // Where the mouse was, in the form's twips: a popup would open there.
    EXPECT_NEAR(w.mouse_x(), 1500, 1e-3);
    EXPECT_NEAR(w.mouse_y(), 750, 1e-3);

    w.lblQuota.Move(100, 25);  // a label inside, placed in the box's scale
    EXPECT_NEAR(w.lblQuota.left_twips(), 750, 1e-9);
    EXPECT_NEAR(w.lblQuota.top_twips(), 375, 1e-9);
    EXPECT_NEAR(w.lblQuota.Top(), 25, 1e-9);
}

TEST(PictureBoxes, TheSurfaceFollowsTheBoxsSizeFontAndColours) {
    HeadlessBackend ui;
    Window w;
    int resizes = 0;
    w.Picture1.Resize = [&] { ++resizes; };
    w.Show();
    EXPECT_EQ(w.Picture1.width_pixels(), 200);
    w.Picture1.SetWidth(4500);
    EXPECT_EQ(w.Picture1.width_pixels(), 300);
    EXPECT_EQ(resizes, 1);
    w.Picture1.SetBackColor(vbWindowBackground);  // a system colour reaches the surface plain
    EXPECT_EQ(w.Picture1.back_color(), 0xFFFFFFu);
    EXPECT_EQ(w.Picture1.BackColor(), 0xFFFFFFu);
    w.Picture1.set_fore_color(vbRed);  // through the surface: the control reads the same
    EXPECT_EQ(w.Picture1.ForeColor(), vbRed);
    w.Picture1.SetFontName("Arial");
    w.Picture1.SetFontBold(true);
    EXPECT_EQ(w.Picture1.font().name, "Arial");
    EXPECT_TRUE(w.Picture1.FontBold());
    w.Picture1.set_font_size(12);
    EXPECT_FLOAT_EQ(w.Picture1.FontSize(), 12);
}

TEST(PictureBoxes, ThePictureLiesUnderTheDrawingAndStaysThroughCls) {
    HeadlessBackend ui;
    Window w;
    w.Picture1.SetBackColor(vbWhite);
    w.Picture1.set_auto_redraw(true);
    w.Picture1.set_scale_mode(ScaleMode::Pixels);
    w.Show();
    w.Picture1.SetPicture(Image(10, 10, 0xFFFF0000u));
    w.Picture1.line(0, 5, 199, 5, vbBlue);
    Image shown = w.Picture1.image();
    EXPECT_EQ(shown.pixel(2, 2), 0xFFFF0000u);  // the picture
    EXPECT_EQ(shown.pixel(2, 5), 0xFF0000FFu);  // the line over it
    EXPECT_EQ(shown.pixel(50, 50), 0xFFFFFFFFu);
    EXPECT_EQ(w.Picture1.ops().size(), 1u);    // composing left the list as it was
    w.Picture1.cls();
    EXPECT_TRUE(w.Picture1.ops().empty());
    EXPECT_EQ(w.Picture1.image().pixel(2, 5), 0xFFFF0000u);
    w.Picture1.SetPicture(Image());  // LoadPicture(): no picture
    EXPECT_EQ(w.Picture1.image().pixel(2, 2), 0xFFFFFFFFu);

    // The report pattern: the picture goes to the clipboard and comes back the same.
    w.Picture1.line(0, 0, 199, 99, vbBlack);
    ASSERT_TRUE(Clipboard::Clear() && Clipboard::SetData(w.Picture1.image()));
    EXPECT_EQ(Clipboard::GetData(), w.Picture1.image());
}

TEST(PictureBoxes, RefreshDropsTheTransientDrawingAndAsksForPaint) {
    HeadlessBackend ui;
    Window w;
    int paints = 0;
    w.Picture1.Paint = [&] { ++paints; };
    w.Show();
    w.Picture1.line(0, 0, 100, 100);  // AutoRedraw off: drawn until the next refresh
    w.Picture1.refresh();
    EXPECT_TRUE(w.Picture1.ops().empty());
    EXPECT_EQ(paints, 1);
}

TEST(RichTextBoxes, TypingAndCodeChangesFireChangeAndSelChange) {
    HeadlessBackend ui;
    Window w;
    int changes = 0, moves = 0;
    std::vector<int> keys;
    w.RTBox.Change = [&] { ++changes; };
    w.RTBox.SelChange = [&] { ++moves; };
    w.RTBox.KeyPress = [&](int& KeyAscii) { keys.push_back(KeyAscii); };
    w.Show();
    // The report writers' pattern: caret to the end, the format, then the text.
    w.RTBox.SetSelStart(w.RTBox.document().text_length());
    w.RTBox.SetSelBold(true);
    w.RTBox.SetSelText("Verifica");
    EXPECT_EQ(changes, 1);
    w.RTBox.type(" ok");
    EXPECT_EQ(w.RTBox.Text(), "Verifica ok");
    EXPECT_EQ(keys, (std::vector<int>{' ', 'o', 'k'}));
    EXPECT_EQ(changes, 4);
    w.RTBox.press_key(vbKeyBack);
    EXPECT_EQ(w.RTBox.Text(), "Verifica o");
    w.RTBox.press_key(vbKeyHome);
    EXPECT_EQ(w.RTBox.SelStart(), 0);
    EXPECT_GE(moves, 1);
    w.RTBox.SetSelLength(8);
    EXPECT_EQ(w.RTBox.SelBold(), true);
    w.RTBox.SetLocked(true);
    int before = changes;
    w.RTBox.type("x");
    EXPECT_EQ(changes, before);
    EXPECT_EQ(w.RTBox.Text(), "Verifica o");
}

// Setting the whole text fires Change only when the document changes, its formats included.
TEST(RichTextBoxes, SettingTheWholeTextFiresChangeOnlyWhenItChanges) {
    HeadlessBackend ui;
    Window w;
    int changes = 0;
    w.RTBox.Change = [&] { ++changes; };
    w.Show();
    const auto fires = [&](const std::function<void()>& set) {
        const int before = changes;
        set();
        return changes - before;
    };
    EXPECT_EQ(fires([&] { w.RTBox.SetText("Verifica"); }), 1);
    EXPECT_EQ(fires([&] { w.RTBox.SetText("Verifica"); }), 0);
    const std::string bold = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b Verifica}";
    EXPECT_EQ(fires([&] { w.RTBox.SetTextRTF(bold); }), 1);  // the same text, now bold
    EXPECT_EQ(fires([&] { w.RTBox.SetTextRTF(bold); }), 0);
    EXPECT_EQ(fires([&] { w.RTBox.SetText(""); }), 1);
    EXPECT_EQ(fires([&] { w.RTBox.SetText(""); }), 0);
}

TEST(RichTextBoxes, CopyAndPasteOfRichTextThroughTheClipboard) {
    HeadlessBackend ui;
    Window w;
    w.Show();
    w.RTBox.SetText("Taglio resistente");
    w.RTBox.SetSelStart(0);
    w.RTBox.SetSelLength(6);
    w.RTBox.SetSelItalic(true);
    ASSERT_TRUE(Clipboard::Clear() && Clipboard::SetRichText(w.RTBox.SelRTF()));  // "Copia"
    w.RTBox.SetSelStart(w.RTBox.document().text_length());
    w.RTBox.SetSelText(" ");
    auto rtf = Clipboard::GetRichText();
    ASSERT_TRUE(rtf.has_value());
    w.RTBox.SetSelRTF(*rtf);  // "Incolla"
    EXPECT_EQ(w.RTBox.Text(), "Taglio resistente Taglio");
    w.RTBox.SetSelStart(18);
    w.RTBox.SetSelLength(6);
    EXPECT_EQ(w.RTBox.SelItalic(), true);
}

TEST(RichTextBoxes, FilesAndPrinting) {
    HeadlessBackend ui;
    namespace fs = std::filesystem;
    fs::path doc = dunor::testing::temp_root() / "Doc";
    fs::create_directories(doc);
    Window w;
    int changes = 0;
    w.RTBox.Change = [&] { ++changes; };
    w.Show();
    std::string error;
    EXPECT_FALSE(w.RTBox.LoadFile((doc / "manca.rtf").string(), &error));
    EXPECT_NE(error.find("manca.rtf"), std::string::npos) << error;
    EXPECT_EQ(changes, 0);
    w.RTBox.SetText("Relazione di calcolo");
    ASSERT_TRUE(w.RTBox.SaveFile((doc / "Trave.rtf").string(), &error)) << error;
    w.RTBox.SetText("");
    ASSERT_TRUE(w.RTBox.LoadFile((doc / "Trave.rtf").string(), &error)) << error;
    EXPECT_EQ(w.RTBox.Text(), "Relazione di calcolo");
    EXPECT_EQ(changes, 3);

    Printer printer(doc.string());
    w.RTBox.SetSelStart(0);
    w.RTBox.SetSelLength(9);
    EXPECT_EQ(w.RTBox.print(printer, true, 1134, 1134, 1134, 1134), 1);
}
