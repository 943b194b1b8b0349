// Standard RTF out of the stored content: the text in ASCII with \uN escapes for every other
// character (its Windows-1252 byte \'xx the fallback; font names in Windows-1252), a font and a
// colour table, one \pard group of properties per paragraph, tables as
// \trowd ... \cellx ... \cell ... \row, pictures as \pict groups in hex.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/rich_content.h"

namespace platform::rich {

namespace {

constexpr int kA4Larghezza = 11906;  // twips

struct FontKey {
    std::string name;
    int charset;
    bool operator==(const FontKey&) const = default;
};

int half_points(int twips) { return (twips >= 0 ? twips + 5 : twips - 5) / 10; }

// A control word and its number appended in place: a report has thousands of them.
void append(std::string& out, const char* word, long n) {
    out += word;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

class Writer {
public:
    Writer(const Content& c, std::size_t begin, std::size_t end) : c_(c), begin_(begin), end_(end) {}

    std::string run(bool whole) {
        collect_tables();
        encode_pictures();
        whole_ = whole;
        header();
        body(whole);
        out_ += "}\r\n";
        return pending_.empty() ? std::move(out_) : with_pictures();
    }

private:
    const Content& c_;
    std::size_t begin_, end_;
    std::string out_;
    bool whole_ = false;
    std::vector<FontKey> fonts_;
    std::vector<std::uint32_t> colors_;  // colour table entries after the automatic one
    std::optional<CharFormat> state_;    // the character state written so far
    // The format index state_ was last found equal to (-1 none): a run of characters shares one,
    // so a format is compared once a run, not once a character.
    std::uint32_t state_cf_ = static_cast<std::uint32_t>(-1);
    std::vector<signed char> symbol_;    // per format index: a Symbol font (1), not (0), not asked (-1)
    bool need_delim_ = false;
    // The PNG bytes of the range's pictures, encoded side by side: a report's pictures are
    // independent and their encoding is most of the time its saving takes.
    std::map<std::size_t, std::future<std::vector<std::uint8_t>>> encoded_;
    // The PNG pictures whose bytes go in at `at` of out_: the text is written while they are
    // still being encoded, and they are waited for only once it is done.
    struct Pending {
        std::size_t at;
        std::size_t index;
        const Picture* picture;
    };
    std::vector<Pending> pending_;

    std::string with_pictures() {
        std::vector<std::vector<std::uint8_t>> bytes;
        std::size_t size = out_.size();
        for (const Pending& p : pending_) {
            bytes.push_back(png(p.index, *p.picture));
            size += 2 * bytes.back().size() + 2 * (bytes.back().size() / 64 + 1);
        }
        std::string out;
        out.reserve(size);
        std::size_t from = 0;
        for (std::size_t k = 0; k < pending_.size(); ++k) {
            out.append(out_, from, pending_[k].at - from);
            hex(out, bytes[k]);
            from = pending_[k].at;
        }
        out.append(out_, from, std::string::npos);
        return out;
    }

    static bool raw_picture(const Picture& p) {
        return (p.kind == Picture::Kind::Jpeg && !p.data.empty()) || p.kind == Picture::Kind::Metafile;
    }

    void encode_pictures() {
        std::vector<std::size_t> todo;
        for (std::size_t k = begin_; k < std::min(end_, c_.items.size()); ++k) {
            const Item& it = c_.items[k];
            if (it.ch != kPicture) continue;
            const Picture& p = *c_.pictures[it.extra];
            if (!raw_picture(p) && !p.png.bytes.valid() && !encoded_.count(it.extra)) todo.push_back(it.extra);
        }
        if (todo.size() < 2) return;  // one picture gains nothing from another thread
        const std::pair<int, int> dpm = Image::png_resolution();
        for (std::size_t i : todo)
            encoded_[i] =
                std::async(std::launch::async, [p = c_.pictures[i].get(), dpm] { return p->image.encode_png(dpm); });
    }

    std::vector<std::uint8_t> png(std::size_t index, const Picture& p) {
        if (p.png.bytes.valid()) return p.png.bytes.get();
        auto f = encoded_.find(index);
        if (f == encoded_.end()) return p.image.encode_png();
        // A picture written twice in the range takes the same bytes again.
        if (f->second.valid()) cache_[index] = f->second.get();
        return cache_[index];
    }
    std::map<std::size_t, std::vector<std::uint8_t>> cache_;

    int font_index(const CharFormat& f) const {
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == FontKey{f.font_name, f.charset}) return static_cast<int>(i);
        return 0;
    }
    int color_index(std::uint32_t bgr) const {
        if (bgr == 0) return 0;
        for (std::size_t i = 0; i < colors_.size(); ++i)
            if (colors_[i] == bgr) return static_cast<int>(i) + 1;
        return 0;
    }

    void collect_tables() {
        auto add = [&](const CharFormat& f) {
            const FontKey k{f.font_name, f.charset};
            bool found = false;
            for (const auto& e : fonts_) found = found || e == k;
            if (!found) fonts_.push_back(k);
            if (f.color != 0) {
                bool have = false;
                for (auto col : colors_) have = have || col == f.color;
                if (!have) colors_.push_back(f.color);
            }
        };
        // Each format once, where it first occurs: the tables keep the order of first use.
        std::vector<bool> seen(c_.char_formats.size());
        for (std::size_t i = begin_; i < end_; ++i) {
            const std::uint32_t cf = c_.items[i].cf;
            if (seen[cf]) continue;
            seen[cf] = true;
            add(c_.char_formats[cf]);
        }
        if (fonts_.empty()) add(begin_ < c_.items.size() ? c_.char_formats[c_.items[begin_].cf] : c_.default_char);
    }

    void word(std::string_view w) {
        out_ += w;
        need_delim_ = true;
    }
    void word(const char* w, long n) {
        append(out_, w, n);
        need_delim_ = true;
    }

    void text_char(char32_t ch) {
        if (need_delim_) {
            out_ += ' ';
            need_delim_ = false;
        }
        if (ch == '\\' || ch == '{' || ch == '}') {
            out_ += '\\';
            out_ += static_cast<char>(ch);
        } else if (ch >= 0x20 && ch < 0x80) {
            out_ += static_cast<char>(ch);
        } else if (ch < 0x20) {
            // No other control character has a meaning in RTF text.
        } else if (const int b = cp1252_byte(ch); b >= 0) {
            static const char* digits = "0123456789abcdef";
            out_ += "\\'";
            out_ += digits[(b >> 4) & 15];
            out_ += digits[b & 15];
        } else {
            auto unicode = [&](unsigned u) {
                word("\\u", u >= 0x8000 ? static_cast<long>(u) - 0x10000 : static_cast<long>(u));
                out_ += '?';  // the one fallback character that \uc1 announces
                need_delim_ = false;
            };
            if (ch > 0xFFFF) {
                const char32_t v = ch - 0x10000;
                unicode(0xD800 + (v >> 10));
                unicode(0xDC00 + (v & 0x3FF));
            } else {
                unicode(ch);
            }
        }
    }

    // A character of the text. ASCII goes as it is; every other character as \uN (\uc1), with
    // the character a reader without Unicode shows in its place as the fallback: its
    // Windows-1252 byte, or "?" where the code page has none. A Symbol-font run holds the
    // font's codes, and every one of them is written as the character it shows ("g" as γ, "1"
    // as 1), the code being its fallback: word processors take a run's plain bytes as the
    // font's private codes (which other programs, and a copy of the text, show as nothing),
    // and its \uN as the characters themselves; a reader without Unicode still finds the code.
    void body_char(char32_t ch, bool symbol) {
        char32_t shown = ch;
        char32_t legacy = ch;
        if (symbol) {
            shown = symbol_to_unicode(ch);
            if (cp1252_byte(ch) < 0) legacy = unicode_to_symbol(shown);
        }
        if (ch < 0x20 || (!symbol && shown < 0x80)) return text_char(shown);
        auto unicode = [&](unsigned u, char32_t fallback) {
            word("\\u", u >= 0x8000 ? static_cast<long>(u) - 0x10000 : static_cast<long>(u));
            // A letter follows the control word as it is; any other byte as its escape (a digit
            // would lengthen the number, a blank would be taken as the word's delimiter).
            const int b = fallback ? cp1252_byte(fallback) : -1;
            if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) out_ += static_cast<char>(b);
            else if (b >= 0x20 && b != 0x7F) hex_byte(static_cast<unsigned>(b));
            else out_ += '?';
            need_delim_ = false;
        };
        if (shown > 0xFFFF) {
            const char32_t v = shown - 0x10000;
            unicode(0xD800 + (v >> 10), 0);
            unicode(0xDC00 + (v & 0x3FF), 0);
        } else {
            unicode(shown, legacy);
        }
    }

