#pragma once
// Texts of the drawings as strokes of the stroke font "Font.VET" (program folder): the same
// strokes go to the view, to the printer and, one "LineaT" record each, into the display list, so
// a text zooms and prints at the drawing's scale.
//
// "Font.VET": 185-byte records, record n the glyph of the Windows-1252 code n; at byte 18 the X
// and at byte 98 the Y of points 1 to 20 (singles), in font units for a text 10 high. X = -1
// lifts the pen, X = 999 ends the glyph; the glyph's width is its largest X (3.3 when 0), and the
// pen advances by the width plus 3.3.
#include <string>
#include <string_view>

namespace dunor {

inline constexpr std::size_t kLunghezzaRecordFont = 185;

// Writes `testo` (its leading blanks removed, in the caller's variable too) from (x, y), the
// lower left corner, `altezza` drawing units high, the baseline `angolo` degrees counter-clockwise
// from +X, in palette colour `colore`. LunghezzaTesto receives the distance the pen advanced.
// The font file is opened once for the text; error 53 when it is missing. A character whose
// record lies beyond the file's end draws nothing and advances as a blank.
void TestoVettoriale(double x, double y, std::string& testo, double altezza, int colore, double angolo);

// What the strokes of `testo` (its leading blanks removed) cover at `altezza`, along its own
// baseline from its insertion point, drawing nothing: the pen's advance (LunghezzaTesto), the
// inked length (the advance less the gap after the last glyph), and the lowest and highest
// point of the strokes (0 and `altezza` at least: the body of the line). Error 53 when the
// font file is missing.
struct MisuraTesto {
    double avanzamento = 0, lunghezza = 0, basso = 0, alto = 0;
};
MisuraTesto MisuraTestoVettoriale(std::string_view testo, double altezza);

}  // namespace dunor
