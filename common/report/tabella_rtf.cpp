#include "common/report/tabella_rtf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "common/report/stato_relazione.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

TableCells::TableCells(int columns, int rows) : columns_(columns), rows_(rows) {
    if (columns < 0 || rows < 0)
        rt::raise(rt::kInvalidCall, "table cells: " + std::to_string(columns) + " columns and " +
                                        std::to_string(rows) + " rows");
    cells_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
}

std::size_t TableCells::index(int column, int row) const {
    if (column < 1 || column > columns_ || row < 1 || row > rows_)
        rt::raise(rt::kSubscript, "table cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                      ") outside (1..." + std::to_string(columns_) + ", 1..." +
                                      std::to_string(rows_) + ")");
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column - 1);
}

std::string& TableCells::operator()(int column, int row) { return cells_[index(column, row)]; }
const std::string& TableCells::operator()(int column, int row) const { return cells_[index(column, row)]; }

namespace {

// One character of a UTF-8 text; a malformed sequence reads as '?'.
char32_t next_char(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    std::size_t n;
    char32_t c;
    if ((b0 & 0xE0) == 0xC0) {
        n = 1, c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 2, c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 3, c = b0 & 0x07;
    } else {
        return U'?';
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'?';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

void append_hex_byte(std::string& out, unsigned b) {
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

void append_unicode(std::string& out, char32_t c) {
    auto one = [&](unsigned u) {
        out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
    };
    if (c > 0xFFFF) {
        const char32_t v = c - 0x10000;
        one(0xD800 + (v >> 10));
        one(0xDC00 + (v & 0x3FF));
    } else {
        one(c);
    }
}

// A character above 127 as RTF writes it in a Windows-1252 document: its byte of the code page,
// or its Unicode number when the code page has none.
void append_high(std::string& out, char32_t c) {
    std::string utf8;
    if (c < 0x800) {
        utf8 = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        utf8 = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
    }
    const std::string cp = utf8.empty() ? std::string("?") : rt::utf8_to_cp1252(utf8);
    if (cp.size() == 1 && cp[0] != '?')
        append_hex_byte(out, static_cast<unsigned char>(cp[0]));
    else
        append_unicode(out, c);
}

// Raw RTF: markup as it stands, characters above 127 encoded.
std::string encode_raw(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = next_char(s, i);
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            append_high(out, c);
    }
    return out;
}

// Control words that end a paragraph, a cell or a row, or take the bytes after them as data:
// inside a cell they would break the table.
bool breaks_table(std::string_view word) {
    static const char* const words[] = {"par",  "pard", "row",     "cell",    "trowd", "intbl", "sect",
                                        "sectd", "page", "nestcell", "nestrow", "bin",   "rtf"};
    for (const char* w : words)
        if (word == w) return true;
    return false;
}

// True when raw RTF can stand inside a cell without reaching outside it: its groups pair up, it
// ends on no half-written escape and holds no control word that ends the cell or the row.
bool self_contained(std::string_view s) {
    int depth = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') {
            if (i + 1 >= s.size()) return false;
            const char next = s[i + 1];
            if (next == '\'') {
                if (i + 3 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(s[i + 3])))
                    return false;
                i += 3;
            } else if (next >= 'a' && next <= 'z') {
                std::size_t e = i + 1;
                while (e < s.size() && s[e] >= 'a' && s[e] <= 'z') ++e;
                if (breaks_table(s.substr(i + 1, e - i - 1))) return false;
                i = e - 1;
            } else {
                ++i;
            }
        } else if (s[i] == '{') {
            ++depth;
        } else if (s[i] == '}') {
            if (depth == 0) return false;
            --depth;
        }
    }
    return depth == 0;
}

// The position of the brace that closes the group opening the text, escaped braces skipped;
// npos when the group is never closed.
std::size_t group_end(std::string_view t) {
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\\') {
            ++i;
        } else if (t[i] == '{') {
            ++depth;
        } else if (t[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool blank(std::string_view cell) { return rt::trim(cell).empty(); }

// The leading number of a text as the cell's own digits give it ("17 Trave}8" → 17), 0 if none.
int leading_digits(std::string_view s) {
    long v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9' || v > 100000) break;
        v = v * 10 + (ch - '0');
    }
    return static_cast<int>(v);
}

// How many characters of a raw cell show: the runs of text after the blank that ends a control
// word, up to the next control word, at most five runs, each less one.
std::size_t visible_length(std::string_view t) {
    const std::size_t m = rt::len(t);
    auto or_m = [m](std::size_t p) { return p == 0 ? m : p; };
    std::size_t q = 1, sum = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::size_t p = or_m(rt::instr(q, t, " "));
        const std::size_t qn = or_m(rt::instr(p, t, "\\"));
        if (qn > p) sum += qn - p - 1;
        q = qn;
    }
    const std::size_t p5 = or_m(rt::instr(q, t, " "));
    if (m > p5) sum += m - p5 - 1;
    return sum;
}

