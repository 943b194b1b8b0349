#pragma once
// The open DXF file of an export: groups of two lines (code, value), each ended by CR LF, in
// Windows-1252. The file is built in memory and replaces the file on disk atomically when it is
// closed, so an export that fails half way leaves no half-written drawing behind.
//
//   code line           " 62 "        the code as Print # writes an integer
//   text value          "LINE"        as it stands
//   coordinate value    " 12.5", "-3" Str: point decimal whatever the locale, blank before >= 0
//   printed value       " 0 "         Print # of a number (the Z values, the bulge)
#include <filesystem>
#include <string>
#include <string_view>

namespace dunor {

class DxfWriter {
public:
    // Checks the name (error 52) and that its folder exists (error 76) before anything is written.
    explicit DxfWriter(std::filesystem::path path);

    void text(int code, std::string_view value);  // UTF-8, written in Windows-1252
    void coordinate(int code, double value);
    void printed(int code, int value);  // " 0 ", " 1 "

    // Writes the file (atomically); raises the classic error on failure (61 disk full, 75 ...).
    void close();
    bool closed() const { return closed_; }
    const std::filesystem::path& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }

private:
    void code_line(int code);
    std::filesystem::path path_;
    std::string bytes_;
    bool closed_ = false;
};

}  // namespace dunor
