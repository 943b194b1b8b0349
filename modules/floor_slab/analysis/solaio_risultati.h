#pragma once
// What a run of the slab leaves for the views, the bar layout, the drawings and the report:
// its outcome and message, the analysis (load factors, service ratios, joist inertia, load
// patterns, support and span moments, shears, envelopes) and the design (ProgettoSolaio).
// A run that fails leaves Riuscito false and nothing else that looks current.
#include <string>

#include "modules/floor_slab/analysis/solaio_progetto.h"

namespace dunor {

struct RisultatiSolaio {
    bool Riuscito = false;
    std::string Messaggio;  // why the run failed, in Italian

    ProgettoSolaio Progetto;  // the design of the joists
};

}  // namespace dunor
