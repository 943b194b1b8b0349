#include "platform/image.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/png_encoder.h"
#include "platform/qt_bridge.h"
#include "tests/support/temp_root.h"

namespace {

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Image, PngAndBmpRoundTripKeepEveryPixel) {
    platform::Image img(3, 2, 0xFFFFFFFFu);
    img.set_pixel(0, 0, 0xFFFF0000u);
    img.set_pixel(2, 1, 0xFF0000FFu);
    const auto dir = dunor::testing::temp_root();
    for (const char* ext : {"png", "bmp"}) {
        const std::string path = (dir / (std::string("p.") + ext)).string();
        std::string err;
        ASSERT_TRUE(ext[0] == 'p' ? img.save_png(path, &err) : img.save_bmp(path, &err)) << err;
        platform::Image back;
        ASSERT_TRUE(back.load_file(path, &err)) << err;
        EXPECT_EQ(back, img) << ext;
    }
    platform::Image from_bytes;
    ASSERT_TRUE(from_bytes.load_bytes(img.encode_png()));
    EXPECT_EQ(from_bytes, img);
}

// The saved BMP is written by our own encoder (the bar editor saves its picture at every redraw):
// byte for byte what Qt's BMP writer makes of the same pixels, for every row padding (widths 1 to
// 9, and one as wide as the editor's picture).
// A copy shares the pixels (a report's picture of a view is the one painted, not a second copy of
// it); the one written to has its own from then on, the other left as it was.
TEST(Image, ACopySharesThePixelsUntilOneIsWritten) {
    const platform::Image a(4, 3, 0xFF112233u);
    platform::Image b = a;
    EXPECT_EQ(std::as_const(b).pixels().data(), a.pixels().data());
    EXPECT_TRUE(b == a);
    b.set_pixel(1, 2, 0xFF000000u);
    EXPECT_NE(std::as_const(b).pixels().data(), a.pixels().data());
    EXPECT_EQ(a.pixel(1, 2), 0xFF112233u);
    EXPECT_EQ(b.pixel(1, 2), 0xFF000000u);
    platform::Image c = b;
    c.pixels()[0] = 0xFFFFFFFFu;  // written through the pixels asked for writing
    EXPECT_EQ(b.pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(c.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(c == b);
    // The one left alone of two keeps its pixels, in place, when the other goes.
    const std::uint32_t* kept = std::as_const(c).pixels().data();
    {
        platform::Image d = c;
    }
    EXPECT_EQ(std::as_const(c).pixels().data(), kept);
}

TEST(Image, SavedBmpIsQtsOwnBmpByteForByte) {
    const auto dir = dunor::testing::temp_root();
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {6, 1}, {7, 5}, {8, 2}, {9, 9}, {820, 37}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.set_pixel(x, y, next() | 0xFF000000u);
        const std::string path = (dir / "q.bmp").string();
        std::string err;
        ASSERT_TRUE(img.save_bmp(path, &err)) << err;
        const std::vector<std::uint8_t> qt = img.encode_bmp();  // through Qt's writer
        EXPECT_EQ(file_bytes(path), std::string(qt.begin(), qt.end()));
    }
}

// Qt's own PNG writer of the image as a 32-bit ARGB QImage.
std::vector<std::uint8_t> qt_png(const platform::Image& img) {
    QImage q(img.width(), img.height(), QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(q.scanLine(y), img.pixels().data() + static_cast<std::size_t>(y) * img.width(),
                    static_cast<std::size_t>(img.width()) * 4);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    q.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The PNG is written by our own filter choice through libpng: byte for byte what Qt's writer makes
// of the same pixels, for pictures where every filter wins some rows (noise, gradients, a drawing
// on white), ties (flat colours), the single row or column that leaves filters out, pictures small
// enough for a narrower zlib window, widths that end the vector pass at every offset, and one of
// a report view's size, written as several IDAT chunks.
TEST(Image, EncodedPngIsQtsOwnPngByteForByte) {
    std::uint32_t seed = 2024;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const std::vector<std::pair<const char*, std::function<std::uint32_t(int, int)>>> kinds = {
        {"noise", [&](int, int) { return next(); }},
        {"opaque noise", [&](int, int) { return next() | 0xFF000000u; }},
        {"gradient", [](int x, int y) {
             return 0xFF000000u | static_cast<std::uint32_t>((x * 3) & 0xFF) << 16 |
                    static_cast<std::uint32_t>((y * 5) & 0xFF) << 8 | static_cast<std::uint32_t>((x + y) & 0xFF);
         }},
        {"white", [](int, int) { return 0xFFFFFFFFu; }},
        {"transparent", [](int, int) { return 0u; }},
        {"drawing", [&](int x, int y) {
             if ((x + 2 * y) % 37 == 0 || y % 23 == 0) return 0xFF0000FFu;  // lines
             if ((x / 7 + y / 5) % 11 == 0) return 0xFF000000u | (next() & 0x7F7F7Fu);  // text-like blots
             return 0xFFFFFFFFu;
         }},
    };
    const std::pair<int, int> sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 5}, {5, 3}, {6, 4},
                                         {8, 8}, {9, 2}, {17, 9}, {33, 3}, {40, 40}, {950, 478}};
    for (const auto& [name, pixel] : kinds)
        for (const auto& [w, h] : sizes) {
            if (w * h > 10000 && std::strcmp(name, "drawing") != 0 && std::strcmp(name, "noise") != 0) continue;
            SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + "x" + std::to_string(h));
            platform::Image img(w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) img.set_pixel(x, y, pixel(x, y));
            const std::vector<std::uint8_t> ours = img.encode_png(), qt = qt_png(img);
            ASSERT_FALSE(qt.empty());
            EXPECT_TRUE(ours == qt) << ours.size() << " bytes against Qt's " << qt.size();
        }
    EXPECT_TRUE(platform::Image().encode_png().empty());
}

