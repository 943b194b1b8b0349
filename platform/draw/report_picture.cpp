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
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/draw/qt_draw.h"
#include "platform/drawing_png.h"
#include "platform/palette.h"
#include "platform/pending_pictures.h"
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

// A drawing's few colours and the shades its texts' edges add, past what a palette holds (texts in
// several colours): the rarest shades, on a few pixels, folded into the nearest of the 256
// commonest colours, so that the picture is written as one of few colours. A picture whose
// colours beyond those are more than a hundredth of its pixels (a photograph, a colour scale) is
// left as painted.
void fold_stray_shades(Image& image) {
    const std::size_t w = static_cast<std::size_t>(image.width()), h = static_cast<std::size_t>(image.height());
    std::uint32_t* const px = image.pixels().data();
    const auto row_like_above = [&](std::size_t y) { return y > 0 && std::memcmp(px + y * w, px + (y - 1) * w, 4 * w) == 0; };
    {
        // Most drawings: at most 256 colours, found in one look at each run.
        Palette palette;
        bool few = true;
        for (std::size_t y = 0; y < h && few; ++y) {
            if (row_like_above(y)) continue;
            const std::uint32_t* row = px + y * w;
            for (std::size_t x = 0; x < w && few; ++x)
                if (x == 0 || row[x] != row[x - 1]) few = (row[x] >> 24 != 0xFFu) || palette.index(row[x]) >= 0;
        }
        if (few) return;
    }
    constexpr std::size_t kMostColours = 4096;
    std::unordered_map<std::uint32_t, std::size_t> count;
    for (std::size_t i = 0, n = w * h; i < n;) {
        // A run of one colour counted at once.
        std::size_t j = i + 1;
        while (j < n && px[j] == px[i]) ++j;
        if (px[i] >> 24 != 0xFFu) return;  // not opaque: not a drawing
        std::size_t& c = count[px[i]];
        if (c == 0 && count.size() > kMostColours) return;
        c += j - i;
        i = j;
    }
    std::vector<std::pair<std::size_t, std::uint32_t>> by_count;
    by_count.reserve(count.size());
    for (const auto& [colour, n] : count) by_count.emplace_back(n, colour);
    // The commonest first, equal counts by colour: the same picture folds the same way.
    std::sort(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::size_t stray = 0;
    for (std::size_t k = Palette::kMost; k < by_count.size(); ++k) stray += by_count[k].first;
    if (stray * 100 > w * h) return;
    const auto distance = [](std::uint32_t a, std::uint32_t b) {
        int d = 0;
        for (const int shift : {16, 8, 0}) {
            const int c = static_cast<int>(a >> shift & 0xFFu) - static_cast<int>(b >> shift & 0xFFu);
            d += c * c;
        }
        return d;
    };
    std::unordered_map<std::uint32_t, std::uint32_t> folded;
    for (std::size_t k = Palette::kMost; k < by_count.size(); ++k) {
        const std::uint32_t c = by_count[k].second;
        std::uint32_t best = by_count[0].second;
        for (std::size_t j = 1; j < static_cast<std::size_t>(Palette::kMost); ++j)
            if (distance(c, by_count[j].second) < distance(c, best)) best = by_count[j].second;
        folded[c] = best;
    }
    std::uint32_t last = 0, last_folded = 0;  // 0: no opaque pixel
    for (std::size_t i = 0, n = w * h; i < n; ++i) {
        if (px[i] != last) {
            last = px[i];
            const auto it = folded.find(last);
            last_folded = it == folded.end() ? last : it->second;
        }
        px[i] = last_folded;
    }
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

// The latest drawings saved, by file: the drawing (its ops as recorded, size, background and the
// scale a report paints it at), its pixels at that scale once painted, and, for the one the file
// holds, the file as written. A view's file holds its raster at the screen's resolution and its
// finer picture is painted only when a report takes it; a report's own picture (save_report_bmp)
// is painted at once, its file holding those pixels. A view that draws two pictures in turn into
// one file (its pen left as the other drawing left it) has both kept: a drawing painted before
// is not painted again.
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
        std::shared_ptr<const Image> image;  // null until painted
        std::optional<FileStamp> file;       // set when the file holds this drawing, as written
        bool file_is_fine = false;           // the file holds `image` (else the screen's raster)
    };

    // The drawing `d` saved for `path`; null for none.
    Entry* saved(const std::string& path, const Drawing& d) {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.path == path && e.drawing == d; });
        return it == entries_.end() ? nullptr : touch(it);
    }
    // The drawing that the file at `path` holds, while it is the one written; null for none.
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
    // `e`, just written, as the drawing its file holds (`file` unset when no file stands).
    void keep(Entry e) {
        // The other drawing of the file stays, no longer its file's; an older one goes.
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
        trim();
    }
    // The pixels painted for the drawing `d` of `path`, kept while the drawing is.
    void painted(const std::string& path, const Drawing& d, std::shared_ptr<const Image> image) {
        if (Entry* e = saved(path, d)) {
            e->image = std::move(image);
            trim();
        }
    }
    void clear() { entries_ = {}; }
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
    // The oldest dropped while there are too many, or too many pixels painted.
    void trim() {
        std::size_t bytes = 0;
        for (const Entry& k : entries_) bytes += pixel_bytes(k);
        while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes > kMaxBytes)) {
            bytes -= pixel_bytes(entries_.front());
            entries_.erase(entries_.begin());
        }
    }
    static std::size_t pixel_bytes(const Entry& e) { return e.image ? e.image->pixels().size() * 4 : 0; }
    // Every view of a module's report with room to spare (a drawing not painted is its list of
    // ops only); a few sheets' pictures of pixels.
    static constexpr std::size_t kMaxEntries = 256;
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

