#include "modules/thin_vault/analysis/volta_dati.h"

#include "common/util/numeri_input.h"

namespace dunor {

void LeggiDatiMaschera(DatiVolta& d) {
    for (int i = 0; i < kNumCampiVolta; ++i)
        ValoreDellaCasella(kCampiCaselleVolta, d, i) = NumeroEntrambiSeparatori(d.TestoDati[static_cast<std::size_t>(i)]);
}

}  // namespace dunor
