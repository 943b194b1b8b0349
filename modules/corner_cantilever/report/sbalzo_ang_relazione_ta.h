#pragma once
// The corner cantilever's report by allowable stresses: after the heading, the method and the
// static scheme, the plan, chapter 1 (geometry, loads, materials with their allowable
// stresses), chapter 2 (the counterweight beam's and the cantilever's forces, bars and
// stresses, each against its allowable value); the bill follows (sbalzo_ang_relazione.h).
#include "modules/corner_cantilever/report/sbalzo_ang_relazione.h"
