#pragma once
// The stair's design moment and shear diagrams as segments and as drawings through Linea: the
// left cantilever, the span and the right cantilever, sampled every centimetre, with the steps
// at the couples and the forces, and with the strip criterion the span fixed at the beam faces.
//
// Drawing units: 1 horizontal unit = 1 cm of the stair's horizontal projection, y upwards; the
// left support axis at (xini, yini). Moments at yini − M/scala (hogging above the axis), shears
// at yini + V/scala. A scale that is not above 0, or a failed run, gives no segment.
#include <vector>

#include "common/drawing/segmenti_diagramma.h"
#include "modules/stair_slab/analysis/scala_analisi.h"

namespace dunor {

std::vector<SegmentoDiagramma> SegmentiMomentoScala(const RisultatiScala& r, double xini, double yini, double scala);
std::vector<SegmentoDiagramma> SegmentiTaglioScala(const RisultatiScala& r, double xini, double yini, double scala);

// The two through Linea on Disegno.PicDisegno in the current ColoreDis (and, in a drawing pass,
// into its display list, the printer or the DXF file).
void Diagramma_Momento(const RisultatiScala& r, double xini, double yini, double scala);
void Diagramma_Taglio(const RisultatiScala& r, double xini, double yini, double scala);

}  // namespace dunor
