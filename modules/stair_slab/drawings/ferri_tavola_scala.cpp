#include "modules/stair_slab/drawings/ferri_tavola_scala.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

namespace {

// The lanes of both views as (editor, reference) pairs, by the editor's ordinate, each ordinate
// once.
std::vector<std::pair<double, double>> corsie(const VistaArmScala& e, const VistaArmScala& r) {
    std::vector<std::pair<double, double>> c;
    for (std::size_t k = 0; k < e.Corsia.size(); ++k) c.emplace_back(e.Corsia[k], r.Corsia[k]);
    c.emplace_back(e.CorsiaS, r.CorsiaS);
    c.emplace_back(e.CorsiaD, r.CorsiaD);
    std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    c.erase(std::unique(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.first == b.first; }), c.end());
    return c;
}

bool vicino(double a, double b) { return std::fabs(a - b) <= 1e-6; }

}  // namespace

double QuotaFoglioScala(const VistaArmScala& editor, const VistaArmScala& riferimento, double y) {
    const std::vector<std::pair<double, double>> c = corsie(editor, riferimento);
    const auto spostata = [&](const std::pair<double, double>& l) { return y + (l.second - l.first); };
    if (y <= c.front().first) return spostata(c.front());
    if (y >= c.back().first) return spostata(c.back());
    for (std::size_t k = 0; k + 1 < c.size(); ++k) {
        const auto& [ea, ra] = c[k];
        const auto& [eb, rb] = c[k + 1];
        if (y == ea) return spostata(c[k]);
        if (y < eb) return ra + (y - ea) / (eb - ea) * (rb - ra);
    }
    return spostata(c.back());
}

FerriLongTab FerriFoglioScala(const FerriLongTab& f, int num_ferri, const VistaArmScala& editor, const DatiScala& d) {
    FerriLongTab s = f;
    const VistaArmScala riferimento = ImpostaVistaArmScala(d);
    const double D = d.DislivelloPianerottoli;
    for (int i = 1; i <= std::min(num_ferri, f.Capacita()); ++i) {
        const int nv = std::min(f.NumVertici(i), f.VerticiMax());
        if (nv < 1) continue;
        // Where the layout would put this bar's labels in the editor: a label found there is
        // the layout's, not the user's.
        EtichetteFerroScala(s, i, D, editor.Etichette);
        const bool pos = vicino(s.XEtichettaPos(i), f.XEtichettaPos(i)) && vicino(s.YEtichettaPos(i), f.YEtichettaPos(i));
        const bool fi = vicino(s.XEtichettaFi(i), f.XEtichettaFi(i)) && vicino(s.YEtichettaFi(i), f.YEtichettaFi(i));
        // The second vertex lies on the bar's lane, whatever its kind.
        const double y = f.YVertice(i, std::min(nv, 2));
        const double dy = QuotaFoglioScala(editor, riferimento, y) - y;
        for (int k = 1; k <= nv; ++k) s.YVertice(i, k) = f.YVertice(i, k) + dy;
        EtichetteFerroScala(s, i, D, editor.EtichetteRiferimento);
        if (!pos) s.XEtichettaPos(i) = f.XEtichettaPos(i), s.YEtichettaPos(i) = f.YEtichettaPos(i) + dy;
        if (!fi) s.XEtichettaFi(i) = f.XEtichettaFi(i), s.YEtichettaFi(i) = f.YEtichettaFi(i) + dy;
        s.YEtichettaFe1(i) = f.YEtichettaFe1(i) + dy;
        s.YEtichettaFe2(i) = f.YEtichettaFe2(i) + dy;
    }
    return s;
}

}  // namespace dunor
