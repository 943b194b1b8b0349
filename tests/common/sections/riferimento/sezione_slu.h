#pragma once
// The rectangular and T section check as it was, frozen: see common/sections/sezione_slu.h for
// what it computes. Only the sweep tests and the benchmarks call it.
#include "common/materials/stato_materiali.h"
#include "common/sections/sezione_slu.h"
#include "common/sections/stato_risultati_slu.h"

namespace dunor::riferimento {

[[nodiscard]] EsitoSLU CalcolaSLU_Sezione(const SezioneRettT& s, const MaterialiCalcolo& m, double N,
                                          double M, const EsitoSLU& precedente = {});

}  // namespace dunor::riferimento
