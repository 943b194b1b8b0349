#pragma once
// A raster picture of our own layer: what the clipboard carries, what a picture box or the
// printer renders into, what the rich-text document embeds. Pixels are 0xAARRGGBB, row by row,
// top row first. Copies share their pixels until one of them is written to (a report's picture
// of a view is the one kept painted, not a copy of its pixels): the pixels asked for writing are
// the image's own from then on, and a pointer to them must not be kept past a copy of the image.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Image {
public:
    Image() = default;
    Image(int width, int height, std::uint32_t fill = 0xFFFFFFFFu);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    std::uint32_t pixel(int x, int y) const;           // throws std::out_of_range outside
    void set_pixel(int x, int y, std::uint32_t argb);  // throws std::out_of_range outside
    const std::vector<std::uint32_t>& pixels() const { return pixels_ ? *pixels_ : kNoPixels; }
    std::vector<std::uint32_t>& pixels();  // the image's own, copied first while shared

    // Files and encoded bytes. Loading gives false and a message in English (naming the file or
    // the reason) when the data is not a picture; the image is then left as it was.
    bool load_file(const std::string& path, std::string* error = nullptr);
    bool load_bytes(const std::vector<std::uint8_t>& data, std::string* error = nullptr);
    bool save_png(const std::string& path, std::string* error = nullptr) const;
    bool save_bmp(const std::string& path, std::string* error = nullptr) const;
    std::vector<std::uint8_t> encode_png() const;
    // The same with the resolution given: for another thread, which must not ask the toolkit
    // (a new QImage reads the screens, and Qt's image writers load plugins, neither safe off the
    // main thread). png_resolution() is that resolution, asked on the calling thread.
    std::vector<std::uint8_t> encode_png(std::pair<int, int> resolution) const;
    static std::pair<int, int> png_resolution();
    std::vector<std::uint8_t> encode_bmp() const;  // a whole .bmp file (header included)

    bool operator==(const Image& o) const {
        return width_ == o.width_ && height_ == o.height_ && (pixels_ == o.pixels_ || pixels() == o.pixels());
    }

private:
    static const std::vector<std::uint32_t> kNoPixels;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::vector<std::uint32_t>> pixels_;  // null for none
};

// The PNG bytes of a picture encoded once for every report that puts it in, when `image` has its
// pixels: a report's picture of a view (drawing_png.h), or one that load_file decoded from its
// file, a program's diagram or table of the code (as encode_png, or, opaque and of at most 256
// colours, as its palette's indices: the same pixels). An invalid future otherwise. The pictures
// decoded and encoded so are counted (decoded_pictures.h).
std::shared_future<std::vector<std::uint8_t>> decoded_picture_png(const Image& image);

}  // namespace platform
