// Our reader of plain GIF files against Qt's GIF reader, pixel for pixel; a picture of few
// colours read from a file goes into a report as its palette's indices, decoded and encoded once.
#include "platform/gif_reader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "platform/decoded_pictures.h"
#include "platform/image.h"
#include "tests/support/temp_root.h"

namespace {
// The bytes asked of operator new on this thread while a count is kept (AllocationCount).
thread_local std::size_t* allocation_count = nullptr;
}  // namespace

void* operator new(std::size_t n) {
    if (allocation_count) *allocation_count += n;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The bytes allocated on this thread from its making to its end.
class AllocationCount {
public:
    AllocationCount() { allocation_count = &bytes_; }
    ~AllocationCount() { allocation_count = nullptr; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    std::size_t bytes() const { return bytes_; }

private:
    std::size_t bytes_ = 0;
};

// A GIF as an encoder writes one, with the departures from the plain file that Qt's reader
// takes in ways of its own.
struct Gif {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;        // row by row
    std::vector<std::uint32_t> colours;       // 0xRRGGBB, a power of two of them
    bool local_table = false;                 // the colours as the image's own table
    int min_code_size = 0;                    // 0: the table's bits, at least 2
    bool clear_when_full = true;              // else the full table is used on (a deferred clear)
    int transparent = -1;                     // a transparent index, in a control block
    bool interlaced = false;                  // the flag only (the rows stay in order)
    int frame_width = 0;                      // an image narrower than the screen; 0: the screen's
    std::size_t drop_bytes = 0;               // bytes of the LZW data cut off at its end
    bool end_code = true;

    std::vector<std::uint8_t> bytes() const {
        int bits = 1;
        while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
        const int min = min_code_size > 0 ? min_code_size : std::max(2, bits);
        std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
        const auto put16 = [&](int v) {
            out.push_back(static_cast<std::uint8_t>(v & 0xFF));
            out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
        };
        const auto table = [&] {
            for (const std::uint32_t c : colours)
                for (const int s : {16, 8, 0}) out.push_back(static_cast<std::uint8_t>(c >> s));
        };
        put16(width);
        put16(height);
        out.push_back(static_cast<std::uint8_t>(local_table ? 0 : 0x80 | (bits - 1)));
        out.push_back(0);
        out.push_back(0);
        if (!local_table) table();
        if (transparent >= 0)
            out.insert(out.end(), {0x21, 0xF9, 4, 1, 0, 0, static_cast<std::uint8_t>(transparent), 0});
        out.push_back(0x2C);
        const int fw = frame_width > 0 ? frame_width : width;
        put16(0);
        put16(0);
        put16(fw);
        put16(height);
        out.push_back(static_cast<std::uint8_t>((local_table ? 0x80 | (bits - 1) : 0) | (interlaced ? 0x40 : 0)));
        if (local_table) table();
        out.push_back(static_cast<std::uint8_t>(min));
        std::vector<std::uint8_t> data = lzw(min, fw);
        data.resize(data.size() - std::min(drop_bytes, data.size()));
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t n = std::min<std::size_t>(255, data.size() - at);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        out.push_back(0);
        out.push_back(0x3B);
        return out;
    }

    // The LZW codes of the first `fw` indices of every row, as GIF's encoders make them.
    std::vector<std::uint8_t> lzw(int min, int fw) const {
        const int clear = 1 << min, end = clear + 1;
        std::vector<std::uint8_t> out;
        std::uint32_t acc = 0;
        int held = 0, size = min + 1, next = clear + 2;
        const auto put_code = [&](int code) {
            acc |= static_cast<std::uint32_t>(code) << held;
            for (held += size; held >= 8; held -= 8, acc >>= 8) out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
        };
        // The code of each string (a code and the index after it), -1 for none; `defined` lists
        // the entries to clear.
        std::vector<int> dictionary(std::size_t{4096} << 8, -1);
        std::vector<int> defined;
        put_code(clear);
        int current = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < fw; ++x) {
                const int k = indices[static_cast<std::size_t>(y * width + x)];
                if (current < 0) {
                    current = k;
                    continue;
                }
                const int key = current << 8 | k;
                if (dictionary[static_cast<std::size_t>(key)] >= 0) {
                    current = dictionary[static_cast<std::size_t>(key)];
                    continue;
                }
                put_code(current);
                if (next < 4096) {
                    dictionary[static_cast<std::size_t>(key)] = next++;
                    defined.push_back(key);
                    if (next > 1 << size && size < 12) ++size;
                } else if (clear_when_full) {
                    put_code(clear);
                    for (const int d : defined) dictionary[static_cast<std::size_t>(d)] = -1;
                    defined.clear();
                    size = min + 1;
                    next = clear + 2;
                }
                current = k;
            }
        put_code(current);
        if (end_code) put_code(end);
        if (held > 0) out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
        return out;
    }
};

std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture of Qt's as load_file hands it on: 32-bit ARGB. Empty for a null one.
platform::Image from_qt(const QImage& picture) {
    if (picture.isNull()) return {};
    const QImage q = picture.convertToFormat(QImage::Format_ARGB32);
    platform::Image img(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        std::memcpy(img.pixels().data() + static_cast<std::size_t>(y) * q.width(), q.constScanLine(y),
                    static_cast<std::size_t>(q.width()) * 4);
    return img;
}

// What Qt's reader gives. Empty when Qt refuses the data.
platform::Image qt_decoded(const std::vector<std::uint8_t>& bytes) {
    QImage q;
    if (!q.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "GIF")) return {};
    return from_qt(q);
}

// The most bytes of pixels Qt's readers take, as load_file hands it to our reader (0: no limit).
std::size_t qt_limit() { return static_cast<std::size_t>(QImageReader::allocationLimit()) << 20; }

// The same data with the screen and its image declared of another size.
std::vector<std::uint8_t> declared_size(std::vector<std::uint8_t> bytes, int width, int height) {
    const auto put16 = [&](std::size_t at, int v) {
        bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[at + 1] = static_cast<std::uint8_t>(v >> 8 & 0xFF);
    };
    put16(6, width);
    put16(8, height);
    const std::size_t image = 13 + ((bytes[10] & 0x80) != 0 ? 3u * (2u << (bytes[10] & 7)) : 0);
    EXPECT_EQ(bytes[image], 0x2C);
    put16(image + 5, width);
    put16(image + 7, height);
    return bytes;
}

// A picture of `n` colours: long runs across the rows (a diagram's background and lines), or,
// `noise`, every pixel drawn at random, which fills the code table many times over.
Gif picture(int width, int height, int n, bool noise) {
    Gif g;
    g.width = width;
    g.height = height;
    std::uint32_t seed = 12345;
    for (int i = 0; i < n; ++i) g.colours.push_back((seed = seed * 1664525u + 1013904223u) >> 8);
    g.indices.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            g.indices[static_cast<std::size_t>(y * width + x)] =
                static_cast<std::uint8_t>(noise ? (seed = seed * 1664525u + 1013904223u) >> 24 & (n - 1)
                                                : ((x / 7 + y / 5) % 3 == 0 ? (x + y) % n : 0));
    return g;
}

// Every picture our reader takes is Qt's pixel for pixel; every one it leaves, Qt reads (and
// load_file gives what Qt gives). The shipped diagrams are read by ours.
TEST(Gif, OurReaderGivesQtsPixelsOrLeavesThePictureToQt) {
    struct Case {
        const char* name;
        Gif gif;
        bool ours;
    };
    std::vector<Case> cases;
    const auto with = [](Gif g, auto change) {
        change(g);
        return g;
    };
    cases.push_back({"four colours in runs", picture(301, 97, 4, false), true});
    cases.push_back({"256 colours at random, the table cleared when full", picture(173, 151, 256, true), true});
    cases.push_back({"256 colours at random, the full table used on",
                     with(picture(173, 151, 256, true), [](Gif& g) { g.clear_when_full = false; }), true});
    cases.push_back({"two colours, a table of the image's own",
                     with(picture(64, 40, 2, true), [](Gif& g) { g.local_table = true; }), true});
    cases.push_back({"codes wider than the colours need",
                     with(picture(50, 30, 4, true), [](Gif& g) { g.min_code_size = 8; }), true});
    cases.push_back({"one pixel", picture(1, 1, 2, false), true});
    cases.push_back({"no end code", with(picture(90, 20, 4, false), [](Gif& g) { g.end_code = false; }), true});
    cases.push_back({"a transparent colour", with(picture(40, 30, 4, false), [](Gif& g) { g.transparent = 0; }), false});
    cases.push_back({"interlaced", with(picture(40, 30, 4, true), [](Gif& g) { g.interlaced = true; }), false});
    cases.push_back({"an image narrower than its screen",
                     with(picture(40, 30, 4, true), [](Gif& g) { g.frame_width = 25; }), false});
    cases.push_back({"data cut short", with(picture(60, 40, 16, true), [](Gif& g) { g.drop_bytes = 30; }), false});
    cases.push_back({"an index past the colours",
                     with(picture(30, 20, 2, false), [](Gif& g) { g.indices[45] = 3; }), false});
    const std::filesystem::path dir = dunor::testing::temp_root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = c.gif.bytes();
        const platform::Image qt = qt_decoded(bytes);
        platform::Image ours;
        ASSERT_EQ(platform::gif::read(bytes.data(), bytes.size(), ours, qt_limit()), c.ours);
        if (c.ours) EXPECT_TRUE(ours == qt);
        else EXPECT_TRUE(ours.empty());
        const std::filesystem::path path = dir / (std::string(c.name) + ".gif");
        write_file(path, bytes);
        platform::Image loaded;
        EXPECT_EQ(loaded.load_file(path.string()), !qt.empty());
        EXPECT_TRUE(loaded == qt);
    }
    for (const char* shipped : {"Tab-diag-cls.gif", "Tab-diag-fe.gif", "tab_fess.gif", "tab_diam.gif", "tab_spaz.gif"}) {
        SCOPED_TRACE(shipped);
        const std::vector<std::uint8_t> bytes = file_bytes(std::filesystem::path(DUNOR_DATA_DIR) / shipped);
        platform::Image ours;
        ASSERT_TRUE(platform::gif::read(bytes.data(), bytes.size(), ours, qt_limit()));
        EXPECT_TRUE(ours == qt_decoded(bytes));
    }
}

