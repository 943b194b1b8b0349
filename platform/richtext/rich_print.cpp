// Page-by-page printing of the document inside margins: lines are broken at blanks with the
// printer's own text metrics, runs of different sizes and offsets share a baseline, table rows
// are laid out cell by cell with their borders, pictures sit on the baseline. A line or a row that
// does not fit on the page goes to the next one.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/draw/printer.h"
#include "platform/richtext/rich_content.h"

namespace platform {

namespace {

using rich::Content;
using rich::Item;

constexpr double kDefaultTab = 720;   // twips between the default tab stops
constexpr double kCellPadding = 20;   // twips above and below the text of a table cell

struct Atom {
    enum class Kind { Text, Tab, Picture, Line } kind = Kind::Text;
    std::string text;  // UTF-8; a word with its trailing blanks
    std::uint32_t cf = 0;
    const Picture* picture = nullptr;
    double width = 0;       // without trailing blanks for Text
    double full_width = 0;  // with them
    double ascent = 0, descent = 0;
    double x = 0;  // set when placed
};

struct Line {
    std::vector<Atom> atoms;
    double ascent = 0, descent = 0;
    double width = 0;
    double height() const { return ascent + descent; }
};

class Layout {
public:
    Layout(const Content& c, Printer& p, double x0, double y0, double x1, double y1)
        : c_(c), p_(p), x0_(x0), y0_(y0), x1_(x1), y1_(y1), y_(y0) {}

    int run() {
        std::size_t i = 0;
        bool any = !c_.items.empty();
        while (true) {
            const std::size_t cr = c_.find_break(i);
            const std::size_t end = cr == std::string::npos ? c_.items.size() : cr;
            const ParaFormat& pf = c_.para_formats[cr == std::string::npos ? c_.final_para : c_.items[cr].extra];
            const std::uint32_t mark_cf = cr == std::string::npos ? (end > 0 ? c_.items[end - 1].cf : 0) : c_.items[cr].cf;
            if (pf.row) table_row(i, end, pf, mark_cf);
            else paragraph(i, end, pf, mark_cf);
            if (cr == std::string::npos) break;
            i = cr + 2;
        }
        return any ? p_.page() : 0;
    }

private:
    const Content& c_;
    Printer& p_;
    const double x0_, y0_, x1_, y1_;
    double y_;

    // --- measuring ------------------------------------------------------------------------

    void use_font(const CharFormat& f) {
        Font font;
        font.name = rich::is_symbol_font(f) ? "Symbol" : f.font_name;
        font.size = f.size_twips / 20.0;
        font.bold = f.bold;
        font.italic = f.italic;
        font.underline = f.underline;
        if (!(p_.font() == font)) p_.set_font(font);
    }

    void measure(Atom& a) {
        if (a.kind == Atom::Kind::Picture) return;
        const CharFormat& f = c_.char_formats[a.cf];
        use_font(f);
        const double ascent = p_.text_ascent();
        const double height = p_.text_height("X");
        a.ascent = ascent + f.offset_twips;
        a.descent = height - ascent - f.offset_twips;
        if (a.kind == Atom::Kind::Text) {
            a.full_width = p_.text_width(a.text);
            std::string trimmed = a.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            a.width = trimmed.size() == a.text.size() ? a.full_width : p_.text_width(trimmed);
        }
    }

