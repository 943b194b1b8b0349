#pragma once
// The values a slab bar shows, brought up to date after any change of its geometry: the length of
// its polyline (LunghezzaFerro), its total length (the polyline, both anchorages and both end
// legs) and its label TestoFerro ("2ø10   L=98"). The painter calls it before drawing a bar, the
// editor, the dialog and the quick commands after every change.
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

// The total length of bar i as the label counts it: the segments of its polyline, LancSin,
// LancDes and the end legs (EstensioneSin, EstensioneDes).
double LunghezzaTotaleFerro(const FerriLongTab& f, int i);

// Row i of Ferri, of kind `tipo` (one of the slab's eight; any other kind changes nothing):
// LunghezzaFerro, TestoFerro and e.LunghezzaFerro. Failures are logged ("01-AV").
void AggiornaValori(StatoArmature& a, EditorSolaio& e, std::string_view tipo, int i);

}  // namespace dunor
