#include "platform/draw/report_picture.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include <QPainter>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <variant>

#include "platform/draw/qt_draw.h"
#include "platform/drawing_png.h"
#include "platform/palette.h"
#include "platform/qt_bridge.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace platform {

namespace {

constexpr double kMetresPerInch = 0.0254;

int dots_per_metre(int dots_per_inch) { return static_cast<int>(std::lround(dots_per_inch / kMetresPerInch)); }

void put_le(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// The pixels from row[x] on equal to row[x], at most `most` (row[x] itself counted).
int run_length(const std::uint32_t* row, int x, int w, int most) {
    const std::uint32_t p = row[x];
    int n = 1;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i v = _mm_set1_epi32(static_cast<int>(p));
    while (n + 4 <= most && x + n + 4 <= w) {
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + n));
        const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi32(q, v)));
        if (same != 0xFFFFu) return n + std::countr_one(same) / 4;
        n += 4;
    }
#endif
    while (n < most && x + n < w && row[x + n] == p) ++n;
    return n;
}

// The picture as a BMP of 8 bits a pixel compressed by runs (BI_RLE8), stating the resolution: a
// drawing's few colours in long runs take a few bytes a row where the 24-bit one takes three a
// pixel. Empty for a picture of more than 256 colours, which is written with 24 bits. Each row,
// from the bottom, is runs of at most 255 pixels of one colour and its end; the picture's end
// closes the last.
std::string rle8_bmp(const Image& image, int dots_per_metre) {
    const int w = image.width(), h = image.height();
    // A colour is its pixel, opaque as the painted raster's are (one that is not goes at 24 bits).
    Palette palette;
    const auto colour = [&](std::uint32_t p, std::uint8_t& k) {
        const int i = p >> 24 == 0xFFu ? palette.index(p) : -1;
        k = static_cast<std::uint8_t>(i);
        return i >= 0;
    };
    std::string runs;
    runs.reserve(static_cast<std::size_t>(h) * 16);
    const std::uint32_t* below = nullptr;  // the row written last, and its runs (their end left out)
    std::size_t below_runs = 0, below_length = 0;
    for (int y = h - 1; y >= 0; --y) {
        const std::uint32_t* row = image.pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        const std::size_t start = runs.size();
        if (below && std::memcmp(row, below, 4 * static_cast<std::size_t>(w)) == 0) {
            // A row like the one written before it (a margin, a stretch crossed by the same
            // lines): its runs again.
            runs.append(runs, below_runs, below_length);
        } else {
            for (int x = 0; x < w;) {
                // A run of one pixel value (the colour is its RGB: pixels of one colour and
                // another alpha, which an opaque picture has not, would only split a run).
                const int n = run_length(row, x, w, 255);
                std::uint8_t k = 0;
                if (!colour(row[x], k)) return {};
                runs.push_back(static_cast<char>(n));
                runs.push_back(static_cast<char>(k));
                x += n;
            }
        }
        below = row;
        below_runs = start;
        below_length = runs.size() - start;
        runs.push_back(0);
        runs.push_back(static_cast<char>(y == 0 ? 1 : 0));  // the row's end, the last one the picture's
    }
    constexpr std::size_t kHeader = 14 + 40;
    const std::vector<std::uint32_t>& colours = palette.colours();
    const std::size_t table = 4 * colours.size(), offset = kHeader + table;
    std::string out(offset, '\0');
    out[0] = 'B', out[1] = 'M';
    put_le(out, 2, static_cast<std::uint32_t>(offset + runs.size()), 4);
    put_le(out, 10, static_cast<std::uint32_t>(offset), 4);
    put_le(out, 14, 40, 4);
    put_le(out, 18, static_cast<std::uint32_t>(w), 4);
    put_le(out, 22, static_cast<std::uint32_t>(h), 4);
    put_le(out, 26, 1, 2);
    put_le(out, 28, 8, 2);
    put_le(out, 30, 1, 4);  // BI_RLE8
    put_le(out, 34, static_cast<std::uint32_t>(runs.size()), 4);
    put_le(out, 38, static_cast<std::uint32_t>(dots_per_metre), 4);
    put_le(out, 42, static_cast<std::uint32_t>(dots_per_metre), 4);
    put_le(out, 46, static_cast<std::uint32_t>(colours.size()), 4);
    put_le(out, 50, static_cast<std::uint32_t>(colours.size()), 4);
    for (std::size_t i = 0; i < colours.size(); ++i) put_le(out, kHeader + 4 * i, colours[i] & 0xFFFFFFu, 4);  // B G R 0
    out += runs;
    return out;
}

// What a file is on the disk now, to know whether it is still the one written.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> stamp_of(const std::string& path) {
    std::error_code ec;
    FileStamp s;
    s.size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    s.time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return s;
}

// The latest pictures painted, by file: the drawing each was painted from (its ops as recorded,
// size, background and scale) and its pixels; for the one the file holds, the file as written.
// A view that draws two pictures in turn into one file (its pen left as the other drawing left it)
// has both kept: the file is written again, not the picture painted again.
class SavedPictures {
public:
    struct Drawing {
        std::vector<DrawOp> ops;
        int width = 0, height = 0, scale = 0;
        Color back = 0;
        bool operator==(const Drawing&) const = default;
    };
    struct Entry {
        std::string path;
        Drawing drawing;
        std::shared_ptr<const Image> image;
        std::optional<FileStamp> file;  // set when the file holds this picture, as written
    };

