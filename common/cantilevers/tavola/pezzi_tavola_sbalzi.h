#pragma once
// What both cantilevers' construction sheets do alike before and while they draw: the bar
// records' rows sorted by kind, the pass's start on the drawing state, and the pen, line and
// text calls in the sheet's own coordinates (never the absolute ones).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// What a sheet that has nothing to draw says in its Errore.
inline constexpr const char* kTavolaSenzaCalcolo = "manca un calcolo da disegnare";

// The rows 1 … NumFerri (no further than the table holds) whose kind, blanks trimmed, is one of
// `tipi`, in the table's order.
std::vector<int> RigheFerriTipo(const StatoArmature& a, std::initializer_list<std::string_view> tipi);

// The pass's start: the texts in colour 2, the sheet's own coordinates, the extents restarted
// from the frame given.
void AvviaTavolaSbalzi(double XMin, double XMax, double YMin, double YMax);

// The pen's colour on the screen and in the DXF file.
void ColoreTavolaSbalzi(int dis, const char* dxf);
// A line from (x1, y1) to (x2, y2).
void LineaTavolaSbalzi(double x1, double y1, double x2, double y2);
// A text of height h at (x, y), turned by `angolo` degrees.
void TestoTavolaSbalzi(const std::string& s, double x, double y, double h, double angolo = 0);

}  // namespace dunor
