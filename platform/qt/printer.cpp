// A real printer (or a PDF file chosen in the print dialog) behind the printer surface's output
// seam: the pages' ops are replayed onto the device, inside its printable area.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/draw/qt_draw.h"
#include "platform/qt/qt_backend.h"

namespace platform {

namespace {

QPageLayout::Orientation orientation_of(const PageSetup& s) {
    return s.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QPageSize size_of(const PageSetup& s) { return QPageSize(s.paper == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4); }

class DevicePrinter final : public PrintTarget {
public:
    explicit DevicePrinter(std::string name) : name_(std::move(name)) {}

    PageGeometry geometry(const PageSetup& setup) const override {
        draw_detail::ensure_gui_application();
        QPrinter p(QPrinter::HighResolution);
        configure(p, setup);
        QRectF paper = p.paperRect(QPrinter::Point), page = p.pageRect(QPrinter::Point);
        PageGeometry g;
        g.sheet_width = paper.width() * 20;
        g.sheet_height = paper.height() * 20;
        g.offset_x = (page.left() - paper.left()) * 20;
        g.offset_y = (page.top() - paper.top()) * 20;
        g.printable_width = page.width() * 20;
        g.printable_height = page.height() * 20;
        g.dots_per_inch = p.resolution() > 0 ? p.resolution() : 600;
        return g;
    }

    std::string print(const std::vector<PrintedPage>& pages, const PrintJob& job) override {
        if (pages.empty()) throw PrintError("a document without pages: nothing to send to " + where());
        draw_detail::ensure_gui_application();
        QPrinter p(QPrinter::HighResolution);
        configure(p, pages.front().setup);
        if (!job.document_name.empty()) p.setDocName(QString::fromStdString(job.document_name));
        QPainter painter;
        if (!painter.begin(&p)) throw PrintError("cannot print on " + where());
        const double dpi = p.resolution() > 0 ? p.resolution() : 600;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                p.setPageSize(size_of(pages[i].setup));
                p.setPageOrientation(orientation_of(pages[i].setup));
                if (!p.newPage()) {
                    painter.end();
                    throw PrintError("cannot start page " + std::to_string(i + 1) + " on " + where());
                }
            }
            for (const DrawOp& op : pages[i].ops) draw_detail::paint_op(painter, op, dpi, false, line_unit_dots(job, dpi));
        }
        if (!painter.end()) throw PrintError("the document could not be finished on " + where());
        return where();
    }

private:
    bool pdf() const { return name_.rfind("pdf:", 0) == 0; }
    std::string where() const {
        if (pdf()) return name_.substr(4);
        return name_.empty() ? QPrinterInfo::defaultPrinterName().toStdString() : name_;
    }
    void configure(QPrinter& p, const PageSetup& setup) const {
        if (pdf()) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString::fromStdString(name_.substr(4)));
            p.setFullPage(true);
        } else if (!name_.empty()) {
            p.setPrinterName(QString::fromStdString(name_));
        }
        p.setPageSize(size_of(setup));
        p.setPageOrientation(orientation_of(setup));
    }
    std::string name_;
};

}  // namespace

std::unique_ptr<PrintTarget> QtBackend::printer_target(const std::string& printer) {
    return std::make_unique<DevicePrinter>(printer);
}

}  // namespace platform
