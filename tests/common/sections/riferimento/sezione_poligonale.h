#pragma once
// The polygonal ultimate check as it was, frozen: the march along the depth of the neutral axis
// in steps of a tenth of a millimetre, on the strain configurations of the routine in use. See
// common/sections/sezione_poligonale.h for what it computes. Only the sweep tests and the
// benchmarks call it.
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/sections/sezione_poligonale.h"

namespace dunor::riferimento {

EsitoSLU_SezioneGenerica CalcolaSLU_SezioneGenerica(const SezionePoligonale& sezione, const StatoMateriali& m,
                                                    double N, double M, double H,
                                                    const std::string& forma = "R",
                                                    const EsitoSLU_SezioneGenerica& precedente = {});

}  // namespace dunor::riferimento
