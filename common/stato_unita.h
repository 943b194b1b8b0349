#pragma once
// Units, constants and combination factors of the program-wide state. The decimal separator of
// the user's locale is the runtime's (rt::decimal_separator()); the symbol fonts are kept with
// the report settings (common/report/stato_relazione.h).
#include <array>
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoUnita {
    std::string SistemaUniMis = "ST";  // "ST" technical units (kg, t), "SI" (daN, kN)
    std::string UMForza;               // "[kg" or "[daN"
    std::string UMForzaTon;            // "[t" or "[kN"
    std::string UMForzaMuro;           // "[kg" or "[kN"
    double PiGreco = 0;                // 4·atn(1), set at start-up
    std::string ACapo;                 // CR LF, set at start-up
    // Combination factors by load category 1 … 13 (element 0 unused).
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
};

inline StatoUnita Unita;
inline const bool registrato_Unita = registra_azzeramento([] { Unita = {}; });

}  // namespace dunor
