#include "platform/image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstring>
#include <stdexcept>

#include "platform/qt_bridge.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace platform {

Image::Image(int width, int height, std::uint32_t fill)
    : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("image pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Image::set_pixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("image pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    pixels_[static_cast<std::size_t>(y) * width_ + x] = argb;
}

namespace {

bool from_qimage(const QImage& src, Image& out) {
    if (src.isNull()) return false;
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    Image result(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(result.pixels().data() + static_cast<std::size_t>(y) * img.width(), img.constScanLine(y),
                    static_cast<std::size_t>(img.width()) * 4);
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

bool Image::load_file(const std::string& path, std::string* error) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        set_error(error, "picture file not found: " + path);
        return false;
    }
    QImage img;
    if (!img.load(QString::fromStdString(path))) {
        set_error(error, "not a picture: " + path);
        return false;
    }
    return from_qimage(img, *this);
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

bool save_bmp_qimage(const QImage& image, const std::string& path, std::string* error) {
    // 24 bits a pixel, as the report pictures have always been. An opaque picture is already
    // what the conversion would give; the buffer is the file's size from the start.
    QByteArray data;
    if (!image.isNull()) {
        const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
        const qsizetype riga = (static_cast<qsizetype>(rgb.width()) * 3 + 3) / 4 * 4;
        data.reserve(64 + riga * rgb.height());
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (!rgb.save(&buffer, "BMP")) data.clear();
    }
    // The bitmaps are the result views' pictures, saved again at every redraw of their view (the
    // bar editor's at every key and every release of a drag): not synced to the disk each time.
    return write_whole_file(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), path, error,
                            dunor::rt::Sync::Cached);
}

bool Image::save_bmp(const std::string& path, std::string* error) const {
    return save_bmp_qimage(empty() ? QImage() : to_qimage(*this).convertToFormat(QImage::Format_RGB32), path, error);
}

std::vector<std::uint8_t> Image::encode_png() const { return encode(*this, "PNG"); }
std::vector<std::uint8_t> Image::encode_bmp() const { return encode(*this, "BMP"); }

}  // namespace platform