// The drawing painted `scale` times finer than the screen, straight into the pixels kept, over
// the background: a 32-bit RGB raster is 0xFFRRGGBB, as an Image (the painter, the lines set
// directly and the fills keep it opaque).
std::shared_ptr<const Image> paint_finer(const SavedPictures::Drawing& d) {
    draw_detail::ensure_gui_application();
    auto painted = std::make_shared<Image>(d.width * d.scale, d.height * d.scale, draw_detail::to_qcolor(d.back).rgba());
    QImage raster(reinterpret_cast<uchar*>(painted->pixels().data()), painted->width(), painted->height(),
                  static_cast<qsizetype>(painted->width()) * 4, QImage::Format_RGB32);
    draw_detail::paint_ops_finer(raster, d.ops, d.scale);
    fold_stray_shades(*painted);
    return painted;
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
    drop_pending_picture(path);
    try {
        dunor::rt::replace_file(path, rle, dunor::rt::Sync::Cached);
    } catch (const dunor::rt::Error& e) {
        if (error) *error = "cannot write picture: " + path + ": " + e.what();
        return false;
    }
    return true;
}

// A drawing saved to `path`: its file, unless the file still holds it as written, written by
// `write` from the pixels painted before for it (null for none); then kept for the report.
bool save_drawing(const Surface& surface, const std::string& path, std::string* error, int scale, bool fine,
                  const std::function<bool(std::shared_ptr<const Image>&)>& write) {
    const int w = surface.width_pixels(), h = surface.height_pixels();
    if (w <= 0 || h <= 0 || scale < 1) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    // An older picture of this file waiting for a reader (save_view_picture_when_read) gives way.
    drop_pending_picture(path);
    const std::string key = file_key(path);
    SavedPictures::Drawing drawing{surface.ops(), w, h, scale, surface.back_color()};
    std::shared_ptr<const Image> image;
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        // The same drawing saved again (a redraw of the view): its file stands.
        if (const SavedPictures::Entry* e = saved_pictures().in_file(key);
            e && e->drawing == drawing && e->file_is_fine == fine)
            return true;
        // A drawing painted before: its pixels are kept with it.
        if (const SavedPictures::Entry* e = saved_pictures().saved(key, drawing)) image = e->image;
        saved_pictures().forget_file(key);
    }
    if (!write(image)) return false;
    SavedPictures::Entry e{key, std::move(drawing), std::move(image), stamp_of(path), fine};
    const std::lock_guard<std::mutex> lock(saved_mutex);
    saved_pictures().keep(std::move(e));
    return true;
}

