#pragma once
// Module-side writing routines as the report code calls them, for the tests.
#include <ostream>
#include <string>
#include <vector>

#include "platform/richtext/rich_document.h"

namespace platform::testing {

// Subscript (offset −50) or superscript (+60) at half the current size, then the caret's size,
// font and offset as they were.
void write_subscript(RichDocument& d, const std::string& text);
void write_superscript(RichDocument& d, const std::string& text);
// A letter in the Symbol font, then the caret's font as it was.
void write_symbol(RichDocument& d, const std::string& letter);

// The bordered report table, built as the table routine builds it: three columns of the given
// widths, a heading row ("{\f1\fs17 Trave}8", "Campata", "Luce") and a row whose middle cell is
// empty ("1", "", "4,50").
std::string report_table_rtf(const std::vector<std::string>& widths);

// A report-like document: title, styled text with sub- and superscripts, a Symbol letter, a
// character outside the code page, a red line, the table, a picture, indents and tabs.
RichDocument report_like_document();
Image test_picture();

}  // namespace platform::testing

namespace platform {
// Readable failure messages for paragraph comparisons.
void PrintTo(const RichParagraph& p, std::ostream* os);
}  // namespace platform
