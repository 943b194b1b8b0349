#include "platform/richtext/rich_document.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/richtext/rich_content.h"
#include "runtime/errors.h"
#include "runtime/files.h"

namespace platform {

using rich::Item;
using rich::kBreak;
using rich::kBreakLf;
using rich::kCell;
using rich::kLine;
using rich::kPicture;

// --- Content -------------------------------------------------------------------------------

namespace {

template <class F>
std::uint32_t intern_in(std::vector<F>& formats, RichDocument::Content::Recent& recent, const F& f) {
    for (const std::uint32_t i : recent.index)
        if (i < formats.size() && formats[i] == f) return i;
    std::size_t found = formats.size();
    for (std::size_t i = formats.size(); i-- > 0;)
        if (formats[i] == f) {
            found = i;
            break;
        }
    if (found == formats.size()) formats.push_back(f);
    recent.keep(static_cast<std::uint32_t>(found));
    return static_cast<std::uint32_t>(found);
}

}  // namespace

std::uint32_t RichDocument::Content::intern(const CharFormat& f) { return intern_in(char_formats, recent_char, f); }

std::uint32_t RichDocument::Content::intern(const ParaFormat& f) { return intern_in(para_formats, recent_para, f); }

std::uint32_t RichDocument::Content::add_picture(std::shared_ptr<const Picture> p) {
    pictures.push_back(std::move(p));
    return static_cast<std::uint32_t>(pictures.size() - 1);
}

std::size_t RichDocument::Content::paragraph_end(std::size_t i) const {
    for (; i < items.size(); ++i)
        if (items[i].ch == kBreak) return i + 2;
    return items.size();
}

std::size_t RichDocument::Content::paragraph_begin(std::size_t i) const {
    while (i > 0 && items[i - 1].ch != kBreakLf) --i;
    return i;
}

std::size_t RichDocument::Content::find_break(std::size_t i) const {
    for (; i < items.size(); ++i)
        if (items[i].ch == kBreak) return i;
    return std::string::npos;
}

std::uint32_t RichDocument::Content::para_at(std::size_t i) const {
    for (; i < items.size(); ++i)
        if (items[i].ch == kBreak) return items[i].extra;
    return final_para;
}

namespace rich {

std::string plain_text(const Content& c, std::size_t begin, std::size_t end) {
    std::string out;
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const Item& it = c.items[i];
        switch (it.ch) {
            case kBreak: out += '\r'; break;
            case kBreakLf: out += '\n'; break;
            case kCell: out += '\t'; break;
            case kLine: out += '\v'; break;
            default:
                append_utf8(out, is_symbol_font(c.char_formats[it.cf]) ? symbol_to_unicode(it.ch) : it.ch);
        }
    }
    return out;
}

}  // namespace rich

// --- Document ------------------------------------------------------------------------------

RichDocument::RichDocument() : content_(std::make_unique<Content>()) {}
RichDocument::~RichDocument() = default;
RichDocument::RichDocument(const RichDocument& o)
    : content_(std::make_unique<Content>(*o.content_)), start_(o.start_), length_(o.length_), pending_(o.pending_) {}
RichDocument& RichDocument::operator=(const RichDocument& o) {
    if (this != &o) {
        content_ = std::make_unique<Content>(*o.content_);
        start_ = o.start_;
        length_ = o.length_;
        pending_ = o.pending_;
    }
    return *this;
}
RichDocument::RichDocument(RichDocument&&) noexcept = default;
RichDocument& RichDocument::operator=(RichDocument&&) noexcept = default;

std::string RichDocument::text() const { return rich::plain_text(*content_, 0, content_->items.size()); }

long RichDocument::text_length() const { return static_cast<long>(content_->items.size()); }

void RichDocument::clear() {
    Content fresh;
    fresh.default_char = content_->default_char;
    fresh.wrap_twips = content_->wrap_twips;
    *content_ = std::move(fresh);
    start_ = length_ = 0;
    pending_.reset();
}

void RichDocument::set_text(const std::string& utf8) {
    clear();
    set_sel_text(utf8);
    start_ = length_ = 0;
}

int RichDocument::wrap_width() const { return content_->wrap_twips; }
void RichDocument::set_wrap_width(int twips) { content_->wrap_twips = twips > 0 ? twips : 0; }

