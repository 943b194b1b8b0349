#pragma once
// Where a printed document goes: the seam between the printer surface and a device. The PDF
// writer is the one target here; the desktop back end adds a real printer behind the same
// interface.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace platform {

// Classic values, so that stored numbers convert with a cast.
enum class PaperSize { A3 = 8, A4 = 9 };
enum class Orientation { Portrait = 1, Landscape = 2 };

struct PageSetup {
    PaperSize paper = PaperSize::A4;
    Orientation orientation = Orientation::Portrait;
    bool operator==(const PageSetup&) const = default;
};

// A sheet as the device sees it, in twips; the printable area starts at the offsets.
struct PageGeometry {
    double sheet_width = 0, sheet_height = 0;
    double offset_x = 0, offset_y = 0;
    double printable_width = 0, printable_height = 0;
    double dots_per_inch = 720;  // the device's pixel: the printer surface's Pixels unit
};

struct PrintedPage {
    PageSetup setup;
    std::vector<DrawOp> ops;  // pixel coordinates of their maps are device dots from the printable corner
};

struct PrintJob {
    std::string document_name;  // empty: a name of the target's own
    std::string output_folder;  // used by targets that write files
    double line_width_mm = 0;   // a line of DrawWidth 1 printed this wide; 0: one device dot
};

// The width in device dots of a line of DrawWidth 1 for the job on a device of `dots_per_inch`.
inline double line_unit_dots(const PrintJob& job, double dots_per_inch) {
    return job.line_width_mm > 0 ? job.line_width_mm * dots_per_inch / 25.4 : 1;
}

// A failure to print (no such folder, a file that cannot be written, a device that refuses).
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual PageGeometry geometry(const PageSetup& setup) const = 0;
    // Prints every page, or throws PrintError and leaves nothing half done behind.
    // Returns where the document went (a file's path, a device's name).
    virtual std::string print(const std::vector<PrintedPage>& pages, const PrintJob& job) = 0;
};

// Writes the document as one PDF file into the job's folder: "<document name>.pdf" (replaced if
// it exists), or, without a name, the first free one of "Stampa.pdf", "Stampa (2).pdf", ...
// Made with a file, it writes that file (replaced if it exists) whatever the job says.
// The printable area is the whole sheet (a PDF has no margins of its own).
class PdfTarget : public PrintTarget {
public:
    PdfTarget() = default;
    explicit PdfTarget(std::string file) : file_(std::move(file)) {}
    PageGeometry geometry(const PageSetup& setup) const override;
    std::string print(const std::vector<PrintedPage>& pages, const PrintJob& job) override;

private:
    std::string file_;
};

}  // namespace platform
