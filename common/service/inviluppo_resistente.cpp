#include "common/service/inviluppo_resistente.h"

#include <algorithm>

namespace dunor {

double MassimoInviluppo(const InviluppoResistente& inv) {
    double m = 0;
    for (double v : inv.Superiore) m = std::max(m, v);
    for (double v : inv.Inferiore) m = std::max(m, v);
    return m;
}

std::vector<SegmentoInviluppo> SegmentiInviluppo(const InviluppoResistente& inv, double scala, double asse) {
    std::vector<SegmentoInviluppo> out;
    if (!(scala > 0) || inv.Superiore.empty()) return out;
    out.reserve(inv.Superiore.size() * 2 + 16);
    double xs = inv.X0, ys = asse, xi = inv.X0, yi = asse;
    double prec_s = 0, prec_i = 0;
    for (std::size_t k = 0; k < inv.Superiore.size(); ++k) {
        const double x = inv.X0 + static_cast<double>(k);
        const double S = inv.Superiore[k] / scala;
        const double I = k < inv.Inferiore.size() ? inv.Inferiore[k] / scala : 0;
        if (S != prec_s) {
            out.push_back({xs, ys, xs, asse + S, true});
            ys = asse + S;
        }
        out.push_back({xs, ys, x, asse + S, true});
        xs = x;
        if (I != prec_i) {
            out.push_back({xi, yi, xi, asse - I, false});
            yi = asse - I;
        }
        out.push_back({xi, yi, x, asse - I, false});
        xi = x;
        prec_s = S;
        prec_i = I;
    }
    return out;
}

}  // namespace dunor
