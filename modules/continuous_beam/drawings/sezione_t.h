#pragma once
// The T cross-section of a span or cantilever in the construction drawing: outline, web and
// flange stirrups with their closures and the inner legs of four legs, the bar dots (top bars by
// count, hanger bars, side bars of the web, bottom bars by count) and five dimension lines.
#include "modules/continuous_beam/drawings/sezione_trave.h"

namespace dunor {

// The elements of SezioneT, in drawing order (tag "02-ST "): nSup and nInf the bar counts of the
// top and bottom rows (ContaFerri of the texts; a cantilever's text for both).
DisegnoSezione GeometriaSezioneT(const DatiSezione& s, int nSup, int nInf);

// Draws the section on `pic` through the primitives; ends with colour 12 and DXF "     1".
void SezioneT(platform::Surface& pic, const DatiSezione& s, int nSup, int nInf);

}  // namespace dunor
