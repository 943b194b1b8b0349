#pragma once
// The moment envelope and the shear diagrams of a continuous-beam run, as segments and as
// drawings through Linea, and the scales and scale notes of the construction drawing.
//
// Drawing units: 1 horizontal unit = 1 cm of beam, y upwards (the surfaces show (x, −y)); an
// ordinate is the value divided by the scale (value per drawing unit) from the axis. Hogging
// (negative) moments stand above the axis, sagging ones below; positive shear above.
//
// Both diagrams read a copy of the run's working beam in metres and design values, whatever
// state the caller's record is in: the loads are never switched on the caller's data, so there
// is nothing to restore afterwards. The moment diagram samples the spans every centimetre and
// puts each couple on the whole centimetre at or below its distance; only the copy moves, the
// data keep the distance typed (52.6 stays 52.6, the diagram jumps at 52).
#include <string>
#include <string_view>
#include <vector>

#include "common/drawing/tavola_trave.h"
#include "common/drawing/segmenti_diagramma.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The larger of |MomentoMaxCampate| and |MomentoMaxAppoggi| (kg·m or daN·m).
double MomentoMassimoDiagramma(const RisultatiTrave& r);

// The moment envelope of spans and cantilevers: support k at xIni + the spans before it, the
// verticals of the support moments, the positive and negative envelopes of all load conditions
// with their zero crossings as exact vertices, the couples' jumps, the cantilevers' parabolas.
// A scale that is not above 0 (all maxima 0) gives no segment.
std::vector<SegmentoDiagramma> SegmentiMomento(const RisultatiTrave& r, double xIni, double yAsse, double scala);

// The shear diagrams of every load condition drawn over one another: the cantilevers, the jumps
// at the supports, the steps at the forces of the spans a condition loads. A scale that is not
// above 0 gives no segment.
std::vector<SegmentoDiagramma> SegmentiTaglio(const RisultatiTrave& r, double xIni, double yAsse, double scala);

// The two diagrams through Linea on Disegno.PicDisegno in the current ColoreDis (and, in a
// drawing pass, into the display list, the printer or the DXF file): pen 0 on the first
// coordinate set, pen 1 on the second; UsaCoordAss is 0 afterwards. Diagramma_Taglio sets
// ColoreDXF to "     4" first. Each keeps xIni in XInizioDiagramma and the moment one also the
// axis and the scale (UltimoDiagramma below).
void Diagramma_Momento(const RisultatiTrave& r, double xIni, double yAsse, double scala);
void Diagramma_Taglio(const RisultatiTrave& r, double xIni, double yAsse, double scala);

// Every value the diagram passes through at abscissa x (cm; in a span from its left support, on
// a cantilever from its support) of span or cantilever `campata` (0 … n + 1), from the same
// design values as the drawing: the moment envelope's two curves as drawn (each 0 where no
// condition gives its sign), or the largest and smallest shear of the conditions; where the
// diagram jumps at x (a support, a force, a couple) the values on both sides.
std::vector<double> ValoriDiagrammaX(const RisultatiTrave& r, bool momento, int campata, double x);

// What the last diagrams were drawn with (XInizioDiagramma, YAsseDiagramma, ScalaMomenti).
struct UltimoDiagramma {
    double XInizioDiagramma = 0, YAsseDiagramma = 0, ScalaMomenti = 0;
};
const UltimoDiagramma& DiagrammaCorrente();

// The construction drawing's scales: SM from the largest moment, SF from the largest shear
// (value per drawing unit, whole numbers): the maximum rounded (halves to even), hundredths
// dropped, then to a multiple of 50 (up from a remainder of 5); 0 becomes 1 (SM) or 5 (SF).
int ScalaMomentiTavola(double MomentoMax);
int ScalaTagliTavola(double TaglioMax);
// The scale notes are TestoScalaMomenti and TestoScalaTagli (common/drawing/tavola_trave.h).

}  // namespace dunor
