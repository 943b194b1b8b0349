#include "common/drawing/profilo_gradini.h"

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

std::vector<TrattoProfilo> ProfiloGradini(double x, double y, int n, double pedata, double alzata, bool alzata_prima) {
    std::vector<TrattoProfilo> t;
    if (n < 1) return t;
    t.reserve(static_cast<std::size_t>(2 * n));
    const auto alza = [&] {
        t.push_back({x, y, x, y + alzata});
        y += alzata;
    };
    const auto avanza = [&] {
        t.push_back({x, y, x + pedata, y});
        x += pedata;
    };
    for (int i = 0; i < n; ++i) {
        if (alzata_prima) {
            alza();
            avanza();
        } else {
            avanza();
            alza();
        }
    }
    return t;
}

void DisegnaTratti(const std::vector<TrattoProfilo>& tratti) {
    auto& d = Disegno;
    for (const TrattoProfilo& s : tratti) {
        d.X1 = s.x1, d.Y1 = s.y1, d.X2 = s.x2, d.Y2 = s.y2;
        Linea();
    }
}

}  // namespace dunor
