// The open, save and print dialogs and the popup menus.
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/views_kinds.h"
#include "platform/ui/common_dialog.h"

namespace platform {

using namespace qt_detail;

namespace {

// "Trave continua (*.TRC)" with "*.trc" shows the description and finds the files whatever the
// case of their extension (projects often come from systems that write it in capitals).
QString name_filter(const FileFilter& f) {
    QString desc = qstr(f.description).trimmed();
    if (desc.endsWith(')')) {
        qsizetype open = desc.lastIndexOf('(');
        if (open > 0) desc = desc.left(open).trimmed();
    }
    QStringList pats;
    for (const QString& p : qstr(f.pattern).split(';', Qt::SkipEmptyParts)) {
        QString t = p.trimmed();
        pats << t;
        if (t.toLower() != t) pats << t.toLower();
        if (t.toUpper() != t) pats << t.toUpper();
    }
    pats.removeDuplicates();
    return desc + " (" + pats.join(' ') + ")";
}

// The file list's dates in Italian, month names included ("17 dic 2026 19:24"): the toolkit's
// model writes them in the locale of the environment, which under a desktop set to another
// language (or to none) is not the program's.
class DateItaliane final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == kColonnaData)
            if (auto* fs = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QDateTime t = fs->lastModified(mapToSource(index));
                if (t.isValid()) return italiano().toString(t, QStringLiteral("d MMM yyyy HH:mm"));
            }
        return QIdentityProxyModel::data(index, role);
    }
    static QLocale italiano() { return QLocale(QLocale::Italian, QLocale::Italy); }

private:
    static constexpr int kColonnaData = 3;  // name, size, type, date modified
};

// The window the user worked in is active again once a dialog closes, as a window manager
// would make it: without one (a bare X server) nothing would be, and the window would take no
// keys and show no tool tips.
class RiattivaDopo {
public:
    RiattivaDopo() : finestra_(QApplication::activeWindow()) {}
    ~RiattivaDopo() {
        if (finestra_ && finestra_->isVisible() && !QApplication::activeModalWidget()) finestra_->activateWindow();
    }
    RiattivaDopo(const RiattivaDopo&) = delete;
    RiattivaDopo& operator=(const RiattivaDopo&) = delete;

private:
    QPointer<QWidget> finestra_;
};

}  // namespace

FileDialogAnswer QtBackend::file_dialog(const FileDialogRequest& r) {
    const RiattivaDopo riattiva;
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setLocale(DateItaliane::italiano());
    dlg.setProxyModel(new DateItaliane(&dlg));
    bool open = r.kind == FileDialogRequest::Open;
    dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(open && (r.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & cdlOFNOverwritePrompt));
    dlg.setWindowTitle(r.title.empty() ? (open ? QStringLiteral("Apri") : QStringLiteral("Salva con nome")) : qstr(r.title));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
    dlg.setLabelText(QFileDialog::Accept, open ? QStringLiteral("Apri") : QStringLiteral("Salva"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    QStringList filters;
    for (const FileFilter& f : r.filters) filters << name_filter(f);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        int i = std::clamp(r.filter_index, 1, static_cast<int>(filters.size())) - 1;
        dlg.selectNameFilter(filters[i]);
    }
    if (!r.default_ext.empty()) {
        QString ext = qstr(r.default_ext);
        if (ext.startsWith('.')) ext.remove(0, 1);
        dlg.setDefaultSuffix(ext);
    }
    // The program hands this system's folders to its dialogs.
    QString dir = qstr(r.initial_dir);
    QString file = qstr(r.file_name);
    if (!file.isEmpty() && QFileInfo(file).isAbsolute()) {
        dlg.setDirectory(QFileInfo(file).absolutePath());
        dlg.selectFile(QFileInfo(file).fileName());
    } else {
        if (!dir.isEmpty()) dlg.setDirectory(dir);
        if (!file.isEmpty()) dlg.selectFile(file);
    }
    FileDialogAnswer a;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        a.cancelled = true;
        return a;
    }
    a.file_name = ustr(dlg.selectedFiles().first());
    int index = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
    a.filter_index = index >= 0 ? index + 1 : 0;
    return a;
}

