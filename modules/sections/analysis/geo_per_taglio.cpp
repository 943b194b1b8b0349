#include "modules/sections/analysis/geo_per_taglio.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/sections/analysis/parte_non_reagente.h"

namespace dunor::sez {

double LarghezzaAQuota(const Contorno& c, double y) {
    std::vector<double> xs;
    const int n = static_cast<int>(c.size());
    for (int i = 0; i < n; ++i) {
        const Punto a = c[i], b = c[(i + 1) % n];
        if ((a.y > y) != (b.y > y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    double l = 0;
    for (size_t i = 0; i + 1 < xs.size(); i += 2) l += xs[i + 1] - xs[i];
    return l;
}

Corda GeoPerTaglio(const DatiCorda& d, double z) {
    Corda r;
    if (d.contorno.size() < 3) {
        r.messaggio = kMsgVerticiInsufficienti;
        return r;
    }
    double ymin = d.contorno[0].y, ymax = ymin;
    for (const auto& p : d.contorno) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    const double ze = std::clamp(std::min(z, d.LimiteZ), 0.0, ymax - ymin);
    const double y0 = d.dall_alto ? ymax - ze : ymin + ze;
    const double delta = 1e-7 * std::max(1.0, ymax - ymin);
    const double oltre = d.dall_alto ? -delta : delta;
    r.b0 = LarghezzaAQuota(d.contorno, y0 + oltre);
    const int n = static_cast<int>(d.contorno.size());
    for (int i = 0; i < n; ++i) {
        const Punto a = d.contorno[i], b = d.contorno[(i + 1) % n];
        if (std::abs(a.y - y0) <= 1e-9 && std::abs(b.y - y0) <= 1e-9 && a.x != b.x) {
            r.b1 = LarghezzaAQuota(d.contorno, y0 - oltre);
            break;
        }
    }
    // The part between the fibre and the chord.
    const Retta retta = d.dall_alto ? Retta{0, 1, -y0} : Retta{0, -1, y0};
    const auto parte = GeoSezNonReag(ParteOltreRetta(d.contorno, retta), d.YRiferimento);
    if (!parte.valida) {
        r.messaggio = parte.messaggio;
        return r;
    }
    r.Area = parte.Area;
    r.YBaricentro = parte.Area > 0 ? parte.YBaricentro : y0;
    r.S = parte.MomentoStaticoX - parte.Area * d.YRiferimento;
    if (!d.EscludiFerri) {
        for (const auto& f : d.ferri) {
            const double raggio = f.diametro / 20.0;
            double quota;  // share of the bar on the part's side of the chord
            const double dist = d.dall_alto ? f.y - y0 : y0 - f.y;
            if (raggio > 0)
                quota = std::clamp((dist + raggio) / (2 * raggio), 0.0, 1.0);
            else
                quota = dist >= 0 ? 1 : 0;
            r.S += d.CoeffOmog * AreaFerro(f.diametro) * quota * (f.y - d.YRiferimento);
        }
    }
    r.valida = std::isfinite(r.S) && std::isfinite(r.b0);
    return r;
}

}  // namespace dunor::sez
