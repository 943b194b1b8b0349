#pragma once
// The four result curves of an inverted-beam run, as segments and as drawings through Linea:
// the bending moment, the shear, the soil pressure and the settlement along the beam. The result
// views draw them on their pictures; the construction sheet and the resisting diagrams call them
// with their own origin, axis and scale.
//
// Drawing frame: x to the right, 1 unit = 1 cm of beam; y upwards (a surface shows (x, −y)).
// Xini is where the beam's left end (the free end of the left cantilever) is drawn, Yini the
// axis; the scale is the quantity per drawing unit (kg·m, kg, kg/cm², mm). Section k of span i
// lies at x0(i) + k·L(i)/40, with x0(i) = Xini + XInizioCampata(i) − XInizioCampata(0).
// Positive moments, pressures and settlements lie below the axis, positive shear above it.
#include <vector>

#include "common/drawing/segmenti_diagramma.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {

// The abscissa of the start of each span 0 … n + 1 for a beam whose left end is at Xini.
std::vector<double> InizioCampateRov(const RisultatiTraveRov& r, double Xini);

// Moment, pressure and settlement: every span and cantilever a closed outline against the axis
// (up from the axis to the first value, through the 41 sections, back down to the axis); a
// missing cantilever collapses to a vertical line at its column. The values plotted are 1000 ×
// Momenti ÷ ScalaM, Pressioni ÷ scSig, 1000 × Cedimenti ÷ scd. No segment for a scale of 0.
std::vector<SegmentoDiagramma> SegmentiMomentoRov(const RisultatiTraveRov& r, double Xini, double Yini, double ScalaM);
std::vector<SegmentoDiagramma> SegmentiSigmaTRov(const RisultatiTraveRov& r, double Xini, double Yini, double scSig);
std::vector<SegmentoDiagramma> SegmentiDeformRov(const RisultatiTraveRov& r, double Xini, double Yini, double scd);

// The shear, 1000 × Tagli ÷ scf, as one connected line: the left cantilever straight from 0 at
// its free end to its signed shear at the column, the jump at each column, the 40 steps of each
// span, the jump at the last column to the right cantilever's signed shear there and straight
// to 0 at its free end. No segment for a scale of 0.
std::vector<SegmentoDiagramma> SegmentiTaglioRov(const RisultatiTraveRov& r, double Xini, double Yini, double scf);

// The curves through Linea on Disegno.PicDisegno in the current ColoreDis (and wherever the
// primitives draw in a pass); X1, Y1, X2, Y2 hold the last segment afterwards.
void Diagramma_Momento(const RisultatiTraveRov& r, double Xini, double Yini, double ScalaM);
void Diagramma_Taglio(const RisultatiTraveRov& r, double Xini, double Yini, double scf);
void Diagramma_SigmaT(const RisultatiTraveRov& r, double Xini, double Yini, double scSig);
void Diagramma_Deform(const RisultatiTraveRov& r, double Xini, double Yini, double scd);

}  // namespace dunor
