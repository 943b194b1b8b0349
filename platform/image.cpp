#include "platform/image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define DUNOR_BMP_SSE2 1
#endif

#include "platform/decoded_pictures.h"
#include "platform/drawing_png.h"
#include "platform/gif_reader.h"
#include "platform/pending_pictures.h"
#include "platform/png_encoder.h"
#include "platform/qt_bridge.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace platform {

const std::vector<std::uint32_t> Image::kNoPixels;

Image::Image(int width, int height, std::uint32_t fill)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      pixels_(std::make_shared<std::vector<std::uint32_t>>(static_cast<std::size_t>(width_) *
                                                           static_cast<std::size_t>(height_))) {
    // A colour of four equal bytes (white, transparent black) is filled in as bytes, which is
    // many times quicker than a pixel at a time.
    std::vector<std::uint32_t>& px = *pixels_;
    if (fill == 0) return;
    if ((fill & 0xFFu) * 0x01010101u == fill)
        std::memset(px.data(), static_cast<int>(fill & 0xFFu), px.size() * sizeof fill);
    else
        std::fill(px.begin(), px.end(), fill);
}

std::vector<std::uint32_t>& Image::pixels() {
    if (!pixels_)
        pixels_ = std::make_shared<std::vector<std::uint32_t>>();
    else if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<std::vector<std::uint32_t>>(*pixels_);
    return *pixels_;
}

std::uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("image pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    return (*pixels_)[static_cast<std::size_t>(y) * width_ + x];
}

void Image::set_pixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("image pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    pixels()[static_cast<std::size_t>(y) * width_ + x] = argb;
}

namespace {

bool from_qimage(const QImage& src, Image& out) {
    if (src.isNull()) return false;
    // A 32-bit RGB picture (a drawing's raster) is taken as Qt converts it, its alpha set opaque,
    // without the copy the conversion makes first.
    const bool rgb = src.format() == QImage::Format_RGB32;
    const QImage img = rgb ? src : src.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();  // asked once: out-of-line calls in the loop
    Image result(w, h);
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = result.pixels().data() + static_cast<std::size_t>(y) * w;
        if (rgb) {
            const QRgb* s = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) d[x] = s[x] | 0xFF000000u;
        } else {
            std::memcpy(d, img.constScanLine(y), static_cast<std::size_t>(w) * 4);
        }
    }
    out = std::move(result);
    return true;
}

void set_error(std::string* error, const std::string& text) {
    if (error) *error = text;
}

