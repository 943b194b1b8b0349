// An RTF reader that never trusts its input: every count, number, escape and picture is checked,
// and the first fault throws RtfError naming it and its place. Reads what our writer writes and
// what common word processors write: ignorable destinations {\*\...}, \uN with \ucN fallbacks,
// \'xx, nested groups, \par \line \tab, \pard \plain, tables, pictures.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/richtext/rich_content.h"

namespace platform::rich {

namespace {

constexpr int kMaxDepth = 256;       // word processors nest a few dozen groups at most
constexpr int kMaxCells = 512;       // cells in one row
constexpr long kMaxLength = 63360;   // twips: 44 inches, beyond any paper

enum class Dest { Body, FontTable, ColorTable, Skip, Pict };
enum class BorderTarget { None, RowTop, RowLeft, RowBottom, RowRight, CellTop, CellLeft, CellBottom, CellRight, Para };

struct CharState {
    int font = -1;  // -1: the default font (\deff)
    int half_points = 24;
    bool bold = false, italic = false, underline = false;
    int color = 0;
    int offset_twips = 0;
};

struct ParaState {
    ParaFormat format;
    bool in_table = false;
};

struct State {
    Dest dest = Dest::Body;
    CharState ch;
    ParaState para;
    int uc = 1;
};

struct FontEntry {
    std::string name;
    int charset = 0;
};

const char* const kSkipped[] = {
    "info", "stylesheet", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
    "footerf", "footnote", "annotation", "fldinst", "nonshppict", "objdata", "objclass", "objname", "xe",
    "tc", "txe", "rxe", "revtbl", "listtable", "listoverridetable", "rsidtbl", "generator", "filetbl",
    "pgdsctbl", "colorschememapping", "themedata", "latentstyles", "datastore", "xmlnstbl", "mmathPr",
    "background", "pnseclvl", "pn", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "keywords", "subject",
    "title", "author", "operator", "comment", "doccomm", "company", "manager", "category", "hlinkbase",
    "userprops", "template", "docvar", "bkmkstart", "bkmkend", "shpinst", "sp", "sn", "sv", "atnid",
    "atnauthor", "atrfstart", "atrfend", "private", "xmlattrname", "xmlattrvalue", "fontemb", "fontfile"};

// The control words the reader acts on. A token's word is looked up once, and the handlers
// compare its id: a document has tens of thousands of control words, and comparing each one's
// letters with every name the handlers know was most of what reading one cost.
#define DUNOR_RTF_WORDS(X) X(b) X(bin) X(blue) X(box) X(brdrb) X(brdrbar) X(brdrbtw) X(brdrcf) X(brdrl) \
    X(brdrnil) X(brdrnone) X(brdrr) X(brdrt) X(brdrw) X(bullet) X(cell) X(cellx) X(cf) X(clbrdrb) X(clbrdrl) \
    X(clbrdrr) X(clbrdrt) X(colortbl) X(deff) X(dibitmap) X(dn) X(emdash) X(emfblip) X(emspace) X(endash) \
    X(enspace) X(f) X(fcharset) X(fi) X(fldrslt) X(fonttbl) X(fs) X(green) X(i) X(intbl) X(jpegblip) X(keepn) \
    X(ldblquote) X(li) X(line) X(listtext) X(lquote) X(macpict) X(margl) X(margr) X(nestcell) X(nestrow) \
    X(nosupersub) X(page) X(paperw) X(par) X(pard) X(pich) X(pichgoal) X(picscalex) X(picscaley) X(pict) \
    X(picw) X(picwgoal) X(plain) X(pmmetafile) X(pngblip) X(pntext) X(qc) X(qj) X(ql) X(qr) X(rdblquote) \
    X(red) X(result) X(ri) X(row) X(rquote) X(shppict) X(shprslt) X(sub) X(super) X(tab) X(trbrdrb) X(trbrdrl) \
    X(trbrdrr) X(trbrdrt) X(trgaph) X(trhdr) X(trleft) X(trowd) X(trqc) X(trql) X(trqr) X(tx) X(u) X(uc) X(ul) \
    X(uld) X(uldash) X(uldb) X(ulnone) X(ulth) X(ulw) X(ulwave) X(up) X(wbitmap) X(wmetafile)

enum class K : std::uint8_t {
    none,     // a word the reader does not act on
    skipped,  // a known destination without text (kSkipped)
#define DUNOR_RTF_WORD_ID(n) n,
    DUNOR_RTF_WORDS(DUNOR_RTF_WORD_ID)
#undef DUNOR_RTF_WORD_ID
};

// The words by their letters: an open-addressed table of a power of two slots, filled a quarter.
class Keywords {
public:
    Keywords() {
#define DUNOR_RTF_WORD_ENTRY(n) add(#n, K::n);
        DUNOR_RTF_WORDS(DUNOR_RTF_WORD_ENTRY)
#undef DUNOR_RTF_WORD_ENTRY
        for (const char* d : kSkipped) add(d, K::skipped);
    }
    K find(std::string_view w) const {
        for (std::size_t i = hash(w);; i = (i + 1) & (kSlots - 1)) {
            const Slot& s = slots_[i];
            if (s.name.empty()) return K::none;
            if (s.name == w) return s.id;
        }
    }

private:
    static constexpr std::size_t kSlots = 1024;
    struct Slot {
        std::string_view name;
        K id = K::none;
    };
    static std::size_t hash(std::string_view w) {
        std::uint32_t h = 2166136261u;  // FNV-1a
        for (const char c : w) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h & (kSlots - 1);
    }
    void add(std::string_view name, K id) {
        std::size_t i = hash(name);
        while (!slots_[i].name.empty() && slots_[i].name != name) i = (i + 1) & (kSlots - 1);
        if (slots_[i].name.empty()) slots_[i] = {name, id};
    }
    Slot slots_[kSlots];
};

K keyword(std::string_view w) {
    static const Keywords table;
    return table.find(w);
}

// RTF's letters and digits are ASCII's, whatever the locale.
inline bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// A control word as read: its letters (for the messages) and its id.
struct Word {
    std::string_view text;
    K id = K::none;
    bool operator==(K k) const { return id == k; }
};

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    Reader(const std::string& in, bool whole) : in_(in), whole_(whole) {}

