#pragma once
// The foundation family of the limit-state combinations (index 1 … 8): the factored actions on
// the ideal vertical wall through the heel end, the weights and inertia of wall, soil and heel
// surcharge, the resultants N, H, M on the base, overturning and sliding of 3, 5, 7, the
// governing base values and the service values of 8.
#include "modules/retaining_wall/analysis/combinazioni_sl.h"

namespace dunor {

// Weights and inertia of foundation combination k from the weights of `s`, its own call (the
// wall pieces, the soil blocks 1 … 7 and the heel surcharge), into PesoMuroComb,
// PesoTerrenoComb, PesoSovraccaricoComb and the inertia arrays.
void PesiFondazione(const DatiMuro& d, const SpintaChiamata& s, int k, RisultatiCombinazioniSL& r);

// The six ideal-wall calls of `spinta` and everything of combinations 1 … 8 from them.
void CombinazioniFondazione(const DatiMuro& d, const ContestoCombinazioni& c,
                            const FunzioneSpinta& spinta, RisultatiCombinazioniSL& r);

// The weights, checks and resultants of combination k from `sk`, the call of k: N, M about the
// base centre, the overturning and stabilising moments about the toe all take the weights of
// that one call, each weight at its own arm, and its thrusts.
void RisultantiFondazione(const DatiMuro& d, const ContestoCombinazioni& c, const SpintaChiamata& sk, int k,
                          RisultatiCombinazioniSL& r);

// The governing base values (2 or 4, then 6, 5, 3, 7 by |M|) and the service values of 8.
void BaseProgetto(RisultatiCombinazioniSL& r);

}  // namespace dunor
