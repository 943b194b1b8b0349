#pragma once
// A profiled sheet of the section window as the effective section of a class 4 steel member
// reads it: thickness, depth, pitch and flats from the profile record, the stiffeners' sizes from
// its rib slots, their counts and the inclinations of the webs and folds from the outline the
// window draws for it. Units: cm, radians.
#include <string>

#include "common/records/profilo_acciaio.h"
#include "common/steel/lamiere_limiti.h"

namespace dunor::sez {

inline constexpr const char* kMsgLamieraIncompleta =
    "Dati della lamiera grecata incompleti (spessore, altezza, passo, piattabande o irrigidimenti): la sezione "
    "efficace non è calcolabile, verifiche delle membrature in acciaio non eseguite.";

// Fills the sheet's geometry of `l` (E, fy and γM0 are the caller's). The flange on top is the one
// whose stiffeners are reduced: the end flange of an upright deck, the middle flange of one laid
// upside down; the web is described from that flange down. False, with `l` untouched, when the
// record is not a sheet the outline builder knows or lacks a dimension.
bool DatiLamieraAcciaio(const ProfiloAcciaio& p, acciaio::DatiLamiera& l);

}  // namespace dunor::sez
