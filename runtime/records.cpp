#include "runtime/records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <utility>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace dunor::rt {
namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// Field bytes in file order (little-endian) from a value's bytes in memory order.
template <class T>
void to_little(const T& v, unsigned char* out) {
    std::memcpy(out, &v, sizeof v);
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof v / 2; ++i) std::swap(out[i], out[sizeof v - 1 - i]);
}

template <class T>
T from_little(const unsigned char* in) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, in, sizeof b);
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < sizeof b / 2; ++i) std::swap(b[i], b[sizeof b - 1 - i]);
    T v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

}  // namespace

RecordWriter::RecordWriter(std::size_t length) : bytes_(length, '\0') {}

void RecordWriter::put(const void* p, std::size_t n) {
    if (pos_ + n > bytes_.size())
        raise(kBadRecordLength, "record field at byte " + std::to_string(pos_) + " of " + std::to_string(n) +
                                    " bytes passes the record length " + std::to_string(bytes_.size()));
    std::memcpy(bytes_.data() + pos_, p, n);
    pos_ += n;
}

RecordWriter& RecordWriter::i16(std::int16_t v) {
    unsigned char b[2];
    to_little(v, b);
    put(b, sizeof b);
    return *this;
}

RecordWriter& RecordWriter::i32(std::int32_t v) {
    unsigned char b[4];
    to_little(v, b);
    put(b, sizeof b);
    return *this;
}

RecordWriter& RecordWriter::f32(float v) {
    unsigned char b[4];
    to_little(v, b);
    put(b, sizeof b);
    return *this;
}

RecordWriter& RecordWriter::f64(double v) {
    unsigned char b[8];
    to_little(v, b);
    put(b, sizeof b);
    return *this;
}

RecordWriter& RecordWriter::text(std::string_view utf8, std::size_t n) {
    // One byte a character in the code page, so n characters are n bytes.
    const std::string field = utf8_to_cp1252(fixed_width(utf8, n));
    put(field.data(), field.size());
    return *this;
}

void RecordReader::get(void* p, std::size_t n) {
    if (pos_ + n > bytes_.size())
        raise(kBadRecordLength, "record field at byte " + std::to_string(pos_) + " of " + std::to_string(n) +
                                    " bytes passes the record length " + std::to_string(bytes_.size()));
    std::memcpy(p, bytes_.data() + pos_, n);
    pos_ += n;
}

std::int16_t RecordReader::i16() {
    unsigned char b[2];
    get(b, sizeof b);
    return from_little<std::int16_t>(b);
}

std::int32_t RecordReader::i32() {
    unsigned char b[4];
    get(b, sizeof b);
    return from_little<std::int32_t>(b);
}

float RecordReader::f32() {
    unsigned char b[4];
    get(b, sizeof b);
    return from_little<float>(b);
}

double RecordReader::f64() {
    unsigned char b[8];
    get(b, sizeof b);
    return from_little<double>(b);
}

std::string RecordReader::text(std::size_t n) {
    std::string raw(n, '\0');
    get(raw.data(), n);
    return cp1252_to_utf8(raw);
}

RandomFile::RandomFile(std::filesystem::path path, std::size_t record_length, Mode mode)
    : path_(std::move(path)), length_(record_length) {
    check_file_name(path_);
    if (record_length == 0) raise(kBadRecordLength, "record length 0 for \"" + path_.string() + "\"");
    int flags = O_CLOEXEC;
    switch (mode) {
        case Mode::create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        case Mode::update: flags |= O_RDWR | O_CREAT; break;
        case Mode::read: flags |= O_RDONLY; break;
    }
    fd_ = ::open(path_.c_str(), flags, 0666);
    if (fd_ < 0) raise_io_error(errno, "open", path_);
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(std::exchange(fd_, -1));
        raise_io_error(EISDIR, "open", path_);
    }
}

RandomFile::~RandomFile() {
    if (fd_ < 0) return;
    try {
        flush();
    } catch (...) {  // a destructor cannot report it: close() is the call that does
    }
    ::close(fd_);
}