    // The atoms of items [b, e): words with their trailing blanks, tabs, pictures, line breaks.
    std::vector<Atom> atoms(std::size_t b, std::size_t e, double max_picture_width) {
        std::vector<Atom> out;
        std::string word;
        std::uint32_t word_cf = 0;
        bool in_blanks = false;
        auto flush = [&] {
            if (word.empty()) return;
            Atom a;
            a.text = std::move(word);
            a.cf = word_cf;
            measure(a);
            out.push_back(std::move(a));
            word.clear();
            in_blanks = false;
        };
        for (std::size_t k = b; k < e; ++k) {
            const Item& it = c_.items[k];
            if (it.ch == rich::kBreak || it.ch == rich::kBreakLf || it.ch == rich::kCell) continue;
            if (it.ch == U'\t' || it.ch == rich::kLine || it.ch == rich::kPicture) {
                flush();
                Atom a;
                a.cf = it.cf;
                if (it.ch == U'\t') {
                    a.kind = Atom::Kind::Tab;
                    measure(a);
                } else if (it.ch == rich::kLine) {
                    a.kind = Atom::Kind::Line;
                    measure(a);
                } else {
                    a.kind = Atom::Kind::Picture;
                    a.picture = c_.pictures[it.extra].get();
                    double w = a.picture->width_twips, h = a.picture->height_twips;
                    // A picture larger than the line or the page is scaled down to fit.
                    const double scale = std::min({1.0, max_picture_width / std::max(w, 1.0), (y1_ - y0_) / std::max(h, 1.0)});
                    a.width = a.full_width = w * scale;
                    a.ascent = h * scale;
                    a.descent = 0;
                }
                out.push_back(std::move(a));
                continue;
            }
            if (!word.empty() && (it.cf != word_cf || (in_blanks && it.ch != U' '))) flush();
            word_cf = it.cf;
            rich::append_utf8(word, it.ch);
            if (it.ch == U' ') in_blanks = true;
        }
        flush();
        return out;
    }

    // --- line breaking --------------------------------------------------------------------

    static double next_tab(const ParaFormat& pf, double x_rel) {
        for (int t : pf.tabs)
            if (t > x_rel + 0.5) return t;
        return (std::floor(x_rel / kDefaultTab) + 1) * kDefaultTab;
    }

    // Splits a word too wide for a whole line into pieces that fit.
    std::vector<Atom> split_word(const Atom& a, double room) {
        std::vector<Atom> pieces;
        const std::u32string chars = rich::utf8_to_u32(a.text);
        use_font(c_.char_formats[a.cf]);
        std::size_t start = 0;
        while (start < chars.size()) {
            std::size_t n = 1;
            std::string best;
            rich::append_utf8(best, chars[start]);
            for (std::size_t k = start + 1; k < chars.size(); ++k) {
                std::string candidate = best;
                rich::append_utf8(candidate, chars[k]);
                if (p_.text_width(candidate) > room) break;
                best = std::move(candidate);
                n = k - start + 1;
            }
            Atom piece = a;
            piece.text = best;
            measure(piece);
            pieces.push_back(std::move(piece));
            start += n;
        }
        return pieces;
    }

    std::vector<Line> break_lines(std::vector<Atom> all, const ParaFormat& pf, double left, double right,
                                  double first_indent, std::uint32_t mark_cf) {
        std::vector<Line> lines(1);
        double x = first_indent;  // relative to `left`
        const double width = std::max(right - left, 1.0);
        auto new_line = [&] {
            lines.emplace_back();
            x = 0;
        };
        for (std::size_t k = 0; k < all.size(); ++k) {
            Atom a = std::move(all[k]);
            if (a.kind == Atom::Kind::Line) {
                place(lines.back(), a, x);
                new_line();
                continue;
            }
            if (a.kind == Atom::Kind::Tab) {
                const double target = next_tab(pf, left - x0_ + x) - (left - x0_);
                if (target > width && !lines.back().atoms.empty()) {
                    new_line();
                    continue;
                }
                a.width = a.full_width = std::max(0.0, target - x);
                place(lines.back(), a, x);
                x = target;
                continue;
            }
            if (x + a.width > width + 0.5 && !lines.back().atoms.empty()) new_line();
            if (a.kind == Atom::Kind::Text && a.width > width - x + 0.5) {
                auto pieces = split_word(a, width - x);
                for (std::size_t n = 0; n < pieces.size(); ++n) {
                    if (n > 0) new_line();
                    place(lines.back(), pieces[n], x);
                    x += pieces[n].full_width;
                }
                continue;
            }
            place(lines.back(), a, x);
            x += a.full_width;
        }
        // An empty line (an empty paragraph, or after a final line break) has the height of its mark.
        for (auto& l : lines) {
            if (l.ascent + l.descent > 0) continue;
            Atom m;
            m.kind = Atom::Kind::Line;
            m.cf = mark_cf;
            measure(m);
            l.ascent = m.ascent;
            l.descent = m.descent;
        }
        return lines;
    }