// The estimated width of a cell in twips.
std::int32_t estimated_width(const std::string& cell, double font_size) {
    if (cell.find('\\') != std::string::npos) {
        int f = 20;
        const std::size_t fs = rt::instr(cell, "\\fs");
        if (fs != 0) f = std::max(18, leading_digits(rt::mid(cell, fs + 3)));
        const double l = static_cast<double>(visible_length(cell));
        double w = 9.75 * f * (l + 3) / 2;
        if (cell.find("\\b ") != std::string::npos || cell.find("\\b\\") != std::string::npos) w += 200;
        return rt::clng(w);
    }
    return rt::clng(10 * font_size * (static_cast<double>(rt::len(cell)) + 3));
}

std::int32_t automatic_width(int R, int k, const TableCells& T, double font_size) {
    std::int32_t widest = 0;
    for (int r = 1; r <= R; ++r) {
        // A cell after an empty one spans it: its width is already counted there.
        if (k > 1 && blank(T(k - 1, r))) continue;
        widest = std::max(widest, estimated_width(T(k, r), font_size));
    }
    return widest;
}

std::vector<std::int32_t> column_edges(int R, int C, const TableCells& T, std::string_view widths,
                                       double font_size) {
    std::vector<std::string> given;
    if (!widths.empty()) {
        std::size_t from = 0;
        while (true) {
            const std::size_t semi = widths.find(';', from);
            given.emplace_back(widths.substr(from, semi == std::string_view::npos ? widths.npos : semi - from));
            if (semi == std::string_view::npos) break;
            from = semi + 1;
        }
    }
    std::vector<std::int32_t> edges(static_cast<std::size_t>(std::max(C, 0)) + 1, 0);
    for (int k = 1; k <= C; ++k) {
        std::int32_t w;
        if (static_cast<std::size_t>(k) <= given.size()) {
            const std::string& text = given[static_cast<std::size_t>(k) - 1];
            const std::optional<double> v = rt::try_number(text);
            if (!v)
                rt::raise(rt::kTypeMismatch, "ScriviTabellaRTF: width \"" + text + "\" of column " +
                                                 std::to_string(k) + " in \"" + std::string(widths) +
                                                 "\" is not a number");
            w = rt::clng(*v);
        } else {
            // Missing widths would put every later cell edge at 0, on top of the first cells.
            w = automatic_width(R, k, T, font_size);
        }
        edges[static_cast<std::size_t>(k)] = edges[static_cast<std::size_t>(k) - 1] + w;
    }
    return edges;
}

const char* row_keyword(std::string_view alignment) {
    if (alignment == "C") return "trqc";
    if (alignment == "L") return "trql";
    if (alignment == "R") return "trqr";
    rt::raise(rt::kInvalidCall, "ScriviTabellaRTF: alignment \"" + std::string(alignment) + "\" is not C, L or R");
}

void append_cell(std::string& out, const std::string& cell, int k, int r) {
    const std::string t = rt::trim(cell);
    if (t.empty()) return;
    if (t == "---") {
        out += "  ---\\cell";
        return;
    }
    if (t.front() == '{') {
        const std::size_t close = group_end(t);
        if (close != std::string_view::npos) {
            const std::string group = t.substr(0, close + 1);
            if (self_contained(group)) {
                const std::int32_t n = rt::clng(rt::val(std::string_view(t).substr(close + 1)));
                if (n < 0)
                    rt::raise(rt::kInvalidCall, "ScriviTabellaRTF: cell (" + std::to_string(k) + ", " +
                                                    std::to_string(r) + ") \"" + t + "\" asks for " +
                                                    std::to_string(n) + " leading blanks");
                out.append(static_cast<std::size_t>(n), ' ');
                out += encode_raw(group);
                out += "\\cell";
                return;
            }
        }
    } else if (t.find('\\') != std::string::npos && self_contained(t)) {
        out += ' ';
        out += encode_raw(t);
        out += "\\cell";
        return;
    }
    out += ' ';
    out += rtf_escape(t);
    out += "\\cell";
}

// The text a cell shows: its markup (control words, escapes' codes, braces) and a group cell's
// blank count left out, blanks and breaks at the ends trimmed.
std::string visible_text(std::string_view cell) {
    std::string t = rt::trim(cell);
    if (!t.empty() && t.front() == '{') {
        const std::size_t close = group_end(t);
        if (close != std::string_view::npos) t = t.substr(0, close + 1);
    }
    std::string out;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch == '{' || ch == '}' || ch == '\r' || ch == '\n') continue;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (i + 1 >= t.size()) break;
        const char next = t[i + 1];
        if (next == '\'') {
            out += '?';  // a character of the code page: shown, whatever it is
            i += 3;
        } else if (next >= 'a' && next <= 'z') {
            std::size_t e = i + 1;
            while (e < t.size() && t[e] >= 'a' && t[e] <= 'z') ++e;
            if (e < t.size() && t[e] == '-') ++e;
            while (e < t.size() && t[e] >= '0' && t[e] <= '9') ++e;
            if (e < t.size() && t[e] == ' ') ++e;
            i = e - 1;
        } else {
            out += next;
            ++i;
        }
    }
    return rt::trim(out);
}

