#include "modules/sections/analysis/nocciolo.h"

#include <cmath>

namespace dunor::sez {

NoccioloCentrale Nocciolo(const Contorno& contorno, const ProprietaOmogenee& p, bool attivo) {
    NoccioloCentrale k;
    if (!attivo || !p.valida || contorno.size() < 3 || !(p.Area > 0)) return k;
    const Contorno c = CopiaOraria(contorno);
    const int n = static_cast<int>(c.size());
    k.LatoConvesso.assign(n, false);
    int inizio = 0;
    for (int i = 1; i < n; ++i)
        if (c[i].y < c[inizio].y || (c[i].y == c[inizio].y && c[i].x < c[inizio].x)) inizio = i;
    const double ca = std::cos(p.AngoloAssePrinc), sa = std::sin(p.AngoloAssePrinc);
    const double ix2 = p.RaggioXi * p.RaggioXi, ie2 = p.RaggioEta * p.RaggioEta;
    auto neutro = [](double v) { return std::abs(v) <= 1e-6 ? 0.0 : v; };
    int passi = 0;
    int ia = inizio;
    while (passi < n) {
        const Punto A = c[ia];
        int ib = -1, avanzo = 0;
        for (int j = 1; j <= n - passi; ++j) {
            const Punto B = c[(ia + j) % n];
            if (B == A) continue;
            const double a = A.y - B.y, b = B.x - A.x, cc = -a * A.x - b * A.y, norma = std::hypot(a, b);
            bool pos = true, neg = true;
            for (const Punto& v : c) {
                double d = (a * v.x + b * v.y + cc) / norma;
                if (std::abs(d) <= 1e-6) d = 0;
                pos &= d >= 0, neg &= d <= 0;
            }
            if (pos || neg) {
                ib = (ia + j) % n;
                avanzo = j;
                break;
            }
        }
        if (ib < 0) break;
        {
            // A vertex lying on the same hull side does not start another one.
            const Punto B0 = c[ib];
            const double a = A.y - B0.y, b = B0.x - A.x, cc = -a * A.x - b * A.y, norma = std::hypot(a, b);
            while (passi + avanzo < n) {
                const Punto q = c[(ib + 1) % n];
                if (std::abs((a * q.x + b * q.y + cc) / norma) > 1e-6) break;
                ib = (ib + 1) % n;
                ++avanzo;
            }
        }
        k.LatoConvesso[ia] = true;
        const Punto B = c[ib];
        const double a = A.y - B.y, b = B.x - A.x, cc = -a * A.x - b * A.y;
        const double kk = a * p.XBaricentro + b * p.YBaricentro + cc;
        if (std::abs(kk) > 1e-12) {
            const double pp = (a * ca + b * sa) / kk, qq = (-a * sa + b * ca) / kk;
            const double xi = pp * ie2, eta = qq * ix2;
            k.vertici.push_back({neutro(p.XBaricentro + xi * ca - eta * sa), neutro(p.YBaricentro + xi * sa + eta * ca)});
        }
        passi += avanzo;
        ia = ib;
    }
    return k;
}

}  // namespace dunor::sez