// The same as a view's picture (fine false) whose file waits for a reader: the raster as it is
// now, written then and kept for the report as a save now would have kept it.
void save_when_read(const Surface& surface, const std::string& path, int scale,
                    std::function<void(const std::string&)> failed) {
    drop_pending_picture(path);
    const std::string key = file_key(path);
    SavedPictures::Drawing drawing{surface.ops(), surface.width_pixels(), surface.height_pixels(), scale,
                                   surface.back_color()};
    std::shared_ptr<const Image> image;
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        if (const SavedPictures::Entry* e = saved_pictures().in_file(key); e && e->drawing == drawing && !e->file_is_fine)
            return;
        if (const SavedPictures::Entry* e = saved_pictures().saved(key, drawing)) image = e->image;
        saved_pictures().forget_file(key);
    }
    QImage raster = surface_frame(surface);  // shared with the surface's until it paints again
    defer_picture_file(
        path,
        [raster = std::move(raster), path, key, drawing = std::move(drawing), image = std::move(image)](std::string* error) {
            if (!save_bmp_qimage(raster, path, error)) return false;
            SavedPictures::Entry e{key, drawing, image, stamp_of(path), false};
            const std::lock_guard<std::mutex> lock(saved_mutex);
            saved_pictures().keep(std::move(e));
            return true;
        },
        std::move(failed));
}

}  // namespace

bool save_report_bmp(const Surface& surface, const std::string& path, std::string* error, int scale) {
    return save_drawing(surface, path, error, scale, true, [&](std::shared_ptr<const Image>& image) {
        if (!image) image = paint_finer({surface.ops(), surface.width_pixels(), surface.height_pixels(), scale,
                                         surface.back_color()});
        return write_picture(*image, 96 * scale, path, error);
    });
}

bool save_view_picture(const Surface& surface, const std::string& path, std::string* error, int scale) {
    return save_drawing(surface, path, error, scale, false,
                        [&](const std::shared_ptr<const Image>&) { return surface.save_bmp(path, error); });
}

bool save_view_picture_when_read(const Surface& surface, const std::string& path,
                                 std::function<void(const std::string& error)> failed, std::string* error, int scale) {
    if (surface.width_pixels() <= 0 || surface.height_pixels() <= 0 || scale < 1) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    save_when_read(surface, path, scale, std::move(failed));
    return true;
}

bool save_bmp_when_read(const Surface& surface, const std::string& path,
                        std::function<void(const std::string& error)> failed, std::string* error) {
    if (surface.width_pixels() <= 0 || surface.height_pixels() <= 0) {
        if (error) *error = "cannot save a surface of 0 pixels: " + path;
        return false;
    }
    // The picture waiting before goes first: the raster then paints into the memory it held, not
    // into a copy of it.
    drop_pending_picture(path);
    QImage raster = surface_frame(surface);  // shared with the surface's until it paints again
    defer_picture_file(
        path, [raster = std::move(raster), path](std::string* e) { return save_bmp_qimage(raster, path, e); },
        std::move(failed));
    return true;
}

std::optional<SavedReportPicture> saved_report_picture(const std::string& path) {
    write_pending_picture(path);
    const std::string key = file_key(path);
    std::shared_ptr<const Image> image;
    SavedPictures::Drawing drawing;
    int dots_per_inch = 96;
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        const SavedPictures::Entry* e = saved_pictures().in_file(key);
        if (!e) return std::nullopt;
        image = e->image;
        dots_per_inch = 96 * e->drawing.scale;
        if (!image) drawing = e->drawing;
    }
    if (!image) {
        // A view's picture the report takes for the first time: painted finer now, and kept
        // while its drawing is.
        image = paint_finer(drawing);
        const std::lock_guard<std::mutex> lock(saved_mutex);
        saved_pictures().painted(key, drawing, image);
    }
    SavedReportPicture out;
    out.dots_per_inch = dots_per_inch;
    drawing_png(image);  // under way while the report goes on, taken by the document for these pixels
    out.image = *image;
    return out;
}

void forget_saved_report_pictures() {
    write_pending_pictures();
#if defined(__GLIBC__)
    const std::size_t free_before = mallinfo2().fordblks;
#endif
    {
        const std::lock_guard<std::mutex> lock(saved_mutex);
        saved_pictures().clear();
    }
    forget_drawing_pngs();
#if defined(__GLIBC__)
    // The pictures' blocks, freed, go back to the system, which the allocator would otherwise keep
    // in its heaps for the program. Only when what they freed is more than 16 MB: handing back
    // every free page has the next module fault each of them in again, and the free memory the
    // allocator counts stays counted once handed back, so a module that kept few pictures leaves
    // its blocks to the next one.
    constexpr std::size_t kKeptFree = 16u << 20;
    const std::size_t free_after = mallinfo2().fordblks;
    if (free_after > free_before && free_after - free_before > kKeptFree) malloc_trim(0);
#endif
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
