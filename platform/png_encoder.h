#pragma once
// The PNG file of an Image, for Image::encode_png: byte for byte what Qt's PNG writer makes of
// the image as a 32-bit ARGB QImage through libpng (RGBA of 8 bits, the resolution chunk, each
// row's filter chosen by libpng's rule, libpng's zlib settings and IDAT chunks), written here with
// the same zlib. libpng tries all five filters on every row byte by byte, which was most of what
// encoding a report's pictures cost; here the filters are tried sixteen bytes at a time, each
// given up as soon as it has lost. Not for the system's code.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Image;

namespace png {

// libpng's filter flags.
enum Filter : unsigned { None = 0x08, Sub = 0x10, Up = 0x20, Average = 0x40, Paeth = 0x80, All = 0xF8 };

// The filter libpng's heuristic picks for the row `row` of `n` bytes (4 a pixel) under `prev`, the
// row above as it was before filtering: of the filters in `allowed`, the one whose filtered bytes
// have the least sum of distances from zero (a byte of 128 or more counted as negative), the first
// of None, Sub, Up, Average, Paeth on a tie. n is at least 4.
Filter choose_filter(const std::uint8_t* row, const std::uint8_t* prev, std::size_t n, unsigned allowed);

// How the rows are filtered and deflated. Qt: as Qt's writer through libpng (above). Drawing: for
// the line drawings of the report pictures, mostly one background colour in long runs and rows
// alike from one to the next: every row filtered by Up and zlib's fastest level, which deflates
// these several times faster than libpng's settings for a file at most twice as large; an opaque
// picture of at most 256 colours (a diagram's lines, fills and the grey edges of its texts) is
// written as one palette index a pixel, deflated by runs, a third of the bytes of RGB, any other
// opaque one as RGB, a quarter fewer than RGBA. Palette: for a picture read from a file, an opaque
// one of at most 256 colours (the code's diagrams) as Drawing writes it, any other as Qt.
enum class Settings { Qt, Drawing, Palette };

// The whole file, with a pHYs chunk of the resolution (dots a metre) when either is above 0;
// empty for an empty image or when zlib fails.
std::vector<std::uint8_t> encode(const Image& image, int dots_per_metre_x, int dots_per_metre_y,
                                 Settings settings = Settings::Qt);

}  // namespace png
}  // namespace platform
