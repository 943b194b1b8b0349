#include "platform/ui/rich_text_box.h"

#include "platform/ui/ui_state.h"

namespace platform {

RichTextBox::RichTextBox(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
    SetBackColor(vbWindowBackground);
}

void RichTextBox::text_changed() {
    changed(Prop::Content);
    if (Change) Change();
}

void RichTextBox::selection_moved(long start, long length) {
    changed(Prop::Text);
    if ((start != doc_.sel_start() || length != doc_.sel_length()) && SelChange) SelChange();
}

void RichTextBox::SetRightMargin(double twips) {
    const double v = twips > 0 ? twips : 0;
    if (v == right_margin_) return;
    right_margin_ = v;
    changed(Prop::Other);
}

bool RichTextBox::changed_from(const RichDocument& before) const {
    // A different text is a different RTF: only the same text needs the two written out (clearing
    // a report wrote the whole of it, pictures and all, to find that it had changed).
    return doc_.text_length() != before.text_length() || doc_.text() != before.text() ||
           doc_.text_rtf() != before.text_rtf();
}

void RichTextBox::SetText(const std::string& text) {
    const RichDocument before = doc_;
    doc_.set_text(text);
    if (changed_from(before)) text_changed();
}

void RichTextBox::SetTextRTF(const std::string& rtf) {
    const RichDocument before = doc_;
    doc_.set_text_rtf(rtf);
    if (changed_from(before)) text_changed();
}

void RichTextBox::SetSelStart(long start) {
    long s = doc_.sel_start(), l = doc_.sel_length();
    doc_.set_sel_start(start);
    selection_moved(s, l);
}

void RichTextBox::SetSelLength(long length) {
    long s = doc_.sel_start(), l = doc_.sel_length();
    doc_.set_sel_length(length);
    selection_moved(s, l);
}

void RichTextBox::SetSelText(const std::string& text) {
    if (text.empty() && doc_.sel_length() == 0) return;
    doc_.set_sel_text(text);
    text_changed();
}

void RichTextBox::SetSelRTF(const std::string& rtf) {
    doc_.set_sel_rtf(rtf);
    text_changed();
}

void RichTextBox::insert_picture(const platform::Image& picture, int width_twips, int height_twips) {
    doc_.insert_picture(picture, width_twips, height_twips);
    text_changed();
}

bool RichTextBox::LoadFile(const std::string& path, std::string* error) {
    if (!doc_.load_file(path, error)) return false;
    text_changed();
    return true;
}

bool RichTextBox::SaveFile(const std::string& path, std::string* error) const { return doc_.save_file(path, error); }

int RichTextBox::print(Printer& printer, bool selection_only, int left, int top, int right, int bottom) const {
    if (!selection_only || doc_.sel_length() == 0) return doc_.print(printer, left, top, right, bottom);
    RichDocument part;
    part.set_text_rtf(doc_.sel_rtf());
    return part.print(printer, left, top, right, bottom);
}

void RichTextBox::key_char(int ascii) {
    if (locked_) return;
    if (ascii == vbKeyBack) {
        if (doc_.sel_length() == 0) {
            if (doc_.sel_start() == 0) return;
            doc_.set_sel_start(doc_.sel_start() - 1);
            doc_.set_sel_length(1);
        }
        SetSelText("");
        return;
    }
    if (ascii == vbKeyReturn) {
        SetSelText("\r\n");
        return;
    }
    if (ascii == vbKeyTab) {
        SetSelText("\t");
        return;
    }
    if (ascii < 32 || ascii == 127) return;
    SetSelText(detail::utf8(static_cast<char32_t>(ascii)));
}

void RichTextBox::key_default(int key_code, int /*shift*/) {
    long s = doc_.sel_start(), l = doc_.sel_length(), n = doc_.text_length();
    switch (key_code) {
        case vbKeyDelete:
            if (locked_) return;
            if (l == 0) {
                if (s >= n) return;
                doc_.set_sel_length(1);
            }
            SetSelText("");
            return;
        case vbKeyLeft: doc_.set_sel_start(l ? s : (s > 0 ? s - 1 : 0)); break;
        case vbKeyRight: doc_.set_sel_start(l ? s + l : (s < n ? s + 1 : n)); break;
        case vbKeyHome: doc_.set_sel_start(0); break;
        case vbKeyEnd: doc_.set_sel_start(n); break;
        default: return;
    }
    selection_moved(s, l);
}

}  // namespace platform
