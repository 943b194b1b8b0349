#pragma once
// The stored content of a RichDocument, shared by the document, the RTF reader and writer and
// the page printer. Not for the system's code.
//
// The content is a flat list of items, one per character position, so that a position of the
// selection is an index into it:
//
//     'a' 'b' CR LF  'c' CELL 'd' CELL CR LF  PICT 'e'
//     └ paragraph ┘  └──── table row ──────┘  └ final paragraph (no break item) ┘
//
// Each item carries a character format (an index into `char_formats`); a CR item also carries
// the format of the paragraph it ends (an index into `para_formats`), and the final paragraph's
// format is `final_para`; a picture item carries an index into `pictures`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/richtext/rich_document.h"

namespace platform {

namespace rich {

constexpr char32_t kBreak = U'\r';      // ends a paragraph; always followed by kBreakLf
constexpr char32_t kBreakLf = U'\n';
constexpr char32_t kCell = 0x07;        // ends a table cell
constexpr char32_t kLine = 0x0B;        // line break inside a paragraph
constexpr char32_t kPicture = 0xFFFC;

struct Item {
    char32_t ch = 0;
    std::uint32_t cf = 0;     // character format
    std::uint32_t extra = 0;  // kBreak: paragraph format; kPicture: picture
};

// Windows-1252: the byte of a character (-1 when the code page has none) and back.
int cp1252_byte(char32_t c);
char32_t cp1252_char(unsigned char b);

std::u32string utf8_to_u32(const std::string& s);
void append_utf8(std::string& out, char32_t c);

bool is_symbol_font(const CharFormat& f);
// The Symbol-font code (as the Windows-1252 character a Symbol run holds) that shows the
// character u; 0 where the font has none.
char32_t unicode_to_symbol(char32_t u);

}  // namespace rich

struct RichDocument::Content {
    std::vector<rich::Item> items;
    std::vector<CharFormat> char_formats{CharFormat{}};
    std::vector<ParaFormat> para_formats{ParaFormat{}};
    std::vector<std::shared_ptr<const Picture>> pictures;
    std::uint32_t final_para = 0;
    CharFormat default_char;
    // The width the text wraps at (RightMargin), twips; 0 the page's own. Written as an A4
    // page whose left and right margins leave that width.
    int wrap_twips = 0;

    // The index of a format equal to f, added when there is none. The few last found are tried
    // first: a report asks for the same handful again and again, among hundreds of table rows'.
    std::uint32_t intern(const CharFormat& f);
    std::uint32_t intern(const ParaFormat& f);
    struct Recent {
        std::uint32_t index[4] = {0, 0, 0, 0};
        unsigned next = 0;
        void keep(std::uint32_t i) { index[next++ % 4] = i; }
    };
    Recent recent_char, recent_para;
    std::uint32_t add_picture(std::shared_ptr<const Picture> p);

    void push_char(char32_t c, std::uint32_t cf) { items.push_back({c, cf, 0}); }
    void push_break(std::uint32_t cf, std::uint32_t pf) {
        items.push_back({rich::kBreak, cf, pf});
        items.push_back({rich::kBreakLf, cf, 0});
    }

    // The paragraph format index of the paragraph that contains item index i (or the final one).
    std::uint32_t para_at(std::size_t i) const;
    // The index of the CR that ends the paragraph containing i; npos in the final paragraph.
    std::size_t find_break(std::size_t i) const;
    // The index just past the CR LF of the paragraph containing i, or items.size() for the last.
    std::size_t paragraph_end(std::size_t i) const;
    std::size_t paragraph_begin(std::size_t i) const;
};

namespace rich {

using Content = RichDocument::Content;

// RTF of items [begin, end). A whole document ends its last paragraph with \par, as word
// processors do; a fragment leaves an unfinished last paragraph without one.
std::string write_rtf(const Content& c, std::size_t begin, std::size_t end, bool whole);

// Parses an RTF document (it must begin with "{\rtf"). `whole`: the last \par of the input closes
// the document's final paragraph instead of leaving an empty one after it. Throws RtfError.
Content read_rtf(const std::string& rtf, bool whole);

// The text as text() shows it, of items [begin, end).
std::string plain_text(const Content& c, std::size_t begin, std::size_t end);

}  // namespace rich

}  // namespace platform
