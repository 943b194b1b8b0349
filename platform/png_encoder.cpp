#include "platform/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/image.h"
#include "platform/palette.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DUNOR_PNG_SSE2 1
#endif

namespace platform::png {

namespace {

// PNG's filter types as written before each row, by libpng's flag.
int filter_type(Filter f) {
    switch (f) {
        case Sub: return 1;
        case Up: return 2;
        case Average: return 3;
        case Paeth: return 4;
        default: return 0;
    }
}

// A filtered byte's distance from zero, the bytes of 128 and more counted as negative.
inline std::size_t cost(unsigned v) { return v < 128 ? v : 256 - v; }

inline int paeth(int a, int b, int c) {
    const int p = b - c, q = a - c;
    const int pa = std::abs(p), pb = std::abs(q), pc = std::abs(p + q);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Byte i of row r filtered with f, p the row above. Left of the first pixel, in this row and the
// one above, is 0.
inline std::uint8_t filtered(Filter f, const std::uint8_t* r, const std::uint8_t* p, std::size_t i) {
    const int x = r[i], b = p[i];
    const int a = i >= 4 ? r[i - 4] : 0, c = i >= 4 ? p[i - 4] : 0;
    switch (f) {
        case Sub: return static_cast<std::uint8_t>(x - a);
        case Up: return static_cast<std::uint8_t>(x - b);
        case Average: return static_cast<std::uint8_t>(x - (a + b) / 2);
        case Paeth: return static_cast<std::uint8_t>(x - paeth(a, b, c));
        default: return static_cast<std::uint8_t>(x);
    }
}

#ifdef DUNOR_PNG_SSE2

// The Paeth predictor of eight 16-bit lanes.
inline __m128i paeth8(__m128i a, __m128i b, __m128i c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_sub_epi16(b, c), q = _mm_sub_epi16(a, c), pq = _mm_add_epi16(p, q);
    const __m128i pa = _mm_max_epi16(p, _mm_sub_epi16(zero, p));
    const __m128i pb = _mm_max_epi16(q, _mm_sub_epi16(zero, q));
    const __m128i pc = _mm_max_epi16(pq, _mm_sub_epi16(zero, pq));
    const __m128i not_a = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
    const __m128i take_c = _mm_cmpgt_epi16(pb, pc);
    const __m128i b_or_c = _mm_or_si128(_mm_and_si128(take_c, c), _mm_andnot_si128(take_c, b));
    return _mm_or_si128(_mm_and_si128(not_a, b_or_c), _mm_andnot_si128(not_a, a));
}

// Bytes i .. i+15 (i at least 4) filtered with f.
inline __m128i filtered16(Filter f, const std::uint8_t* r, const std::uint8_t* p, std::size_t i) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i));
    if (f == None) return x;
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i - 4));
    if (f == Sub) return _mm_sub_epi8(x, a);
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    if (f == Up) return _mm_sub_epi8(x, b);
    if (f == Average) {
        // (a + b) / 2 rounded down: the rounded-up average less the bit the sum lost.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
        return _mm_sub_epi8(x, mean);
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 4));
    const __m128i lo = paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
    const __m128i hi = paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
    return _mm_sub_epi8(x, _mm_packus_epi16(lo, hi));
}

#endif

// The sum of the costs of row r filtered with f; once it reaches `limit` it may stop there, the
// filter having lost (a filter wins only with a sum below the best so far).
std::size_t filter_sum(Filter f, const std::uint8_t* r, const std::uint8_t* p, std::size_t n, std::size_t limit) {
    std::size_t sum = 0, i = 0;
    for (; i < n && i < 4; ++i) sum += cost(filtered(f, r, p, i));
#ifdef DUNOR_PNG_SSE2
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= n) {
        // Four blocks of sixteen at most between looks at the limit.
        __m128i acc = zero;
        for (int k = 0; k < 4 && i + 16 <= n; ++k, i += 16) {
            const __m128i d = filtered16(f, r, p, i);
            acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_min_epu8(d, _mm_sub_epi8(zero, d)), zero));
        }
        std::uint64_t h[2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h), acc);
        sum += static_cast<std::size_t>(h[0] + h[1]);
        if (sum >= limit) return sum;
    }
#endif
    for (; i < n; ++i) sum += cost(filtered(f, r, p, i));
    return sum;
}

// Row r filtered with f into out (n bytes).
void filter_row(Filter f, const std::uint8_t* r, const std::uint8_t* p, std::size_t n, std::uint8_t* out) {
    std::size_t i = 0;
    for (; i < n && i < 4; ++i) out[i] = filtered(f, r, p, i);
#ifdef DUNOR_PNG_SSE2
    for (; i + 16 <= n; i += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), filtered16(f, r, p, i));