std::string RichDocument::text_rtf() const { return rich::write_rtf(*content_, 0, content_->items.size(), true); }

namespace {

bool looks_like_rtf(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\r' || s[i] == '\n' || s[i] == '\t')) ++i;
    return s.compare(i, 5, "{\\rtf") == 0;
}

}  // namespace

void RichDocument::set_text_rtf(const std::string& rtf) {
    if (!looks_like_rtf(rtf)) {
        set_text(rtf);
        return;
    }
    Content parsed = rich::read_rtf(rtf, true);  // throws before anything changes
    parsed.default_char = content_->default_char;
    *content_ = std::move(parsed);
    start_ = length_ = 0;
    pending_.reset();
}

bool RichDocument::load_file(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open rich text file " + path;
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    if (!looks_like_rtf(data)) {
        if (error) *error = "not an RTF file (no {\\rtf header): " + path;
        return false;
    }
    try {
        set_text_rtf(data);
    } catch (const RtfError& e) {
        if (error) *error = path + ": " + e.what();
        return false;
    }
    return true;
}

bool RichDocument::save_file(const std::string& path, std::string* error) const {
    // Saved as the projects are: a fresh temporary file beside, synced, then renamed over it.
    try {
        dunor::rt::replace_file(path, text_rtf());
    } catch (const dunor::rt::Error& e) {
        if (error) *error = "cannot write rich text file " + path + ": " + e.what();
        return false;
    }
    return true;
}

const CharFormat& RichDocument::default_format() const { return content_->default_char; }

void RichDocument::set_default_format(const CharFormat& format) {
    content_->default_char = format;
    auto restyle = [&](CharFormat f) {
        f.font_name = format.font_name;
        f.charset = format.charset;
        f.size_twips = format.size_twips;
        f.bold = format.bold;
        f.italic = format.italic;
        f.underline = format.underline;
        return f;
    };
    for (auto& f : content_->char_formats) f = restyle(f);
    // Formats that became equal stay as separate entries; they compare equal all the same.
    if (pending_) pending_ = restyle(*pending_);
}

std::vector<RichParagraph> RichDocument::paragraphs() const {
    const Content& c = *content_;
    std::vector<RichParagraph> out;
    RichParagraph para;
    auto flush_paragraph = [&](std::uint32_t pf) {
        para.format = c.para_formats[pf];
        out.push_back(std::move(para));
        para = RichParagraph{};
    };
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const Item& it = c.items[i];
        const CharFormat& f = c.char_formats[it.cf];
        if (it.ch == kBreakLf) continue;
        if (it.ch == kBreak) {
            flush_paragraph(it.extra);
            continue;
        }
        RichRun run;
        run.format = f;
        if (it.ch == kPicture) {
            run.kind = RichRun::Kind::Picture;
            run.picture = c.pictures[it.extra];
        } else if (it.ch == kLine) {
            run.kind = RichRun::Kind::LineBreak;
        } else if (it.ch == kCell) {
            run.kind = RichRun::Kind::CellEnd;
        } else {
            if (!para.runs.empty() && para.runs.back().kind == RichRun::Kind::Text && para.runs.back().format == f) {
                rich::append_utf8(para.runs.back().text, it.ch);
                continue;
            }
            rich::append_utf8(run.text, it.ch);
        }
        para.runs.push_back(std::move(run));
    }
    flush_paragraph(c.final_para);
    return out;
}

// --- Selection -----------------------------------------------------------------------------

namespace {

// A position between the CR and the LF of a break moves before the CR.
long snap_back(const RichDocument::Content& c, long p) {
    if (p > 0 && static_cast<std::size_t>(p) < c.items.size() && c.items[p].ch == kBreakLf) --p;
    return p;
}

}  // namespace

long RichDocument::sel_start() const { return start_; }
long RichDocument::sel_length() const { return length_; }

void RichDocument::set_sel_start(long start) {
    if (start < 0) throw std::out_of_range("rich text: SelStart " + std::to_string(start) + " is negative");
    const long p = snap_back(*content_, std::min(start, text_length()));
    if (p != start_ || length_ != 0) pending_.reset();  // the caret moved: its format comes from the text again
    start_ = p;
    length_ = 0;
}