    Content run() {
        std::size_t i = 0;
        while (i < in_.size() && (in_[i] == ' ' || in_[i] == '\r' || in_[i] == '\n' || in_[i] == '\t')) ++i;
        if (in_.compare(i, 5, "{\\rtf") != 0) {
            pos_ = i;
            fail("the input does not begin with {\\rtf");
        }
        pos_ = i;
        parse();
        finish();
        return std::move(out_);
    }

private:
    const std::string& in_;
    const bool whole_;
    std::size_t pos_ = 0;
    std::size_t token_pos_ = 0;
    std::vector<State> stack_;
    State st_;
    bool group_start_ = false;
    bool ignorable_ = false;
    int skip_ = 0;            // fallback characters of a \uN still to skip
    char32_t high_surrogate_ = 0;
    Content out_;

    int deff_ = 0;
    int paperw_ = 0, margl_ = 0, margr_ = 0;
    std::map<int, FontEntry> fonts_;
    int font_being_defined_ = -1;
    std::string font_name_;
    std::size_t font_trailing_blanks_ = 0;  // literal blanks at the end of font_name_
    int font_charset_ = 0;
    bool font_open_ = false;
    std::vector<std::uint32_t> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool color_set_ = false;

    RowFormat row_def_;
    CellFormat cell_def_;
    BorderTarget target_ = BorderTarget::None;
    Border para_border_;  // paragraph borders are read and dropped

    bool pict_active_ = false;
    std::size_t pict_depth_ = 0;
    std::size_t pict_pos_ = 0;
    std::string pict_kind_;
    int pict_mode_ = 8;
    long picw_ = 0, pich_ = 0, picwgoal_ = 0, pichgoal_ = 0, scalex_ = 100, scaley_ = 100;
    std::vector<std::uint8_t> pict_data_;
    int nibble_ = -1;

    std::int64_t cached_cf_ = -1;
    std::size_t paragraph_start_ = 0;  // item index where the open paragraph begins
    bool last_break_was_par_ = false;

    [[noreturn]] void fail(const std::string& what) const { fail_at(token_pos_ ? token_pos_ : pos_, what); }
    [[noreturn]] void fail_at(std::size_t at, const std::string& what) const {
        long line = 1;
        for (std::size_t k = 0; k < at && k < in_.size(); ++k) line += in_[k] == '\n';
        throw RtfError("RTF error at byte " + std::to_string(at) + " (line " + std::to_string(line) + "): " + what);
    }

    // --- tokens ---------------------------------------------------------------------------