// Qt's readers refuse a picture whose pixels take more than their allocation limit, which the
// program does not set; ours used to take any up to 256 MB, and the Qt the program links refuses
// above 128 MB. Ours ask Qt's limit: at 1 MB, 512 × 512 pixels are read and one row more is
// refused, by ours as by Qt's, GIF and BMP alike.
TEST(Gif, OurReadersTakeQtsAllocationLimit) {
    struct Restore {
        int mb;
        ~Restore() { QImageReader::setAllocationLimit(mb); }
    } restore{QImageReader::allocationLimit()};
    QImageReader::setAllocationLimit(1);
    const std::filesystem::path dir = dunor::testing::temp_root();
    for (const int height : {512, 513})
        for (const std::string kind : {"gif", "bmp"}) {
            SCOPED_TRACE(kind + " of 512 x " + std::to_string(height));
            const std::string path = (dir / ("picture" + std::to_string(height) + "." + kind)).string();
            if (kind == "gif") write_file(path, picture(512, height, 4, false).bytes());
            else ASSERT_TRUE(platform::Image(512, height, 0xFF336699u).save_bmp(path));
            const QImage qt(QString::fromStdString(path));
            EXPECT_EQ(qt.isNull(), height > 512);
            platform::Image loaded;
            std::string error;
            EXPECT_EQ(loaded.load_file(path, &error), !qt.isNull());
            EXPECT_TRUE(loaded == from_qt(qt));
            if (qt.isNull()) {
                EXPECT_EQ(error, "not a picture: " + path);
            }
        }
}