#endif
    for (; i < n; ++i) out[i] = filtered(f, r, p, i);
}

// The image's row y as PNG's RGBA bytes.
void rgba_row(const Image& image, int y, std::uint8_t* out) {
    const int w = image.width();
    const std::uint32_t* src = image.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    int x = 0;
#ifdef DUNOR_PNG_SSE2
    // 0xAARRGGBB to the bytes R G B A: red and blue change places.
    const __m128i ag = _mm_set1_epi32(static_cast<int>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    for (; x + 4 <= w; x += 4, out += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i o = _mm_or_si128(_mm_and_si128(v, ag),
                                       _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                    _mm_slli_epi32(_mm_and_si128(v, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), o);
    }
#endif
    for (; x < w; ++x, out += 4) {
        const std::uint32_t v = src[x];
        out[0] = static_cast<std::uint8_t>(v >> 16);
        out[1] = static_cast<std::uint8_t>(v >> 8);
        out[2] = static_cast<std::uint8_t>(v);
        out[3] = static_cast<std::uint8_t>(v >> 24);
    }
}

// The image's row y as PNG's RGB bytes (an opaque picture).
void rgb_row(const Image& image, int y, std::uint8_t* out) {
    const int w = image.width();
    const std::uint32_t* src = image.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    for (int x = 0; x < w; ++x, out += 3) {
        const std::uint32_t v = src[x];
        out[0] = static_cast<std::uint8_t>(v >> 16);
        out[1] = static_cast<std::uint8_t>(v >> 8);
        out[2] = static_cast<std::uint8_t>(v);
    }
}

// Whether every pixel is opaque.
bool opaque(const Image& image) {
    std::uint32_t all = 0xFF000000u;
    for (const std::uint32_t p : image.pixels()) all &= p;
    return (all & 0xFF000000u) == 0xFF000000u;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t n) {
    put32(out, static_cast<std::uint32_t>(n));
    const std::size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (n > 0) out.insert(out.end(), data, data + n);
    put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(n + 4))));
}

// libpng's narrower zlib window for image data of up to 16 KB: the window bits it asks zlib for,
// and the header it then writes, whose window field it lowers to the data's size.
int window_bits(std::uint64_t data) {
    int bits = 15;
    if (data <= 16384)
        for (std::uint64_t half = 1u << (bits - 1); data + 262 <= half; half >>= 1) --bits;
    return bits;
}
void narrow_header(std::vector<std::uint8_t>& stream, std::uint64_t data) {
    if (data > 16384 || stream.size() < 2) return;
    const unsigned cmf = stream[0];
    if ((cmf & 0x0F) != 8 || (cmf & 0xF0) > 0x70) return;
    unsigned info = cmf >> 4;
    std::uint64_t half = 1u << (info + 7);
    if (data > half) return;
    do {
        half >>= 1;
        --info;
    } while (info > 0 && data <= half);
    const unsigned new_cmf = (cmf & 0x0F) | info << 4;
    unsigned flg = stream[1] & 0xE0u;
    flg += 0x1F - ((new_cmf << 8) + flg) % 0x1F;  // the check bits of the two bytes
    stream[0] = static_cast<std::uint8_t>(new_cmf);
    stream[1] = static_cast<std::uint8_t>(flg);
}

// The one filter of every row of a drawing: a row like the one above (most of a line drawing's
// rows, and every row of a vertical line) filters to zeros.
constexpr Filter kDrawingFilter = Up;
// It looks at no byte on the left, so that it filters RGB rows as well as the RGBA ones, and a
// row like the one above filters to zeros.
static_assert(kDrawingFilter == Up);

