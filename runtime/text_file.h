#pragma once
// The system's text files: one value a line, lines ended by CR LF, Windows-1252 on disk (our
// strings stay UTF-8). The writer puts values as Print # does and replaces the file atomically
// when it is closed; the reader takes them back as Line Input and Input # do, and raises error 62
// when a value is asked for past the end, never giving a silent zero.
//
//   value          written          read back by
//   text           as it is         read_line
//   number 62      " 62 "           read_number (point) / read_decimal (either separator)
//   number -1.5    "-1,5 " (comma locale)   read_decimal
//   flag           "-1 " or " 0 "   read_flag (also takes "True" / "False" and other numbers)
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dunor::rt {

class TextFileWriter {
public:
    // Checks the name (error 52) and that the folder exists (error 76) before anything is written.
    explicit TextFileWriter(std::filesystem::path path);
    // Without close() nothing reaches the disk: an abandoned save leaves the old file.
    ~TextFileWriter() = default;
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write_line(std::string_view text);
    // Print # of a number: a blank (or the minus), the plain text in the user's locale, a blank.
    void write_number(double v);
    void write_number(float v);
    template <std::integral I> void write_number(I v) { write_number(static_cast<double>(v)); }
    void write_flag(bool v);        // as the number -1 or 0
    void write_bool_word(bool v);   // "True" or "False", for the files that write the words

    // Replaces the file with what was written (atomically); raises on failure, e.g. disk full.
    void close();
    const std::filesystem::path& path() const { return path_; }
    // The bytes written so far, as the file would hold them: a writer never closed is a text in
    // memory (one made over a bare name touches no folder).
    const std::string& bytes() const { return bytes_; }

private:
    std::filesystem::path path_;
    std::string bytes_;
    bool closed_ = false;
};

class TextFileReader {
public:
    // Reads the whole file now: error 53 when it is missing, 76 when its folder is, 75 when it
    // cannot be read.
    explicit TextFileReader(std::filesystem::path path);

    bool at_end() const { return next_ >= lines_.size(); }
    std::size_t lines_read() const { return next_; }
    // The lines not yet read: what a count read from the file can stand for at most.
    std::size_t lines_left() const { return lines_.size() - next_; }

    // Line Input: the next line whole, without its line end.
    std::string read_line();
    // Back to line n (0 the first) of those already read, as a second open of the file that
    // read n lines would stand, without reading the file again; n past the lines read is error 5.
    void back_to(std::size_t n);
    // Input # of a number: the line without the blanks around it, with a point as decimal
    // separator; an empty line is 0; anything else raises error 13 naming the line.
    double read_number();
    // A decimal text of the settings files: CorreggiSeparatore, then the number in the user's
    // locale, or else its leading number with a point (val).
    double read_decimal();
    // A flag: -1, 0 or any number (not 0 is true), or the words True and False; empty is false.
    bool read_flag();

    const std::filesystem::path& path() const { return path_; }

private:
    const std::string& next_line(const char* what);
    std::filesystem::path path_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace dunor::rt
