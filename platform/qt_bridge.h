#pragma once
// Conversions between our layer's types and Qt's. Included only by platform/ sources,
// never by a header that the system's code includes.
#include <QImage>

#include "platform/image.h"

namespace platform {

QImage to_qimage(const Image& image);
bool from_qimage_into(const QImage& src, Image& out);

}  // namespace platform