    static void place(Line& line, Atom& a, double x) {
        a.x = x;
        line.ascent = std::max(line.ascent, a.ascent);
        line.descent = std::max(line.descent, a.descent);
        const double end = x + (a.kind == Atom::Kind::Text ? a.width : a.full_width);
        line.width = std::max(line.width, end);
        if (a.kind != Atom::Kind::Line) line.atoms.push_back(a);
    }

    // --- drawing --------------------------------------------------------------------------

    void draw_line(const Line& line, double left, double right, double first_offset, Alignment al, double top) {
        const double room = right - left - first_offset;
        double shift = 0;
        if (al == Alignment::Right) shift = std::max(0.0, room - (line.width - first_offset));
        else if (al == Alignment::Center) shift = std::max(0.0, (room - (line.width - first_offset)) / 2);
        const double baseline = top + line.ascent;
        std::size_t k = 0;
        while (k < line.atoms.size()) {
            const Atom& a = line.atoms[k];
            if (a.kind == Atom::Kind::Picture) {
                if (!a.picture->image.empty())
                    p_.paint_picture(a.picture->image, left + shift + a.x, baseline - a.ascent, a.width, a.ascent);
                else  // a picture kept but not drawn (a metafile): its frame shows where it stands
                    p_.box(left + shift + a.x, baseline - a.ascent, left + shift + a.x + a.width, baseline, 0x808080);
                ++k;
                continue;
            }
            if (a.kind != Atom::Kind::Text) {
                ++k;
                continue;
            }
            // Neighbouring words of one format are one piece of text.
            std::string text = a.text;
            std::size_t n = k + 1;
            while (n < line.atoms.size() && line.atoms[n].kind == Atom::Kind::Text && line.atoms[n].cf == a.cf) {
                text += line.atoms[n].text;
                ++n;
            }
            while (!text.empty() && text.back() == ' ' && n == line.atoms.size()) text.pop_back();
            const CharFormat& f = c_.char_formats[a.cf];
            use_font(f);
            p_.set_fore_color(f.color);
            p_.set_current_x(left + shift + a.x);
            p_.set_current_y(baseline - f.offset_twips - p_.text_ascent());
            if (!text.empty()) p_.print(text, false);
            k = n;
        }
    }

    void ensure_room(double h) {
        if (y_ + h > y1_ + 0.5 && y_ > y0_ + 0.5) {
            p_.new_page();
            y_ = y0_;
        }
    }

    void paragraph(std::size_t b, std::size_t e, const ParaFormat& pf, std::uint32_t mark_cf) {
        const double left = x0_ + pf.left_indent;
        const double right = x1_ - pf.right_indent;
        const auto lines = break_lines(atoms(b, e, right - left), pf, left, right, pf.first_line_indent, mark_cf);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            ensure_room(lines[n].height());
            draw_line(lines[n], left, right, n == 0 ? pf.first_line_indent : 0, pf.alignment, y_);
            y_ += lines[n].height();
        }
    }

    void border(const Border& b, double xa, double ya, double xb, double yb) {
        if (!b.on) return;
        const double dots = b.width_twips * p_.dots_per_inch() / 1440.0;
        p_.set_draw_width(std::max(1, static_cast<int>(std::lround(dots))));
        p_.line(xa, ya, xb, yb, 0);
    }