// A report's picture is written with the settings for drawings: every pixel read back as it was
// (a drawing, one whose rows come in equal pairs, noise, the single row and column, a narrow zlib
// window, a palette full or one colour short of it), and a drawing's file no larger than twice
// the one of Qt's settings.
TEST(Image, DrawingPngKeepsEveryPixel) {
    std::uint32_t seed = 99;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {17, 5}, {40, 40}, {950, 478}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::Image drawing(w, h), doubled(w, h), noise(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                drawing.set_pixel(x, y, (x + 2 * y) % 37 == 0 || y % 23 == 0 ? 0xFF0000FFu : 0xFFFFFFFFu);
                doubled.set_pixel(x, y, (x + y / 2) % 29 == 0 || y / 2 % 17 == 0 ? 0xFF102030u : 0xFFF0F0F0u);  // rows in pairs
                noise.set_pixel(x, y, next());
            }
        for (const platform::Image* img : {&drawing, &doubled, &noise}) {
            const std::vector<std::uint8_t> png = platform::png::encode(*img, 7559, 7559, platform::png::Settings::Drawing);
            platform::Image back;
            ASSERT_TRUE(back.load_bytes(png));
            EXPECT_TRUE(back == *img);
        }
        const std::vector<std::uint8_t> png = platform::png::encode(drawing, 0, 0, platform::png::Settings::Drawing);
        EXPECT_LE(png.size(), 2 * drawing.encode_png().size() + 64);
    }
    // A drawing of at most 256 colours goes as palette indices (colour type 3), one of 257 as RGB
    // (2), the 257th met in its last row; either reads back as it was.
    for (const int colori : {1, 255, 256, 257}) {
        SCOPED_TRACE(std::to_string(colori) + " colours");
        platform::Image img(300, 40, 0xFFFFFFFFu);
        for (int k = 1; k < colori; ++k)
            img.set_pixel(k % 300, k < 256 ? 3 + k / 300 : 39, 0xFF000000u | static_cast<std::uint32_t>(k) * 0x010203u);
        const std::vector<std::uint8_t> png = platform::png::encode(img, 7559, 7559, platform::png::Settings::Drawing);
        ASSERT_GT(png.size(), 25u);
        EXPECT_EQ(png[25], colori <= 256 ? 3 : 2);
        platform::Image back;
        ASSERT_TRUE(back.load_bytes(png));
        EXPECT_TRUE(back == img);
    }
}

