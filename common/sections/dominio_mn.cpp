#include "common/sections/dominio_mn.h"

#include <algorithm>

#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/sections/valutazione_poligonale.h"

namespace dunor {

bool PuntoDominioMN(int lato, double x, double H, double& M, double& N, double& Nmax,
                    std::string* errore) {
    using namespace poligonale;
    try {
        const Sezione s = prepara(lato < 0 ? -1 : 1, SezioneVerifica.YBaricentroSez, H);
        Stato st;
        valuta(s, x, LeggeAcciaio::ElastoPlastica, st);
        double cap = s.fcd * s.A / s.coeff;
        for (const Barra& b : s.barre) cap += b.area * s.fyd;
        M = s.rovesciata ? -st.M : st.M;
        N = st.N;
        Nmax = cap;
        auto& r = RisultatiSLU;
        r.EpsCls = st.ec;
        r.EpsAcciaio = st.eps_acciaio;
        r.EpsAcciaioTeso = st.eps_teso;
        scrivi_barre(s, st);
        return true;
    } catch (const rt::Error& e) {
        if (errore) *errore = e.detail();
        return false;
    }
}

}  // namespace dunor
