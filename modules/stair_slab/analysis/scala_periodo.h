#pragma once
// The stair's fundamental period for the vertical seismic action: the smaller of the right
// cantilever's and of the span's, each of a beam with the mass and the stiffness of the same
// strip (a metre of solid slab, or one joist with its share of top slab and blocks).
#include <string>

#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

// First root of cos x · cosh x = −1, the cantilever's first mode.
inline constexpr double kBetaLSbalzo = 1.8751040687;
inline constexpr double kAccelerazioneGravita = 9.80665;  // m/s²

struct PeriodoScala {
    bool ok = false;
    std::string messaggio;  // why there is no period
    double T1 = 0, Tsbalzo = 0, Tcampata = 0;  // [s]; Tsbalzo 0 without a right cantilever
    double peso = 0;   // w of the strip [kg/m]
    double EI = 0;     // of the strip [kg·m²]
};

// T = 2π/ω with m = w/g: span 2L²/π · √(m/EI), cantilever 2π L²/(βL)² · √(m/EI). `Ecm` in
// kg/cm². The right cantilever counts when it reaches beyond half its beam, as in the run.
PeriodoScala TempoVibrazione(const DatiScala& d, double Ecm);

}  // namespace dunor