    void table_row(std::size_t b, std::size_t e, const ParaFormat& pf, std::uint32_t mark_cf) {
        const RowFormat& row = *pf.row;
        // The cells' items: each ends at a cell mark; text after the last mark is one more cell.
        std::vector<std::pair<std::size_t, std::size_t>> cells;
        std::size_t s = b;
        for (std::size_t k = b; k < e; ++k)
            if (c_.items[k].ch == rich::kCell) {
                cells.emplace_back(s, k);
                s = k + 1;
            }
        if (s < e) cells.emplace_back(s, e);
        if (cells.empty()) cells.emplace_back(b, e);
        std::vector<CellFormat> defs = row.cells;
        for (std::size_t k = defs.size(); k < cells.size(); ++k) {
            CellFormat extra;
            extra.right_edge = (k == 0 ? row.left_twips : defs[k - 1].right_edge) + 1000;
            defs.push_back(extra);
        }
        const double last_edge = cells.size() <= defs.size() ? defs[cells.size() - 1].right_edge : row.left_twips;
        const double width = x1_ - x0_;
        double offset = 0;
        if (row.alignment == Alignment::Center) offset = (width - (last_edge - row.left_twips)) / 2 - row.left_twips;
        else if (row.alignment == Alignment::Right) offset = width - last_edge;

        struct CellLayout {
            double left, right;
            std::vector<Line> lines;
            double height = 0;
        };
        std::vector<CellLayout> laid;
        double row_height = 0;
        double edge = row.left_twips;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            CellLayout cl;
            cl.left = x0_ + offset + edge;
            cl.right = x0_ + offset + defs[k].right_edge;
            edge = defs[k].right_edge;
            const double tl = cl.left + row.gap_twips, tr = std::max(tl + 1, cl.right - row.gap_twips);
            cl.lines = break_lines(atoms(cells[k].first, cells[k].second, tr - tl), pf, tl, tr, 0, mark_cf);
            for (const auto& l : cl.lines) cl.height += l.height();
            row_height = std::max(row_height, cl.height + 2 * kCellPadding);
            laid.push_back(std::move(cl));
        }
        ensure_room(row_height);
        const double top = y_, bottom = y_ + row_height;
        for (std::size_t k = 0; k < laid.size(); ++k) {
            const auto& cl = laid[k];
            double y = top + kCellPadding;
            for (const auto& l : cl.lines) {
                draw_line(l, cl.left + row.gap_twips, cl.right - row.gap_twips, 0, pf.alignment, y);
                y += l.height();
            }
            border(defs[k].top, cl.left, top, cl.right, top);
            border(defs[k].bottom, cl.left, bottom, cl.right, bottom);
            border(defs[k].left, cl.left, top, cl.left, bottom);
            border(defs[k].right, cl.right, top, cl.right, bottom);
        }
        if (!laid.empty()) {
            const double l = laid.front().left, r = laid.back().right;
            border(row.top, l, top, r, top);
            border(row.bottom, l, bottom, r, bottom);
            border(row.left, l, top, l, bottom);
            border(row.right, r, top, r, bottom);
        }
        p_.set_draw_width(1);
        y_ = bottom;
    }
};

}  // namespace

int RichDocument::print(Printer& printer, int left, int top, int right, int bottom, bool selection_only) const {
    if (left < 0 || top < 0 || right < 0 || bottom < 0)
        throw std::invalid_argument("rich text print: negative margin (" + std::to_string(left) + ", " +
                                    std::to_string(top) + ", " + std::to_string(right) + ", " +
                                    std::to_string(bottom) + ")");
    printer.set_scale_mode(ScaleMode::Twips);
    if (!printer.ops().empty()) printer.new_page();
    const int first_page = printer.page();
    const double x0 = left - printer.offset_x_twips();
    const double y0 = top - printer.offset_y_twips();
    const double x1 = printer.sheet_width_twips() - right - printer.offset_x_twips();
    const double y1 = printer.sheet_height_twips() - bottom - printer.offset_y_twips();
    if (x1 - x0 < 100 || y1 - y0 < 100)
        throw std::invalid_argument("rich text print: margins " + std::to_string(left) + ", " + std::to_string(top) +
                                    ", " + std::to_string(right) + ", " + std::to_string(bottom) +
                                    " leave no room on the page");
    int last = 0;
    if (selection_only && length_ > 0) {
        // The selected items alone; a selection that ends with a break ends its last paragraph.
        Content part;
        const Content& c = *content_;
        part.char_formats = c.char_formats;
        part.para_formats = c.para_formats;
        part.pictures = c.pictures;
        part.items.assign(c.items.begin() + start_, c.items.begin() + start_ + length_);
        part.final_para = c.para_at(static_cast<std::size_t>(start_ + length_ - 1));
        if (part.items.size() >= 2 && part.items.back().ch == rich::kBreakLf) part.items.resize(part.items.size() - 2);
        last = Layout(part, printer, x0, y0, x1, y1).run();
    } else {
        last = Layout(*content_, printer, x0, y0, x1, y1).run();
    }
    const int pages = last == 0 ? 0 : last - first_page + 1;
    printer.end_doc();
    return pages;
}

}  // namespace platform
