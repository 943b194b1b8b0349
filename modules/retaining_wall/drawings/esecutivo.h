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

// The whole sheet drawn on Picture1 (cleared, at the sheet's scale) through the shared
// primitives, so the flags the caller set send it to the screen, the display list, the printer
// or the DXF file: the outline in the colour the previous drawing left, the title, the
// dimensions and batter labels, the ground with its hatching. The title's screen-font width is
// divided by the sheet units per pixel of the picture. On every exit the dimensions' text height is the options' again, the
// coordinate switch 0, the DXF colour "     8" and the screen colour 0.
void EseguiEsecutivoMuro(const DatiMuro& d, platform::Surface& Picture1);

}  // namespace dunor
