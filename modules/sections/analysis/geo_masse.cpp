#include "modules/sections/analysis/geo_masse.h"

#include <algorithm>
#include <cmath>

#include "modules/sections/analysis/integrali_poligono.h"
#include "runtime/numbers.h"

namespace dunor::sez {

ProprietaGeometriche GeoMasse(const Contorno& c) {
    ProprietaGeometriche r;
    // Consecutive coincident vertices (a zero weld, a cut typed twice) have no side direction:
    // dropping them changes neither area nor moments.
    r.orario = CopiaOraria(SenzaVerticiRipetuti(c));
    auto triangoli = TagliaOrecchie(r.orario);
    if (!triangoli) {
        r.esito = EsitoGeometria::Errore;
        r.messaggio = kMsgEquilibrio;
        r.ErroreGeometria = -1;
        return r;
    }
    r.triangoli = std::move(*triangoli);
    const double area = AreaConSegno(r.orario);
    if (area == 0 || r.orario.size() < 3) {
        r.esito = EsitoGeometria::AreaNulla;
        return r;
    }
    double sx = 0, sy = 0;
    double ymin = r.orario[0].y, xmin = r.orario[0].x;
    for (const auto& p : r.orario) {
        ymin = std::min(ymin, p.y);
        xmin = std::min(xmin, p.x);
    }
    double sy_bordo = 0, sz_bordo = 0;
    for (const auto& t : r.triangoli) {
        const Punto a = r.orario[t[0]], b = r.orario[t[1]], d = r.orario[t[2]];
        // Clockwise triangles: positive with the outline's own sign convention.
        const double at = -((d.x - b.x) * a.y + (a.x - d.x) * b.y + (b.x - a.x) * d.y) / 2;
        const double xt = (a.x + b.x + d.x) / 3, yt = (a.y + b.y + d.y) / 3;
        sx += at * yt;
        sy += at * xt;
        sy_bordo += at * (yt - ymin);
        sz_bordo += at * (xt - xmin);
    }
    r.esito = EsitoGeometria::Calcolata;
    r.Area = area;
    r.MomentoStaticoXOrig = sx;
    r.MomentoStaticoYOrig = sy;
    r.XBaricentro = rt::round_decimal(sy / area, 5);
    r.YBaricentro = rt::round_decimal(sx / area, 5);
    r.PosBaricentroY = std::abs(rt::round_decimal(r.YBaricentro - ymin, 4));
    r.PosBaricentroZ = std::abs(rt::round_decimal(r.XBaricentro - xmin, 4));
    // About the section's own lower and left edges, wherever the origin lies.
    r.MomentoStaticoY = sy_bordo;
    r.MomentoStaticoZ = sz_bordo;
    return r;
}

}  // namespace dunor::sez