std::vector<std::uint8_t> encode(const Image& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    to_qimage(image).save(&buffer, format);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

QImage to_qimage(const Image& image) {
    QImage img(image.width(), image.height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(img.scanLine(y), image.pixels().data() + static_cast<std::size_t>(y) * image.width(),
                    static_cast<std::size_t>(image.width()) * 4);
    return img;
}

bool from_qimage_into(const QImage& src, Image& out) { return from_qimage(src, out); }

namespace {

// The most bytes Qt's readers give a picture's pixels (0 for no limit): our own readers leave a
// larger picture to Qt, which refuses it. Asked each time, as a program may change it.
std::size_t qt_allocation_limit() {
    const int mb = QImageReader::allocationLimit();
    return mb > 0 ? static_cast<std::size_t>(mb) << 20 : 0;
}

std::uint32_t get_le(const std::uint8_t* at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes; i-- > 0;) v = v << 8 | at[i];
    return v;
}

// A .bmp of 24 bits a pixel, uncompressed, rows from the bottom: the layout of the sheets'
// bitmaps and of a view's picture of more colours than a palette holds (and Qt's BMP writer's).
// Decoded in one pass, as Qt's reader decodes it (every pixel opaque); Qt's reader takes each
// pixel through its general path, which was most of what putting a view's picture into a report
// cost. false, with nothing read, for any other file, and for one shorter than its header says:
// Qt reads those.
bool read_plain_bmp(const std::string& path, Image& out) {
    std::ifstream in(path, std::ios::binary);
    std::uint8_t h[54];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    const std::uint32_t offset = get_le(h + 10, 4), header = get_le(h + 14, 4);
    const auto width = static_cast<std::int32_t>(get_le(h + 18, 4)), height = static_cast<std::int32_t>(get_le(h + 22, 4));
    if (h[0] != 'B' || h[1] != 'M' || header != 40 || get_le(h + 26, 2) != 1 || get_le(h + 28, 2) != 24 ||
        get_le(h + 30, 4) != 0 || get_le(h + 46, 4) != 0 || offset < sizeof h || width <= 0 || height <= 0)
        return false;
    // A picture larger than Qt's readers take is left to Qt, which refuses it.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (const std::size_t limit = qt_allocation_limit(); limit != 0 && pixels * 4 > limit) return false;
    const std::size_t row = (static_cast<std::size_t>(width) * 24 + 31) / 32 * 4;
    const std::size_t size = row * static_cast<std::size_t>(height);
    // Every byte read below; sixteen more, which the four-pixel loads may look at past the end.
    const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size + 16]);
    in.seekg(offset);
    if (!in.read(reinterpret_cast<char*>(data.get()), static_cast<std::streamsize>(size))) return false;
    Image img(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* p = data.get() + row * static_cast<std::size_t>(height - 1 - y);
        std::uint32_t* d = img.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::int32_t x = 0;
#ifdef DUNOR_BMP_SSE2
        // Four pixels in a register: their twelve bytes split into two halves of six, the upper
        // moved up to the register's upper half, then each half's two pixels of three bytes
        // spread to four.
        const __m128i low6 = _mm_set_epi64x(0, 0x0000FFFFFFFFFFFFll), high6 = _mm_set_epi64x(0x0000FFFFFFFFFFFFll, 0);
        const __m128i first = _mm_set1_epi64x(0x0000000000FFFFFFll), second = _mm_set1_epi64x(0x00FFFFFF00000000ll);
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= width; x += 4, p += 12, d += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i t = _mm_or_si128(_mm_and_si128(v, low6), _mm_and_si128(_mm_slli_si128(v, 2), high6));
            const __m128i px = _mm_or_si128(_mm_and_si128(t, first), _mm_and_si128(_mm_slli_epi64(t, 8), second));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(px, opaque));
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            // Four pixels are three words, B G R B | G R B G | R B G R, taken apart in registers.
            for (; x + 4 <= width; x += 4, p += 12, d += 4) {
                std::uint32_t w[3];
                std::memcpy(w, p, 12);
                d[0] = 0xFF000000u | (w[0] & 0xFFFFFFu);
                d[1] = 0xFF000000u | w[0] >> 24 | (w[1] & 0xFFFFu) << 8;
                d[2] = 0xFF000000u | w[1] >> 16 | (w[2] & 0xFFu) << 16;
                d[3] = 0xFF000000u | w[2] >> 8;
            }
        }
        for (; x < width; ++x, p += 3, ++d)
            *d = 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
    }
    out = std::move(img);
    return true;
}

}  // namespace

namespace {

std::atomic<int> pictures_decoded{0}, pictures_encoded{0};

// The pictures decoded from their files (by our GIF reader or Qt's readers), each with the bytes
// of its file: the shipped pictures a report puts in at every run (the code's diagrams) are
// decoded once. A picture is taken from here only for a file whose bytes are those decoded, every
// one of them; any other file is read again.
class DecodedPictures {
public:
    static constexpr std::size_t kMaxFile = 1u << 20;
    static constexpr std::size_t kMaxEntries = 16;

    bool find(const std::string& path, const std::vector<char>& bytes, Image& out) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.path == path && e.bytes == bytes) {
                out = e.image;
                return true;
            }
        return false;
    }
    void keep(const std::string& path, std::vector<char> bytes, const Image& image) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(entries_, [&](const Entry& e) { return e.path == path; });
        if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
        entries_.push_back({path, std::move(bytes), image, {}});
    }
    // The PNG of a kept picture with these pixels, started the first time it is asked for. One of
    // few colours (the code's diagrams: four) is written as its palette's indices, as a view's
    // picture is (Settings::Palette): the same pixels in a tenth of the encoding's time.
    std::shared_future<std::vector<std::uint8_t>> png(const Image& image) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (Entry& e : entries_)
            if (e.image.width() == image.width() && e.image.height() == image.height() && e.image == image) {
                if (!e.png.valid()) {
                    ++pictures_encoded;
                    e.png = std::async(std::launch::async,
                                       [img = e.image, dpm = Image::png_resolution()] {
                                           return png::encode(img, dpm.first, dpm.second, png::Settings::Palette);
                                       })
                                .share();
                }
                return e.png;
            }
        return {};
    }

