#pragma once
// Conversions between our layer's types and Qt's. Included only by platform/ sources,
// never by a header that the system's code includes.
#include <QImage>

#include "platform/image.h"

namespace platform {

QImage to_qimage(const Image& image);
bool from_qimage_into(const QImage& src, Image& out);
// A picture saved as a 24-bit BMP, byte for byte as Image::save_bmp saves the same pixels.
bool save_bmp_qimage(const QImage& image, const std::string& path, std::string* error);

class Surface;
// The surface's picture as the desktop shows it: the surface's own raster, neither copied nor
// converted (valid until the surface next changes). `changed`, when given, receives the part
// painted since the last call (the whole picture when it was painted anew), and the count
// starts again. A surface of 0 pixels gives a null image.
const QImage& surface_frame(const Surface& surface, QRect* changed = nullptr);

// Whether rasters set thin solid lines and small circles and arcs on their pixels themselves (the
// default) or leave every item to the painter: the same pixels either way, so that a benchmark
// times both paths in one run.
void set_direct_raster_painting(bool on);

}  // namespace platform
