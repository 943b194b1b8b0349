#include "common/drawing/dxf_writer.h"

#include <system_error>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

DxfWriter::DxfWriter(std::filesystem::path path) : path_(std::move(path)) {
    rt::check_file_name(path_);
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        rt::raise(rt::kPathNotFound, "the folder \"" + folder.string() + "\" of \"" + path_.string() + "\" does not exist");
}

void DxfWriter::code_line(int code) {
    if (closed_) rt::raise(rt::kBadFileName, "\"" + path_.string() + "\" is already closed");
    bytes_ += ' ';
    bytes_ += std::to_string(code);
    bytes_ += " \r\n";
}

void DxfWriter::text(int code, std::string_view value) {
    code_line(code);
    bytes_ += rt::utf8_to_cp1252(value);
    bytes_ += "\r\n";
}

void DxfWriter::coordinate(int code, double value) {
    code_line(code);
    bytes_ += rt::str(value);
    bytes_ += "\r\n";
}

void DxfWriter::printed(int code, int value) {
    code_line(code);
    // Print # puts a blank (or the minus) before the number and a blank after it.
    if (value >= 0) bytes_ += ' ';
    bytes_ += std::to_string(value);
    bytes_ += " \r\n";
}

void DxfWriter::close() {
    if (closed_) return;
    rt::replace_file(path_, bytes_);
    closed_ = true;
}

}  // namespace dunor
