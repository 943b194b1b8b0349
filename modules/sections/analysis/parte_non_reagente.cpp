#include "modules/sections/analysis/parte_non_reagente.h"

#include <cmath>

namespace dunor::sez {

Contorno ParteOltreRetta(const Contorno& c, const Retta& r) {
    Contorno p;
    const int n = static_cast<int>(c.size());
    bool qualcuno = false;
    for (int i = 0; i < n; ++i) {
        const Punto a = c[i], b = c[(i + 1) % n];
        const double fa = r.valore(a), fb = r.valore(b);
        if (fa >= 0) p.push_back(a);
        if (fa > 0) qualcuno = true;
        if ((fa > 0 && fb < 0) || (fa < 0 && fb > 0)) {
            const double t = fa / (fa - fb);
            p.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    if (!qualcuno) return {};
    return p;
}

ProprietaParte GeoSezNonReag(const Contorno& parte, double YBaricentroSez, unsigned corsa) {
    ProprietaParte r;
    r.corsa = corsa;
    r.NumVertParte = static_cast<int>(parte.size());
    const auto t = TriangolaContorno(parte, OpzioniTaglio{0.00001, false});
    if (t.esito == EsitoTriangolazione::Vuota || (t.esito == EsitoTriangolazione::Riuscita && t.area == 0)) {
        r.valida = true;
        return r;
    }
    if (t.esito == EsitoTriangolazione::Stallo || !std::isfinite(t.area)) {
        r.messaggio = kMsgEquilibrioNonIndividuato;
        return r;
    }
    const double A = t.area;
    const double xc = t.integrali.sy / A, yc = t.integrali.sx / A;
    r.Area = A;
    r.MomentoStaticoX = t.integrali.sx;
    r.MomentoStaticoBaric = t.integrali.sx - A * YBaricentroSez;
    r.XBaricentro = xc;
    r.YBaricentro = yc;
    r.InerziaX = t.integrali.ixx - A * yc * yc;
    r.InerziaY = t.integrali.iyy - A * xc * xc;
    r.MomentoCentrifugo = t.integrali.ixy - A * xc * yc;
    r.valida = std::isfinite(r.InerziaX) && std::isfinite(r.InerziaY) && std::isfinite(r.MomentoCentrifugo);
    if (!r.valida) {
        ProprietaParte v;
        v.corsa = corsa;
        v.messaggio = kMsgEquilibrioNonIndividuato;
        return v;
    }
    return r;
}

}  // namespace dunor::sez