private:
    struct Entry {
        std::string path;
        std::vector<char> bytes;
        Image image;
        std::shared_future<std::vector<std::uint8_t>> png;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

DecodedPictures& decoded_pictures() {
    static DecodedPictures pictures;
    return pictures;
}

// The bytes of a file of up to `limit` bytes; false for a larger one or one that cannot be read.
bool small_file(const std::string& path, std::size_t limit, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > limit) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), size));
}

}  // namespace

bool Image::load_file(const std::string& path, std::string* error) {
    // A picture that waits for its reader is written first, as it is now.
    write_pending_picture(path);
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        set_error(error, "picture file not found: " + path);
        return false;
    }
    if (read_plain_bmp(path, *this)) return true;
    std::vector<char> before;
    const bool small = small_file(path, DecodedPictures::kMaxFile, before);
    if (small && decoded_pictures().find(path, before, *this)) return true;
    // A plain GIF (the code's diagrams) is decoded from the bytes just read, which are then those
    // kept with it.
    if (small) {
        Image gif;
        if (gif::read(reinterpret_cast<const std::uint8_t*>(before.data()), before.size(), gif, qt_allocation_limit())) {
            ++pictures_decoded;
            decoded_pictures().keep(path, std::move(before), gif);
            *this = std::move(gif);
            return true;
        }
    }
    QImage img;
    if (!img.load(QString::fromStdString(path))) {
        set_error(error, "not a picture: " + path);
        return false;
    }
    Image result;
    if (!from_qimage(img, result)) return false;
    ++pictures_decoded;
    // Kept only when the file held the same bytes before and after Qt read it.
    std::vector<char> after;
    if (small && small_file(path, DecodedPictures::kMaxFile, after) && after == before)
        decoded_pictures().keep(path, std::move(after), result);
    *this = std::move(result);
    return true;
}

namespace {

// The report pictures' PNG, each with the pixels it is of.
class DrawingPngs {
public:
    // A module's report pictures with room to spare, of at most 128 MB of pixels.
    static constexpr std::size_t kMaxEntries = 24;
    static constexpr std::size_t kMaxBytes = 128u << 20;

    std::shared_future<std::vector<std::uint8_t>> of(const std::shared_ptr<const Image>& image) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.image == image) return e.png;
        std::size_t bytes = image->pixels().size() * 4;
        for (const Entry& e : entries_) bytes += e.image->pixels().size() * 4;
        while (!entries_.empty() && (entries_.size() >= kMaxEntries || bytes > kMaxBytes)) {
            bytes -= entries_.front().image->pixels().size() * 4;
            entries_.erase(entries_.begin());
        }
        auto png = std::async(std::launch::async, [image, dpm = Image::png_resolution()] {
                       return png::encode(*image, dpm.first, dpm.second, png::Settings::Drawing);
                   }).share();
        entries_.push_back({image, png});
        return png;
    }
    void clear() {
        std::vector<Entry> gone;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            gone.swap(entries_);
        }
        // A PNG under way is waited for here, outside the lock, before its pixels go.
        for (const Entry& e : gone)
            if (e.png.valid()) e.png.wait();
    }
    // The PNG kept for pixels equal to these; invalid for none.
    std::shared_future<std::vector<std::uint8_t>> find(const Image& image) {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (*it->image == image) return it->png;
        return {};
    }

private:
    struct Entry {
        std::shared_ptr<const Image> image;
        std::shared_future<std::vector<std::uint8_t>> png;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

DrawingPngs& drawing_pngs() {
    static DrawingPngs pngs;
    return pngs;
}

}  // namespace

