#pragma once
// The common dialog of a form: open, save, print, font and colour. The caller sets the properties, calls a
// Show* and reads them back; a Show* gives false when the user cancelled (or, with CancelError
// set, throws DialogCancelled, as the classic control raised its error 32755).
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace platform {

inline constexpr int cdlOFNOverwritePrompt = 0x2;
inline constexpr int cdlOFNHideReadOnly = 0x4;
inline constexpr int cdlOFNPathMustExist = 0x800;
inline constexpr int cdlOFNFileMustExist = 0x1000;
inline constexpr int cdlPDAllPages = 0x0;
inline constexpr int cdlPDSelection = 0x1;
inline constexpr int cdlPDPageNums = 0x2;
inline constexpr int cdlPDNoSelection = 0x4;
inline constexpr int cdlPDNoPageNums = 0x8;
inline constexpr int cdlPDReturnDC = 0x100;
inline constexpr int cdlCFScreenFonts = 0x1;
inline constexpr int cdlCFPrinterFonts = 0x2;
inline constexpr int cdlCFBoth = 0x3;
inline constexpr int cdlCFEffects = 0x100;
inline constexpr int cdlCCRGBInit = 0x1;
inline constexpr int cdlCancel = 32755;

class DialogCancelled : public std::runtime_error {
public:
    DialogCancelled() : std::runtime_error("the user cancelled the dialog") {}
    int number() const { return cdlCancel; }
};

class CommonDialog : public Component {
public:
    CommonDialog(Form& form, std::string name, int index = -1);
    const char* kind() const override { return "CommonDialog"; }

    const std::string& DialogTitle() const { return title_; }
    void SetDialogTitle(std::string t) { title_ = std::move(t); }
    // "desc|*.ext|desc2|*.ext2"; a text with an odd number of parts is refused when shown.
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string f) { filter_ = std::move(f); }
    int FilterIndex() const { return filter_index_; }
    void SetFilterIndex(int i) { filter_index_ = i; }
    const std::string& InitDir() const { return init_dir_; }
    void SetInitDir(std::string d) { init_dir_ = std::move(d); }
    // The chosen file with its folder; FileTitle is its name alone.
    const std::string& FileName() const { return file_name_; }
    void SetFileName(std::string f);
    const std::string& FileTitle() const { return file_title_; }
    const std::string& DefaultExt() const { return default_ext_; }
    void SetDefaultExt(std::string e) { default_ext_ = std::move(e); }
    int Flags() const { return flags_; }
    void SetFlags(int f) { flags_ = f; }
    bool CancelError() const { return cancel_error_; }
    void SetCancelError(bool v) { cancel_error_ = v; }
    int Copies() const { return copies_; }
    void SetCopies(int n);
    int FromPage() const { return from_page_; }
    int ToPage() const { return to_page_; }
    void SetFromPage(int p) { from_page_ = p; }
    void SetToPage(int p) { to_page_ = p; }
    // The printer the print dialog chose; empty for the default printer.
    const std::string& PrinterName() const { return printer_; }
    // The file the print dialog proposes when the user prints to a file (a PDF, this system's
    // path); the answer is in PrinterName, "pdf:" and the file chosen.
    const std::string& PrintFileName() const { return print_file_; }
    void SetPrintFileName(std::string f) { print_file_ = std::move(f); }

    // The font chooser's preset and answer.
    const std::string& FontName() const { return font_.name; }
    void SetFontName(std::string n) { font_.name = std::move(n); }
    float FontSize() const { return static_cast<float>(font_.size); }
    void SetFontSize(float s) { font_.size = s; }
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool v) { font_.bold = v; }
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool v) { font_.italic = v; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool v) { font_.underline = v; }
    // The colour chooser's preset and answer (the classic Color property).
    platform::Color ColorValue() const { return color_; }
    void SetColorValue(platform::Color c) { color_ = c; }

    bool ShowOpen();
    bool ShowSave();
    // On return Flags has cdlPDSelection set when the user chose to print the selection.
    bool ShowPrinter();
    bool ShowFont();
    bool ShowColor();

    // The filter list as pairs, or a UiError naming the text.
    std::vector<FileFilter> filters() const;

private:
    bool show_file(FileDialogRequest::Kind kind);
    bool cancelled();
    std::string title_, filter_, init_dir_, file_name_, file_title_, default_ext_, printer_, print_file_;
    int filter_index_ = 1;
    int flags_ = 0;
    bool cancel_error_ = false;
    int copies_ = 1;
    int from_page_ = 0, to_page_ = 0;
    platform::Font font_{"", 0};
    platform::Color color_ = 0;
};

}  // namespace platform
