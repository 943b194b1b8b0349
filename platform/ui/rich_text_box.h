#pragma once
// The rich-text box: a control that owns a rich-text document (platform/richtext/
// rich_document.h). Its classic properties change the document at the selection; every change
// of the text made through them, or typed by the user, fires Change, and every move of the caret
// or selection fires SelChange. document() gives the whole document API for what the box does
// not wrap (tab stops, paragraphs); changes made there fire nothing.
#include <functional>
#include <optional>
#include <string>

#include "platform/draw/printer.h"
#include "platform/richtext/rich_document.h"
#include "platform/ui/component.h"

namespace platform {

class RichTextBox : public Control {
public:
    RichTextBox(Container& parent, std::string name, int index = -1);
    const char* kind() const override { return "RichTextBox"; }

    RichDocument& document() { return doc_; }
    const RichDocument& document() const { return doc_; }

    std::string Text() const { return doc_.text(); }
    void SetText(const std::string& text);
    std::string TextRTF() const { return doc_.text_rtf(); }
    void SetTextRTF(const std::string& rtf);  // malformed RTF: RtfError, nothing changes
    long SelStart() const { return doc_.sel_start(); }
    void SetSelStart(long start);
    long SelLength() const { return doc_.sel_length(); }
    void SetSelLength(long length);
    std::string SelText() const { return doc_.sel_text(); }
    void SetSelText(const std::string& text);
    std::string SelRTF() const { return doc_.sel_rtf(); }
    void SetSelRTF(const std::string& rtf);
    // The width the saved file's text wraps at, twips (written as an A4 page whose margins leave
    // that width); 0 the page's own.
    int SavedWrapWidth() const { return doc_.wrap_width(); }
    void SetSavedWrapWidth(int twips) { doc_.set_wrap_width(twips); }
    void insert_picture(const platform::Image& picture, int width_twips = 0, int height_twips = 0);

    // The selection's format; nothing when the selected characters differ.
    std::optional<std::string> SelFontName() const { return doc_.sel_font_name(); }
    void SetSelFontName(const std::string& name) { doc_.set_sel_font_name(name); }
    std::optional<double> SelFontSize() const { return doc_.sel_font_size(); }
    void SetSelFontSize(double points) { doc_.set_sel_font_size(points); }
    std::optional<bool> SelBold() const { return doc_.sel_bold(); }
    void SetSelBold(bool v) { doc_.set_sel_bold(v); }
    std::optional<bool> SelItalic() const { return doc_.sel_italic(); }
    void SetSelItalic(bool v) { doc_.set_sel_italic(v); }
    std::optional<bool> SelUnderline() const { return doc_.sel_underline(); }
    void SetSelUnderline(bool v) { doc_.set_sel_underline(v); }
    std::optional<std::uint32_t> SelColor() const { return doc_.sel_color(); }
    void SetSelColor(Color c) { doc_.set_sel_color(resolve_color(c)); }
    std::optional<int> SelCharOffset() const { return doc_.sel_char_offset(); }
    void SetSelCharOffset(int twips) { doc_.set_sel_char_offset(twips); }
    std::optional<Alignment> SelAlignment() const { return doc_.sel_alignment(); }
    void SetSelAlignment(Alignment a) { doc_.set_sel_alignment(a); }
    std::optional<int> SelIndent() const { return doc_.sel_indent(); }
    void SetSelIndent(int twips) { doc_.set_sel_indent(twips); }
    std::optional<int> SelHangingIndent() const { return doc_.sel_hanging_indent(); }
    void SetSelHangingIndent(int twips) { doc_.set_sel_hanging_indent(twips); }
    std::optional<int> SelRightIndent() const { return doc_.sel_right_indent(); }
    void SetSelRightIndent(int twips) { doc_.set_sel_right_indent(twips); }
    std::optional<bool> SelKeepNext() const { return doc_.sel_keep_next(); }
    void SetSelKeepNext(bool v) { doc_.set_sel_keep_next(v); }

    // The classic LoadFile and SaveFile of an .rtf file: false and an English message naming
    // the file when it cannot be done; the box is then as it was.
    bool LoadFile(const std::string& path, std::string* error = nullptr);
    bool SaveFile(const std::string& path, std::string* error = nullptr) const;
    // Prints the whole report, or only the selection, inside the margins (twips); the number of
    // pages printed.
    int print(Printer& printer, bool selection_only, int left, int top, int right, int bottom) const;

    bool Locked() const { return locked_; }
    void SetLocked(bool v) { locked_ = v; }
    // The classic RightMargin: where the lines of the box wrap, in twips from its left edge
    // (0: at the box's width). It is the box's; the saved file's width is `SavedWrapWidth`.
    double RightMargin() const { return right_margin_; }
    void SetRightMargin(double twips);

    std::function<void()> Change;
    std::function<void()> SelChange;

    bool takes_focus() const override { return true; }

private:
    void key_char(int ascii) override;
    void key_default(int key_code, int shift) override;
    void text_changed();
    // Whether the document differs, as its RTF shows it, from `before`.
    bool changed_from(const RichDocument& before) const;
    void selection_moved(long start, long length);
    RichDocument doc_;
    bool locked_ = false;
    double right_margin_ = 0;
};

}  // namespace platform