    void parse() {
        while (pos_ < in_.size()) {
            token_pos_ = pos_;
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                if (static_cast<int>(stack_.size()) >= kMaxDepth)
                    fail("groups nested deeper than " + std::to_string(kMaxDepth));
                stack_.push_back(st_);
                group_start_ = true;
                ignorable_ = false;
                continue;
            }
            if (c == '}') {
                ++pos_;
                if (stack_.empty()) fail("unbalanced '}'");
                close_group();
                if (stack_.empty()) {
                    trailer();
                    return;
                }
                continue;
            }
            if (c == '\\') {
                control();
                continue;
            }
            ++pos_;
            if (c == '\r' || c == '\n') continue;
            group_start_ = false;
            text_byte(static_cast<unsigned char>(c));
        }
        token_pos_ = pos_;
        fail("the RTF ends inside " + std::to_string(stack_.size()) + " open group(s): the input is truncated");
    }

    // After the document's group only padding may follow (some writers end with blanks or NULs);
    // a brace there means the groups were not balanced.
    void trailer() {
        for (; pos_ < in_.size(); ++pos_) {
            if (in_[pos_] == '{' || in_[pos_] == '}') {
                token_pos_ = pos_;
                fail(std::string("unbalanced '") + in_[pos_] + "' after the end of the document");
            }
        }
    }

    void control() {
        ++pos_;
        if (pos_ >= in_.size()) fail("the RTF ends after a backslash");
        const char c = in_[pos_];
        if (!ascii_letter(c)) {
            ++pos_;
            switch (c) {
                case '\'': {
                    if (pos_ + 2 > in_.size()) fail("the RTF ends inside a \\' escape");
                    const int h = hex_value(in_[pos_]), l = hex_value(in_[pos_ + 1]);
                    if (h < 0 || l < 0) fail("bad hex escape \\'" + in_.substr(pos_, 2));
                    pos_ += 2;
                    group_start_ = false;
                    text_byte(static_cast<unsigned char>(h * 16 + l), true);
                    return;
                }
                case '*': ignorable_ = true; return;
                case '\\': case '{': case '}':
                    group_start_ = false;
                    text_byte(static_cast<unsigned char>(c), true);
                    return;
                case '\r': case '\n': group_start_ = false; word(Word{"par", K::par}, false, 0); return;
                case '~': group_start_ = false; unicode_char(0x00A0); return;
                case '_': group_start_ = false; unicode_char(0x2011); return;
                case '-': case ':': case '|': group_start_ = false; if (skip_ > 0) --skip_; return;
                default: group_start_ = false; if (skip_ > 0) --skip_; return;  // other control symbols have no text
            }
        }
        std::size_t e = pos_;
        while (e < in_.size() && ascii_letter(in_[e])) ++e;
        if (e - pos_ > 32) fail("control word longer than 32 letters");
        const std::string_view name(in_.data() + pos_, e - pos_);
        pos_ = e;
        bool has_param = false;
        long long param = 0;
        if (pos_ < in_.size() && (in_[pos_] == '-' || ascii_digit(in_[pos_]))) {
            const bool neg = in_[pos_] == '-';
            if (neg) ++pos_;
            std::size_t d = pos_;
            while (d < in_.size() && ascii_digit(in_[d])) ++d;
            if (d == pos_) fail("'-' without a number after \\" + std::string(name));
            if (d - pos_ > 10) fail("number too large in \\" + std::string(name) + in_.substr(pos_, std::min<std::size_t>(d - pos_, 20)));
            for (std::size_t k = pos_; k < d; ++k) param = param * 10 + (in_[k] - '0');
            if (neg) param = -param;
            if (param > 2147483647LL || param < -2147483648LL) fail("number out of range in \\" + std::string(name) + std::to_string(param));
            has_param = true;
            pos_ = d;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        word(Word{name, keyword(name)}, has_param, static_cast<long>(param));
    }

    void close_group() {
        const Dest closing = st_.dest;
        if (closing == Dest::Pict && pict_active_ && stack_.size() == pict_depth_) finish_picture();
        if (closing == Dest::FontTable && font_open_ && stack_.size() >= 2) store_font();
        st_ = stack_.back();
        stack_.pop_back();
        cached_cf_ = -1;
        group_start_ = false;
        ignorable_ = false;
        skip_ = 0;
    }

    // --- text -----------------------------------------------------------------------------

    // escaped: the byte came as a hex escape or a control symbol, so it is text whatever it is.
    void text_byte(unsigned char b, bool escaped = false) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (st_.dest) {
            case Dest::Skip: return;
            case Dest::Pict: pict_byte(b); return;
            case Dest::ColorTable:
                if (b == ';') {
                    colors_.push_back(color_set_ ? static_cast<std::uint32_t>(red_ | (green_ << 8) | (blue_ << 16)) : 0);
                    red_ = green_ = blue_ = 0;
                    color_set_ = false;
                }
                return;
            case Dest::FontTable:
                if (b == ';' && !escaped) {
                    if (font_open_) store_font();
                } else if (b == ' ' && !escaped) {
                    // Blanks written as they are around a name are not part of it.
                    if (!font_name_.empty()) {
                        font_name_ += ' ';
                        ++font_trailing_blanks_;
                    }
                    font_open_ = true;
                } else {
                    append_utf8(font_name_, cp1252_char(b));
                    font_trailing_blanks_ = 0;
                    font_open_ = true;
                }
                return;
            case Dest::Body: put(cp1252_char(b)); return;
        }
    }

