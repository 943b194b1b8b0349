#include "tests/common/drawing/drawing_support.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "common/stato_percorsi.h"
#include "runtime/paths.h"
#include "common/stato.h"
#include "tests/support/temp_root.h"

namespace platform {
void PrintTo(const LineOp& o, std::ostream* os) {
    *os << "Line(" << o.x1 << "," << o.y1 << ")-(" << o.x2 << "," << o.y2 << ") #" << std::hex << o.color << std::dec
        << " width " << o.state.draw_width;
}
void PrintTo(const CircleOp& o, std::ostream* os) {
    *os << "Circle(" << o.x << "," << o.y << ") r" << o.radius << " #" << std::hex << o.color << std::dec;
    if (o.arc) *os << " arc " << o.start << ".." << o.end;
}
}  // namespace platform

namespace drawing_test {

std::filesystem::path settings_folder() {
    const auto dir = dunor::rt::settings_dir();
    std::filesystem::create_directories(dir);
    return dir;
}

void DrawingTest::azzera_stato() {
    dunor::AzzeraStatoProgramma();
    dunor::Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    dunor::Percorsi.PercorsoConfig = "C:\\Dunor\\";
    dunor::Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    dunor::Percorsi.NomeFileBase = "trave";
}

void DrawingTest::SetUp() {
    azzera_stato();
    settings_folder();
    std::filesystem::create_directories(dunor::rt::map_path("C:\\Dunor\\Lavori\\Doc"));
    ui.accept_ok_only_messages(true);
}

void DrawingTest::TearDown() { dunor::AzzeraStatoProgramma(); }

std::ostream& operator<<(std::ostream& os, const Segmento& s) {
    return os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") #" << std::hex << s.color << std::dec;
}

std::vector<Segmento> linee(const std::vector<platform::DrawOp>& ops) {
    std::vector<Segmento> out;
    for (const auto& op : ops)
        if (const auto* l = std::get_if<platform::LineOp>(&op)) out.push_back({l->x1, l->y1, l->x2, l->y2, l->color});
    return out;
}

std::vector<platform::CircleOp> cerchi(const std::vector<platform::DrawOp>& ops) {
    std::vector<platform::CircleOp> out;
    for (const auto& op : ops)
        if (const auto* c = std::get_if<platform::CircleOp>(&op)) out.push_back(*c);
    return out;
}

std::vector<std::string> righe(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(bytes.substr(start));
            break;
        }
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

namespace {

// The paths are the tests' own files; quoted for the shell all the same.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

LetturaDxf leggi_dxf(const std::filesystem::path& path) {
    LetturaDxf out;
    const auto err = dunor::testing::temp_root() / "leggi_dxf.err";
    // Debian's own interpreter: python3-ezdxf installs there, whatever else PATH offers.
    const std::string cmd = "PYTHONIOENCODING=utf-8 /usr/bin/python3 " +
                            quoted(std::string(DUNOR_SOURCE_DIR) + "/tests/common/drawing/leggi_dxf.py") + " " +
                            quoted(path.string()) + " 2>" + quoted(err.string());
    std::string text;
    int status = -1;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        status = ::pclose(p);
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) out.entities.push_back(line);
    if (FILE* f = std::fopen(err.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.errors.append(buf, n);
        std::fclose(f);
    }
    out.ok = status == 0;
    if (!out.ok && out.errors.empty()) out.errors = "the reader exited with status " + std::to_string(status);
    return out;
}

platform::Image pdf_pagina(const std::filesystem::path& pdf, int dots_per_inch) {
    const auto prefix = pdf.parent_path() / (pdf.stem().string() + "-pagina");
    const std::string cmd = "pdftoppm -f 1 -l 1 -singlefile -png -r " + std::to_string(dots_per_inch) + " " +
                            quoted(pdf.string()) + " " + quoted(prefix.string()) + " 2>/dev/null";
    platform::Image page;
    if (std::system(cmd.c_str()) == 0) page.load_file(prefix.string() + ".png");
    return page;
}

std::filesystem::path cartella_immagini() {
    const char* v = std::getenv("DUNOR_TEST_PICTURES");
    const std::filesystem::path dir = (v == nullptr || *v == '\0') ? dunor::testing::temp_root() / "immagini"
                                                                    : std::filesystem::path(v);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace drawing_test
