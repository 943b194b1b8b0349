#pragma once
// The values a column bar group or stirrup block shows, brought up to date from its geometry
// before the painter draws it and after every edit: a group's polyline length and its label
// (count, diameter, developed length with the end legs), a block's length, stirrup count and
// label.
#include <string_view>

#include "modules/columns/drawings/pilastri_telaio.h"  // StaffeBloccoPilastri

namespace dunor {

// Row i of Armature.Ferri ("dir_sup") or of Armature.Staffe ("sinistra", "centro", "destra").
// A block is Y2 − Y1 long and holds 1 + ⌊length / spacing⌋ stirrups, never fewer than one;
// its label reads "7 ø8/9\"". Any other kind changes nothing.
void AggiornaValoriPilastri(std::string_view tipo, int i);


}  // namespace dunor
