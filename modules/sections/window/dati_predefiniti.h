#pragma once
// The section a new, untitled window starts from when Dunor.ini holds no "***SEZIONI" block of
// the user's: a 30 × 50 concrete rectangle, C25/30, B450C, 2ø16 at the top and at the bottom
// with 3 cm covers, allowable stresses computed automatically. The shipped block is this record
// as the project writer writes it.
#include "modules/sections/window/dati_sezione.h"

namespace dunor::sez {

DatiSezione DatiPredefiniti();

}  // namespace dunor::sez
