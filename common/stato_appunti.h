#pragma once
// The grid cells the user copied, as text: columns separated by tabs, rows by carriage returns.
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoAppunti {
    std::string TestoAppunti;
};

inline StatoAppunti Appunti;
inline const bool registrato_Appunti = registra_azzeramento([] { Appunti = {}; });

}  // namespace dunor
