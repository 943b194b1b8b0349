#include "platform/ui/common_dialog.h"

#include "platform/ui/form.h"

namespace platform {

CommonDialog::CommonDialog(Form& form, std::string name, int index) : Component(&form, std::move(name), index) {}

void CommonDialog::SetFileName(std::string f) {
    file_name_ = std::move(f);
    auto slash = file_name_.find_last_of("/\\");
    file_title_ = slash == std::string::npos ? file_name_ : file_name_.substr(slash + 1);
}

void CommonDialog::SetCopies(int n) {
    if (n < 1) throw UiError(display_name() + ": copies " + std::to_string(n) + " is below 1");
    copies_ = n;
}

std::vector<FileFilter> CommonDialog::filters() const {
    std::vector<std::string> parts;
    if (!filter_.empty()) {
        std::size_t start = 0;
        for (;;) {
            std::size_t bar = filter_.find('|', start);
            parts.push_back(filter_.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
    if (parts.size() % 2 != 0)
        throw UiError(display_name() + ": the filter \"" + filter_ + "\" is not pairs of description|pattern");
    std::vector<FileFilter> out;
    for (std::size_t i = 0; i < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
    return out;
}

bool CommonDialog::cancelled() {
    if (cancel_error_) throw DialogCancelled();
    return false;
}

bool CommonDialog::show_file(FileDialogRequest::Kind kind) {
    FileDialogRequest r;
    r.kind = kind;
    r.title = title_;
    r.filters = filters();
    r.filter_index = filter_index_;
    r.initial_dir = init_dir_;
    r.file_name = file_name_;
    r.default_ext = default_ext_;
    r.flags = flags_;
    FileDialogAnswer a = backend().file_dialog(r);
    if (a.cancelled) return cancelled();
    if (a.file_name.empty()) throw UiError(display_name() + ": the dialog was confirmed without a file name");
    if (a.filter_index != 0) {
        if (a.filter_index < 1 || a.filter_index > static_cast<int>(r.filters.size()))
            throw UiError(display_name() + ": filter index " + std::to_string(a.filter_index) + " outside 1.." +
                          std::to_string(r.filters.size()));
        filter_index_ = a.filter_index;
    }
    SetFileName(a.file_name);
    return true;
}

bool CommonDialog::ShowOpen() { return show_file(FileDialogRequest::Open); }
bool CommonDialog::ShowSave() { return show_file(FileDialogRequest::Save); }

bool CommonDialog::ShowPrinter() {
    PrintDialogRequest r{flags_, copies_, from_page_, to_page_, printer_, print_file_};
    PrintDialogAnswer a = backend().print_dialog(r);
    if (a.cancelled) return cancelled();
    if (a.copies < 1) throw UiError(display_name() + ": the print dialog gave " + std::to_string(a.copies) + " copies");
    copies_ = a.copies;
    flags_ = a.selection ? (flags_ | cdlPDSelection) : (flags_ & ~cdlPDSelection);
    printer_ = a.printer;
    return true;
}

bool CommonDialog::ShowFont() {
    FontDialogAnswer a = backend().font_dialog({font_, flags_});
    if (a.cancelled) return cancelled();
    if (a.font.name.empty() || !(a.font.size > 0))
        throw UiError(display_name() + ": the font dialog was confirmed without a font");
    font_ = a.font;
    return true;
}

bool CommonDialog::ShowColor() {
    ColorDialogAnswer a = backend().color_dialog({color_, flags_});
    if (a.cancelled) return cancelled();
    if (a.color > 0xFFFFFF) throw UiError(display_name() + ": the colour dialog gave a value that is no colour");
    color_ = a.color;
    return true;
}

}  // namespace platform
