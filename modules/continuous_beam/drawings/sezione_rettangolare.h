#pragma once
// The rectangular cross-section of a span or cantilever in the construction drawing: outline,
// stirrup with its closure, the inner legs of four legs, the bars as filled dots (corners, the
// intermediate bars of a span's rows, the side bars) and the "BxH" text under it.
#include <string_view>

#include "modules/continuous_beam/drawings/sezione_trave.h"

namespace dunor {

// The elements of SezioneRettangolare, in drawing order (tag "02-SR ", the rows' intermediate
// dots "02-TNF ").
DisegnoSezione GeometriaSezioneRettangolare(const DatiSezione& s);

// TracciaNFerri: the intermediate dots of a row whose corner dots stand at level y, of size d:
// n − 2 dots evenly spaced between the corner centres, n the count of every group of the text.
void TracciaNFerri(DisegnoSezione& g, const DatiSezione& s, std::string_view testo, double y, double d);

// The width and height as whole numbers (halves to even) joined by "x": "30x50".
std::string TestoDimensioniSezione(double B, double H);

// Draws the section on `pic` through the primitives (keeps (x0, y0) in XInizioDis, YInizioDis).
void SezioneRettangolare(platform::Surface& pic, const DatiSezione& s);

}  // namespace dunor