    void unicode_char(char32_t c) {
        if (st_.dest == Dest::FontTable) {
            append_utf8(font_name_, c);
            font_trailing_blanks_ = 0;
            font_open_ = true;
            return;
        }
        if (st_.dest != Dest::Body) return;
        // A Symbol run keeps the font's codes, as the box holds them: \u947 there is the "g" of γ.
        if (is_symbol_font(out_.char_formats[current_cf()]))
            if (const char32_t code = unicode_to_symbol(c)) c = code;
        put(c);
    }

    std::uint32_t current_cf() {
        if (cached_cf_ >= 0) return static_cast<std::uint32_t>(cached_cf_);
        CharFormat f;
        const FontEntry* fe = nullptr;
        if (auto it = fonts_.find(st_.ch.font < 0 ? deff_ : st_.ch.font); it != fonts_.end()) fe = &it->second;
        else if (auto d = fonts_.find(deff_); d != fonts_.end()) fe = &d->second;
        else if (!fonts_.empty()) fe = &fonts_.begin()->second;
        if (fe) {
            f.font_name = fe->name;
            f.charset = fe->charset;
        }
        f.size_twips = st_.ch.half_points * 10;
        f.bold = st_.ch.bold;
        f.italic = st_.ch.italic;
        f.underline = st_.ch.underline;
        f.color = st_.ch.color < static_cast<int>(colors_.size()) ? colors_[st_.ch.color] : 0;  // entry 0 is usually "auto"
        f.offset_twips = st_.ch.offset_twips;
        cached_cf_ = out_.intern(f);
        return static_cast<std::uint32_t>(cached_cf_);
    }

    void put(char32_t c) {
        const std::uint32_t cf = current_cf();
        // A Symbol run from some word processors holds its codes in the private-use block.
        if (c >= 0xF020 && c <= 0xF0FF && out_.char_formats[cf].charset == 2) c = cp1252_char(static_cast<unsigned char>(c - 0xF000));
        if (c == kPicture) c = 0xFFFD;  // a stray object mark is not a picture of ours
        if (c < 0x20 && c != U'\t') return;  // raw control characters carry no text in RTF
        out_.push_char(c, cf);
    }

    // --- control words --------------------------------------------------------------------

    void check(const Word& w, long v, long lo, long hi) {
        if (v < lo || v > hi)
            fail("value out of range in \\" + std::string(w.text) + std::to_string(v) + " (allowed " +
                 std::to_string(lo) + ".." + std::to_string(hi) + ")");
    }

    void set_dest(Dest d) {
        st_.dest = d;
        cached_cf_ = -1;
    }

    void word(const Word& w, bool has, long p) {
        const bool at_group_start = group_start_;
        const bool ignorable = ignorable_;
        group_start_ = false;
        ignorable_ = false;

        // Words that change where the text goes.
        if (w == K::bin) return binary(has ? p : 0);
        if (st_.dest == Dest::Skip) return;
        if (w == K::fonttbl) return set_dest(Dest::FontTable);
        if (w == K::colortbl) return set_dest(Dest::ColorTable);
        if (w == K::pict) return start_picture();
        if (w == K::shppict || w == K::fldrslt || w == K::shprslt || w == K::result || w == K::listtext ||
            w == K::pntext)
            return;
        if (w == K::skipped || (ignorable && at_group_start)) return set_dest(Dest::Skip);

        if (st_.dest == Dest::Pict) return picture_word(w, has, p);
        if (st_.dest == Dest::FontTable) return font_word(w, has, p);
        if (st_.dest == Dest::ColorTable) return color_word(w, has, p);

        if (w == K::u) {
            if (!has) return;
            check(w, p, -32768, 65535);
            char32_t u = static_cast<char32_t>(p < 0 ? p + 65536 : p);
            skip_ = 0;
            if (u >= 0xD800 && u <= 0xDBFF) {
                high_surrogate_ = u;
            } else if (u >= 0xDC00 && u <= 0xDFFF) {
                if (high_surrogate_) unicode_char(0x10000 + ((high_surrogate_ - 0xD800) << 10) + (u - 0xDC00));
                high_surrogate_ = 0;
            } else {
                high_surrogate_ = 0;
                unicode_char(u);
            }
            skip_ = st_.uc;
            return;
        }
        if (skip_ > 0) {
            --skip_;  // a control word stands for one fallback character
            return;
        }
        if (w == K::uc) {
            check(w, p, 0, 10);
            st_.uc = static_cast<int>(p);
            return;
        }
        if (w == K::paperw || w == K::margl || w == K::margr) {
            // The page of a whole document: its width less the margins is the wrap width.
            check(w, p, 0, 1000000);
            (w == K::paperw ? paperw_ : w == K::margl ? margl_ : margr_) = static_cast<int>(p);
            return;
        }
        if (w == K::deff) {
            check(w, p, 0, 32767);
            deff_ = static_cast<int>(p);
            cached_cf_ = -1;
            return;
        }
        if (char_word(w, has, p)) {
            cached_cf_ = -1;
            return;
        }
        if (para_word(w, has, p)) return;
        if (table_word(w, has, p)) return;
        special_word(w);
    }