PrintDialogAnswer QtBackend::print_dialog(const PrintDialogRequest& r) {
    QPrinter printer(QPrinter::HighResolution);
    const bool a_file = r.printer.rfind("pdf:", 0) == 0;
    // Printing to a file proposes the caller's file (in the working folder, named for what is
    // printed) rather than the toolkit's "print.pdf" in the home folder or the last printout's
    // file; the dialog asks before it replaces a file that exists.
    const QString proposto = qstr(r.file_name);
    if (a_file || (!proposto.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposto.isEmpty() ? qstr(r.printer.substr(4)) : proposto);
    } else if (!r.printer.empty()) {
        printer.setPrinterName(qstr(r.printer));
    }
    printer.setCopyCount(std::max(1, r.copies));
    const RiattivaDopo riattiva;
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Stampa"));
    // With a printer selected the file box is filled all the same, for a switch to a file.
    if (!proposto.isEmpty())
        if (auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("filename")); box && box->text() != proposto)
            box->setText(proposto);
    QAbstractPrintDialog::PrintDialogOptions opts = QAbstractPrintDialog::PrintToFile |
                                                    QAbstractPrintDialog::PrintShowPageSize;
    if (!(r.flags & cdlPDNoSelection)) opts |= QAbstractPrintDialog::PrintSelection;
    if (!(r.flags & cdlPDNoPageNums)) opts |= QAbstractPrintDialog::PrintPageRange;
    dlg.setOptions(opts);
    if (r.flags & cdlPDSelection) dlg.setPrintRange(QAbstractPrintDialog::Selection);
    PrintDialogAnswer a;
    if (dlg.exec() != QDialog::Accepted) {
        a.cancelled = true;
        return a;
    }
    a.copies = std::max(1, printer.copyCount());
    a.selection = dlg.printRange() == QAbstractPrintDialog::Selection;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        a.printer = "pdf:" + ustr(printer.outputFileName());
    else
        a.printer = ustr(printer.printerName());
    return a;
}

FontDialogAnswer QtBackend::font_dialog(const FontDialogRequest& r) {
    QFont f(qstr(r.font.name));
    if (r.font.size > 0) f.setPointSizeF(r.font.size);
    f.setBold(r.font.bold);
    f.setItalic(r.font.italic);
    f.setUnderline(r.font.underline);
    bool ok = false;
    const RiattivaDopo riattiva;
    QFont chosen = QFontDialog::getFont(&ok, f, QApplication::activeWindow(), QStringLiteral("Carattere"),
                                        QFontDialog::DontUseNativeDialog);
    FontDialogAnswer a;
    if (!ok) {
        a.cancelled = true;
        return a;
    }
    a.font.name = ustr(chosen.family());
    a.font.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : 8;
    a.font.bold = chosen.bold();
    a.font.italic = chosen.italic();
    a.font.underline = chosen.underline();
    return a;
}

ColorDialogAnswer QtBackend::color_dialog(const ColorDialogRequest& r) {
    QColor start(static_cast<int>(r.color & 0xFF), static_cast<int>((r.color >> 8) & 0xFF),
                 static_cast<int>((r.color >> 16) & 0xFF));
    const RiattivaDopo riattiva;
    QColor c = QColorDialog::getColor(start, QApplication::activeWindow(), QStringLiteral("Colore"),
                                      QColorDialog::DontUseNativeDialog);
    ColorDialogAnswer a;
    if (!c.isValid()) {
        a.cancelled = true;
        return a;
    }
    a.color = static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) | (static_cast<Color>(c.blue()) << 16);
    return a;
}

Menu* QtBackend::popup_menu(Form& form, Menu& menu, float x, float y) {
    auto* mv = d_->view_as<MenuView>(menu);
    QMenu* qm = mv ? mv->submenu() : nullptr;
    if (!qm) throw UiError("cannot show the popup menu " + menu.display_name() + ": it has no view");
    QWidget* client = d_->form_client(form);
    QPoint at = QCursor::pos();
    if (client) {
        double tx = (x - form.scale_origin_x()) * form.unit_twips_x();
        double ty = (y - form.scale_origin_y()) * form.unit_twips_y();
        at = client->mapToGlobal(QPoint(px(tx), px(ty)));
    }
    d_->in_popup = true;
    QAction* chosen = nullptr;
    {
        struct Reset {
            bool& f;
            ~Reset() { f = false; }
        } reset{d_->in_popup};
        chosen = qm->exec(at);
    }
    if (!chosen) return nullptr;
    for (auto& [c, v] : d_->views)
        if (auto* item = dynamic_cast<MenuView*>(v.get()); item && item->action() == chosen) return &item->menu();
    return nullptr;
}

}  // namespace platform
