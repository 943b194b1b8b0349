#pragma once
// The bar diameter being handled [mm]: design loops use it as their loop variable and
// LeggiStringaFerri leaves the diameter of the string it split in it.
#include "common/stato.h"

namespace dunor {

struct StatoFerroCorrente {
    int DiametroCorrente = 0;  // [mm]
};

inline StatoFerroCorrente FerroCorrente;
inline const bool registrato_FerroCorrente = registra_azzeramento([] { FerroCorrente = {}; });

}  // namespace dunor
