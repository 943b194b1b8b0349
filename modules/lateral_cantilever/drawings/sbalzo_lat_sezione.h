#pragma once
// The counterweight joist's section and stirrup views of the lateral cantilever's page: the
// shared views of a counterweight member over the joist (one block wide, the floor's depth, the
// blocks beside the rib under the topping), with only the joist's bars cut in it.
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/sezione_contrappeso.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

// The views' record: the joist's width and the floor's depth, cover, topping, the run's bend,
// hook and dot radius; the dots of the leading "dir_sup" and "dir_inf" rows where the section
// places them (the cantilever's bars are never cut here); block 1's diameter, spacing and the
// bill's developed length under "L=".
SezioneContrappeso SezioneContrappesoSbalzoLat(const DatiSbalzoLat& d, const RisultatiSbalzoLat& r,
                                               const StatoArmature& a);

}  // namespace dunor
