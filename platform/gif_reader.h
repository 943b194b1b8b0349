#pragma once
// The picture of a plain GIF file, for Image::load_file: pixel for pixel what Qt's GIF reader
// gives (each colour of the table opaque), decoded here in one pass. Qt's reader takes each pixel
// through its general path for frames, transparency and interlacing, which was most of what
// reading the code's shipped diagrams cost a program. Not for the system's code.
#include <cstddef>
#include <cstdint>

namespace platform {

class Image;

namespace gif {

// true, with `out` the picture, for a GIF whose first image fills its whole screen with a colour
// table, no transparent colour and no interlacing, whose data give every pixel once, each of the
// table, and end there. false, `out` left as it was, for any other data: Qt's reader reads those.
// `max_bytes` is the limit Qt's readers put on a picture's pixels, four bytes each (0 for none):
// a larger picture is Qt's to refuse. No more is allocated than the file's data can fill.
bool read(const std::uint8_t* data, std::size_t size, Image& out, std::size_t max_bytes);

}  // namespace gif
}  // namespace platform
