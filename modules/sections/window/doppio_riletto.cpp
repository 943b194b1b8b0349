#include "modules/sections/window/doppio_riletto.h"

#include <algorithm>
#include <limits>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {
namespace {

// The vertices about the centre of the outline's extents, over its larger extent: the shape and
// its proportions, whatever its size.
Contorno Normalizzato(const Contorno& c) {
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Punto& q : c) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    const double lato = std::max(x1 - x0, y1 - y0);
    const double k = lato > 0 ? 1 / lato : 1, xc = (x0 + x1) / 2, yc = (y0 + y1) / 2;
    Contorno n;
    n.reserve(c.size());
    for (const Punto& q : c) n.push_back({(q.x - xc) * k, (q.y - yc) * k});
    return n;
}

}  // namespace

std::optional<int> ModoDoppioDaContorno(const ProfiloAcciaio& p, const Contorno& salvato, double dist) {
    const int modi = static_cast<int>(ModiAccostamento(NomeProfilo(p)).size());
    if (modi == 0 || salvato.empty()) return std::nullopt;
    const EsitoDoppio singolo = ProfilatoDoppio(p, false, 0, dist);
    if (!singolo.valido || singolo.Poligono.size() == salvato.size()) return std::nullopt;
    const Contorno s = Normalizzato(salvato);
    std::optional<int> scelto;
    double minimo = std::numeric_limits<double>::max();
    for (int m = 0; m < modi; ++m) {
        const EsitoDoppio e = ProfilatoDoppio(p, true, m, dist);
        if (!e.valido || e.Poligono.size() != salvato.size()) continue;
        const Contorno c = Normalizzato(e.Poligono);
        double scarto = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const double dx = c[i].x - s[i].x, dy = c[i].y - s[i].y;
            scarto += dx * dx + dy * dy;
        }
        if (scarto < minimo) {
            minimo = scarto;
            scelto = m;
        }
    }
    return scelto;
}

}  // namespace dunor::sez
