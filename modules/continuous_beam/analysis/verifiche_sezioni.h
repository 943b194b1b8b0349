#pragma once
// The checks of the continuous beam's two verified sections by the run's method, for the design
// and for the re-check of the bars as placed: limit states (ultimate bending at the support and in
// the span, shear, service stresses and cracks) or allowable stresses (the stresses of both
// sections and the shear stress).
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The steel of the shear check at the largest shear: one stirrup's legs, Asw [cm²], at the
// spacing s [cm] (0: none), and the bottom and top bar areas [cm²] with their diameter [mm].
struct AcciaioTaglio {
    double Asw = 0, s = 0, AsInf = 0, AsSup = 0, Fi = 0;
};

// Reads the sections (CampataVerificaAppoggio, CampataMomentoMax), their shapes and bar areas
// (FormaAppoggio, AsInfVerificaAppoggio …) from r and writes the checks' results into it. The
// support's hogging moment stretches the top bars: every routine gets the bottom bars first.
void VerificheSezioniTrave(RisultatiTrave& r, const AcciaioTaglio& taglio);

}  // namespace dunor
