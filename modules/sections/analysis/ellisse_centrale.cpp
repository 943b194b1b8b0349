#include "modules/sections/analysis/ellisse_centrale.h"

#include <cmath>

namespace dunor::sez {

std::vector<SegmentoEllisse> SegmentiEllisseCentrale(const ProprietaOmogenee& p, double sinistra, double alto,
                                                     double larghezza, double altezza) {
    std::vector<SegmentoEllisse> s;
    if (!p.valida) return s;
    const double xg = p.XBaricentro, yg = p.YBaricentro, a = p.AngoloAssePrinc;
    const double rx = p.RaggioXi, re = p.RaggioEta;
    const double ca = std::cos(a), sa = std::sin(a);
    auto mappa = [&](double u, double v, double& x, double& y) {
        x = xg + u * ca - v * sa;
        y = yg + u * sa + v * ca;
    };
    auto seg = [&](double u1, double v1, double u2, double v2) {
        SegmentoEllisse q;
        mappa(u1, v1, q.x1, q.y1);
        mappa(u2, v2, q.x2, q.y2);
        s.push_back(q);
    };
    if (re > 0) {
        double up = -re, vp = 0;
        const int passi = static_cast<int>(std::floor(2 * re / 0.05 + 1e-9));
        for (int i = 0; i <= passi; ++i) {
            const double u = -re + i * 0.05;
            const double v = rx * std::sqrt(std::max(0.0, 1 - u * u / (re * re)));
            seg(up, vp, u, v);
            seg(up, -vp, u, -v);
            up = u;
            vp = v;
        }
        seg(up, vp, re, 0);
        seg(up, -vp, re, 0);
    }
    const double ta = std::tan(a);
    SegmentoEllisse xi{sinistra, yg + ta * (sinistra - xg), larghezza / 2, yg + ta * (larghezza / 2 - xg), true};
    SegmentoEllisse eta{xg - ta * (altezza / 2 - yg), -alto, xg + ta * (yg + altezza / 2), -altezza / 2, true};
    s.push_back(xi);
    s.push_back(eta);
    return s;
}

}  // namespace dunor::sez
