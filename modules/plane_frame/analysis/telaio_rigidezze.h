#pragma once
// The members' stiffnesses of the run's frame: b h³ / 12 of every beam and column (h in the
// frame's plane), E I / L, the sum at every node of the members meeting there and every storey's
// sway stiffness Σ kc / H².
#include "modules/plane_frame/analysis/telaio_calcolo.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// Fills InerziaTrave, RigidezzaTrave, InerziaRitto, RigidezzaRitto, RigidezzaNodo and
// RigidezzaPiano of r from t.
void RigidezzeTelaio(const TelaioCalcolo& t, RisultatiTelaio& r);

}  // namespace dunor
