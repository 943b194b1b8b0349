#include "modules/continuous_beam/reinforcement/da_risultati.h"

#include <cstddef>

namespace dunor {

TraveArmature TraveArmatureDa(const DatiTrave& d, const RisultatiTrave& r, const OpzioniArmature& o) {
    TraveArmature t;
    const int n = d.NumCampate;
    const auto N = static_cast<std::size_t>(n);
    t.n = n;
    t.L.assign(d.LuceCampata.begin(), d.LuceCampata.begin() + static_cast<std::ptrdiff_t>(N + 2));
    t.B = d.LarghezzaAppoggio;
    t.B.resize(N + 2, 0.0);
    t.AltezzaTotale.assign(d.AltezzaTotale.begin(), d.AltezzaTotale.begin() + static_cast<std::ptrdiff_t>(N + 2));
    t.BaseAnima.assign(d.BaseAnima.begin(), d.BaseAnima.begin() + static_cast<std::ptrdiff_t>(N + 2));
    t.BaseMaggiore.assign(d.BaseMaggiore.begin(), d.BaseMaggiore.begin() + static_cast<std::ptrdiff_t>(N + 2));
    t.AltezzaAla.assign(d.AltezzaAla.begin(), d.AltezzaAla.begin() + static_cast<std::ptrdiff_t>(N + 2));
    t.Copriferro = d.Copriferro;
    t.H.assign(N + 2, 0.0);
    t.AltezzaUtile.assign(N + 2, 0.0);
    t.TipoSezione.assign(N + 2, 1);
    for (std::size_t i = 0; i < N + 2; ++i) {
        t.H[i] = i < r.AltezzaStaffa.size() ? r.AltezzaStaffa[i] : t.AltezzaTotale[i] - 2 * t.Copriferro;
        t.AltezzaUtile[i] = i < r.AltezzaUtile.size() ? r.AltezzaUtile[i] : t.AltezzaTotale[i] - t.Copriferro;
        if (i < r.TipoSezione.size()) t.TipoSezione[i] = r.TipoSezione[i];
    }
    t.XI = r.XInizioCampata;
    t.AltezzaUtileX = r.AltezzaUtileX;
    t.AncorDiritto = o.AncorDiritto;
    t.AncorL = o.AncorL;
    t.AncStaf = o.AncStaf;
    t.TipoEstremi = o.TipoEstremi;
    t.FiMinPrinc = o.FiMinPrinc;
    t.FiMinPar = o.FiMinPar;
    t.FiMinStaf = o.FiMinStaf;
    t.MargineDis = o.MargineDis;
    t.UltimoImpalcato = o.UltimoImpalcato;
    return t;
}

}  // namespace dunor
