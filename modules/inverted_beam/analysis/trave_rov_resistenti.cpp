#include "modules/inverted_beam/analysis/trave_rov_resistenti.h"

#include <cstddef>

#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double a(const std::vector<double>& v, int i) { return u(i) < v.size() ? v[u(i)] : 0.0; }

}  // namespace

TraveResistente TraveRovResistente(const RisultatiTraveRov& r, const std::vector<double>& XAppoggiVista,
                                   double TaglioSagomati) {
    TraveResistente t;
    t.n = r.n;
    t.MetodoCalcolo = r.Parametri.MetodoCalcolo == 1 ? 1 : 0;
    t.Copriferro = r.Parametri.Copriferro;
    t.SigmaFeAmm = r.Parametri.SigmaFeAmm;
    t.TaglioParete = r.Parametri.Opzioni.TaglioParete;
    t.TaglioSagomati = TaglioSagomati;
    t.MaterialiProgetto = r.MaterialiProgetto;
    t.AlaInferiore = true;
    t.MomentoCampataSinistra = true;
    const TraveRovCalcolo& c = r.Trave;
    const double k = c.InMetri ? 100 : 1;
    for (int i = 0; i <= r.n + 1; ++i) {
        SezioneResistente s;
        s.Luce = k * a(c.LuceCampata, i);
        s.Tipo = u(i) < r.TipoSezione.size() ? r.TipoSezione[u(i)] : 1;
        s.BaseMaggiore = k * a(c.BaseMaggiore, i);
        s.BaseAnima = s.Tipo == 1 ? s.BaseMaggiore : k * a(c.BaseAnima, i);
        s.AltezzaAla = k * a(c.AltezzaAla, i);
        s.AltezzaTotale = k * a(c.AltezzaTotale, i);
        s.AltezzaUtile = u(i) < r.AltezzaUtile.size() ? r.AltezzaUtile[u(i)] : s.AltezzaTotale - t.Copriferro;
        s.AltezzaStaffa = s.AltezzaTotale - 2 * t.Copriferro;
        t.Sezioni.push_back(s);
        t.XAppoggi.push_back(a(XAppoggiVista, i));
    }
    return t;
}

InviluppoResistente Agg_MomRes(const TraveResistente& t, const StatoArmature& a) {
    return InviluppoMomentoResistente(t, a);
}

InviluppoResistente Agg_TagResTA(const TraveResistente& t, const StatoArmature& a) {
    TraveResistente ta = t;
    ta.MetodoCalcolo = 0;
    return InviluppoTaglioResistente(ta, a);
}

InviluppoResistente Agg_TagResSLU(const TraveResistente& t, const StatoArmature& a) {
    TraveResistente sl = t;
    sl.MetodoCalcolo = 1;
    return InviluppoTaglioResistente(sl, a);
}

}  // namespace dunor
