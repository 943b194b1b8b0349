#pragma once
// Fixed-length binary records, as the classic random-access files hold them: the fields of a
// record packed in order with no padding, little-endian; 16- and 32-bit integers, IEEE single
// and double, and texts of n characters in Windows-1252 padded with blanks. RandomFile reads
// and writes record n (from 1) of a file of records of length L: record n starts at (n - 1) * L.
//
//     RecordWriter w(187);                       // a "Data.dis" record
//     w.text("Linea", 7).i16(0).f64(x1).f64(y1)…;
//     file.put(n, w.bytes());
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace dunor::rt {

class RecordWriter {
public:
    explicit RecordWriter(std::size_t length);
    RecordWriter& i16(std::int16_t v);
    RecordWriter& i32(std::int32_t v);
    RecordWriter& f32(float v);
    RecordWriter& f64(double v);
    RecordWriter& text(std::string_view utf8, std::size_t n);  // cut or blank-padded to n
    // The record: exactly `length` bytes, zeros after the last field written.
    const std::string& bytes() const { return bytes_; }
    std::size_t position() const { return pos_; }

private:
    void put(const void* p, std::size_t n);
    std::string bytes_;
    std::size_t pos_ = 0;
};

class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}
    // The reader keeps only a view: a temporary string would be gone before the first read.
    explicit RecordReader(std::string&&) = delete;
    std::int16_t i16();
    std::int32_t i32();
    float f32();
    double f64();
    std::string text(std::size_t n);  // UTF-8, trailing blanks kept
    std::size_t position() const { return pos_; }

private:
    void get(void* p, std::size_t n);
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

class RandomFile {
public:
    enum class Mode {
        create,  // a new empty file (an old one is emptied)
        update,  // read and write; created when missing
        read,    // read only; error 53 when missing
    };
    RandomFile(std::filesystem::path path, std::size_t record_length, Mode mode);
    ~RandomFile();
    RandomFile(RandomFile&& other) noexcept;
    RandomFile& operator=(RandomFile&& other) noexcept;
    RandomFile(const RandomFile&) = delete;
    RandomFile& operator=(const RandomFile&) = delete;

    std::size_t record_length() const { return length_; }
    std::size_t records() const;  // whole records in the file

    // Record n from 1 (0 is error 63); a record of another length is error 59. Writing past the
    // end lengthens the file; reading past it is error 62.
    void put(std::size_t n, std::string_view record);
    std::string get(std::size_t n) const;

    // Records put one after the other are kept until about `bytes` of them are pending, then
    // written in one call: a list of many small records is not one system call each. Any other
    // use (get, records, a put elsewhere, close) writes them first; a failed write is raised by
    // the call that makes it. Closing without close() writes them and drops a failure.
    void write_behind(std::size_t bytes);

    void close();  // a second close does nothing; any other use after it is error 52
    const std::filesystem::path& path() const { return path_; }

private:
    void check_open() const;
    void write_at(std::size_t n, std::string_view bytes) const;
    void flush() const;
    std::filesystem::path path_;
    std::size_t length_ = 0;
    int fd_ = -1;
    std::size_t behind_ = 0;          // 0: every put is written at once
    mutable std::string pending_;     // records pending_first_, pending_first_ + 1, …
    mutable std::size_t pending_first_ = 0;
};

}  // namespace dunor::rt
