#pragma once
// The counterweight beam that holds the diagonal cantilever down: its length, moment and width
// from the balanced section, its top and bottom bars, its stirrups and the checks of its
// section by the run's method (common/cantilevers/).
#include <string>

#include "common/cantilevers/verifiche_contrappeso.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"

namespace dunor {

// Length, moment, required steel and width of the beam from the cantilever's lever arm e and
// resultant P in r: Lc = CInt(√2 b + 200 e), Mc = Lc P / 400, and the width of the balanced
// section at the working stresses, rounded up to a whole cm and then to a multiple of 5.
void DimensionaTraveContrappeso(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r);

// The top bars (at least 2, as many as fit at 3 cm clear, from FiMinPrinc up), the bottom bars
// (half as many, at least 2, same diameter), the stirrups and the checks. Returns "" or why the
// run stops.
std::string ArmaTraveContrappeso(const SbalzoAngCalcolo& k, RisultatiSbalzoAng& r);

// The beam's checks written into the results: stresses, strengths, crack widths, stress limits.
void RegistraVerificheTrave(const VerificheContrappeso& v, RisultatiSbalzoAng& r);

}  // namespace dunor
