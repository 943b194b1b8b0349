#pragma once
// The run of the lateral cantilever, from the record as the window holds it (characteristic
// loads) and the materials to the results record: the load factors of the method, the
// combination ratios, the balanced section, the joist strip, the counterweight joists and the
// edge beam's load, both checked by the method, and the distribution bars. The record is never
// written. A run that cannot complete (no load, a floor that cannot hold the cantilever back, a
// search that runs out of diameters, a value the shared routines refuse) gives Riuscito false
// with its message and no other result.
#include "common/materials/stato_materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_calcolo.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_risultati.h"

namespace dunor {

RisultatiSbalzoLat AnalisiSbalzoLat(const DatiSbalzoLat& d, const MaterialiCalcolo& m, const OpzioniSbalzoLat& o);

}  // namespace dunor
