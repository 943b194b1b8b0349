#pragma once
// The wall's construction sheet "SEZIONE MURO": its frame, its outline and its title as plain
// geometry over the record, in the sheet's centimetres (origin at the lower end of the toe edge,
// x toward the heel, y upward). The pass that draws them through the shared primitives reads
// these lists, so screen, display list, printer and DXF get the same points.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace platform {
class Surface;
}

namespace dunor {

struct SegmentoMuro {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The closed outline of the wall from (x0, y0), the lower toe corner, segment by segment in the
// order every wall view draws it (each from its first point to its second): toe edge, toe top,
// front face (with the outer shelf), stem top, back face (with the inner shelf), heel top, heel
// end, base (with the spur).
std::vector<SegmentoMuro> ContornoMuro(const DatiMuro& d, double x0 = 0, double y0 = 0);

// The sheet's picture scale: left −500, top −600, right 1500, bottom 600.
struct ScalaTavolaMuro {
    double sinistra = -500, alto = -600, larghezza = 2000, altezza = 1200;
};

// The title's insertion point: left of the foundation's middle by the title's width on the
// picture (`larghezza_titolo`, already in sheet units), 20 + 2·alt_titolo above the stem top.
struct PuntoTitolo {
    double x = 0, y = 0;
};
PuntoTitolo PuntoTitoloMuro(const DatiMuro& d, double alt_titolo, double larghezza_titolo);

inline constexpr const char* kTitoloEsecutivoMuro = "SEZIONE MURO";

struct DatiRipartitoriMuro;
struct FerriEsecutivoMuro;

// What a wall with bars adds to its sheet: the run's and the editor's values for the
// distribution bars, and the bar panes for the main bars.
struct ArmatureTavolaMuro {
    const DatiRipartitoriMuro* ripartitori = nullptr;
    const FerriEsecutivoMuro* ferri = nullptr;
};

// The ties the pass drew, for the report's bar table.
struct EsitoEsecutivoMuro {
    int NumLegature = 0;
    double LunghezzaLegature = 0;
};

// The whole sheet drawn on Picture1 (cleared, at the sheet's scale) through the shared
// primitives, so the flags the caller set send it to the screen, the display list, the printer
// or the DXF file: the outline in the colour the previous drawing left, the title, the main bars
// in place and as shapes, the dimensions and batter labels, the ground with its hatching; then,
// but for a gravity wall and when `armature` is given, the distribution bars as dots with their
// ties and the two callouts. The title's screen-font width is divided by the sheet units per
// pixel of the picture. On every exit the dimensions' text height is the options' again, the
// coordinate switch 0, the DXF colour "     8" and the screen colour 8 after a wall with bars, 0
// otherwise (the outline's colour of the next pass).
EsitoEsecutivoMuro EseguiEsecutivoMuro(const DatiMuro& d, platform::Surface& Picture1,
                                       const ArmatureTavolaMuro& armature = {});

}  // namespace dunor