    // The picture painted from `d` for `path`; null for none.
    Entry* painted(const std::string& path, const Drawing& d) {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.path == path && e.drawing == d; });
        return it == entries_.end() ? nullptr : touch(it);
    }
    // The picture that the file at `path` holds, while it is the one written; null for none.
    Entry* in_file(const std::string& path) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path && e.file; });
        if (it == entries_.end()) return nullptr;
        const std::optional<FileStamp> now = stamp_of(path);
        if (!now || !(*now == *it->file)) {
            it->file.reset();
            return nullptr;
        }
        return touch(it);
    }
    // `e`, just painted or written, as the picture its file holds (`file` unset when no file stands).
    void keep(Entry e) {
        // The other picture of the file stays, no longer its file's; an older one goes.
        int others = 0;
        for (Entry& k : entries_)
            if (k.path == e.path) {
                k.file.reset();
                others += !(k.drawing == e.drawing);
            }
        // Oldest first: all but the latest other go, and the same drawing's older copy.
        std::erase_if(entries_, [&](const Entry& k) {
            if (k.path != e.path) return false;
            if (k.drawing == e.drawing) return true;
            return others-- > 1;
        });
        entries_.push_back(std::move(e));
        std::size_t bytes = 0;
        for (const Entry& k : entries_) bytes += k.image->pixels().size() * 4;
        while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes > kMaxBytes)) {
            bytes -= entries_.front().image->pixels().size() * 4;
            entries_.erase(entries_.begin());
        }
    }
    void clear() { entries_.clear(); }
    void forget_file(const std::string& path) {
        for (Entry& e : entries_)
            if (e.path == path) e.file.reset();
    }

private:
    // The latest used last: the first are dropped first.
    Entry* touch(std::vector<Entry>::iterator it) {
        std::rotate(it, it + 1, entries_.end());
        return &entries_.back();
    }
    // Every view of a module's report with room to spare; a few sheets' pictures of pixels.
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxBytes = 256u << 20;
    std::vector<Entry> entries_;
};

// The key of a file: one spelling for the ways the views and the report join its path.
std::string file_key(const std::string& path) { return std::filesystem::path(path).lexically_normal().string(); }

SavedPictures& saved_pictures() {
    static SavedPictures pictures;
    return pictures;
}

std::mutex saved_mutex;

// A report picture is some MB of pixels (a view at twice its size, 7 MB on a large screen),
// painted and dropped again as the views change. The allocator is told to keep such blocks, and
// up to 128 MB freed at its heap's top, for the next picture, instead of handing each back to
// the system to be mapped and faulted in afresh, which cost more than the painting.
void keep_picture_memory() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
    });
#endif
}

// The picture's file: a drawing's few colours compressed by runs, any other picture at 24 bits.
bool write_picture(const Image& image, int dots_per_inch, const std::string& path, std::string* error) {
    const std::string rle = rle8_bmp(image, dots_per_metre(dots_per_inch));
    if (rle.empty()) {
        QImage raster(reinterpret_cast<const uchar*>(image.pixels().data()), image.width(), image.height(),
                      static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
        raster.setDotsPerMeterX(dots_per_metre(dots_per_inch));
        raster.setDotsPerMeterY(dots_per_metre(dots_per_inch));
        return save_bmp_qimage(raster, path, error);
    }
    try {
        dunor::rt::replace_file(path, rle, dunor::rt::Sync::Cached);
    } catch (const dunor::rt::Error& e) {
        if (error) *error = "cannot write picture: " + path + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace

bool save_report_bmp(const Surface& surface, const std::string& path, std::string* error, int scale) {
    const int w = surface.width_pixels(), h = surface.height_pixels();
    if (w <= 0 || h <= 0 || scale < 1) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    const std::string key = file_key(path);
    SavedPictures::Drawing drawing{surface.ops(), w, h, scale, surface.back_color()};
    std::shared_ptr<const Image> image;
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        // The same drawing saved again (a redraw of the view): its file stands.
        if (const SavedPictures::Entry* e = saved_pictures().in_file(key); e && e->drawing == drawing) return true;
        // A drawing painted before: its file written again from its pixels.
        if (const SavedPictures::Entry* e = saved_pictures().painted(key, drawing)) image = e->image;
        saved_pictures().forget_file(key);
    }
    if (!image) {
        draw_detail::ensure_gui_application();
        keep_picture_memory();
        // Painted straight into the pixels kept, over the background: a 32-bit RGB raster is
        // 0xFFRRGGBB, as an Image (the painter, the lines set directly and the fills keep it opaque).
        auto painted = std::make_shared<Image>(w * scale, h * scale, draw_detail::to_qcolor(surface.back_color()).rgba());
        QImage raster(reinterpret_cast<uchar*>(painted->pixels().data()), painted->width(), painted->height(),
                      static_cast<qsizetype>(painted->width()) * 4, QImage::Format_RGB32);
        draw_detail::paint_ops_finer(raster, drawing.ops, scale);
        image = std::move(painted);
    }
    if (!write_picture(*image, 96 * scale, path, error)) return false;
    SavedPictures::Entry e{key, std::move(drawing), std::move(image), stamp_of(path)};
    const std::lock_guard<std::mutex> lock(saved_mutex);
    saved_pictures().keep(std::move(e));
    return true;
}

std::optional<SavedReportPicture> saved_report_picture(const std::string& path) {
    std::shared_ptr<const Image> image;
    SavedReportPicture out;
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        const SavedPictures::Entry* e = saved_pictures().in_file(file_key(path));
        if (!e) return std::nullopt;
        image = e->image;
        out.dots_per_inch = 96 * e->drawing.scale;
    }
    drawing_png(image);  // under way while the report goes on, taken by the document for these pixels
    out.image = *image;
    return out;
}

void forget_saved_report_pictures() {
    const std::lock_guard<std::mutex> lock(saved_mutex);
    saved_pictures().clear();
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
