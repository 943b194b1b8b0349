#include "platform/png_encoder.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/image.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DUNOR_PNG_SSE2 1
#endif

namespace platform::png {

namespace {

// A filtered byte's distance from zero, the bytes of 128 and more counted as negative.
inline std::size_t cost(unsigned v) { return v < 128 ? v : 256 - v; }

inline int paeth(int a, int b, int c) {
    const int p = b - c, q = a - c;
    const int pa = std::abs(p), pb = std::abs(q), pc = std::abs(p + q);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The sums of the five filters over a row.
struct Sums {
    std::size_t none = 0, sub = 0, up = 0, average = 0, paeth = 0;
};

// Bytes [from, to) one at a time. Left of the first pixel, in this row and the one above, is 0.
void add_bytes(Sums& s, const std::uint8_t* r, const std::uint8_t* p, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const int x = r[i], b = p[i];
        const int a = i >= 4 ? r[i - 4] : 0, c = i >= 4 ? p[i - 4] : 0;
        s.none += cost(static_cast<unsigned>(x));
        s.sub += cost(static_cast<unsigned>(x - a) & 0xFFu);
        s.up += cost(static_cast<unsigned>(x - b) & 0xFFu);
        s.average += cost(static_cast<unsigned>(x - (a + b) / 2) & 0xFFu);
        s.paeth += cost(static_cast<unsigned>(x - paeth(a, b, c)) & 0xFFu);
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

// Sixteen bytes at a time from byte 4 on (the first pixel has its own neighbours of 0); gives
// where it stopped.
std::size_t add_blocks(Sums& s, const std::uint8_t* r, const std::uint8_t* p, std::size_t n) {
    const __m128i zero = _mm_setzero_si128(), low_bit = _mm_set1_epi8(1);
    // The sum of the sixteen bytes' costs, as two 64-bit halves.
    const auto cost16 = [&](__m128i d) { return _mm_sad_epu8(_mm_min_epu8(d, _mm_sub_epi8(zero, d)), zero); };
    __m128i none = zero, sub = zero, up = zero, average = zero, paeth = zero;
    std::size_t i = 4;
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + i - 4));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 4));
        none = _mm_add_epi64(none, cost16(x));
        sub = _mm_add_epi64(sub, cost16(_mm_sub_epi8(x, a)));
        up = _mm_add_epi64(up, cost16(_mm_sub_epi8(x, b)));
        // (a + b) / 2 rounded down: the rounded-up average less the bit the sum lost.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), low_bit));
        average = _mm_add_epi64(average, cost16(_mm_sub_epi8(x, mean)));
        const __m128i lo = paeth8(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(c, zero));
        const __m128i hi = paeth8(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(c, zero));
        paeth = _mm_add_epi64(paeth, cost16(_mm_sub_epi8(x, _mm_packus_epi16(lo, hi))));
    }
    const auto total = [](__m128i v) {
        std::uint64_t h[2];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(h), v);
        return static_cast<std::size_t>(h[0] + h[1]);
    };
    s.none += total(none);
    s.sub += total(sub);
    s.up += total(up);
    s.average += total(average);
    s.paeth += total(paeth);
    return i;
}

#endif

Sums row_sums(const std::uint8_t* r, const std::uint8_t* p, std::size_t n) {
    Sums s;
    const std::size_t first = n < 4 ? n : 4;
    add_bytes(s, r, p, 0, first);
    std::size_t i = first;
#ifdef DUNOR_PNG_SSE2
    if (n >= 4) i = add_blocks(s, r, p, n);
#endif
    add_bytes(s, r, p, i, n);
    return s;
}

// The image's row y as PNG's RGBA bytes.
void rgba_row(const Image& image, int y, std::uint8_t* out) {
    const std::uint32_t* src = image.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width());
    for (int x = 0; x < image.width(); ++x, out += 4) {
        const std::uint32_t v = src[x];  // 0xAARRGGBB
        if constexpr (std::endian::native == std::endian::little) {
            const std::uint32_t o = (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
            std::memcpy(out, &o, 4);
        } else {
            out[0] = static_cast<std::uint8_t>(v >> 16);
            out[1] = static_cast<std::uint8_t>(v >> 8);
            out[2] = static_cast<std::uint8_t>(v);
            out[3] = static_cast<std::uint8_t>(v >> 24);
        }
    }
}

void append(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void flush(png_structp) {}
void quiet(png_structp, png_const_charp) {}

// The file into `out`, rows through `rows` (two rows of 4 · width bytes); false when libpng fails.
bool write_file(png_structp png, png_infop info, const Image& image, int dpm_x, int dpm_y,
                std::vector<std::uint8_t>& out, std::uint8_t* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto w = static_cast<png_uint_32>(image.width()), h = static_cast<png_uint_32>(image.height());
    png_set_benign_errors(png, 1);
    png_set_write_fn(png, &out, append, flush);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (dpm_x > 0 || dpm_y > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(dpm_x), static_cast<png_uint_32>(dpm_y), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // The filters libpng would try: a single row or column leaves some without their neighbours.
    unsigned allowed = All;
    if (h == 1) allowed &= ~static_cast<unsigned>(Up | Average | Paeth);
    if (w == 1) allowed &= ~static_cast<unsigned>(Sub | Average | Paeth);
    const std::size_t n = 4 * static_cast<std::size_t>(w);
    std::uint8_t* row = rows;
    std::uint8_t* above = rows + n;
    for (png_uint_32 y = 0; y < h; ++y) {
        rgba_row(image, static_cast<int>(y), row);
        // The first row goes through libpng's own trial: it sets the stream up (its buffers and
        // zlib's strategy) for all the filters, as the one-filter setting of a row would not.
        if (y > 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, static_cast<int>(choose_filter(row, above, n, allowed)));
        png_write_row(png, row);
        std::swap(row, above);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

Filter choose_filter(const std::uint8_t* row, const std::uint8_t* prev, std::size_t n, unsigned allowed) {
    if (allowed == None) return None;
    const Sums s = row_sums(row, prev, n);
    // libpng's order: none first when it is one of several, then each filter that does better.
    Filter best = None;
    std::size_t least = static_cast<std::size_t>(-1) - 256;
    if ((allowed & None) != 0) least = s.none;
    for (const auto& [f, sum] : {std::pair{Sub, s.sub}, {Up, s.up}, {Average, s.average}, {Paeth, s.paeth}}) {
        if (allowed == f) return f;
        if ((allowed & f) != 0 && sum < least) {
            least = sum;
            best = f;
        }
    }
    return best;
}

std::vector<std::uint8_t> encode(const Image& image, int dots_per_metre_x, int dots_per_metre_y) {
    if (image.empty()) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, quiet);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> rows(8 * static_cast<std::size_t>(image.width()));
    const bool ok = info && write_file(png, info, image, dots_per_metre_x, dots_per_metre_y, out, rows.data());
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) out.clear();
    return out;
}

}  // namespace platform::png