void RichDocument::set_sel_length(long length) {
    if (length < 0) throw std::out_of_range("rich text: SelLength " + std::to_string(length) + " is negative");
    long end = start_ + std::min(length, text_length() - start_);
    // A selection that ends between CR and LF takes the whole break.
    if (end > start_ && end < text_length() && content_->items[end].ch == kBreakLf) ++end;
    if (end - start_ != length_) pending_.reset();
    length_ = end - start_;
}

std::string RichDocument::sel_text() const {
    return rich::plain_text(*content_, static_cast<std::size_t>(start_), static_cast<std::size_t>(start_ + length_));
}

CharFormat RichDocument::caret_format() const {
    if (pending_) return *pending_;
    const Content& c = *content_;
    if (c.items.empty()) return c.default_char;
    if (length_ > 0) return c.char_formats[c.items[start_].cf];
    if (start_ > 0) return c.char_formats[c.items[start_ - 1].cf];
    return c.char_formats[c.items[0].cf];
}

namespace {

// The items of a text as set_sel_text inserts it: "\r\n", "\r" and "\n" as paragraph breaks, an
// object mark as the replacement character, the other control characters but tab and line break
// left out.
template <class Char, class Break>
void text_items(const std::string& utf8, Char&& put_char, Break&& put_break) {
    const std::u32string text = rich::utf8_to_u32(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (ch == U'\r' || ch == U'\n') {
            if (ch == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            put_break();
        } else if (ch == kPicture) {
            put_char(0xFFFD);  // the object mark of a picture is not a picture
        } else if (ch < 0x20 && ch != U'\t' && ch != kLine) {
            continue;  // no other control character has a place in a document (0x07 would end a cell)
        } else {
            put_char(ch);
        }
    }
}

}  // namespace

void RichDocument::set_sel_text(const std::string& utf8) {
    Content& c = *content_;
    // Text put at the end of the document, where a report is written a piece at a time, goes in
    // as it is, in the document's own formats; elsewhere it replaces the selection as a fragment.
    if (length_ == 0 && static_cast<std::size_t>(start_) == c.items.size() && !c.para_formats[c.final_para].row) {
        const std::uint32_t cf = c.intern(caret_format());
        const std::uint32_t pf = c.intern(c.para_formats[c.final_para]);
        text_items(utf8, [&](char32_t ch) { c.push_char(ch, cf); }, [&] { c.push_break(cf, pf); });
        start_ = static_cast<long>(c.items.size());
        pending_.reset();
        return;
    }
    Content frag;
    const std::uint32_t cf = frag.intern(caret_format());
    const std::uint32_t pf = frag.intern(c.para_formats[c.para_at(start_)]);
    text_items(utf8, [&](char32_t ch) { frag.push_char(ch, cf); }, [&] { frag.push_break(cf, pf); });
    replace_selection(std::move(frag));
}

void RichDocument::replace_selection(Content&& frag) {
    Content& c = *content_;
    const std::size_t b = static_cast<std::size_t>(start_);
    const std::size_t e = static_cast<std::size_t>(start_ + length_);
    // Remap the fragment's formats and pictures into this document.
    std::vector<std::uint32_t> cf_map(frag.char_formats.size()), pf_map(frag.para_formats.size()),
        pic_map(frag.pictures.size());
    for (std::size_t i = 0; i < frag.char_formats.size(); ++i) cf_map[i] = c.intern(frag.char_formats[i]);
    for (std::size_t i = 0; i < frag.para_formats.size(); ++i) pf_map[i] = c.intern(frag.para_formats[i]);
    for (std::size_t i = 0; i < frag.pictures.size(); ++i) pic_map[i] = c.add_picture(frag.pictures[i]);
    std::vector<Item> ins;
    ins.reserve(frag.items.size() + 2);
    // A table row that starts inside a paragraph would swallow the text before it: the row
    // begins a paragraph of its own.
    const bool starts_with_row = !frag.items.empty() && frag.para_formats[frag.para_at(0)].row &&
                                 frag.paragraph_end(0) <= frag.items.size() &&
                                 frag.items[frag.paragraph_end(0) - 1].ch == kBreakLf;
    if (starts_with_row && c.paragraph_begin(b) != b) {
        const std::uint32_t cf = b > 0 ? c.items[b - 1].cf : 0;
        const std::uint32_t pf = c.para_at(e);
        ins.push_back({kBreak, cf, pf});
        ins.push_back({kBreakLf, cf, 0});
    }
    for (const Item& it : frag.items) {
        Item m{it.ch, cf_map[it.cf], 0};
        if (it.ch == kBreak) m.extra = pf_map[it.extra];
        if (it.ch == kPicture) m.extra = pic_map[it.extra];
        ins.push_back(m);
    }
    c.items.erase(c.items.begin() + static_cast<std::ptrdiff_t>(b), c.items.begin() + static_cast<std::ptrdiff_t>(e));
    c.items.insert(c.items.begin() + static_cast<std::ptrdiff_t>(b), ins.begin(), ins.end());
    start_ = static_cast<long>(b + ins.size());
    length_ = 0;
    pending_.reset();
}

std::string RichDocument::sel_rtf() const {
    return rich::write_rtf(*content_, static_cast<std::size_t>(start_), static_cast<std::size_t>(start_ + length_),
                           false);
}

void RichDocument::set_sel_rtf(const std::string& rtf) {
    if (!looks_like_rtf(rtf)) {
        set_sel_text(rtf);
        return;
    }
    replace_selection(rich::read_rtf(rtf, false));
}

// --- Character format ----------------------------------------------------------------------

template <class F>
void RichDocument::apply_char(F&& change) {
    if (length_ == 0) {
        CharFormat f = caret_format();
        change(f);
        pending_ = f;
        return;
    }
    Content& c = *content_;
    // Map each distinct format once: a long selection has few of them.
    std::vector<std::int64_t> mapped(c.char_formats.size(), -1);
    for (long i = start_; i < start_ + length_; ++i) {
        Item& it = c.items[i];
        if (it.cf < mapped.size() && mapped[it.cf] >= 0) {
            it.cf = static_cast<std::uint32_t>(mapped[it.cf]);
            continue;
        }
        CharFormat f = c.char_formats[it.cf];
        change(f);
        const std::uint32_t n = c.intern(f);
        if (it.cf < mapped.size()) mapped[it.cf] = n;
        it.cf = n;
    }
}

template <class T, class F>
std::optional<T> RichDocument::char_value(F&& get) const {
    if (length_ == 0) return get(caret_format());
    const Content& c = *content_;
    std::optional<T> value;
    bool any_text = false;
    for (long i = start_; i < start_ + length_; ++i) {
        const char32_t ch = c.items[i].ch;
        if (ch != kBreak && ch != kBreakLf && ch != kCell) {
            any_text = true;
            break;
        }
    }
    for (long i = start_; i < start_ + length_; ++i) {
        const Item& it = c.items[i];
        if (any_text && (it.ch == kBreak || it.ch == kBreakLf || it.ch == kCell)) continue;
        T v = get(c.char_formats[it.cf]);
        if (!value) value = v;
        else if (!(*value == v)) return std::nullopt;
    }
    return value;
}

std::optional<std::string> RichDocument::sel_font_name() const {
    return char_value<std::string>([](const CharFormat& f) { return f.font_name; });
}
void RichDocument::set_sel_font_name(const std::string& name) {
    if (name.empty()) throw std::invalid_argument("rich text: empty font name");
    const bool symbol = rich::is_symbol_font(CharFormat{.font_name = name});
    apply_char([&](CharFormat& f) {
        f.font_name = name;
        f.charset = symbol ? 2 : 0;
    });
}

std::optional<double> RichDocument::sel_font_size() const {
    return char_value<double>([](const CharFormat& f) { return f.size_twips / 20.0; });
}
void RichDocument::set_sel_font_size(double points) {
    if (!(points >= 1 && points <= 1638))
        throw std::invalid_argument("rich text: font size " + std::to_string(points) + " outside 1..1638 points");
    const int twips = static_cast<int>(std::lround(points * 20));
    apply_char([&](CharFormat& f) { f.size_twips = twips; });
}

std::optional<bool> RichDocument::sel_bold() const {
    return char_value<bool>([](const CharFormat& f) { return f.bold; });
}
void RichDocument::set_sel_bold(bool on) {
    apply_char([&](CharFormat& f) { f.bold = on; });
}
std::optional<bool> RichDocument::sel_italic() const {
    return char_value<bool>([](const CharFormat& f) { return f.italic; });
}
void RichDocument::set_sel_italic(bool on) {
    apply_char([&](CharFormat& f) { f.italic = on; });
}
std::optional<bool> RichDocument::sel_underline() const {
    return char_value<bool>([](const CharFormat& f) { return f.underline; });
}
void RichDocument::set_sel_underline(bool on) {
    apply_char([&](CharFormat& f) { f.underline = on; });
}
std::optional<std::uint32_t> RichDocument::sel_color() const {
    return char_value<std::uint32_t>([](const CharFormat& f) { return f.color; });
}
void RichDocument::set_sel_color(std::uint32_t bgr) {
    if (bgr > 0xFFFFFFu) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "&H%X", bgr);
        throw std::invalid_argument(std::string("rich text: colour ") + buf + " is not an RGB value");
    }
    apply_char([&](CharFormat& f) { f.color = bgr; });
}
std::optional<int> RichDocument::sel_char_offset() const {
    return char_value<int>([](const CharFormat& f) { return f.offset_twips; });
}
void RichDocument::set_sel_char_offset(int twips) {
    if (twips < -32767 || twips > 32767)
        throw std::invalid_argument("rich text: character offset " + std::to_string(twips) + " outside ±32767 twips");
    apply_char([&](CharFormat& f) { f.offset_twips = twips; });
}

