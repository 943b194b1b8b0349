#include "tests/platform/richtext/richtext_support.h"

namespace platform::testing {

namespace {

void write_offset(RichDocument& d, const std::string& text, int offset) {
    const double size = d.sel_font_size().value_or(10);
    const std::string font = d.sel_font_name().value_or("Arial");
    d.set_sel_char_offset(offset);
    d.set_sel_font_name(font);
    d.set_sel_font_size(size / 2);
    d.set_sel_text(text);
    d.set_sel_char_offset(0);
    d.set_sel_font_size(size);
    d.set_sel_font_name(font);
}

}  // namespace

void write_subscript(RichDocument& d, const std::string& text) { write_offset(d, text, -50); }
void write_superscript(RichDocument& d, const std::string& text) { write_offset(d, text, 60); }

void write_symbol(RichDocument& d, const std::string& letter) {
    const std::string font = d.sel_font_name().value_or("Arial");
    d.set_sel_font_name("Symbol");
    d.set_sel_text(letter);
    d.set_sel_font_name(font);
}

std::string report_table_rtf(const std::vector<std::string>& widths) {
    const std::vector<std::vector<std::string>> rows = {{"{\\f1\\fs17 Trave}8", "Campata", "Luce"},
                                                        {"1", "", "4,50"}};
    std::vector<long> edges;
    long e = 0;
    for (const auto& w : widths) edges.push_back(e += std::stol(w));
    std::string t =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\froman\\fprq2\\fcharset0 Verdana;}{\\f2\\fcharset2\\ftech Symbol;}{\\f3\\fcharset2\\ftech Symbol;}"
        "{\\colortbl;\\red128\\green128\\blue128;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
        "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;}}\\viewkind4\\uc1\\pard\\f1\\fs20 ";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        t += "\\trowd\\trqc\\trgaph54\\trleft-8\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 "
             "\\trbrdrb\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 ";
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            if (rows[r][k].empty()) continue;
            t += "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs"
                 "\r\n\\cellx" + std::to_string(edges[k]);
        }
        t += r == 0 ? "\\pard\\intbl\\b\\f1\\qc\\fs18 "
                    : "\\pard\\intbl\\brdrl\\brdrs\\brdrw10 \\brdrt\\brdrs\\brdrw10 \\brdrr\\brdrs\\brdrw10 "
                      "\\brdrb\\brdrs\\brdrw10 \\qc\\b0";
        for (const auto& cell : rows[r]) {
            if (cell.empty()) continue;
            if (cell[0] == '{') {
                const auto close = cell.find('}');
                t += std::string(std::stoul(cell.substr(close + 1)), ' ') + cell.substr(0, close + 1) + "\\cell";
            } else {
                t += " " + cell + "\\cell";
            }
        }
        t += "\\row";
    }
    return t + "\\pard\\f0}";
}

Image test_picture() {
    Image img(4, 3, 0xFFFF0000u);
    img.set_pixel(0, 0, 0xFF0000FFu);
    img.set_pixel(3, 2, 0xFF00FF00u);
    return img;
}

RichDocument report_like_document() {
    RichDocument d;
    d.set_text_rtf("");
    d.set_default_format({.font_name = "Verdana", .size_twips = 200});
    d.set_sel_tab_count(1);
    d.set_sel_tab(0, 2460);
    d.set_sel_start(d.text_length());
    d.set_sel_alignment(Alignment::Center);
    d.set_sel_bold(true);
    d.set_sel_font_size(14);
    d.set_sel_text("RELAZIONE DI CALCOLO\r\n\r\n");
    d.set_sel_alignment(Alignment::Left);
    d.set_sel_bold(false);
    d.set_sel_font_size(10);
    d.set_sel_text("Resistenza caratteristica R");
    write_subscript(d, "ck");
    d.set_sel_text("\t[kg/cm");
    write_superscript(d, "2");
    d.set_sel_text("] 300\r\n");
    d.set_sel_italic(true);
    d.set_sel_text("La verifica è soddisfatta: ");
    d.set_sel_italic(false);
    write_symbol(d, "s");
    d.set_sel_text(" = 12,5 kg/cm² < ");
    write_symbol(d, "t");
    d.set_sel_text(" · ΔT ≤ 1 €\r\n");
    d.set_sel_color(0x0000FF);
    d.set_sel_bold(true);
    d.set_sel_underline(true);
    d.set_sel_text("Verifica non soddisfatta {M} \\ 2\r\n");
    d.set_sel_color(0);
    d.set_sel_bold(false);
    d.set_sel_underline(false);
    d.set_sel_indent(300);
    d.set_sel_hanging_indent(200);
    d.set_sel_right_indent(100);
    d.set_sel_text("Tab. 1 - Geometria\r\n");
    d.set_sel_rtf(report_table_rtf({"1670", "1650", "1650"}));
    d.set_sel_alignment(Alignment::Center);
    d.set_sel_text("\r\n");
    d.insert_picture(test_picture(), 600, 450);
    d.set_sel_start(d.sel_start() + 1);
    d.set_sel_text("\r\n");
    d.set_sel_alignment(Alignment::Left);
    d.set_sel_text("Fine\r\n");
    return d;
}

}  // namespace platform::testing

namespace platform {

void PrintTo(const RichParagraph& p, std::ostream* os) {
    *os << "{align " << static_cast<int>(p.format.alignment) << " li " << p.format.left_indent << " fi "
        << p.format.first_line_indent << (p.format.row ? " row" : "") << ":";
    for (const auto& r : p.runs) {
        const auto& f = r.format;
        *os << " [" << f.font_name << " " << f.size_twips << (f.bold ? " b" : "") << (f.italic ? " i" : "")
            << (f.underline ? " u" : "") << " c" << f.color << " o" << f.offset_twips << "] ";
        switch (r.kind) {
            case RichRun::Kind::Text: *os << '"' << r.text << '"'; break;
            case RichRun::Kind::Picture: *os << "<picture>"; break;
            case RichRun::Kind::LineBreak: *os << "<line>"; break;
            case RichRun::Kind::CellEnd: *os << "<cell>"; break;
        }
    }
    *os << "}";
}

}  // namespace platform
