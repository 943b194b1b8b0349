#pragma once
// Vertex 1 of the layers' lower boundaries, which follows the layer thicknesses: the preview sets
// it at every redraw and the run before it computes, so that the analysis never depends on the
// preview having been drawn.
#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// For each layer i but the last: vertex 1 := (0, AltezzaMuro − the depth of its bottom below the
// top). With the inner shelf present (box and length), when a layer's bottom lies between the
// shelf's end and root thicknesses below its top and the shelf is longer than the batter
// PendenzaInterna × its root thickness, `angolo_mensola` takes the slope of the shelf's underside
// [rad]; otherwise it keeps its value.
void VerticiStrati(DatiMuro& d, double& angolo_mensola);

// Vertices 2 … N + 1 of layer i rebuilt from vertex 1 and the sides (horizontal length and rise,
// 1 … N, N at most kMaxLatiProfiloInf); NumLatiProfiloInf := N.
void ImpostaLatiStrato(DatiMuro& d, int i, const std::vector<double>& lx, const std::vector<double>& dy);

}  // namespace dunor
