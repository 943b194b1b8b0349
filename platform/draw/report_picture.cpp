#include "platform/draw/report_picture.h"

#include <QPainter>

#include <cmath>
#include <fstream>
#include <variant>

#include "platform/draw/qt_draw.h"
#include "platform/qt_bridge.h"

namespace platform {

namespace {

constexpr double kMetresPerInch = 0.0254;

int dots_per_metre(int dots_per_inch) { return static_cast<int>(std::lround(dots_per_inch / kMetresPerInch)); }

}  // namespace

bool save_report_bmp(const Surface& surface, const std::string& path, std::string* error, int scale) {
    const int w = surface.width_pixels(), h = surface.height_pixels();
    if (w <= 0 || h <= 0 || scale < 1) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    draw_detail::ensure_gui_application();
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(draw_detail::to_qcolor(surface.back_color()));
    // The view's painting under a finer grid: every point where the view puts it, every pen and
    // glyph `scale` times as many pixels. A flood fill works on the pixels, so its seed and the
    // borders around it are found on the finer picture.
    QPainter painter;
    const auto start = [&] {
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.scale(scale, scale);
        painter.translate(0.5, 0.5);  // the nearest pixel, as the view's raster rounds
    };
    for (const DrawOp& op : surface.ops()) {
        if (const auto* fill = std::get_if<FloodFillOp>(&op)) {
            if (painter.isActive()) painter.end();
            FloodFillOp finer = *fill;
            finer.state.map.x_factor *= scale;
            finer.state.map.y_factor *= scale;
            draw_detail::flood_fill(image, finer);
            continue;
        }
        if (!painter.isActive()) start();
        draw_detail::paint_op(painter, op, 96, true);
    }
    if (painter.isActive()) painter.end();
    image.setDotsPerMeterX(dots_per_metre(96 * scale));
    image.setDotsPerMeterY(dots_per_metre(96 * scale));
    return save_bmp_qimage(image, path, error);
}

bool save_bmp_at_resolution(const Image& image, const std::string& path, int dots_per_inch, std::string* error) {
    if (image.empty()) return image.save_bmp(path, error);
    QImage q = to_qimage(image).convertToFormat(QImage::Format_RGB32);
    q.setDotsPerMeterX(dots_per_metre(dots_per_inch));
    q.setDotsPerMeterY(dots_per_metre(dots_per_inch));
    return save_bmp_qimage(q, path, error);
}

int bmp_dots_per_inch(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[42];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'B' || h[1] != 'M') return 96;
    const std::uint32_t ppm = h[38] | h[39] << 8 | h[40] << 16 | static_cast<std::uint32_t>(h[41]) << 24;
    // Only a report's picture states a multiple of the screen's resolution: what any other BMP
    // states is the toolkit's default of the moment (the screen's, 100 or 1000 headless), and
    // its pixels are the screen's.
    const int dpi = static_cast<int>(std::lround(ppm * kMetresPerInch));
    return dpi > 96 && dpi <= 96 * 8 && dpi % 96 == 0 ? dpi : 96;
}

}  // namespace platform
