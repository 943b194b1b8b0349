#pragma once
// The run of the corner cantilever: from the record as the window holds it (characteristic
// loads, allowable stresses) to the results record. It works on its own copy
// (SbalzoAngCalcolo), so the record is never written.
//
// In order: the empty boxes and the sizes of no sense refused; the loads' factors, their design
// values and sum qd (none: "Non è stato individuato alcun carico utile."), the combination
// ratios; the diagonal cantilever (sbalzo_ang_mensola.h); the counterweight beam's length,
// moment and width (sbalzo_ang_contrappeso.h); the fan of bars (sbalzo_ang_ventaglio.h); the
// beam's bars, stirrups and checks; the distribution bars of the slab.
#include "common/materials/stato_materiali.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"

namespace dunor {

inline constexpr const char* kNessunCaricoSbalzoAng = "Non è stato individuato alcun carico utile.";

// On failure Riuscito is false, Messaggio says why (Italian) and no other value is to be read.
// m: the design constants of the record's materials (CalcolaMateriali). Reads no program-wide
// record.
RisultatiSbalzoAng AnalisiSbalzoAng(const DatiSbalzoAng& d, const MaterialiCalcolo& m, const OpzioniSbalzoAng& o);

}  // namespace dunor
