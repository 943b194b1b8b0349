#include "common/sections/dominio_mn.h"

#include "runtime/errors.h"
#include "common/sections/valutazione_poligonale.h"

namespace dunor {

LatoDominioMN::LatoDominioMN(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double H) {
    try {
        s_ = poligonale::prepara(sezione, m, lato < 0 ? -1 : 1, H);
        cap_ = s_->fcd * s_->A / s_->coeff;
        for (const poligonale::Barra& b : s_->barre) cap_ += b.area * s_->fyd;
    } catch (const rt::Error& e) {
        s_.reset();
        errore_ = e.detail();
    }
}

EsitoPuntoDominioMN LatoDominioMN::Punto(double x) const {
    using namespace poligonale;
    EsitoPuntoDominioMN r;
    if (!s_) {
        r.Errore = errore_;
        return r;
    }
    try {
        const Sezione& s = *s_;
        valuta(s, x, LeggeAcciaio::ElastoPlastica, st_);
        r.M = s.rovesciata ? -st_.M : st_.M;
        r.N = st_.N;
        r.Nmax = cap_;
        r.EpsCls = st_.ec;
        r.EpsAcciaio = st_.eps_acciaio;
        r.EpsAcciaioTeso = st_.eps_teso;
        scrivi_barre(s, st_, r.Barre);
        r.Valido = true;
    } catch (const rt::Error& e) {
        r = {};
        r.Errore = e.detail();
    }
    return r;
}

EsitoPuntoDominioMN PuntoDominioMN(const SezionePoligonale& sezione, const StatoMateriali& m, int lato, double x,
                                   double H) {
    return LatoDominioMN(sezione, m, lato, H).Punto(x);
}

}  // namespace dunor
