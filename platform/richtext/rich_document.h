#pragma once
// The rich-text document of a report box: text runs with their character format, paragraphs
// with their format, table rows and pictures, a selection that module code writes through
// exactly as it writes through the classic rich-text box (SelStart, SelLength, SelText, the
// Sel* formats, SelRTF, TextRTF), and an RTF reader and writer.
//
// Positions count characters of `text()`: a paragraph break is two characters (CR LF), as the
// classic box counts them, so `set_sel_start(text_length())` is the end of the document; a
// table cell end is one (a TAB in `text()`), a picture is one (U+FFFC), a line break inside a
// paragraph is one (U+000B). A position that falls between the CR and the LF of a break is
// moved before the CR.
//
// Strings are UTF-8. Lengths are in twips, colours 0x00BBGGRR as the classic colour values.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

class Printer;

// Malformed RTF handed to the document. The message names what was wrong and where
// (byte offset and line of the input).
class RtfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CharFormat {
    std::string font_name = "Arial";
    int charset = 0;        // as RTF \fcharset: 0 ANSI, 2 symbol (letters show as Greek)
    int size_twips = 200;   // 1/20 point: 10 points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t color = 0;  // 0x00BBGGRR; 0 is black ("automatic" in RTF)
    int offset_twips = 0;     // > 0 raised (superscript), < 0 lowered (subscript)
    bool operator==(const CharFormat&) const = default;
};

// The classic values of SelAlignment: 0 left, 1 right, 2 centre; justified only comes from files.
enum class Alignment { Left = 0, Right = 1, Center = 2, Justify = 3 };

struct Border {
    bool on = false;
    int width_twips = 0;
    bool operator==(const Border&) const = default;
};

struct CellFormat {
    int right_edge = 0;  // \cellx: from the row's left edge position, twips
    Border top, left, bottom, right;
    bool operator==(const CellFormat&) const = default;
};

// A table row as RTF gives it: \trowd, \trql/\trqc/\trqr, \trgaph, \trleft, \trbrdr*, and per
// cell its \clbrdr* and \cellx.
struct RowFormat {
    Alignment alignment = Alignment::Left;
    int gap_twips = 0;   // \trgaph: half the space between cells
    int left_twips = 0;  // \trleft
    bool header = false; // \trhdr: a heading row, repeated at the top of every page the table runs on
    Border top, left, bottom, right;
    std::vector<CellFormat> cells;
    bool operator==(const RowFormat&) const = default;
};

// In RTF terms: lines after the first start at left_indent (\li), the first line at
// left_indent + first_line_indent (\fi, negative for a hanging indent).
struct ParaFormat {
    Alignment alignment = Alignment::Left;
    int left_indent = 0;
    int right_indent = 0;
    int first_line_indent = 0;
    std::vector<int> tabs;          // tab stops, twips from the left margin, in the order set
    bool keep_next = false;         // \keepn: on the same page as the paragraph (row) after it
    std::optional<RowFormat> row;   // set when the paragraph is a table row
    bool operator==(const ParaFormat&) const = default;
};

// The PNG bytes of a picture's image, encoded in the background from the moment the picture is
// inserted: the encoding is most of what saving a report costs, and the image of a stored picture
// never changes, so the bytes stay those of its pixels. Not part of the picture's value.
struct PngInAnticipo {
    std::shared_future<std::vector<std::uint8_t>> bytes;
    bool operator==(const PngInAnticipo&) const { return true; }
};

struct Picture {
    enum class Kind { Png, Jpeg, Dib, Metafile };
    Kind kind = Kind::Png;
    Image image;                     // empty for a metafile, which is kept but not decoded
    std::vector<std::uint8_t> data;  // the original bytes of a JPEG or a metafile, written back as read
    int metafile_mode = 8;           // \wmetafileN
    int source_width = 0;            // \picw, \pich as read (pixels; HIMETRIC for a metafile)
    int source_height = 0;
    int width_twips = 0;             // shown size
    int height_twips = 0;
    PngInAnticipo png;               // set by insert_picture; the writer encodes `image` without it
    bool operator==(const Picture&) const = default;
};

// A read-only view of the content, paragraph by paragraph, for a back end that shows it and for
// tests. A run's text is as stored: a Symbol-font run holds the letters typed ("s"), which
// `text()` shows as the Greek letters (σ).
struct RichRun {
    enum class Kind { Text, Picture, LineBreak, CellEnd };
    Kind kind = Kind::Text;
    CharFormat format;
    std::string text;                // Kind::Text only
    std::shared_ptr<const Picture> picture;  // Kind::Picture only
    bool operator==(const RichRun& o) const {
        return kind == o.kind && format == o.format && text == o.text &&
               (picture == o.picture || (picture && o.picture && *picture == *o.picture));
    }
};

struct RichParagraph {
    ParaFormat format;
    std::vector<RichRun> runs;
    bool operator==(const RichParagraph&) const = default;
};

class RichDocument {
public:
    RichDocument();
    ~RichDocument();
    RichDocument(const RichDocument&);
    RichDocument& operator=(const RichDocument&);
    RichDocument(RichDocument&&) noexcept;
    RichDocument& operator=(RichDocument&&) noexcept;