    bool char_word(const Word& w, bool has, long p) {
        CharState& c = st_.ch;
        const bool on = !has || p != 0;
        if (w == K::plain) {
            c = CharState{};
        } else if (w == K::f) {
            check(w, p, 0, 32767);
            c.font = static_cast<int>(p);
        } else if (w == K::fs) {
            check(w, p, 0, 3276);
            if (p > 0) c.half_points = static_cast<int>(p);
        } else if (w == K::b) {
            c.bold = on;
        } else if (w == K::i) {
            c.italic = on;
        } else if (w == K::ul || w == K::uld || w == K::uldb || w == K::ulw || w == K::uldash || w == K::ulth ||
                   w == K::ulwave) {
            c.underline = on;
        } else if (w == K::ulnone) {
            c.underline = false;
        } else if (w == K::cf) {
            check(w, p, 0, 32767);
            c.color = static_cast<int>(p);
        } else if (w == K::up) {
            check(w, has ? p : 6, 0, 3276);
            c.offset_twips = static_cast<int>((has ? p : 6) * 10);
        } else if (w == K::dn) {
            check(w, has ? p : 6, 0, 3276);
            c.offset_twips = -static_cast<int>((has ? p : 6) * 10);
        } else if (w == K::super) {
            c.offset_twips = c.half_points * 10 / 3;
        } else if (w == K::sub) {
            c.offset_twips = -(c.half_points * 10 / 4);
        } else if (w == K::nosupersub) {
            c.offset_twips = 0;
        } else {
            return false;
        }
        return true;
    }

    bool para_word(const Word& w, bool has, long p) {
        ParaFormat& f = st_.para.format;
        if (w == K::pard) {
            st_.para = ParaState{};
            target_ = BorderTarget::None;
        } else if (w == K::ql) {
            f.alignment = Alignment::Left;
        } else if (w == K::qr) {
            f.alignment = Alignment::Right;
        } else if (w == K::qc) {
            f.alignment = Alignment::Center;
        } else if (w == K::qj) {
            f.alignment = Alignment::Justify;
        } else if (w == K::li) {
            check(w, p, -kMaxLength, kMaxLength);
            f.left_indent = static_cast<int>(p);
        } else if (w == K::ri) {
            check(w, p, -kMaxLength, kMaxLength);
            f.right_indent = static_cast<int>(p);
        } else if (w == K::fi) {
            check(w, p, -kMaxLength, kMaxLength);
            f.first_line_indent = static_cast<int>(p);
        } else if (w == K::tx) {
            check(w, p, -kMaxLength, kMaxLength);
            if (f.tabs.size() >= 64) fail("more than 64 tab stops in one paragraph");
            f.tabs.push_back(static_cast<int>(p));
        } else if (w == K::intbl) {
            st_.para.in_table = true;
        } else if (w == K::keepn) {
            f.keep_next = true;
        } else if (w == K::par) {
            end_paragraph(false);
        } else if (w == K::brdrt || w == K::brdrl || w == K::brdrb || w == K::brdrr || w == K::box) {
            target_ = BorderTarget::Para;
        } else {
            (void)has;
            return false;
        }
        return true;
    }

    Border* border_target() {
        switch (target_) {
            case BorderTarget::RowTop: return &row_def_.top;
            case BorderTarget::RowLeft: return &row_def_.left;
            case BorderTarget::RowBottom: return &row_def_.bottom;
            case BorderTarget::RowRight: return &row_def_.right;
            case BorderTarget::CellTop: return &cell_def_.top;
            case BorderTarget::CellLeft: return &cell_def_.left;
            case BorderTarget::CellBottom: return &cell_def_.bottom;
            case BorderTarget::CellRight: return &cell_def_.right;
            case BorderTarget::Para: return &para_border_;
            case BorderTarget::None: return nullptr;
        }
        return nullptr;
    }

