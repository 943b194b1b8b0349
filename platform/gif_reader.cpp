#include "platform/gif_reader.h"

#include <array>
#include <cstring>
#include <vector>

#include "platform/image.h"

namespace platform::gif {

namespace {

unsigned le16(const std::uint8_t* at) { return static_cast<unsigned>(at[0]) | static_cast<unsigned>(at[1]) << 8; }

// The colours of a table of `count` entries at `at`, as Qt takes them: opaque.
void colour_table(const std::uint8_t* at, int count, std::array<std::uint32_t, 256>& out) {
    for (int i = 0; i < count; ++i, at += 3)
        out[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<std::uint32_t>(at[0]) << 16 |
                                           static_cast<std::uint32_t>(at[1]) << 8 | at[2];
}

// The LZW codes of `data` decoded into `total` pixels, each of the first `colours` of `table`:
// false for a code not yet defined, an index past the table, more or fewer pixels than `total`,
// or data left after the end code (Qt's reader treats each of these in a way of its own).
//
// Every code's string is a stretch of the pixels already decoded: a new code is the string of the
// code before it and the first pixel of the next, which follow it in the output. So a code is
// kept as where its string starts and how long it is, and decoded by a copy of that stretch,
// straight into the picture's pixels.
bool decode(const std::vector<std::uint8_t>& data, int min_code_size, const std::array<std::uint32_t, 256>& table,
            int colours, std::uint32_t* out, std::size_t total) {
    constexpr int kMaxBits = 12, kCodes = 1 << kMaxBits;
    const int clear = 1 << min_code_size, end = clear + 1;
    std::vector<std::uint32_t> start(kCodes);
    std::vector<std::uint16_t> length(kCodes);
    int bits = min_code_size + 1, next = clear + 2;
    bool first = true;         // the next code follows a clear code (or begins the data)
    std::size_t pos = 0;       // pixels decoded
    std::size_t last_at = 0, last_length = 0;  // the string of the code before
    std::uint32_t accumulator = 0;
    int held = 0;  // bits in `accumulator`
    std::size_t at = 0;
    for (;;) {
        while (held < bits && at < data.size()) {
            accumulator |= static_cast<std::uint32_t>(data[at++]) << held;
            held += 8;
        }
        if (held < bits) break;  // the data ended without an end code
        const int code = static_cast<int>(accumulator & ((1u << bits) - 1));
        accumulator >>= bits;
        held -= bits;
        if (code == clear) {
            bits = min_code_size + 1;
            next = clear + 2;
            first = true;
            continue;
        }
        if (code == end) return pos == total && at == data.size();
        if (first) {
            if (code >= colours || pos >= total) return false;
            out[pos] = table[static_cast<std::size_t>(code)];
            last_at = pos++;
            last_length = 1;
            first = false;
            continue;
        }
        std::size_t n = 0;
        if (code < clear) {
            if (code >= colours || pos >= total) return false;
            out[pos] = table[static_cast<std::size_t>(code)];
            n = 1;
        } else if (code < next) {
            n = length[static_cast<std::size_t>(code)];
            if (n > total - pos) return false;
            std::memcpy(out + pos, out + start[static_cast<std::size_t>(code)], n * sizeof *out);
        } else if (code == next) {
            // The string of the code before and its own first pixel: a copy that overlaps itself.
            n = last_length + 1;
            if (n > total - pos) return false;
            for (std::size_t i = 0; i < n; ++i) out[pos + i] = out[last_at + i];
        } else {
            return false;
        }
        if (next < kCodes) {
            start[static_cast<std::size_t>(next)] = static_cast<std::uint32_t>(last_at);
            length[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(last_length + 1);
            if (++next >= 1 << bits && bits < kMaxBits) ++bits;
        }
        last_at = pos;
        last_length = n;
        pos += n;
    }
    return pos == total;
}

// The most pixels `bytes` bytes of LZW data can give, each code of at least `min_code_size` + 1
// bits: the k-th code after a clear gives at most k pixels (a new code's string is one pixel longer
// than the string of the code before it), and no code more than the 4096 of the table's longest
// string. More clear codes only give fewer.
std::uint64_t most_pixels(std::size_t bytes, int min_code_size) {
    constexpr std::uint64_t kLongest = 4096;
    const std::uint64_t codes = static_cast<std::uint64_t>(bytes) * 8 / static_cast<unsigned>(min_code_size + 1);
    if (codes <= kLongest) return codes * (codes + 1) / 2;
    return kLongest * (kLongest + 1) / 2 + (codes - kLongest) * kLongest;
}

}  // namespace

bool read(const std::uint8_t* d, std::size_t size, Image& out, std::size_t max_bytes) {
    if (size < 13 || std::memcmp(d, "GIF", 3) != 0 || (std::memcmp(d + 3, "87a", 3) != 0 && std::memcmp(d + 3, "89a", 3) != 0))
        return false;
    const unsigned width = le16(d + 6), height = le16(d + 8);
    std::array<std::uint32_t, 256> global{}, local{};
    int global_count = 0;
    std::size_t p = 13;
    if ((d[10] & 0x80) != 0) {
        global_count = 2 << (d[10] & 7);
        if (size - p < 3u * static_cast<unsigned>(global_count)) return false;
        colour_table(d + p, global_count, global);
        p += 3u * static_cast<unsigned>(global_count);
    }
    // The extensions before the first image: a transparent colour is left to Qt, and so is a
    // control or application block shorter than Qt reads its fields from.
    for (;;) {
        if (p >= size) return false;
        const std::uint8_t introducer = d[p++];
        if (introducer == 0x2C) break;
        if (introducer != 0x21 || p >= size) return false;
        const std::uint8_t label = d[p++];
        for (bool first_block = true;; first_block = false) {
            if (p >= size) return false;
            const std::size_t n = d[p++];
            if (first_block && ((label == 0xF9 && (n < 4 || (p < size && (d[p] & 1) != 0))) || (label == 0xFF && n == 0)))
                return false;
            if (n == 0) break;
            if (size - p < n) return false;
            p += n;
        }
    }
    // The image: the whole screen, not interlaced.
    if (size - p < 9) return false;
    const std::uint8_t* descriptor = d + p;
    p += 9;
    const std::uint8_t flags = descriptor[8];
    if (le16(descriptor) != 0 || le16(descriptor + 2) != 0 || le16(descriptor + 4) != width ||
        le16(descriptor + 6) != height || width == 0 || height == 0 || (flags & 0x40) != 0)
        return false;
    // A picture larger than Qt's readers take is left to Qt, which refuses it.
    const std::size_t total = static_cast<std::size_t>(width) * height;
    if (max_bytes != 0 && total * 4 > max_bytes) return false;
    int colours = global_count;
    const std::array<std::uint32_t, 256>* table = &global;
    if ((flags & 0x80) != 0) {
        colours = 2 << (flags & 7);
        if (size - p < 3u * static_cast<unsigned>(colours)) return false;
        colour_table(d + p, colours, local);
        p += 3u * static_cast<unsigned>(colours);
        table = &local;
    }
    if (colours == 0 || p >= size) return false;
    const int min_code_size = d[p++];
    if (min_code_size < 2 || min_code_size > 8) return false;
    std::vector<std::uint8_t> data;
    for (;;) {
        if (p >= size) return false;
        const std::size_t n = d[p++];
        if (n == 0) break;
        if (size - p < n) return false;
        data.insert(data.end(), d + p, d + p + n);
        p += n;
    }
    // The picture is allocated only when its data can give every pixel (a header that declares a
    // large screen over a few bytes of data would cost its whole size to find the data short);
    // the others are Qt's, as data cut short are.
    if (most_pixels(data.size(), min_code_size) < total) return false;
    Image img(static_cast<int>(width), static_cast<int>(height), 0);
    if (!decode(data, min_code_size, *table, colours, img.pixels().data(), total)) return false;
    out = std::move(img);
    return true;
}

}  // namespace platform::gif