// A zlib stream fed the filtered rows one at a time: begun with a level, a window and a strategy,
// each row handed over, then finished into the stream, its header narrowed for `data` bytes.
class Deflater {
public:
    Deflater(int level, std::uint64_t data, int strategy) : data_(data) {
        ok_ = deflateInit2(&z_, level, Z_DEFLATED, window_bits(data), 8, strategy) == Z_OK;
        begun_ = ok_;
        z_.next_out = buffer_;
        z_.avail_out = sizeof buffer_;
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() {
        if (begun_) deflateEnd(&z_);
    }
    bool ok() const { return ok_; }
    void feed(std::uint8_t* bytes, std::size_t n) {
        z_.next_in = bytes;
        z_.avail_in = static_cast<uInt>(n);
        while (ok_ && z_.avail_in > 0) {
            ok_ = deflate(&z_, Z_NO_FLUSH) == Z_OK;
            if (z_.avail_out == 0) drain();
        }
    }
    // The whole stream; empty when zlib failed.
    std::vector<std::uint8_t> finish() {
        for (int ret = Z_OK; ok_ && ret != Z_STREAM_END;) {
            ret = deflate(&z_, Z_FINISH);
            ok_ = ret == Z_OK || ret == Z_STREAM_END;
            if (z_.avail_out == 0 || ret == Z_STREAM_END) drain();
        }
        if (!ok_) return {};
        narrow_header(stream_, data_);
        return std::move(stream_);
    }

private:
    void drain() {
        stream_.insert(stream_.end(), buffer_, buffer_ + (sizeof buffer_ - z_.avail_out));
        z_.next_out = buffer_;
        z_.avail_out = sizeof buffer_;
    }
    z_stream z_{};
    std::uint64_t data_;
    bool ok_ = false, begun_ = false;
    std::vector<std::uint8_t> stream_;
    std::uint8_t buffer_[8192];
};

// The zlib stream of the filtered rows, as libpng makes it: its level, window, memory and
// strategy, each row handed over with its filter byte, then the finish. Empty when zlib fails.
// With Settings::Drawing, the one filter and zlib's fastest level instead.
// `channels` is 4 (RGBA) or 3 (RGB, an opaque picture written with Settings::Drawing).
std::vector<std::uint8_t> image_data(const Image& image, unsigned allowed, std::uint64_t data, Settings settings,
                                     int channels) {
    const std::size_t n = static_cast<std::size_t>(channels) * static_cast<std::size_t>(image.width());
    const bool drawing = settings == Settings::Drawing;
    if (drawing) allowed = kDrawingFilter;
    const int strategy = drawing || allowed == None ? Z_DEFAULT_STRATEGY : Z_FILTERED;
    Deflater z(drawing ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION, data, strategy);
    if (!z.ok()) return {};
    std::vector<std::uint8_t> rows(2 * n, 0), line(n + 1);
    std::uint8_t* row = rows.data();
    std::uint8_t* above = rows.data() + n;  // zeros above the first row
    const std::size_t w = static_cast<std::size_t>(image.width());
    bool zeros = false;  // `line` holds a row of zeros filtered by Up
    for (int y = 0; y < image.height() && z.ok(); ++y) {
        const std::uint32_t* pixels = image.pixels().data() + static_cast<std::size_t>(y) * w;
        if (drawing && y > 0 && std::memcmp(pixels, pixels - w, 4 * w) == 0) {
            // A drawing's row like the one above (most of them: a line is two rows thick, and
            // the background between lines): filtered by Up, its bytes are zeros, and the row
            // above stays the one to filter the next by.
            if (!zeros) {
                line[0] = static_cast<std::uint8_t>(filter_type(kDrawingFilter));
                std::memset(line.data() + 1, 0, n);
                zeros = true;
            }
        } else {
            if (channels == 3) rgb_row(image, y, row);
            else rgba_row(image, y, row);
            const Filter f = choose_filter(row, above, n, allowed);
            line[0] = static_cast<std::uint8_t>(filter_type(f));
            filter_row(f, row, above, n, line.data() + 1);
            zeros = false;
            std::swap(row, above);
        }
        z.feed(line.data(), line.size());
    }
    return z.finish();
}

// The zlib stream of an opaque drawing of at most 256 colours as rows of palette indices, one byte
// a pixel, each filtered by Up; the colours into `palette`. A third of the bytes of its RGB rows
// to deflate, in runs that zlib's run strategy takes as they come. Empty for a picture of more
// colours, or when zlib fails.
std::vector<std::uint8_t> indexed_data(const Image& image, std::uint64_t data, std::vector<std::uint32_t>& palette) {
    const std::size_t w = static_cast<std::size_t>(image.width());
    Palette colours;
    Deflater z(Z_BEST_SPEED, data, Z_RLE);
    if (!z.ok()) return {};
    std::vector<std::uint8_t> rows(2 * w, 0), line(w + 1);
    std::uint8_t* row = rows.data();
    std::uint8_t* above = rows.data() + w;  // zeros above the first row
    line[0] = static_cast<std::uint8_t>(filter_type(kDrawingFilter));
    bool zeros = false;  // `line` holds a row of zeros
    bool ok = true;      // no more colours than a palette holds, so far
    for (int y = 0; y < image.height() && ok && z.ok(); ++y) {
        const std::uint32_t* pixels = image.pixels().data() + static_cast<std::size_t>(y) * w;
        if (y > 0 && std::memcmp(pixels, pixels - w, 4 * w) == 0) {
            // A row like the one above: its indices too, zeros once filtered.
            if (!zeros) {
                std::memset(line.data() + 1, 0, w);
                zeros = true;
            }
        } else {
            for (std::size_t x = 0; x < w; ++x) {
                const int k = colours.index(pixels[x]);
                if (k < 0) {
                    ok = false;
                    break;
                }
                row[x] = static_cast<std::uint8_t>(k);
            }
            if (!ok) break;
            filter_row(kDrawingFilter, row, above, w, line.data() + 1);
            zeros = false;
            std::swap(row, above);
        }
        z.feed(line.data(), line.size());
    }
    if (!ok) return {};
    std::vector<std::uint8_t> stream = z.finish();
    if (!stream.empty()) palette = colours.colours();
    return stream;
}

}  // namespace