    bool table_word(const Word& w, bool has, long p) {
        if (w == K::trowd) {
            row_def_ = RowFormat{};
            cell_def_ = CellFormat{};
            target_ = BorderTarget::None;
        } else if (w == K::trql) {
            row_def_.alignment = Alignment::Left;
        } else if (w == K::trqc) {
            row_def_.alignment = Alignment::Center;
        } else if (w == K::trqr) {
            row_def_.alignment = Alignment::Right;
        } else if (w == K::trhdr) {
            row_def_.header = true;
        } else if (w == K::trgaph) {
            check(w, p, -kMaxLength, kMaxLength);
            row_def_.gap_twips = static_cast<int>(p);
        } else if (w == K::trleft) {
            check(w, p, -kMaxLength, kMaxLength);
            row_def_.left_twips = static_cast<int>(p);
        } else if (w == K::cellx) {
            check(w, p, -kMaxLength, kMaxLength);
            if (static_cast<int>(row_def_.cells.size()) >= kMaxCells)
                fail("more than " + std::to_string(kMaxCells) + " cells in one table row");
            cell_def_.right_edge = static_cast<int>(p);
            row_def_.cells.push_back(cell_def_);
            cell_def_ = CellFormat{};
            target_ = BorderTarget::None;
        } else if (w == K::trbrdrt || w == K::trbrdrl || w == K::trbrdrb || w == K::trbrdrr || w == K::clbrdrt ||
                   w == K::clbrdrl || w == K::clbrdrb || w == K::clbrdrr) {
            const bool row = w.text[0] == 't';
            const char side = w.text.back();
            target_ = row ? (side == 't' ? BorderTarget::RowTop : side == 'l' ? BorderTarget::RowLeft
                             : side == 'b' ? BorderTarget::RowBottom : BorderTarget::RowRight)
                          : (side == 't' ? BorderTarget::CellTop : side == 'l' ? BorderTarget::CellLeft
                             : side == 'b' ? BorderTarget::CellBottom : BorderTarget::CellRight);
            if (Border* b = border_target()) *b = Border{};
        } else if (w == K::brdrnone || w == K::brdrnil) {
            if (Border* b = border_target()) b->on = false;
        } else if (w == K::brdrw) {
            check(w, p, 0, 255);
            if (Border* b = border_target()) b->width_twips = static_cast<int>(p);
        } else if (w.text.size() > 4 && w.text.compare(0, 4, "brdr") == 0 && w != K::brdrcf && w != K::brdrbtw &&
                   w != K::brdrbar) {
            if (Border* b = border_target()) b->on = true;  // \brdrs, \brdrdb, \brdrth, \brdrdot ...
        } else if (w == K::cell || w == K::nestcell) {
            if (st_.dest == Dest::Body) out_.push_char(w == K::cell ? kCell : U'\t', current_cf());
        } else if (w == K::row) {
            end_paragraph(true);
        } else if (w == K::nestrow) {
            if (st_.dest == Dest::Body) out_.push_char(kLine, current_cf());
        } else {
            (void)has;
            return false;
        }
        return true;
    }

    void special_word(const Word& w) {
        if (st_.dest != Dest::Body) return;
        char32_t c = 0;
        if (w == K::tab) c = U'\t';
        else if (w == K::line) return out_.push_char(kLine, current_cf());
        else if (w == K::page) return end_paragraph(false);
        else if (w == K::emdash) c = 0x2014;
        else if (w == K::endash) c = 0x2013;
        else if (w == K::bullet) c = 0x2022;
        else if (w == K::lquote) c = 0x2018;
        else if (w == K::rquote) c = 0x2019;
        else if (w == K::ldblquote) c = 0x201C;
        else if (w == K::rdblquote) c = 0x201D;
        else if (w == K::emspace) c = 0x2003;
        else if (w == K::enspace) c = 0x2002;
        else return;  // a word we do not need: ignored, as RTF asks
        out_.push_char(c, current_cf());
    }

    // --- paragraphs -----------------------------------------------------------------------

    bool open_paragraph_has_cells() const {
        for (std::size_t k = paragraph_start_; k < out_.items.size(); ++k)
            if (out_.items[k].ch == kCell) return true;
        return false;
    }

