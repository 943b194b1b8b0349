#pragma once
// The foundation family of the limit-state combinations (index 1 … 8): the factored actions on
// the ideal vertical wall through the heel end, the weights and inertia of wall, soil and heel
// surcharge, the resultants N, H, M on the base, overturning and sliding of 3, 5, 7, the
// governing base values and the service values of 8.
#include "modules/retaining_wall/analysis/combinazioni_sl.h"

namespace dunor {

// Weights and inertia of every foundation combination from the weights of `s` (the last stem
// call), into PesoMuroComb, PesoTerrenoComb, PesoSovraccaricoComb and the inertia arrays.
void PesiFondazione(const DatiMuro& d, const SpintaChiamata& s, RisultatiCombinazioniSL& r);

// The six ideal-wall calls of `spinta` and everything of combinations 1 … 8 from them (and
// from the weights of PesiFondazione).
void CombinazioniFondazione(const DatiMuro& d, const ContestoCombinazioni& c,
                            const FunzioneSpinta& spinta, RisultatiCombinazioniSL& r);

// The checks and resultants of combination k from the calls given: `sk` the call of k,
// `pesi` the call whose weights the static N counts (row 3 for 1 and 2, row 1 for 3).
void RisultantiFondazione(const DatiMuro& d, const ContestoCombinazioni& c,
                          const SpintaChiamata& sk, const SpintaChiamata& pesi, int k,
                          RisultatiCombinazioniSL& r);

// The governing base values (2 or 4, then 6, 5, 3, 7 by |M|) and the service values of 8.
void BaseProgetto(RisultatiCombinazioniSL& r);

}  // namespace dunor