Filter choose_filter(const std::uint8_t* row, const std::uint8_t* prev, std::size_t n, unsigned allowed) {
    // libpng's order: none first when it is one of several, then each filter that does better.
    Filter best = None;
    std::size_t least = std::numeric_limits<std::size_t>::max() - 256;
    if (allowed == None) return None;
    if ((allowed & None) != 0) least = filter_sum(None, row, prev, n, std::numeric_limits<std::size_t>::max());
    for (const Filter f : {Sub, Up, Average, Paeth}) {
        if (allowed == f) return f;
        if ((allowed & f) == 0) continue;
        const std::size_t sum = filter_sum(f, row, prev, n, least);
        if (sum < least) {
            least = sum;
            best = f;
        }
    }
    return best;
}

std::vector<std::uint8_t> encode(const Image& image, int dots_per_metre_x, int dots_per_metre_y, Settings settings) {
    if (image.empty()) return {};
    const auto w = static_cast<std::uint32_t>(image.width()), h = static_cast<std::uint32_t>(image.height());
    // The filters libpng tries: a single row or column leaves some without their neighbours.
    unsigned allowed = All;
    if (h == 1) allowed &= ~static_cast<unsigned>(Up | Average | Paeth);
    if (w == 1) allowed &= ~static_cast<unsigned>(Sub | Average | Paeth);
    // The size of the filtered rows as libpng counts it for its window, large pictures aside.
    const auto data_size = [&](std::uint64_t rowbytes) -> std::uint64_t {
        return rowbytes < 32768 && h < 32768 ? (rowbytes + 1) * h : 0xFFFFFFFFu;
    };
    // A drawing with no transparent pixel is written with its colours' indices when it has at
    // most 256, else as RGB: a third, or three quarters, of the bytes to deflate. A picture read
    // from a file is written with its indices too, else as Qt writes it.
    const bool indexed = settings != Settings::Qt && opaque(image);
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> stream;
    if (indexed) stream = indexed_data(image, data_size(w), palette);
    const Settings rows = settings == Settings::Palette ? Settings::Qt : settings;
    const int channels = !palette.empty() ? 1 : indexed && rows == Settings::Drawing ? 3 : 4;
    if (palette.empty()) stream = image_data(image, allowed, data_size(static_cast<std::uint64_t>(channels) * w), rows, channels);
    if (stream.empty()) return {};

    std::vector<std::uint8_t> out = {137, 80, 78, 71, 13, 10, 26, 10};
    out.reserve(stream.size() + stream.size() / 8192 * 12 + 96);
    std::uint8_t header[13];
    for (int k = 0; k < 4; ++k) header[k] = static_cast<std::uint8_t>(w >> (24 - 8 * k));
    for (int k = 0; k < 4; ++k) header[4 + k] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
    header[8] = 8;   // bits a channel
    header[9] = channels == 1 ? 3 : channels == 3 ? 2 : 6;  // palette indices, RGB or RGBA
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
    chunk(out, "IHDR", header, sizeof header);
    if (!palette.empty()) {
        std::vector<std::uint8_t> plte;
        plte.reserve(3 * palette.size());
        for (const std::uint32_t c : palette)
            for (const int shift : {16, 8, 0}) plte.push_back(static_cast<std::uint8_t>(c >> shift));
        chunk(out, "PLTE", plte.data(), plte.size());
    }
    if (dots_per_metre_x > 0 || dots_per_metre_y > 0) {
        std::uint8_t phys[9];
        const auto x = static_cast<std::uint32_t>(dots_per_metre_x), y = static_cast<std::uint32_t>(dots_per_metre_y);
        for (int k = 0; k < 4; ++k) phys[k] = static_cast<std::uint8_t>(x >> (24 - 8 * k));
        for (int k = 0; k < 4; ++k) phys[4 + k] = static_cast<std::uint8_t>(y >> (24 - 8 * k));
        phys[8] = 1;  // the unit is the metre
        chunk(out, "pHYs", phys, sizeof phys);
    }
    // libpng writes the stream as IDAT chunks of its 8 KB buffer.
    for (std::size_t at = 0; at < stream.size(); at += 8192)
        chunk(out, "IDAT", stream.data() + at, std::min<std::size_t>(8192, stream.size() - at));
    chunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace platform::png
