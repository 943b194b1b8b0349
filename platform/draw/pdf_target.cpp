// The PDF output of the printer.
#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <filesystem>
#include <system_error>

#include "platform/draw/print_target.h"
#include "platform/draw/qt_draw.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr double kDotsPerInch = 720;  // 2 twips a dot: the sheet's twips are whole dots

QPageSize qt_page_size(PaperSize paper) { return QPageSize(paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4); }

QPageLayout layout_of(const PageSetup& setup) {
    return QPageLayout(qt_page_size(setup.paper),
                       setup.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

std::string without_pdf_extension(std::string name) {
    if (name.size() > 4) {
        std::string ext = name.substr(name.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".pdf") name.resize(name.size() - 4);
    }
    return name;
}

// Without a name of the caller's, earlier printouts are never overwritten.
std::string free_name(const fs::path& folder) {
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? "Stampa" : "Stampa (" + std::to_string(n) + ")";
        std::error_code ec;
        if (!fs::exists(folder / (name + ".pdf"), ec)) return name;
    }
}

}  // namespace

PageGeometry PdfTarget::geometry(const PageSetup& setup) const {
    const QSize points = qt_page_size(setup.paper).sizePoints();
    double w = points.width() * 20.0, h = points.height() * 20.0;
    if (setup.orientation == Orientation::Landscape) std::swap(w, h);
    return PageGeometry{w, h, 0, 0, w, h, kDotsPerInch};
}

std::string PdfTarget::print(const std::vector<PrintedPage>& pages, const PrintJob& job) {
    if (job.output_folder.empty() && file_.empty()) throw PrintError("no folder is set for the PDF");
    const fs::path folder = file_.empty() ? fs::path(job.output_folder) : fs::path(file_).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw PrintError("the folder for the PDF does not exist: " + folder.string());
    if (pages.empty()) throw PrintError("a document without pages: nothing to write into " + folder.string());

    const std::string base = !file_.empty()               ? fs::path(file_).stem().string()
                             : job.document_name.empty() ? free_name(folder)
                                                         : without_pdf_extension(job.document_name);
    const fs::path final_path = file_.empty() ? folder / (base + ".pdf") : fs::path(file_);
    // The PDF is made in memory, then saved as every file of the system is: a disk that fills up
    // half way must not leave a cut file in place of a good one, nor be reported as printed.
    QByteArray data;
    {
        draw_detail::ensure_gui_application();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(static_cast<int>(kDotsPerInch));
        writer.setCreator(QStringLiteral("dunor"));
        writer.setTitle(QString::fromStdString(base));
        writer.setPageLayout(layout_of(pages.front().setup));
        const double unit = line_unit_dots(job, kDotsPerInch);
        QPainter painter;
        if (!painter.begin(&writer)) throw PrintError("cannot write the PDF file " + final_path.string());
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layout_of(pages[i].setup));
                if (!writer.newPage()) throw PrintError("cannot add page " + std::to_string(i + 1) + " to " + final_path.string());
            }
            for (const DrawOp& op : pages[i].ops) draw_detail::paint_op(painter, op, kDotsPerInch, false, unit);
        }
        if (!painter.end()) throw PrintError("cannot finish the PDF file " + final_path.string());
    }
    if (data.isEmpty()) throw PrintError("the PDF file could not be written: " + final_path.string());
    try {
        dunor::rt::replace_file(final_path, std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    } catch (const dunor::rt::Error& e) {
        throw PrintError("the PDF file could not be written: " + final_path.string() + ": " + e.what());
    }
    return final_path.string();
}

}  // namespace platform
