#pragma once
// A run of the inverted beam filled by hand, for the tests of its views.
#include <cmath>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor::test {

// A run filled by hand: spans L(0 … n + 1) in cm, every curve a smooth shape whose largest
// value is known, the column abscissae of the construction drawing (75 + left cantilever
// brought up to a multiple of 10, as the analysis sets them).
inline RisultatiTraveRov Corsa(std::vector<double> L) {
    RisultatiTraveRov r;
    r.Riuscito = true;
    r.n = static_cast<int>(L.size()) - 2;
    r.Trave.NumCampate = r.n;
    r.Trave.LuceCampata = L;
    const std::size_t m = L.size();
    r.Trave.LarghezzaAppoggio.assign(m, 40);
    r.Trave.AltezzaTotale.assign(m, 80);
    r.Trave.BaseAnima.assign(m, 40);
    r.Trave.BaseMaggiore.assign(m, 120);
    r.Trave.AltezzaAla.assign(m, 30);
    r.Trave.SporgenzaSottofond = 10;
    r.Parametri.Copriferro = 4;
    r.AltezzaMax = 80;
    r.LuceSbalzoSin = L.front();
    r.LuceSbalzoDes = L.back();
    for (int i = 1; i <= r.n; ++i) r.LunghezzaTotale += L[i];
    double x1 = 75 + L.front();
    if (std::fmod(std::nearbyint(x1), 10.0) > 0) x1 += 10 - std::fmod(std::nearbyint(x1), 10.0);
    r.XInizioCampata.assign(m, 0);
    r.XInizioCampata[0] = x1 - L.front();
    r.XInizioCampata[1] = x1;
    for (int i = 1; i + 1 < static_cast<int>(m); ++i) r.XInizioCampata[i + 1] = r.XInizioCampata[i] + L[i];
    r.NumeroAppoggio.resize(m);
    for (std::size_t i = 0; i < m; ++i) r.NumeroAppoggio[i] = static_cast<int>(i);
    const auto riempi = [&](MatriceRov& M, double ampiezza, double fase) {
        M.assign(m, std::vector<double>(41, 0.0));
        for (std::size_t i = 0; i < m; ++i)
            if (L[i] > 0)
                for (int k = 0; k <= 40; ++k) M[i][k] = ampiezza * std::sin(fase + (i + k / 40.0) * 1.3);
    };
    riempi(r.Momenti, 20.0, 0.2);     // t·m
    riempi(r.Tagli, 15.0, 1.1);       // t
    riempi(r.Cedimenti, 0.004, 0.5);  // m
    riempi(r.Pressioni, 1.6, 0.5);    // kg/cm²
    r.MomentoMaxDiagramma = 20000;
    r.TaglioMaxDiagramma = -15000;
    r.CedimentoMax = 0.004;
    r.PressioneMax = 1.6;
    return r;
}

}  // namespace dunor::test
