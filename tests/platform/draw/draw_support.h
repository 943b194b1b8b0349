#pragma once
// Helpers of the drawing tests: readable ops in failure messages, and what poppler says of a PDF.
#include <ostream>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace platform {
// gtest prints ops through these when an expectation fails.
void PrintTo(const DrawState& s, std::ostream* os);
void PrintTo(const LineOp& op, std::ostream* os);
void PrintTo(const BoxOp& op, std::ostream* os);
void PrintTo(const CircleOp& op, std::ostream* os);
void PrintTo(const PointOp& op, std::ostream* os);
void PrintTo(const TextOp& op, std::ostream* os);
void PrintTo(const FloodFillOp& op, std::ostream* os);
void PrintTo(const PictureOp& op, std::ostream* os);
}  // namespace platform

namespace draw_test {

struct PdfInfo {
    int pages = 0;
    std::vector<std::pair<double, double>> page_sizes;  // points, one a page
};

// Runs pdfinfo (poppler-utils) on the file; pages = -1 when it cannot read it.
PdfInfo pdf_info(const std::string& path);
// The text pdftotext finds in the file.
std::string pdf_text(const std::string& path);
// The first page rasterized by pdftoppm at the given resolution (empty when it fails).
platform::Image pdf_first_page(const std::string& path, int dots_per_inch);

}  // namespace draw_test