// A one-colour picture of 8192 × 4096 pixels takes Qt's 128 MB to the byte: it is read, Qt's
// pixels; one row more (15 KB of file, 134 MB of pixels) used to be read by ours where Qt refuses
// it, and is refused.
TEST(Gif, TheLargestPictureQtTakesIsReadOneRowMoreIsRefused) {
    const std::filesystem::path dir = dunor::testing::temp_root();
    for (const int height : {4096, 4097}) {
        SCOPED_TRACE(height);
        Gif g;
        g.width = 8192;
        g.height = height;
        g.colours = {0x3366CC, 0xFFFFFF};
        g.indices.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(height), 0);
        const std::string path = (dir / ("8192x" + std::to_string(height) + ".gif")).string();
        write_file(path, g.bytes());
        g.indices = {};
        QImage qt(QString::fromStdString(path));
        EXPECT_EQ(qt.isNull(), std::size_t{8192} * static_cast<std::size_t>(height) * 4 > qt_limit());
        platform::Image loaded;
        std::string error;
        ASSERT_EQ(loaded.load_file(path, &error), !qt.isNull());
        if (qt.isNull()) {
            EXPECT_TRUE(loaded.empty());
            EXPECT_EQ(error, "not a picture: " + path);
            continue;
        }
        // Row by row against Qt's own, without a converted copy of either.
        ASSERT_EQ(loaded.width(), qt.width());
        ASSERT_EQ(loaded.height(), qt.height());
        if (qt.format() != QImage::Format_RGB32) qt = qt.convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        for (int y = 0; y < qt.height(); ++y)
            differ += std::memcmp(loaded.pixels().data() + static_cast<std::size_t>(y) * 8192, qt.constScanLine(y),
                                  8192 * 4) != 0;
        EXPECT_EQ(differ, 0) << "rows";
        EXPECT_EQ(loaded.pixel(8191, height - 1), 0xFF3366CCu);
    }
}