// What Qt's reader makes of a picture file, as an Image; empty when it refuses it.
platform::Image qt_read(const std::string& path) {
    QImage q;
    if (!q.load(QString::fromStdString(path))) return {};
    q = q.convertToFormat(QImage::Format_ARGB32);
    platform::Image img(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y)
        std::memcpy(img.pixels().data() + static_cast<std::size_t>(y) * q.width(), q.constScanLine(y),
                    static_cast<std::size_t>(q.width()) * 4);
    return img;
}

// A view's saved picture is read back by our own reader of its layout: every pixel as Qt's reader
// gives it, for every row padding; a BMP of another layout (rows from the top, a palette), or one
// cut short, is read by Qt as before.
TEST(Image, ReadBmpIsWhatQtsReaderGives) {
    const auto dir = dunor::testing::temp_root();
    std::uint32_t seed = 777;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const std::string path = (dir / "v.bmp").string();
    for (const auto& [w, h] : {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 7}, {6, 2}, {7, 5}, {9, 9}, {950, 478}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        platform::Image img(w, h);
        for (auto& p : img.pixels()) p = next();  // the alpha is not saved: read back opaque
        ASSERT_TRUE(img.save_bmp(path));
        platform::Image back;
        ASSERT_TRUE(back.load_file(path));
        EXPECT_TRUE(back == qt_read(path));
        for (auto& p : img.pixels()) p |= 0xFF000000u;
        EXPECT_TRUE(back == img);
    }
    // Other layouts and a short file, from a 5x3 picture Qt writes.
    platform::Image img(5, 3);
    for (auto& p : img.pixels()) p = next() | 0xFF000000u;
    const std::vector<std::uint8_t> plain = img.encode_bmp();
    auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    std::vector<std::uint8_t> top_down = plain;  // rows from the top: a negative height
    put32(top_down, 22, static_cast<std::uint32_t>(-3));
    const std::size_t row = 16, start = plain.size() - 3 * row;
    for (int y = 0; y < 3; ++y)
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(start + (2 - y) * row), row,
                    top_down.begin() + static_cast<std::ptrdiff_t>(start + y * row));
    const std::vector<std::uint8_t> short_file(plain.begin(), plain.end() - 7);
    QImage q32(5, 3, QImage::Format_ARGB32);
    q32.fill(0x80402010u);
    QByteArray b32;
    QBuffer buf(&b32);
    buf.open(QIODevice::WriteOnly);
    q32.convertToFormat(QImage::Format_Indexed8).save(&buf, "BMP");
    for (const auto& [name, bytes] : {std::pair{"top_down", top_down}, {"short", short_file},
                                      {"palette", std::vector<std::uint8_t>(b32.begin(), b32.end())}}) {
        SCOPED_TRACE(name);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        platform::Image back;
        const platform::Image qt = qt_read(path);
        EXPECT_EQ(back.load_file(path), !qt.empty());
        // Qt leaves the rows a short file lacks as it found the memory: only the size compares.
        if (std::strcmp(name, "short") == 0) EXPECT_EQ(back.width() * back.height(), qt.width() * qt.height());
        else EXPECT_TRUE(back == qt);
    }
}