// --- Paragraph format ----------------------------------------------------------------------

template <class F>
void RichDocument::apply_para(F&& change) {
    Content& c = *content_;
    const std::size_t b = static_cast<std::size_t>(start_);
    const std::size_t last = length_ > 0 ? static_cast<std::size_t>(start_ + length_ - 1) : b;
    for (std::size_t i = b;;) {
        const std::size_t cr = c.find_break(i);
        std::uint32_t& pf = cr == std::string::npos ? c.final_para : c.items[cr].extra;
        ParaFormat f = c.para_formats[pf];
        change(f);
        pf = c.intern(f);
        if (cr == std::string::npos || cr + 2 > last) break;
        i = cr + 2;
    }
}

template <class T, class F>
std::optional<T> RichDocument::para_value(F&& get) const {
    const Content& c = *content_;
    const std::size_t b = static_cast<std::size_t>(start_);
    const std::size_t last = length_ > 0 ? static_cast<std::size_t>(start_ + length_ - 1) : b;
    std::optional<T> value;
    for (std::size_t i = b;;) {
        const std::size_t cr = c.find_break(i);
        const T v = get(c.para_formats[cr == std::string::npos ? c.final_para : c.items[cr].extra]);
        if (!value) value = v;
        else if (!(*value == v)) return std::nullopt;
        if (cr == std::string::npos || cr + 2 > last) break;
        i = cr + 2;
    }
    return value;
}

