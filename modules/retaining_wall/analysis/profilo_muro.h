#pragma once
// The wall's closed outline in its own drawing coordinates (cm, x from the toe towards the heel,
// y upwards), from the lower toe corner (x0, y0). Every wall view that shows the concrete draws
// these segments first and places its bars, dots and dimensions from the same points, so the
// vertices and the order of the segments are fixed here once for all of them.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

struct PuntoProfilo {
    double x = 0, y = 0;
};

// One `Linea` call: from `da` to `a` (the direction matters for the display list and DXF).
struct SegmentoProfilo {
    PuntoProfilo da, a;
};

struct ProfiloMuroPunti {
    bool mensola_es = false;  // outer shelf drawn: flag 1 and projection > 0
    bool mensola_in = false;  // inner shelf drawn: flag 1 and projection > 0
    bool sperone = false;     // spur drawn: flag 1, whatever its depth
    // The closed outline, vertices in order P1, P2, P3, [P4 … P7], P8, P9, [P10 … P13], P14, P15,
    // P16, [P17 … P20]; the last vertex joins back to the first.
    std::vector<PuntoProfilo> contorno;
    // The segments in drawing order (8 without shelves and spur).
    std::vector<SegmentoProfilo> segmenti;
    // The points set on the picture after the segments (y as drawn, not negated here); they go
    // to the picture only, never to the display list or DXF.
    std::vector<PuntoProfilo> punti_immagine;
};

// The outline of `d`'s wall with its lower toe corner at (x0, y0). Uses the derived batters
// `PendenzaInterna` and `PendenzaEsterna` of the record.
ProfiloMuroPunti ProfiloMuro(const DatiMuro& d, double x0, double y0);

}  // namespace dunor