std::shared_future<std::vector<std::uint8_t>> drawing_png(const std::shared_ptr<const Image>& image) {
    return image && !image->empty() ? drawing_pngs().of(image) : std::shared_future<std::vector<std::uint8_t>>();
}

void forget_drawing_pngs() { drawing_pngs().clear(); }

DecodedPictureCounts decoded_picture_counts() { return {pictures_decoded.load(), pictures_encoded.load()}; }

std::shared_future<std::vector<std::uint8_t>> decoded_picture_png(const Image& image) {
    if (image.empty()) return {};
    if (auto png = drawing_pngs().find(image); png.valid()) return png;
    return decoded_pictures().png(image);
}

bool Image::load_bytes(const std::vector<std::uint8_t>& data, std::string* error) {
    QImage img;
    if (data.empty() || !img.loadFromData(data.data(), static_cast<int>(data.size()))) {
        set_error(error, "picture data not recognised (" + std::to_string(data.size()) + " bytes)");
        return false;
    }
    return from_qimage(img, *this);
}

namespace {

// The picture is encoded in memory and saved as every file of the system is: a disk that fills
// up half way leaves the earlier picture whole and says so.
bool write_whole_file(std::string_view bytes, const std::string& path, std::string* error,
                      dunor::rt::Sync sync = dunor::rt::Sync::Durable) {
    if (bytes.empty()) {
        set_error(error, "cannot write picture: " + path);
        return false;
    }
    // Saved now: an older picture waiting for this file must not replace it later.
    drop_pending_picture(path);
    try {
        dunor::rt::replace_file(path, bytes, sync);
    } catch (const dunor::rt::Error& e) {
        set_error(error, "cannot write picture: " + path + ": " + e.what());
        return false;
    }
    return true;
}

bool write_whole_file(const std::vector<std::uint8_t>& bytes, const std::string& path, std::string* error) {
    return write_whole_file(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path, error);
}

}  // namespace

bool Image::save_png(const std::string& path, std::string* error) const {
    return write_whole_file(empty() ? std::vector<std::uint8_t>{} : encode_png(), path, error);
}