    void end_paragraph(bool row) {
        if (st_.dest != Dest::Body) return;
        // Our rows hold one paragraph per cell: a paragraph break inside a cell becomes a line break.
        if (!row && st_.para.in_table) {
            out_.push_char(kLine, current_cf());
            return;
        }
        ParaFormat f = st_.para.format;
        if (row || (st_.para.in_table && open_paragraph_has_cells())) f.row = row_def_;
        out_.push_break(current_cf(), out_.intern(f));
        paragraph_start_ = out_.items.size();
        last_break_was_par_ = !row;
    }

    void finish() {
        if (whole_ && paperw_ > 0) out_.wrap_twips = std::max(0, paperw_ - margl_ - margr_);
        ParaFormat f = st_.para.format;
        if (st_.para.in_table && open_paragraph_has_cells()) f.row = row_def_;
        const bool trailing_empty = paragraph_start_ == out_.items.size();
        if (whole_ && trailing_empty && last_break_was_par_ && out_.items.size() >= 2) {
            // The last \par of a file closes its final paragraph.
            out_.final_para = out_.items[out_.items.size() - 2].extra;
            out_.items.resize(out_.items.size() - 2);
        } else {
            out_.final_para = out_.intern(f);
        }
    }

    // --- font and colour tables -----------------------------------------------------------

    void store_font() {
        if (font_being_defined_ >= 0) {
            std::string name = font_name_.substr(0, font_name_.size() - std::min(font_trailing_blanks_, font_name_.size()));
            fonts_[font_being_defined_] = FontEntry{name.empty() ? "Arial" : name, font_charset_};
        }
        font_name_.clear();
        font_trailing_blanks_ = 0;
        font_open_ = false;
        cached_cf_ = -1;
    }

    void font_word(const Word& w, bool has, long p) {
        if (w == K::f) {
            if (font_open_) store_font();
            check(w, p, 0, 32767);
            font_being_defined_ = static_cast<int>(p);
            font_charset_ = 0;
            font_name_.clear();
            font_trailing_blanks_ = 0;
            font_open_ = true;
        } else if (w == K::fcharset) {
            check(w, p, 0, 255);
            font_charset_ = static_cast<int>(p);
        } else if (w == K::u && has) {
            check(w, p, -32768, 65535);
            unicode_char(static_cast<char32_t>(p < 0 ? p + 65536 : p));
            skip_ = st_.uc;
        }
    }

    void color_word(const Word& w, bool, long p) {
        if (w == K::red || w == K::green || w == K::blue) {
            check(w, p, 0, 255);
            (w == K::red ? red_ : w == K::green ? green_ : blue_) = static_cast<int>(p);
            color_set_ = true;
        }
    }

    // --- pictures -------------------------------------------------------------------------

    void start_picture() {
        if (pict_active_ || st_.dest == Dest::Skip) return set_dest(Dest::Skip);
        set_dest(Dest::Pict);
        pict_active_ = true;
        pict_depth_ = stack_.size();
        pict_pos_ = token_pos_;
        pict_kind_.clear();
        pict_mode_ = 8;
        picw_ = pich_ = picwgoal_ = pichgoal_ = 0;
        scalex_ = scaley_ = 100;
        pict_data_.clear();
        nibble_ = -1;
    }

    void picture_word(const Word& w, bool has, long p) {
        if (w == K::pngblip || w == K::jpegblip || w == K::emfblip || w == K::macpict || w == K::pmmetafile) {
            pict_kind_ = w.text;
        } else if (w == K::dibitmap || w == K::wbitmap) {
            pict_kind_ = "dibitmap";
        } else if (w == K::wmetafile) {
            pict_kind_ = w.text;
            pict_mode_ = has ? static_cast<int>(p) : 8;
            check(w, pict_mode_, 1, 8);
        } else if (w == K::picw || w == K::pich) {
            check(w, p, 0, 1000000);
            (w == K::picw ? picw_ : pich_) = p;
        } else if (w == K::picwgoal || w == K::pichgoal) {
            check(w, p, 0, kMaxLength * 2);
            (w == K::picwgoal ? picwgoal_ : pichgoal_) = p;
        } else if (w == K::picscalex || w == K::picscaley) {
            check(w, p, 1, 10000);
            (w == K::picscalex ? scalex_ : scaley_) = p;
        }
    }

    void pict_byte(unsigned char b) {
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') return;
        const int v = hex_value(static_cast<char>(b));
        if (v < 0) {
            std::string shown = b >= 0x20 && b < 0x7F ? std::string(1, static_cast<char>(b)) : "byte " + std::to_string(b);
            fail("bad hex digit '" + shown + "' in picture data");
        }
        if (nibble_ < 0) {
            nibble_ = v;
        } else {
            pict_data_.push_back(static_cast<std::uint8_t>(nibble_ * 16 + v));
            nibble_ = -1;
        }
    }

