#include "common/records/strato_ferri.h"

namespace dunor {

void StratoFerri::Dimensiona(int n) {
    DiametroFerro.redim(1, n);
    AscissaFerro.redim(1, n);
    OrdinataFerro.redim(1, n);
    TensioneFerro.redim(1, n);
    Deformazione.redim(1, n);
    DistanzaRetta.redim(1, n);
    DistanzaBordo.redim(1, n);
}

}  // namespace dunor