RandomFile::RandomFile(RandomFile&& other) noexcept
    : path_(std::move(other.path_)),
      length_(other.length_),
      fd_(std::exchange(other.fd_, -1)),
      behind_(other.behind_),
      pending_(std::move(other.pending_)),
      pending_first_(other.pending_first_) {
    other.pending_.clear();
}

RandomFile& RandomFile::operator=(RandomFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            try {
                flush();
            } catch (...) {
            }
            ::close(fd_);
        }
        path_ = std::move(other.path_);
        length_ = other.length_;
        fd_ = std::exchange(other.fd_, -1);
        behind_ = other.behind_;
        pending_ = std::move(other.pending_);
        pending_first_ = other.pending_first_;
        other.pending_.clear();
    }
    return *this;
}

void RandomFile::write_behind(std::size_t bytes) {
    check_open();
    if (bytes == 0) flush();
    behind_ = bytes;
}

void RandomFile::flush() const {
    if (pending_.empty()) return;
    const std::string bytes = std::move(pending_);
    pending_.clear();
    write_at(pending_first_, bytes);
}

void RandomFile::write_at(std::size_t n, std::string_view bytes) const {
    std::size_t done = 0;
    const auto base = static_cast<off_t>((n - 1) * length_);
    while (done < bytes.size()) {
        const ssize_t w = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, base + static_cast<off_t>(done));
        if (w < 0) {
            if (errno == EINTR) continue;
            raise_io_error(errno, "write record " + std::to_string(n + done / length_) + " of", path_);
        }
        done += static_cast<std::size_t>(w);
    }
}

void RandomFile::check_open() const {
    if (fd_ < 0) raise(kBadFileName, "\"" + path_.string() + "\" is not open");
}

std::size_t RandomFile::records() const {
    check_open();
    flush();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) raise_io_error(errno, "stat", path_);
    return static_cast<std::size_t>(st.st_size) / length_;
}

void RandomFile::put(std::size_t n, std::string_view record) {
    check_open();
    if (n == 0) raise(kBadRecordNumber, "record 0 of \"" + path_.string() + "\" (records count from 1)");
    if (record.size() != length_)
        raise(kBadRecordLength, "record of " + std::to_string(record.size()) + " bytes for \"" + path_.string() +
                                    "\", whose records are " + std::to_string(length_) + " bytes");
    if (behind_ > 0) {
        if (!pending_.empty() && n != pending_first_ + pending_.size() / length_) flush();
        if (pending_.empty()) {
            pending_first_ = n;
            pending_.reserve(behind_ + length_);
        }
        pending_.append(record);
        if (pending_.size() >= behind_) flush();
        return;
    }
    write_at(n, record);
}

std::string RandomFile::get(std::size_t n) const {
    check_open();
    if (n == 0) raise(kBadRecordNumber, "record 0 of \"" + path_.string() + "\" (records count from 1)");
    const std::size_t have = records();
    if (n > have)
        raise(kPastEndOfFile, "record " + std::to_string(n) + " of \"" + path_.string() + "\", which holds " +
                                  std::to_string(have));
    std::string out(length_, '\0');
    std::size_t done = 0;
    const auto base = static_cast<off_t>((n - 1) * length_);
    while (done < length_) {
        const ssize_t r = ::pread(fd_, out.data() + done, length_ - done, base + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR) continue;
            raise_io_error(errno, "read record " + std::to_string(n) + " of", path_);
        }
        if (r == 0) raise(kPastEndOfFile, "record " + std::to_string(n) + " of \"" + path_.string() + "\" is cut short");
        done += static_cast<std::size_t>(r);
    }
    return out;
}

void RandomFile::close() {
    if (fd_ < 0) return;
    try {
        flush();
    } catch (...) {
        ::close(std::exchange(fd_, -1));
        throw;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) raise_io_error(errno, "close", path_);
}

}  // namespace dunor::rt
