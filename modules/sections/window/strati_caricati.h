#pragma once
// The bar layers of a concrete section rebuilt from what the project file keeps, as its load
// does: a layer by number from its counts and the chosen diameters, a layer by area chosen again
// from its area, width and cover. The stored list indexes are items of the bar dialog's diameter
// lists of the file's reinforcing-steel grade (an index past the list takes its last item).
#include <vector>

#include "modules/sections/bars/strati_ferri.h"
#include "modules/sections/window/dati_sezione.h"

namespace dunor::sez {

struct StratiCaricati {
    std::vector<bool> FerroBloccatoSup, FerroBloccatoInf;  // all set when BloccaArmature is 1
    BasiSezione basi;
};

// Only for "Calcestruzzo" on an outline of three vertices or more; the other materials, and an
// outline only begun, keep the bar lines of the file untouched.
// `conferma` answers the area search's warning.
StratiCaricati RicostruisciStrati(DatiSezione& d, const Conferma& conferma);

}  // namespace dunor::sez
