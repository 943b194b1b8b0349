#pragma once
// The corner cantilever's report by limit states: after the heading, the norms and method, the
// static scheme, the materials' constitutive laws, the plan, chapter 1 (geometry, the
// characteristic and design loads, the materials), chapter 2 (the counterweight beam: forces,
// bars, ultimate bending and shear, stress limitation and cracking; the cantilever: forces,
// bars, ultimate bending and shear); the bill follows (sbalzo_ang_relazione.h).
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"