    // Whole document.
    std::string text() const;            // CR LF between paragraphs, Symbol runs as Greek letters
    void set_text(const std::string& utf8);
    long text_length() const;            // in characters, as positions count them
    std::string text_rtf() const;
    // RTF (beginning with "{\rtf") replaces the document; any other text is taken as plain
    // text; "" empties it. Malformed RTF throws RtfError and leaves the document as it was.
    void set_text_rtf(const std::string& rtf);
    void clear();
    std::vector<RichParagraph> paragraphs() const;

    // Files (.rtf). false and an English message, naming the file, when the file cannot be read
    // or written or is not well-formed RTF; the document is then left as it was. Saving replaces
    // the file atomically, as every file of the system is saved.
    bool load_file(const std::string& path, std::string* error = nullptr);
    bool save_file(const std::string& path, std::string* error = nullptr) const;

    // The box's own font (the classic Font property): the format of an empty document; setting
    // it gives every character this font, size, bold, italic and underline.
    const CharFormat& default_format() const;
    void set_default_format(const CharFormat& format);

    // Selection. Negative values throw std::out_of_range; values past the end are clamped.
    long sel_start() const;
    void set_sel_start(long start);      // also sets the selection length to 0
    long sel_length() const;
    void set_sel_length(long length);
    std::string sel_text() const;
    // Replaces the selection; with an empty selection the text is inserted at the caret in the
    // caret's format. The caret ends after the new text. "\r\n", "\r" and "\n" are paragraph
    // breaks, "\t" a tab.
    void set_sel_text(const std::string& utf8);
    std::string sel_rtf() const;         // the selection as a whole RTF document
    void set_sel_rtf(const std::string& rtf);  // as set_text_rtf, at the selection

    // Character format of the selection. With an empty selection, setting one changes the
    // format that the next text inserted at the caret takes (it holds until the caret moves
    // elsewhere); with a selection it changes that one attribute of every selected character.
    // The getters give nullopt when the selected characters differ.
    std::optional<std::string> sel_font_name() const;
    void set_sel_font_name(const std::string& name);  // "Symbol" also sets the symbol charset
    std::optional<double> sel_font_size() const;      // points
    void set_sel_font_size(double points);            // 1 to 1638 points, else std::invalid_argument
    std::optional<bool> sel_bold() const;
    void set_sel_bold(bool on);
    std::optional<bool> sel_italic() const;
    void set_sel_italic(bool on);
    std::optional<bool> sel_underline() const;
    void set_sel_underline(bool on);
    std::optional<std::uint32_t> sel_color() const;
    void set_sel_color(std::uint32_t bgr);            // above 0xFFFFFF: std::invalid_argument
    std::optional<int> sel_char_offset() const;       // twips
    void set_sel_char_offset(int twips);
    CharFormat caret_format() const;                  // what text inserted at the caret would take

    // Paragraph format of the paragraphs that the selection touches (with an empty selection,
    // the caret's paragraph; a paragraph split by a break keeps its format on both sides).
    // SelIndent is where the first line starts, SelHangingIndent how much further the other
    // lines start, both from the left margin, as the classic box gives them.
    std::optional<Alignment> sel_alignment() const;
    void set_sel_alignment(Alignment a);
    std::optional<int> sel_indent() const;
    void set_sel_indent(int twips);
    std::optional<int> sel_hanging_indent() const;
    void set_sel_hanging_indent(int twips);
    std::optional<int> sel_right_indent() const;
    void set_sel_right_indent(int twips);
    std::optional<bool> sel_keep_next() const;       // \keepn: on the same page as the next one
    void set_sel_keep_next(bool on);
    std::optional<int> sel_tab_count() const;
    void set_sel_tab_count(int count);                // 0 to 32; new stops at 0
    std::optional<int> sel_tab(int index) const;      // index 0 .. count-1, else std::out_of_range
    void set_sel_tab(int index, int twips);
    // The width the text wraps at (the classic RightMargin), twips; 0 the page's own. A whole
    // document saves it as its page size and margins, and a file read back restores it.
    int wrap_width() const;
    void set_wrap_width(int twips);

    // Pictures replace the selection, the caret ends after them. Size 0 means the image's own
    // size at 15 twips a pixel. (Taken by value: a picture handed over is not copied again.)
    void insert_picture(Image image, int width_twips = 0, int height_twips = 0);
    bool insert_picture_file(const std::string& path, std::string* error = nullptr);

    // Prints the whole document, or only the selection when `selection_only` is set and there is
    // one, page by page inside the margins (twips from the paper's edges), and gives the number of
    // pages printed. The printer's document is ended (a PrintError of the printer goes to the
    // caller); margins that are negative or leave no room throw std::invalid_argument.
    int print(Printer& printer, int left, int top, int right, int bottom, bool selection_only = false) const;

    struct Content;  // the stored content (rich_content.h)

private:
    std::unique_ptr<Content> content_;
    long start_ = 0;
    long length_ = 0;
    std::optional<CharFormat> pending_;  // format set at the empty selection

    void replace_selection(Content&& fragment);
    template <class F> void apply_char(F&& change);
    template <class F> void apply_para(F&& change);
    template <class T, class F> std::optional<T> char_value(F&& get) const;
    template <class T, class F> std::optional<T> para_value(F&& get) const;
};

// The Unicode character that a Symbol-font code shows (s → σ, D → Δ, ...); codes without a
// Symbol glyph are given back unchanged.
char32_t symbol_to_unicode(char32_t c);

}  // namespace platform