// A header that declares a large picture over the data of a small one: the reader allocated and
// cleared the whole picture (256 MB for 8192 × 8192, from a file of a few dozen bytes) before it
// found the data short. Data that cannot give every pixel now cost no picture, whatever the limit.
TEST(Gif, DataTooShortForTheirPictureAllocateNoPicture) {
    const std::vector<std::uint8_t> small = picture(16, 16, 2, false).bytes();
    {
        platform::Image ours;
        const AllocationCount count;
        ASSERT_TRUE(platform::gif::read(small.data(), small.size(), ours, 0));
        EXPECT_GE(count.bytes(), 16u * 16 * 4) << "the count sees the picture";
    }
    for (const auto& [width, height] : {std::pair{8192, 8192}, std::pair{8192, 4096}, std::pair{4096, 4096}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const std::vector<std::uint8_t> bytes = declared_size(small, width, height);
        ASSERT_LT(bytes.size(), 100u);
        platform::Image ours;
        const AllocationCount count;
        EXPECT_FALSE(platform::gif::read(bytes.data(), bytes.size(), ours, 0));
        EXPECT_LT(count.bytes(), 64u << 10);
        EXPECT_TRUE(ours.empty());
    }
}

// A shipped diagram put into two reports in one program: read from its file and encoded once, as
// a PNG of its palette (colour type 3) whose pixels are the file's. A photograph's many colours
// keep the 32-bit PNG.
TEST(Gif, ADiagramGoesIntoEveryReportAsOnePaletteEncodedOnce) {
    const std::filesystem::path dir = dunor::testing::temp_root();
    const std::string diagram = (dir / "diagram.gif").string();
    std::filesystem::copy_file(std::filesystem::path(DUNOR_DATA_DIR) / "tab_fess.gif", diagram);
    const platform::DecodedPictureCounts before = platform::decoded_picture_counts();
    std::vector<std::uint8_t> png;
    // Each report reads the file and asks for its PNG, as a rich document's picture does.
    for (int report = 0; report < 2; ++report) {
        platform::Image again;
        ASSERT_TRUE(again.load_file(diagram));
        const auto bytes = platform::decoded_picture_png(again);
        ASSERT_TRUE(bytes.valid());
        if (report == 0) png = bytes.get();
        else EXPECT_TRUE(bytes.get() == png);
    }
    const platform::DecodedPictureCounts after = platform::decoded_picture_counts();
    EXPECT_EQ(after.decoded - before.decoded, 1);
    EXPECT_EQ(after.encoded - before.encoded, 1);
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 3) << "colour type";
    platform::Image back;
    ASSERT_TRUE(back.load_bytes(png));
    EXPECT_TRUE(back == qt_decoded(file_bytes(diagram)));

    platform::Image photo(300, 20);
    std::uint32_t seed = 7;
    for (std::uint32_t& p : photo.pixels()) p = 0xFF000000u | (seed = seed * 1664525u + 1013904223u) >> 8;
    const std::string photo_file = (dir / "photo.png").string();
    ASSERT_TRUE(photo.save_png(photo_file));
    platform::Image read;
    ASSERT_TRUE(read.load_file(photo_file));
    const auto photo_png = platform::decoded_picture_png(read);
    ASSERT_TRUE(photo_png.valid());
    EXPECT_TRUE(photo_png.get() == photo.encode_png());
}

}  // namespace
