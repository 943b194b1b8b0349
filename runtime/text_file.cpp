#include "runtime/text_file.h"

#include <system_error>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor::rt {
namespace {

std::string print_form(const std::string& plain) { return plain.starts_with('-') ? plain + " " : " " + plain + " "; }

std::string_view blanks_trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool equals_word(std::string_view s, std::string_view word) {
    if (s.size() != word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char a = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] + 32) : s[i];
        if (a != word[i]) return false;
    }
    return true;
}

}  // namespace

TextFileWriter::TextFileWriter(std::filesystem::path path) : path_(std::move(path)) {
    check_file_name(path_);
    const auto folder = path_.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        raise(kPathNotFound, "folder \"" + folder.string() + "\" of \"" + path_.string() + "\" does not exist");
}

void TextFileWriter::write_line(std::string_view text) {
    if (closed_) raise(kBadFileName, "\"" + path_.string() + "\" written after close");
    bytes_ += utf8_to_cp1252(text);
    bytes_ += "\r\n";
}

void TextFileWriter::write_number(double v) { write_line(print_form(number_text(v))); }
void TextFileWriter::write_number(float v) { write_line(print_form(number_text(v))); }
void TextFileWriter::write_flag(bool v) { write_number(v ? -1 : 0); }
void TextFileWriter::write_bool_word(bool v) { write_line(v ? "True" : "False"); }

void TextFileWriter::close() {
    if (closed_) return;
    replace_file(path_, bytes_);
    closed_ = true;
}

TextFileReader::TextFileReader(std::filesystem::path path) : path_(std::move(path)) {
    const std::string bytes = read_file(path_);
    // CR LF ends a line; a lone CR or LF does too, so files edited elsewhere still read.
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines_.push_back(cp1252_to_utf8(std::string_view(bytes).substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines_.push_back(cp1252_to_utf8(std::string_view(bytes).substr(start)));
}

const std::string& TextFileReader::next_line(const char* what) {
    if (at_end())
        raise(kPastEndOfFile, std::string(what) + " past the end of \"" + path_.string() + "\" (" +
                                  std::to_string(lines_.size()) + " lines)");
    return lines_[next_++];
}

std::string TextFileReader::read_line() { return next_line("line"); }

void TextFileReader::back_to(std::size_t n) {
    if (n > next_)
        raise(kInvalidCall, "line " + std::to_string(n) + " of \"" + path_.string() + "\" not read yet (" +
                                std::to_string(next_) + " read)");
    next_ = n;
}

double TextFileReader::read_number() {
    const std::string& line = next_line("number");
    if (blanks_trimmed(line).empty()) return 0;
    try {
        // The number must fill the line: "1,5" is not read as 1.
        return to_number(line, '.');
    } catch (const Error& e) {
        raise(e.number(), "line " + std::to_string(next_) + " of \"" + path_.string() + "\": " + e.detail());
    }
}

double TextFileReader::read_decimal() { return typed_number(correct_separator(next_line("decimal number"))); }

bool TextFileReader::read_flag() {
    const std::string& line = next_line("flag");
    const std::string_view t = blanks_trimmed(line);
    if (t.empty() || equals_word(t, "false")) return false;
    if (equals_word(t, "true")) return true;
    if (const auto v = try_number(t, '.')) return *v != 0;
    raise(kTypeMismatch, "line " + std::to_string(next_) + " of \"" + path_.string() + "\": \"" + line +
                             "\" is not a flag");
}

}  // namespace dunor::rt
