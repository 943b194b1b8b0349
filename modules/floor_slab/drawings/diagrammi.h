#pragma once
// The moment envelope and the shear diagrams of a floor-slab run, as segments and as drawings
// through Linea.
//
// Drawing units: 1 horizontal unit = 1 cm of slab, y upwards (the surfaces show (x, −y)); an
// ordinate is the value divided by the scale (value per drawing unit) from the axis. Hogging
// moments stand above the axis, sagging ones below; positive shear above. Moments are those of
// one joist (kg·m or daN·m), shears those of a metre of slab (kg or daN).
//
// Both read the run's results on a copy of its working slab switched to metres: the caller's
// records are never converted.
#include <vector>

#include "common/drawing/segmenti_diagramma.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"

namespace dunor {

// One straight segment of a diagram, in drawing units (the shared SegmentoDiagramma).
using TrattoDiagramma = SegmentoDiagramma;

// The larger of |MomentoMaxCampate| and |MomentoMaxAppoggi| of the design (the envelopes' own
// maxima where the design left none); the largest shear likewise.
double MomentoMassimoDiagrammaSolaio(const RisultatiSolaio& r);
double TaglioMassimoDiagrammaSolaio(const RisultatiSolaio& r);

// The envelope of one joist at x metres from the left support of span j (1 … n), over every
// load condition: the largest positive moment (0 when none is positive) and the largest
// magnitude of a negative one (0 when none is negative).
struct MomentiInviluppo {
    double Positivo = 0, Negativo = 0;
};
MomentiInviluppo InviluppoMomentoSolaio(const RisultatiSolaio& r, int j, double x);

// The moment envelope with support 1 at xIni and the axis at yAsse: the verticals of the support
// moments, the two pens sampled every centimetre of each span (one point per sample, each pen
// leaving or reaching the axis at the point a straight line through the neighbouring values
// gives, at the next sample where those values are equal), the cantilevers' parabolas of the
// run's largest design load. A scale that is not above 0, or a failed run, gives no segment.
std::vector<TrattoDiagramma> SegmentiMomentoSolaio(const RisultatiSolaio& r, double xIni, double yAsse, double scala);

// The shear of every load condition drawn over one another, from the free end of the left
// cantilever (xIni − its length): a line over each part from its left to its right shear, and
// the jump at each support.
std::vector<TrattoDiagramma> SegmentiTaglioSolaio(const RisultatiSolaio& r, double xIni, double yAsse, double scala);

// The two diagrams through Linea on Disegno.PicDisegno in the current ColoreDis (and, in a
// drawing pass, into the display list, the printer or the DXF file): pen 0 on the first
// coordinate set, pen 1 on the second; UsaCoordAss is 0 afterwards. Diagramma_Taglio sets
// ColoreDXF to "     4" first.
void Diagramma_Momento(const RisultatiSolaio& r, double xIni, double yAsse, double scala);
void Diagramma_Taglio(const RisultatiSolaio& r, double xIni, double yAsse, double scala);

}  // namespace dunor
