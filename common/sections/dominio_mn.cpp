#include "common/sections/dominio_mn.h"

#include <algorithm>
#include <cmath>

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

std::vector<PuntoMN> SpazzataDominio(const LatoDominioMN& lato, double x_inizio, double h, bool prima_passata) {
    std::vector<PuntoMN> punti;
    const double fine = h + 1e5;
    const int ripetizioni_max = prima_passata ? 10 : 20;
    int ripetizioni = 0;
    double x = x_inizio;
    while (x <= fine) {
        const EsitoPuntoDominioMN e = lato.Punto(x);
        if (!e.Valido) break;
        PuntoMN p;
        p.x = x;
        p.M = e.M;
        p.N = e.N;
        p.Nmax = e.Nmax;
        if (!punti.empty()) {
            const PuntoMN& q = punti.back();
            const bool m_uguale = std::lround(p.M) == std::lround(q.M);
            if (p.N >= p.Nmax && m_uguale) {
                punti.push_back(p);
                break;
            }
            if (m_uguale && std::lround(p.N) == std::lround(q.N) && !(std::lround(p.N) == 0 && std::lround(p.M) == 0)) {
                if (++ripetizioni > ripetizioni_max) {
                    punti.push_back(p);
                    break;
                }
            }
        }
        punti.push_back(p);
        double passo = 1;
        if (x > h + 5) passo = 10;
        if (x > h + 50) passo = 100;
        if (prima_passata && x > h + 500) passo = 1000;
        x += passo;
    }
    return punti;
}

DominioMN CalcolaDominio(const SezionePoligonale& sezione, const StatoMateriali& m, double H) {
    DominioMN r;
    const LatoDominioMN sopra(sezione, m, 1, H), sotto(sezione, m, -1, H);
    for (const PuntoMN& p : SpazzataDominio(sopra, -5, H, true)) {
        r.NMin = std::min(r.NMin, p.N);
        r.NMax = std::max(r.NMax, p.N);
        r.MMax = std::max(r.MMax, p.M);
    }
    for (const PuntoMN& p : SpazzataDominio(sotto, -5, H, true)) r.MMin = std::min(r.MMin, p.M);
    r.positivo = SpazzataDominio(sopra, -10, H, false);
    r.negativo = SpazzataDominio(sotto, -10, H, false);
    r.valido = !r.positivo.empty() && !r.negativo.empty();
    if (!r.valido) r.messaggio = "Dominio M-N non calcolabile per questa sezione.";
    return r;
}

}  // namespace dunor
