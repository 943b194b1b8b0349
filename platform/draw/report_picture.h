#pragma once
// Pictures saved for a report. A view's raster has the screen's 96 dots to the inch, too coarse
// on paper; the report's copy is the same drawing painted `scale` times finer (lines, texts and
// fills where the view has them), printed at the view's own size: 96 × scale dots per inch.
//
// The views save their pictures at every redraw (save_view_picture), at the screen's resolution,
// and a report puts them in from the files: a view's file is written only when its drawing
// changed since it was last saved there, and its drawing is kept, so that the report that then
// puts that file in (saved_report_picture) has it painted finer, once, and its PNG encoded once.
// Only the pictures a report takes are painted finer. A report's own picture, saved as such
// (save_report_bmp), has the finer pixels in its file.
#include <functional>
#include <optional>
#include <string>

#include "platform/draw/surface.h"
#include "platform/image.h"

namespace platform {

inline constexpr int kReportPictureScale = 2;  // 192 dots per inch at the view's size

// The surface's drawing as a BMP of scale × its pixels, stating 96 × scale dots per inch: of 8
// bits a pixel compressed by runs when it has at most 256 colours (a drawing's few colours take
// a few bytes a row), else of 24 bits. A file that this saved from the same drawing, and that is
// still as it was written, is left as it is; a drawing painted before is written again from its
// pixels.
bool save_report_bmp(const Surface& surface, const std::string& path, std::string* error = nullptr,
                     int scale = kReportPictureScale);

// A view's picture: the surface's raster as a BMP (Surface::save_bmp), with the drawing kept for
// a report, which is given it painted `scale` times finer. A file that this saved from the same
// drawing, and that is still as it was written, is left as it is.
bool save_view_picture(const Surface& surface, const std::string& path, std::string* error = nullptr,
                       int scale = kReportPictureScale);

// The same for a view drawn again at every edit (a bar editor's whose picture the report may
// take): the file is written only when something reads it (pending_pictures.h), as
// save_view_picture would have written it now, and its drawing kept for the report as then.
// `failed` is told why, when that later write fails. False, with `error`, only for a surface of no
// pixels.
bool save_view_picture_when_read(const Surface& surface, const std::string& path,
                                 std::function<void(const std::string& error)> failed = nullptr,
                                 std::string* error = nullptr, int scale = kReportPictureScale);

// A picture drawn again at every edit (a bar editor's): the surface's raster as Surface::save_bmp
// would write it now, written to `path` only when something reads it (pending_pictures.h).
// `failed` is told why, when that later write fails. False, with `error`, only for a surface of
// no pixels.
bool save_bmp_when_read(const Surface& surface, const std::string& path,
                        std::function<void(const std::string& error)> failed = nullptr, std::string* error = nullptr);

// The picture saved at `path` (doubled separators and dots aside) by save_report_bmp or
// save_view_picture, while the file there is the one it wrote: its pixels painted finer (now, the
// first time a view's picture is taken) and the resolution they print at. Its PNG for a report
// (drawing_png.h) is started, for RichDocument::insert_picture to take. None once the file was
// changed, replaced or removed, or when the drawing was not kept (only the latest are).
struct SavedReportPicture {
    Image image;
    int dots_per_inch = 96;
};
std::optional<SavedReportPicture> saved_report_picture(const std::string& path);

// Every drawing and picture kept forgotten, with their PNGs, and the memory they took given back
// to the system: a module's, when it closes. The picture files still waiting for a reader are
// written first. The next save of each view writes it again, and a
// report paints it again, as at the program's first run of a project.
void forget_saved_report_pictures();

// A picture as a 24-bit BMP stating the resolution given.
bool save_bmp_at_resolution(const Image& image, const std::string& path, int dots_per_inch,
                            std::string* error = nullptr);
// The resolution a report's BMP states, in dots per inch (a multiple of 96); 96 for any other
// picture, whose header states the toolkit's default rather than what its pixels are.
int bmp_dots_per_inch(const std::string& path);

}  // namespace platform