// A picture read through Qt is kept with its file's bytes: a file that changed, even to one of
// the same size, reads as it is now, and one put back reads as before; its PNG, encoded once, is
// that of the pixels it has now (of their palette: few colours). A picture not read from a file
// has none kept.
TEST(Image, AFileReadAgainGivesWhatItHoldsNow) {
    const std::string path = (dunor::testing::temp_root() / "diagram.png").string();
    platform::Image a(40, 30, 0xFF102030u), b(40, 30, 0xFF102030u);
    b.set_pixel(39, 29, 0xFFFFFFFFu);
    for (const platform::Image* now : {&a, &b, &b, &a}) {
        ASSERT_TRUE(now->save_png(path));
        platform::Image back;
        ASSERT_TRUE(back.load_file(path));
        EXPECT_TRUE(back == *now);
        const auto png = platform::decoded_picture_png(back);
        ASSERT_TRUE(png.valid());
        EXPECT_TRUE(png.get() == platform::png::encode(*now, platform::Image::png_resolution().first,
                                                      platform::Image::png_resolution().second,
                                                      platform::png::Settings::Palette));
    }
    platform::Image drawn(40, 30, 0xFF405060u);
    EXPECT_FALSE(platform::decoded_picture_png(drawn).valid());
}

// A raster taken into an Image is what Qt's conversion to 32-bit ARGB gives, a 32-bit RGB one
// (whose alpha bytes may hold anything) made opaque.
TEST(Image, ARasterTakenIsQtsConversion) {
    std::uint32_t seed = 5;
    for (const QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(static_cast<int>(f));
        QImage q(13, 7, f);
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x)
                reinterpret_cast<QRgb*>(q.scanLine(y))[x] = seed = seed * 1664525u + 1013904223u;
        if (f == QImage::Format_ARGB32_Premultiplied) q = q.convertToFormat(f);  // a valid premultiplied one
        platform::Image ours;
        ASSERT_TRUE(platform::from_qimage_into(q, ours));
        const QImage qt = q.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x) EXPECT_EQ(ours.pixel(x, y), qt.pixel(x, y)) << x << "," << y;
    }
}

TEST(Image, NotAPictureIsRefusedAndLeavesTheImageAsItWas) {
    const auto path = (dunor::testing::temp_root() / "not.png").string();
    std::ofstream(path) << "this is text, not a picture";
    platform::Image img(2, 2, 0xFF00FF00u);
    const platform::Image before = img;
    std::string err;
    EXPECT_FALSE(img.load_file(path, &err));
    EXPECT_NE(err.find("not a picture"), std::string::npos) << err;
    EXPECT_FALSE(img.load_file(path + ".missing", &err));
    EXPECT_NE(err.find("not found"), std::string::npos) << err;
    EXPECT_FALSE(img.load_bytes({1, 2, 3}, &err));
    EXPECT_EQ(img, before);
    EXPECT_THROW(img.pixel(2, 0), std::out_of_range);
}

// A disk that fills up half way through a save (a file size limit stands in for it): the save
// says so, and the picture saved before is still there, whole.
TEST(Image, ASaveThatCannotFinishFailsAndKeepsThePictureBefore) {
    const auto dir = dunor::testing::temp_root();
    platform::Image small(2, 2, 0xFF00FF00u);
    platform::Image large(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) large.set_pixel(x, y, 0xFF000000u | ((x * 7919u + y * 104729u) & 0xFFFFFFu));
    for (const char* ext : {"png", "bmp"}) {
        SCOPED_TRACE(ext);
        const bool png = ext[0] == 'p';
        const std::string path = (dir / (std::string("Fig1.") + ext)).string();
        std::string err;
        ASSERT_TRUE(png ? small.save_png(path, &err) : small.save_bmp(path, &err)) << err;
        const std::string before = file_bytes(path);
        ASSERT_LT(before.size(), 4000u);

        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        limited.rlim_cur = 4096;
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
        const bool saved = png ? large.save_png(path, &err) : large.save_bmp(path, &err);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);

        EXPECT_FALSE(saved);
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_TRUE(file_bytes(path) == before) << "the picture saved before was overwritten";
        for (const auto& e : std::filesystem::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
}

}  // namespace
