#pragma once
// The bordered report table, written as raw RTF at the report box's selection.
//
// A table is a grid of cell texts T(column, row), columns 1 … C, rows 1 … R; row 1 is the
// heading (bold). A cell is one of:
//   plain text                  "abc"          written as text: braces are literal, characters
//                                              above 127 become \'xx
//   raw RTF (has a backslash)   "\b 12,5"      written as it stands; a user's text, as a cell
//                                              or inside one, must go through rtf_escape first
//   a group and a blank count   "{\f1\fs17 Trave}8"   the group, up to the brace that closes
//                                              it, after 8 blanks; what follows the count is
//                                              not written
//   "---"                       written with one more leading blank
//   only blanks                 not written: the next filled cell of the row spans its column
// Raw RTF that would reach outside its cell (braces that do not pair up, a half-written escape,
// \par, \cell, \row and their kin) is written as plain text instead, so that the table stays
// whole and the text stays visible. A row with no filled cell is left out.
#include <string>
#include <string_view>
#include <vector>

#include "common/report/testo_relazione.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// The cell texts of a table, indexed (column, row) from 1 as the report writers fill them.
// An index outside the grid raises error 9 naming it.
class TableCells {
public:
    TableCells(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    std::string& operator()(int column, int row);
    const std::string& operator()(int column, int row) const;

private:
    std::size_t index(int column, int row) const;
    int columns_;
    int rows_;
    std::vector<std::string> cells_;
};

// A user's text (a description, a name) made safe to place inside raw RTF: "\", "{" and "}"
// escaped, characters above 127 as \'xx (Windows-1252) or \uN? when the code page lacks them.
std::string rtf_escape(std::string_view text);

// The raw RTF of a table, as ScriviTabellaRTF inserts it. `font_size` is the report box's
// current size in points (it sizes the automatic widths of plain cells). Reads the fonts of the
// report state; raises error 5 for an alignment other than "C", "L" or "R", error 13 for a width
// that is not a number, error 9 when R × C exceeds the grid.
std::string table_rtf(int R, int C, const TableCells& T, std::string_view alignment,
                      std::string_view widths, double font_size);
// The same with the fonts given: f2 the mathematical font, f3 the first symbol font.
std::string table_rtf(const FontRelazione& f, int R, int C, const TableCells& T, std::string_view alignment,
                      std::string_view widths, double font_size);

// Inserts the table at the box's selection (normally the caret at the end of the report); the box
// fires Change as for any insertion.
// alignment "C", "L" or "R" places the whole table; the sixth argument has no effect (the
// writers pass it as they always did); widths: column widths in twips separated by ";", or ""
// for widths estimated from the cells. A widths text with fewer values than columns estimates
// the columns left over. Sets FontMatematico to "Symbol", first, for good.
void ScriviTabellaRTF(platform::RichTextBox& box, int R, int C, const TableCells& T,
                      std::string_view alignment = "C", std::string_view sixth = "L",
                      std::string_view widths = "");
// The same on a report's own fonts: `f.Matematico` becomes "Symbol", first, for the rest of that
// report.
void ScriviTabellaRTF(FontRelazione& f, platform::RichTextBox& box, int R, int C, const TableCells& T,
                      std::string_view alignment = "C", std::string_view sixth = "L",
                      std::string_view widths = "");

// A table's caption at the box's selection, centred and italic, on its own line that keeps with
// the table after it (a caption is never left alone at the foot of a page); the line after it
// no longer keeps.
void ScriviDidascaliaTabella(platform::RichTextBox& box, const std::string& testo);

}  // namespace dunor
