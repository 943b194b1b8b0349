#include "tests/common/sections/riferimento/dominio_mn.h"

#include <algorithm>

#include "runtime/errors.h"
#include "tests/common/sections/riferimento/valutazione_poligonale.h"

namespace dunor::riferimento {

EsitoPuntoDominioMN PuntoDominioMN(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double x,
                                   double H) {
    using namespace poligonale;
    EsitoPuntoDominioMN r;
    try {
        const Sezione s = prepara(sezione, m, lato < 0 ? -1 : 1, H);
        Stato st;
        valuta(s, x, LeggeAcciaio::ElastoPlastica, st);
        double cap = s.fcd * s.A / s.coeff;
        for (const Barra& b : s.barre) cap += b.area * s.fyd;
        r.M = s.rovesciata ? -st.M : st.M;
        r.N = st.N;
        r.Nmax = cap;
        r.EpsCls = st.ec;
        r.EpsAcciaio = st.eps_acciaio;
        r.EpsAcciaioTeso = st.eps_teso;
        scrivi_barre(s, st, r.Barre);
        r.Valido = true;
    } catch (const rt::Error& e) {
        r = {};
        r.Errore = e.detail();
    }
    return r;
}

}  // namespace dunor::riferimento