// A row whose every cell that shows something shows a unit in brackets ("[cm]", "[kg/m]"): the
// units under a heading. `any` tells whether some cell shows something at all.
bool units_row(int r, int C, const TableCells& T, bool& any) {
    any = false;
    for (int k = 1; k <= C; ++k) {
        const std::string v = visible_text(T(k, r));
        if (v.empty()) continue;
        if (v.front() != '[') return false;
        any = true;
    }
    return true;
}

// The rows of the heading: the first, the units under it, and the rows showing nothing that
// part it from the body.
int heading_rows(int R, int C, const TableCells& T) {
    int h = 1;
    bool any = false;
    if (h < R && units_row(h + 1, C, T, any) && any) ++h;
    while (h < R && units_row(h + 1, C, T, any) && !any) ++h;
    return std::min(h, R);
}

}  // namespace

std::string rtf_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = next_char(text, i);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            append_high(out, c);
        }
    }
    return out;
}

std::string table_rtf(int R, int C, const TableCells& T, std::string_view alignment,
                      std::string_view widths, double font_size) {
    return table_rtf(FontImpostazioni(), R, C, T, alignment, widths, font_size);
}

std::string table_rtf(const FontRelazione& f, int R, int C, const TableCells& T, std::string_view alignment,
                      std::string_view widths, double font_size) {
    const char* keyword = row_keyword(alignment);
    if (R > T.rows() || C > T.columns())
        rt::raise(rt::kSubscript, "ScriviTabellaRTF: " + std::to_string(R) + " rows and " + std::to_string(C) +
                                      " columns from a grid of " + std::to_string(T.rows()) + " rows and " +
                                      std::to_string(T.columns()) + " columns");
    const std::vector<std::int32_t> edges = column_edges(R, C, T, widths, font_size);
    const int heading = heading_rows(R, C, T);

    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset0 Verdana;}"
        "{\\f2\\fcharset2\\ftech ";
    out += f.Matematico;
    out += ";}{\\f3\\fcharset2\\ftech ";
    out += f.Simboli;
    out +=
        ";}{\\colortbl;\\red128\\green128\\blue128;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
        "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;}}"
        "\\viewkind4\\uc1\\pard\\f1\\fs20 ";
    for (int r = 1; r <= R; ++r) {
        // A row with no cell to write would be a row without cells, which RTF does not allow
        // and word processors refuse or mangle; it would show nothing anyway.
        bool filled = false;
        for (int k = 1; k <= C && !filled; ++k) filled = !blank(T(k, r));
        if (!filled) continue;
        out += "\\trowd\\";
        out += keyword;
        out += "\\trgaph54\\trleft-8";
        // The heading repeats on every page the table runs on, and is never left at the foot
        // of a page without the rows under it.
        if (r <= heading) out += "\\trhdr";
        out += "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
               "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
        for (int k = 1; k <= C; ++k) {
            if (blank(T(k, r))) continue;
            out += "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
                   "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs\r\n\\cellx";
            out += std::to_string(edges[static_cast<std::size_t>(k)]);
        }
        const char* keep = r <= heading ? "\\keepn" : "";
        if (r == 1)
            out += std::string("\\pard\\intbl") + keep + "\\b\\f1\\qc\\fs18 ";
        else
            out += std::string("\\pard\\intbl") + keep +
                   "\\brdrl\\brdrs\\brdrw10 \\brdrt\\brdrs\\brdrw10 "
                   "\\brdrr\\brdrs\\brdrw10 \\brdrb\\brdrs\\brdrw10 \\qc\\b0";
        for (int k = 1; k <= C; ++k) append_cell(out, T(k, r), k, r);
        out += "\\row";
    }
    out += "\\pard\\f0}";
    return out;
}

void ScriviTabellaRTF(platform::RichTextBox& box, int R, int C, const TableCells& T,
                      std::string_view alignment, std::string_view sixth, std::string_view widths) {
    // Set first, so that it holds even when the table fails.
    Relazione.FontMatematico = "Symbol";
    FontRelazione f = FontImpostazioni();
    ScriviTabellaRTF(f, box, R, C, T, alignment, sixth, widths);
}

void ScriviTabellaRTF(FontRelazione& f, platform::RichTextBox& box, int R, int C, const TableCells& T,
                      std::string_view alignment, std::string_view /*sixth: no effect*/, std::string_view widths) {
    f.Matematico = "Symbol";
    const std::optional<double> size = box.SelFontSize();
    const std::string rtf =
        table_rtf(f, R, C, T, alignment, widths, size ? *size : box.document().caret_format().size_twips / 20.0);
    box.SetSelRTF(rtf);
}

void ScriviDidascaliaTabella(platform::RichTextBox& box, const std::string& testo) {
    box.SetSelAlignment(platform::Alignment::Center);
    box.SetSelItalic(true);
    box.SetSelKeepNext(true);
    box.SetSelText(testo + "\r\n");
    box.SetSelKeepNext(false);
}

}  // namespace dunor