    void binary(long n) {
        if (n < 0) fail("negative \\bin length");
        if (static_cast<std::size_t>(n) > in_.size() - pos_) fail("\\bin" + std::to_string(n) + " runs past the end of the input");
        if (st_.dest == Dest::Pict) pict_data_.insert(pict_data_.end(), in_.begin() + pos_, in_.begin() + pos_ + n);
        pos_ += static_cast<std::size_t>(n);
        group_start_ = false;
    }

    void finish_picture() {
        pict_active_ = false;
        if (nibble_ >= 0) fail_at(pict_pos_, "odd number of hex digits in picture data");
        if (pict_data_.empty()) return;  // an empty picture has nothing to show
        auto pic = std::make_shared<Picture>();
        pic->source_width = static_cast<int>(picw_);
        pic->source_height = static_cast<int>(pich_);
        std::string error;
        if (pict_kind_ == "pngblip" || pict_kind_ == "jpegblip") {
            pic->kind = pict_kind_ == "pngblip" ? Picture::Kind::Png : Picture::Kind::Jpeg;
            if (!pic->image.load_bytes(pict_data_, &error))
                fail_at(pict_pos_, "picture data is not a valid " + std::string(pict_kind_ == "pngblip" ? "PNG" : "JPEG") + " image");
            if (pic->kind == Picture::Kind::Jpeg) {
                pic->data = pict_data_;
                pic->source_width = pic->image.width();
                pic->source_height = pic->image.height();
            }
        } else if (pict_kind_ == "dibitmap") {
            pic->kind = Picture::Kind::Dib;
            if (!decode_dib(*pic)) fail_at(pict_pos_, "picture data is not a valid device-independent bitmap");
        } else if (pict_kind_ == "wmetafile") {
            pic->kind = Picture::Kind::Metafile;  // kept as it is: we do not draw metafiles
            pic->metafile_mode = pict_mode_;
            pic->data = pict_data_;
        } else {
            return;  // EMF, Mac and OS/2 pictures: dropped
        }
        const bool decoded = !pic->image.empty();
        long w = picwgoal_ > 0 ? picwgoal_ : decoded ? pic->image.width() * 15L : picw_ * 567L / 1000;
        long h = pichgoal_ > 0 ? pichgoal_ : decoded ? pic->image.height() * 15L : pich_ * 567L / 1000;
        w = w * scalex_ / 100;
        h = h * scaley_ / 100;
        pic->width_twips = static_cast<int>(std::min(w, kMaxLength * 2));
        pic->height_twips = static_cast<int>(std::min(h, kMaxLength * 2));
        // The picture is drawn in the format in force where its group began.
        const std::uint32_t cf = current_cf();
        out_.items.push_back({kPicture, cf, out_.add_picture(std::move(pic))});
    }

    bool decode_dib(Picture& pic) {
        // A DIB is a .bmp file without its 14-byte file header: put one in front and decode that.
        const auto& d = pict_data_;
        if (d.size() < 40) return false;
        auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8) |
                   (static_cast<std::uint32_t>(d[at + 2]) << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
        };
        const std::uint32_t header = u32(0);
        if (header < 12 || header > d.size()) return false;
        const int bits = d[14] | (d[15] << 8);
        std::uint32_t colors = header >= 40 ? u32(32) : 0;
        if (colors == 0 && bits <= 8) colors = 1u << bits;
        if (colors > 256) return false;
        std::uint32_t masks = (header == 40 && (u32(16) == 3 || u32(16) == 6)) ? (u32(16) == 3 ? 12 : 16) : 0;
        const std::uint64_t offset = 14ull + header + masks + colors * (header == 12 ? 3u : 4u);
        const std::uint64_t size = 14ull + d.size();
        if (offset > size) return false;
        std::vector<std::uint8_t> file(static_cast<std::size_t>(size));
        std::copy(d.begin(), d.end(), file.begin() + 14);
        file[0] = 'B';
        file[1] = 'M';
        for (int k = 0; k < 4; ++k) file[2 + k] = static_cast<std::uint8_t>(size >> (8 * k));
        for (int k = 0; k < 4; ++k) file[10 + k] = static_cast<std::uint8_t>(offset >> (8 * k));
        return pic.image.load_bytes(file);
    }
};

}  // namespace

Content read_rtf(const std::string& rtf, bool whole) { return Reader(rtf, whole).run(); }

}  // namespace platform::rich
