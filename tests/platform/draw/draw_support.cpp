#include "tests/platform/draw/draw_support.h"

#include <cstdio>
#include <regex>
#include <sstream>

namespace platform {

void PrintTo(const DrawState& s, std::ostream* os) {
    *os << "{width " << s.draw_width << ", style " << static_cast<int>(s.draw_style) << ", fill "
        << static_cast<int>(s.fill_style) << "/" << std::hex << s.fill_color << std::dec << ", font " << s.font.name
        << " " << s.font.size << (s.font.bold ? " bold" : "") << (s.font.italic ? " italic" : "")
        << (s.font.underline ? " underline" : "") << (s.persistent ? ", persistent" : "") << ", map "
        << s.map.left << "," << s.map.top << " x" << s.map.x_factor << " y" << s.map.y_factor << "}";
}
void PrintTo(const LineOp& o, std::ostream* os) {
    *os << "Line(" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ") #" << std::hex << o.color << std::dec << " ";
    PrintTo(o.state, os);
}
void PrintTo(const BoxOp& o, std::ostream* os) {
    *os << "Box(" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ") #" << std::hex << o.color << std::dec
        << (o.filled ? " BF " : " B ");
    PrintTo(o.state, os);
}
void PrintTo(const CircleOp& o, std::ostream* os) {
    *os << "Circle(" << o.x << "," << o.y << ") r" << o.radius << " #" << std::hex << o.color << std::dec;
    if (o.arc) *os << " arc " << o.start << ".." << o.end;
    *os << " aspect " << o.aspect << " ";
    PrintTo(o.state, os);
}
void PrintTo(const PointOp& o, std::ostream* os) {
    *os << "PSet(" << o.x << "," << o.y << ") #" << std::hex << o.color << std::dec << " ";
    PrintTo(o.state, os);
}
void PrintTo(const TextOp& o, std::ostream* os) {
    *os << "Text(" << o.x << "," << o.y << ") \"" << o.text << "\" #" << std::hex << o.color << std::dec << " ";
    PrintTo(o.state, os);
}
void PrintTo(const FloodFillOp& o, std::ostream* os) {
    *os << "FloodFill(" << o.x << "," << o.y << ") border #" << std::hex << o.border << std::dec << " ";
    PrintTo(o.state, os);
}
void PrintTo(const PictureOp& o, std::ostream* os) {
    *os << "Picture(" << o.x << "," << o.y << ") " << o.width << "x" << o.height << " of " << o.picture.width()
        << "x" << o.picture.height() << " ";
    PrintTo(o.state, os);
}

}  // namespace platform

namespace draw_test {
namespace {

// The paths are the tests' own temporary files; quoted for the shell all the same.
std::string run(const std::string& command_line) {
    std::string out;
    if (FILE* p = ::popen(command_line.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

std::string quoted(const std::string& path) {
    std::string q = "'";
    for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

PdfInfo pdf_info(const std::string& path) {
    PdfInfo info;
    const std::string out = run("pdfinfo -f 1 -l 100000 " + quoted(path) + " 2>/dev/null");
    std::smatch m;
    if (!std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)"))) {
        info.pages = -1;
        return info;
    }
    info.pages = std::stoi(m[1]);
    const std::regex size_re("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), size_re); it != std::sregex_iterator(); ++it)
        info.page_sizes.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return info;
}

std::string pdf_text(const std::string& path) { return run("pdftotext -enc UTF-8 " + quoted(path) + " - 2>/dev/null"); }

platform::Image pdf_first_page(const std::string& path, int dots_per_inch) {
    const std::string prefix = path + ".page";
    run("pdftoppm -f 1 -l 1 -singlefile -png -r " + std::to_string(dots_per_inch) + " " + quoted(path) + " " +
        quoted(prefix) + " 2>/dev/null");
    platform::Image page;
    page.load_file(prefix + ".png");
    return page;
}

}  // namespace draw_test
