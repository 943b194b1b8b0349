#pragma once
// Pictures saved for a report. A view's raster has the screen's 96 dots to the inch, too coarse
// on paper; the report's copy is the same drawing painted `scale` times finer (lines, texts and
// fills where the view has them), and its file states its resolution, by which the report gives
// it its printed size: the view's own, in print at 96 × scale dots per inch.
#include <string>

#include "platform/draw/surface.h"
#include "platform/image.h"

namespace platform {

inline constexpr int kReportPictureScale = 2;  // 192 dots per inch at the view's size

// The surface's drawing as a 24-bit BMP of scale × its pixels, stating 96 × scale dots per inch.
bool save_report_bmp(const Surface& surface, const std::string& path, std::string* error = nullptr,
                     int scale = kReportPictureScale);
// A picture as a 24-bit BMP stating the resolution given.
bool save_bmp_at_resolution(const Image& image, const std::string& path, int dots_per_inch,
                            std::string* error = nullptr);
// The resolution a report's BMP states, in dots per inch (a multiple of 96); 96 for any other
// picture, whose header states the toolkit's default rather than what its pixels are.
int bmp_dots_per_inch(const std::string& path);

}  // namespace platform