namespace {

void put_le(char* at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// 24 bits a pixel, laid out as Qt's own BMP writer lays out a 32-bit image (its resolution, no
// colour table, rows from the bottom, each padded to four bytes with zeros), in one pass over the
// pixels. A picture of a result view is written again whenever its drawing changed (the bar
// editor's at every release of a drag), and fresh memory of a picture's size costs more to touch
// than the encoding itself: the buffer of the last picture up to 32 MB (a sheet at twice its
// pixels) is kept for the next one. `spill` holds a larger one while it is written.
std::string_view encode_bmp24(const QImage& image, std::unique_ptr<char[]>& spill) {
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    const std::size_t row = (static_cast<std::size_t>(w) * 24 + 31) / 32 * 4;
    constexpr std::size_t kHeader = 14 + 40, kKept = 32u << 20;
    const std::size_t n = kHeader + row * static_cast<std::size_t>(h);
    // Every byte is written below: the buffer need not be cleared first.
    thread_local std::unique_ptr<char[]> kept;
    thread_local std::size_t capacity = 0;
    char* d = nullptr;
    if (n > kKept) {
        spill.reset(new char[n]);
        d = spill.get();
    } else {
        if (capacity < n) {
            kept.reset(new char[n]);
            capacity = n;
        }
        d = kept.get();
    }
    std::memset(d, 0, kHeader);
    d[0] = 'B', d[1] = 'M';
    put_le(d + 2, static_cast<std::uint32_t>(n), 4);
    put_le(d + 10, kHeader, 4);
    put_le(d + 14, 40, 4);
    put_le(d + 18, static_cast<std::uint32_t>(w), 4);
    put_le(d + 22, static_cast<std::uint32_t>(h), 4);
    put_le(d + 26, 1, 2);
    put_le(d + 28, 24, 2);
    put_le(d + 34, static_cast<std::uint32_t>(row * static_cast<std::size_t>(h)), 4);
    put_le(d + 38, static_cast<std::uint32_t>(rgb.dotsPerMeterX() ? rgb.dotsPerMeterX() : 2834), 4);
    put_le(d + 42, static_cast<std::uint32_t>(rgb.dotsPerMeterY() ? rgb.dotsPerMeterY() : 2834), 4);
    for (int y = 0; y < h; ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        char* const start = d + kHeader + row * static_cast<std::size_t>(h - 1 - y);
        char* b = start;
        int x = 0;
#ifdef DUNOR_BMP_SSE2
        // Four pixels in a register: each 64-bit half packs its two pixels into six bytes, the
        // upper six are moved down beside the lower. The store writes four bytes past the twelve,
        // which the next pixels overwrite: it stays two pixels clear of the row's end.
        const __m128i low3 = _mm_set1_epi64x(0x0000000000FFFFFFll), high3 = _mm_set1_epi64x(0x0000FFFFFF000000ll);
        const __m128i lower_half = _mm_set_epi64x(0, -1), upper_half = _mm_set_epi64x(-1, 0);
        for (; x + 6 <= w; x += 4, p += 4, b += 12) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i t = _mm_or_si128(_mm_and_si128(v, low3), _mm_and_si128(_mm_srli_epi64(v, 8), high3));
            const __m128i packed =
                _mm_or_si128(_mm_and_si128(t, lower_half), _mm_srli_si128(_mm_and_si128(t, upper_half), 2));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(b), packed);
        }
#endif
        // Four pixels make twelve bytes, B G R B G R B G | R B G R, put together in registers
        // and stored as one 8-byte and one 4-byte word.
        for (; x + 4 <= w; x += 4, p += 4, b += 12) {
            const std::uint64_t lo = ((p[0] & 0xFFFFFFu) | p[1] << 24) |
                                     static_cast<std::uint64_t>((p[1] >> 8 & 0xFFFFu) | p[2] << 16) << 32;
            const std::uint32_t hi = (p[2] >> 16 & 0xFFu) | p[3] << 8;
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(b, &lo, 8);
                std::memcpy(b + 8, &hi, 4);
            } else {
                put_le(b, static_cast<std::uint32_t>(lo), 4);
                put_le(b + 4, static_cast<std::uint32_t>(lo >> 32), 4);
                put_le(b + 8, hi, 4);
            }
        }
        for (; x < w; ++x, ++p) {
            *b++ = static_cast<char>(qBlue(*p));
            *b++ = static_cast<char>(qGreen(*p));
            *b++ = static_cast<char>(qRed(*p));
        }
        std::memset(b, 0, static_cast<std::size_t>(start + row - b));  // the row's padding
    }
    return {d, n};
}

}  // namespace

bool save_bmp_qimage(const QImage& image, const std::string& path, std::string* error) {
    // 24 bits a pixel (a report picture of a drawing's few colours is written by runs instead).
    std::unique_ptr<char[]> spill;
    const std::string_view data = image.isNull() ? std::string_view() : encode_bmp24(image, spill);
    // The bitmaps are the result views' pictures, written again whenever their drawing changed (the
    // bar editor's at every key and every release of a drag): not synced to the disk each time.
    return write_whole_file(data, path, error, dunor::rt::Sync::Cached);
}

bool Image::save_bmp(const std::string& path, std::string* error) const {
    return save_bmp_qimage(empty() ? QImage() : to_qimage(*this).convertToFormat(QImage::Format_RGB32), path, error);
}

std::pair<int, int> Image::png_resolution() {
    // Qt's writer of the image as a QImage, whose resolution is a new QImage's.
    const QImage fresh(1, 1, QImage::Format_ARGB32);
    return {fresh.dotsPerMeterX(), fresh.dotsPerMeterY()};
}
std::vector<std::uint8_t> Image::encode_png(std::pair<int, int> resolution) const {
    return png::encode(*this, resolution.first, resolution.second);
}
std::vector<std::uint8_t> Image::encode_png() const { return encode_png(png_resolution()); }
std::vector<std::uint8_t> Image::encode_bmp() const { return encode(*this, "BMP"); }

}  // namespace platform
