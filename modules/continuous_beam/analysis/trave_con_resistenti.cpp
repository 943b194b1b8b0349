#include "modules/continuous_beam/analysis/trave_con_resistenti.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

TraveResistente TraveDaRisultati(const RisultatiTrave& r, double TaglioSagomati) {
    TraveResistente t;
    t.n = r.n;
    const double k = r.Trave.InMetri ? 100 : 1;
    t.MetodoCalcolo = r.Parametri.MetodoCalcolo;
    t.Copriferro = r.Parametri.Copriferro;
    t.SigmaFeAmm = r.SigmaAcciaio;
    t.TaglioParete = r.Parametri.TaglioParete;
    t.TaglioSagomati = TaglioSagomati;
    t.MaterialiProgetto = r.MaterialiProgetto;
    for (int i = 0; i <= r.n + 1; ++i) {
        const CampataTrave& c = r.Trave.campata(i);
        SezioneResistente s;
        s.Luce = c.LuceCampata * k;
        s.Tipo = u(i) < r.TipoSezione.size() ? r.TipoSezione[u(i)] : 1;
        s.BaseAnima = c.BaseAnima * k;
        s.BaseMaggiore = c.BaseMaggiore * k;
        s.AltezzaAla = c.AltezzaAla * k;
        s.AltezzaTotale = c.AltezzaTotale * k;
        s.AltezzaUtile = u(i) < r.AltezzaUtile.size() ? r.AltezzaUtile[u(i)] : s.AltezzaTotale - t.Copriferro;
        s.AltezzaStaffa = s.AltezzaTotale - 2 * t.Copriferro;
        t.Sezioni.push_back(s);
        t.XAppoggi.push_back(u(i) < r.XInizioCampata.size() ? r.XInizioCampata[u(i)] : 0);
    }
    return t;
}

}  // namespace dunor