namespace {

void check_indent(const char* what, int twips) {
    if (twips < -31680 || twips > 31680)
        throw std::invalid_argument(std::string("rich text: ") + what + " " + std::to_string(twips) +
                                    " outside ±31680 twips");
}

}  // namespace

std::optional<Alignment> RichDocument::sel_alignment() const {
    return para_value<Alignment>([](const ParaFormat& f) { return f.alignment; });
}
void RichDocument::set_sel_alignment(Alignment a) {
    const int v = static_cast<int>(a);
    if (v < 0 || v > 3)
        throw std::invalid_argument("rich text: alignment " + std::to_string(v) + " is none of 0 (left), 1 (right), "
                                    "2 (centre), 3 (justified)");
    apply_para([&](ParaFormat& f) { f.alignment = a; });
}
std::optional<int> RichDocument::sel_indent() const {
    return para_value<int>([](const ParaFormat& f) { return f.left_indent + f.first_line_indent; });
}
void RichDocument::set_sel_indent(int twips) {
    check_indent("indent", twips);
    apply_para([&](ParaFormat& f) {
        const int hanging = -f.first_line_indent;
        f.left_indent = twips + hanging;
    });
}
std::optional<int> RichDocument::sel_hanging_indent() const {
    return para_value<int>([](const ParaFormat& f) { return -f.first_line_indent; });
}
void RichDocument::set_sel_hanging_indent(int twips) {
    check_indent("hanging indent", twips);
    apply_para([&](ParaFormat& f) {
        const int first = f.left_indent + f.first_line_indent;
        f.left_indent = first + twips;
        f.first_line_indent = -twips;
    });
}
std::optional<int> RichDocument::sel_right_indent() const {
    return para_value<int>([](const ParaFormat& f) { return f.right_indent; });
}
void RichDocument::set_sel_right_indent(int twips) {
    check_indent("right indent", twips);
    apply_para([&](ParaFormat& f) { f.right_indent = twips; });
}
std::optional<bool> RichDocument::sel_keep_next() const {
    return para_value<bool>([](const ParaFormat& f) { return f.keep_next; });
}
void RichDocument::set_sel_keep_next(bool on) {
    apply_para([&](ParaFormat& f) { f.keep_next = on; });
}
std::optional<int> RichDocument::sel_tab_count() const {
    return para_value<int>([](const ParaFormat& f) { return static_cast<int>(f.tabs.size()); });
}
void RichDocument::set_sel_tab_count(int count) {
    if (count < 0 || count > 32)
        throw std::invalid_argument("rich text: tab count " + std::to_string(count) + " outside 0..32");
    apply_para([&](ParaFormat& f) { f.tabs.resize(static_cast<std::size_t>(count), 0); });
}
std::optional<int> RichDocument::sel_tab(int index) const {
    const auto count = sel_tab_count();
    if (count && (index < 0 || index >= *count))
        throw std::out_of_range("rich text: tab stop " + std::to_string(index) + " outside 0.." +
                                std::to_string(*count - 1));
    return para_value<int>([&](const ParaFormat& f) {
        return index >= 0 && index < static_cast<int>(f.tabs.size()) ? f.tabs[index] : 0;
    });
}
void RichDocument::set_sel_tab(int index, int twips) {
    check_indent("tab stop", twips);
    if (index < 0 || index >= 32)
        throw std::out_of_range("rich text: tab stop " + std::to_string(index) + " outside 0..31");
    const auto count = sel_tab_count();
    if (count && index >= *count)
        throw std::out_of_range("rich text: tab stop " + std::to_string(index) + " outside 0.." +
                                std::to_string(*count - 1));
    apply_para([&](ParaFormat& f) {
        if (index < static_cast<int>(f.tabs.size())) f.tabs[index] = twips;
    });
}

