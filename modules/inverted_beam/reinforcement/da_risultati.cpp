#include "modules/inverted_beam/reinforcement/da_risultati.h"

#include <cstddef>

namespace dunor {
namespace {

template <class T>
std::vector<T> copia(const std::vector<T>& v, std::size_t n, T vuoto = T{}) {
    std::vector<T> r(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())));
    r.resize(n, vuoto);
    return r;
}

}  // namespace

TraveRovArmature TraveRovArmatureDa(const RisultatiTraveRov& r, const OpzioniArmatureRov& o) {
    TraveRovArmature t;
    const auto& d = r.Trave;
    t.n = d.NumCampate;
    const auto N = static_cast<std::size_t>(t.n) + 2;
    t.L = copia(d.LuceCampata, N);
    t.W = copia(d.LarghezzaAppoggio, N);
    t.AltezzaTotale = copia(d.AltezzaTotale, N);
    t.BaseAnima = copia(d.BaseAnima, N);
    t.BaseMaggiore = copia(d.BaseMaggiore, N);
    t.AltezzaAla = copia(d.AltezzaAla, N);
    t.Copriferro = r.Parametri.Copriferro;
    t.H = copia(r.AltezzaStaffa, N);
    t.AltezzaUtile = copia(r.AltezzaUtile, N);
    t.TipoSezione = copia(r.TipoSezione, N, 1);
    t.AltezzaMax = r.AltezzaMax;
    t.XI = r.XInizioCampata;
    t.AncorDiritto = o.AncorDiritto;
    t.AncorL = o.AncorL;
    t.AncStaf = o.AncStaf;
    t.TipoEstremi = o.TipoEstremi;
    t.MargineDis = o.MargineDis;
    t.FiMinPrinc = static_cast<int>(r.Parametri.Opzioni.FiMinPrinc);
    t.FiMinPar = static_cast<int>(r.Parametri.Opzioni.FiMinPar);
    t.FiMinStaf = static_cast<int>(r.Parametri.Opzioni.FiMinStaf);
    return t;
}

}  // namespace dunor
