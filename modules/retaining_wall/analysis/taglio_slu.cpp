#include "modules/retaining_wall/analysis/taglio_slu.h"

#include "common/service/taglio.h"

namespace dunor {

double SLU_Taglio(const MaterialiCalcolo& m, double N, double b, double h, double As) {
    const EsitoTaglio t = VerificaTaglioSLU(m, N, 0, 0, 0, 0, 0, b, b, 0, h, As, 0, 0, 0, m.Copriferro);
    return t.Valido ? t.VRd : 0.0;
}

}  // namespace dunor
