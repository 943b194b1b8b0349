#pragma once
// Helpers shared by the files of the limit-state combinations.
#include "modules/retaining_wall/analysis/combinazioni_sl.h"

namespace dunor {

// The factors of one combination: γG1 unfavourable and favourable, γQ unfavourable and
// favourable, and f = 1 ± kv (1 for a static combination).
struct FattoriComb {
    double g1s = 1, g1f = 1, q = 1, qfav = 0, f = 1;
};
FattoriComb FattoriDi(const CoeffParziali& t, int riga, double f);
FattoriComb FattoriStelo(const DatiMuro& d, int k);
FattoriComb FattoriFondazione(const DatiMuro& d, int k);

// Reaction of the top prop of a cantilever of height L [m] fixed at its foot, under a
// horizontal force P at the height a [m] above the foot: ½·P·a²·(3L − a)/L³.
double ReazioneIncastroAppoggio(double P, double a, double L);

}  // namespace dunor
