#pragma once
// The drawings a check leaves beside the section, from the records the checks return: the
// stress or strain diagram (`DiagrammaSezione`), the allowable-stress shear diagram
// (`DiagrammaTaglio`) and the central ellipse with the principal axes (`SegmentoEllisse`). Each
// draws in section coordinates through the shared primitives on `vista` (made Disegno.PicDisegno),
// so that the display list and a DXF export follow.
#include <vector>

#include "modules/sections/analysis/diagrammi_sezione.h"
#include "modules/sections/analysis/ellisse_centrale.h"
#include "modules/sections/analysis/taglio_torsione_ta.h"

namespace platform {
class Surface;
}

namespace dunor::sez {

// The neutral-axis strokes always (dash-dot-dot on the view), the rest only with
// `con_diagramma`; the line type, colours and draw style go back to the section's afterwards.
void DisegnaDiagrammaSezione(platform::Surface& vista, const DiagrammaSezione& g, bool con_diagramma);

// The axis, the chain, the hatch lines in colour 5 and DXF colour "     6", then the label with
// its raised "2" at half the text height.
void DisegnaDiagrammaTaglio(platform::Surface& vista, const DiagrammaTaglio& g, double altezza_testo);

// The ellipse in colour 8, the axes in colour 7, both with DXF colour "     9", the axes with
// the DXF line type "ACAD_ISO12W100"; the line type is emptied at the end. The view's own draw
// styles are the window's.
void DisegnaEllisseCentrale(platform::Surface& vista, const std::vector<SegmentoEllisse>& s);

}  // namespace dunor::sez