    // A byte of the text as a hex escape, which a reader takes as a character of the text whatever it is.
    void hex_byte(unsigned b) {
        static const char* digits = "0123456789abcdef";
        out_ += "\\'";
        out_ += digits[(b >> 4) & 15];
        out_ += digits[b & 15];
        need_delim_ = false;
    }

    void font_name(const std::string& name) {
        // The name reads back as it is: ';' (which ends a name in the table), the control bytes
        // and the blanks at its ends (which a reader trims) go as hex escapes, braces and
        // backslashes as their control symbols, the rest as in the text.
        const std::u32string u = utf8_to_u32(name);
        const std::size_t first = u.find_first_not_of(U' ');
        const std::size_t last = u.find_last_not_of(U' ');
        for (std::size_t i = 0; i < u.size(); ++i) {
            const char32_t ch = u[i];
            if (ch < 0x20 || ch == ';' || (ch == ' ' && (first == std::u32string::npos || i < first || i > last)))
                hex_byte(static_cast<unsigned>(ch));
            else
                text_char(ch);
        }
    }

    void header() {
        out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl";
        for (std::size_t i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + std::to_string(i) + (fonts_[i].charset == 2 ? "\\ftech" : "\\fnil") + "\\fcharset" +
                    std::to_string(fonts_[i].charset);
            need_delim_ = true;
            font_name(fonts_[i].name);
            out_ += ";}";
        }
        out_ += "}\r\n{\\colortbl ;";
        for (auto col : colors_)
            out_ += "\\red" + std::to_string(col & 0xFF) + "\\green" + std::to_string((col >> 8) & 0xFF) + "\\blue" +
                    std::to_string((col >> 16) & 0xFF) + ";";
        out_ += "}\r\n";
        if (whole_ && c_.wrap_twips > 0) {
            const int margine = std::max(0, (kA4Larghezza - c_.wrap_twips) / 2);
            out_ += "\\paperw" + std::to_string(kA4Larghezza) + "\\paperh16838\\margl" + std::to_string(margine) +
                    "\\margr" + std::to_string(margine) + "\r\n";
        }
        out_ += "\\viewkind4\\uc1";
        need_delim_ = true;
    }