// --- Pictures ------------------------------------------------------------------------------

void RichDocument::insert_picture(Image image, int width_twips, int height_twips) {
    if (image.empty()) throw std::invalid_argument("rich text: the picture to insert is empty");
    if (width_twips < 0 || height_twips < 0 || width_twips > 31680 * 4 || height_twips > 31680 * 4)
        throw std::invalid_argument("rich text: picture size " + std::to_string(width_twips) + "x" +
                                    std::to_string(height_twips) + " twips out of range");
    auto pic = std::make_shared<Picture>();
    pic->kind = Picture::Kind::Png;
    pic->source_width = image.width();
    pic->source_height = image.height();
    pic->width_twips = width_twips > 0 ? width_twips : image.width() * 15;
    pic->height_twips = height_twips > 0 ? height_twips : image.height() * 15;
    // The encoding keeps a copy of its own: the picture may be copied, and dropped, before it ends.
    // A program's own picture, read from its file, has its bytes encoded once already.
    pic->png.bytes = decoded_picture_png(image);
    if (!pic->png.bytes.valid())
        pic->png.bytes =
            std::async(std::launch::async, [img = image, dpm = Image::png_resolution()] { return img.encode_png(dpm); })
                .share();
    pic->image = std::move(image);
    Content frag;
    const std::uint32_t cf = frag.intern(caret_format());
    frag.items.push_back({kPicture, cf, frag.add_picture(std::move(pic))});
    replace_selection(std::move(frag));
}

bool RichDocument::insert_picture_file(const std::string& path, std::string* error) {
    Image img;
    if (!img.load_file(path, error)) return false;
    insert_picture(std::move(img));
    return true;
}

}  // namespace platform