    void char_format(const CharFormat& f) {
        const bool all = !state_;
        const CharFormat s = state_.value_or(CharFormat{});
        if (all || s.font_name != f.font_name || s.charset != f.charset) word("\\f", font_index(f));
        if (all || s.size_twips != f.size_twips) word("\\fs", half_points(f.size_twips));
        if (all || s.bold != f.bold) word(f.bold ? "\\b" : "\\b0");
        if (all || s.italic != f.italic) word(f.italic ? "\\i" : "\\i0");
        if (all || s.underline != f.underline) word(f.underline ? "\\ul" : "\\ulnone");
        if (all || s.color != f.color) word("\\cf", color_index(f.color));
        if (all || s.offset_twips != f.offset_twips) {
            if (f.offset_twips >= 0) word("\\up", half_points(f.offset_twips));
            else word("\\dn", half_points(-f.offset_twips));
        }
        state_ = f;
    }

    // The character format of item format index cf made the current one.
    void use_format(std::uint32_t cf) {
        if (cf == state_cf_) return;
        const CharFormat& f = c_.char_formats[cf];
        if (!state_ || !(*state_ == f)) char_format(f);
        state_cf_ = cf;
    }

    bool symbol(std::uint32_t cf) {
        if (symbol_.empty()) symbol_.assign(c_.char_formats.size(), -1);
        if (symbol_[cf] < 0) symbol_[cf] = is_symbol_font(c_.char_formats[cf]) ? 1 : 0;
        return symbol_[cf] != 0;
    }

    static void border(std::string& out, const char* prefix, const Border& b) {
        if (!b.on) return;
        out += prefix;
        append(out, "\\brdrs\\brdrw", b.width_twips);
        out += ' ';
    }

    void row_definition(const RowFormat& r, std::size_t cells_used) {
        out_ += "\\trowd";
        out_ += r.alignment == Alignment::Center ? "\\trqc" : r.alignment == Alignment::Right ? "\\trqr" : "\\trql";
        append(out_, "\\trgaph", r.gap_twips);
        append(out_, "\\trleft", r.left_twips);
        if (r.header) out_ += "\\trhdr";
        border(out_, "\\trbrdrt", r.top);
        border(out_, "\\trbrdrl", r.left);
        border(out_, "\\trbrdrb", r.bottom);
        border(out_, "\\trbrdrr", r.right);
        int edge = r.left_twips;
        for (std::size_t k = 0; k < std::max(r.cells.size(), cells_used); ++k) {
            // A row that has more cells than edges (after an edit) gets edges 1000 twips apart.
            CellFormat cell;
            if (k < r.cells.size()) cell = r.cells[k];
            else cell.right_edge = edge + 1000;
            border(out_, "\\clbrdrt", cell.top);
            border(out_, "\\clbrdrl", cell.left);
            border(out_, "\\clbrdrb", cell.bottom);
            border(out_, "\\clbrdrr", cell.right);
            append(out_, "\r\n\\cellx", cell.right_edge);
            edge = cell.right_edge;
        }
        need_delim_ = true;
    }

    void paragraph_format(const ParaFormat& p, std::size_t cells_used) {
        if (p.row) row_definition(*p.row, cells_used);
        out_ += "\\pard";
        if (p.row) out_ += "\\intbl";
        if (p.keep_next) out_ += "\\keepn";
        switch (p.alignment) {
            case Alignment::Right: out_ += "\\qr"; break;
            case Alignment::Center: out_ += "\\qc"; break;
            case Alignment::Justify: out_ += "\\qj"; break;
            case Alignment::Left: break;
        }
        if (p.left_indent) append(out_, "\\li", p.left_indent);
        if (p.right_indent) append(out_, "\\ri", p.right_indent);
        if (p.first_line_indent) append(out_, "\\fi", p.first_line_indent);
        for (int t : p.tabs) append(out_, "\\tx", t);
        need_delim_ = true;
    }

    static void hex(std::string& out, const std::vector<std::uint8_t>& data) {
        static const char* digits = "0123456789abcdef";
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (i % 64 == 0) out += "\r\n";
            out += digits[data[i] >> 4];
            out += digits[data[i] & 15];
        }
    }

    void picture(std::size_t index, const Picture& p) {
        out_ += "{\\pict";
        if (p.kind == Picture::Kind::Jpeg && !p.data.empty()) out_ += "\\jpegblip";
        else if (p.kind == Picture::Kind::Metafile) out_ += "\\wmetafile" + std::to_string(p.metafile_mode);
        else out_ += "\\pngblip";
        const bool raw = raw_picture(p);
        const int w = raw ? p.source_width : p.image.width();
        const int h = raw ? p.source_height : p.image.height();
        out_ += "\\picw" + std::to_string(w) + "\\pich" + std::to_string(h) + "\\picwgoal" +
                std::to_string(p.width_twips) + "\\pichgoal" + std::to_string(p.height_twips);
        if (raw) hex(out_, p.data);
        else pending_.push_back({out_.size(), index, &p});
        out_ += "}";
        need_delim_ = false;
    }

    void body(bool whole) {
        std::size_t i = begin_;
        while (true) {
            const std::size_t cr = c_.find_break(i);
            const bool complete = cr != std::string::npos && cr + 1 < end_;
            const std::size_t stop = complete ? cr : std::min(end_, c_.items.size());
            if (!complete && stop == i && !whole && i > begin_) break;  // nothing after the last break
            const ParaFormat& pf = c_.para_formats[c_.para_at(i)];
            std::size_t cells = 0;
            for (std::size_t k = i; k < stop; ++k) cells += c_.items[k].ch == kCell;
            out_ += "\r\n";
            paragraph_format(pf, cells);
            for (std::size_t k = i; k < stop; ++k) {
                const Item& it = c_.items[k];
                use_format(it.cf);
                switch (it.ch) {
                    case '\t': word("\\tab"); break;
                    case kLine: word("\\line"); break;
                    case kCell: word("\\cell"); break;
                    case kPicture: picture(it.extra, *c_.pictures[it.extra]); break;
                    default: body_char(it.ch, symbol(it.cf));
                }
            }
            if (complete) {
                use_format(c_.items[cr].cf);
                word(pf.row ? "\\row" : "\\par");
                i = cr + 2;
                if (i >= end_ && !whole) break;
                continue;
            }
            if (whole) word(pf.row ? "\\row" : "\\par");
            break;
        }
    }
};

}  // namespace

std::string write_rtf(const Content& c, std::size_t begin, std::size_t end, bool whole) {
    return Writer(c, begin, end).run(whole);
}

}  // namespace platform::rich
