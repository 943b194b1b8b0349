#include "modules/sections/analysis/proprieta_omogenee.h"

#include <atomic>
#include <cmath>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/numbers.h"

namespace dunor::sez {

std::vector<FerroSezione> FerriDiStrati(const StratoFerri& FerriInf, const StratoFerri& FerriSup) {
    std::vector<FerroSezione> r;
    for (const StratoFerri* s : {&FerriInf, &FerriSup})
        for (int i = 1; i <= s->NumeroFerri(); ++i)
            r.push_back({s->AscissaFerro(i), s->OrdinataFerro(i), s->DiametroFerro(i)});
    return r;
}

unsigned NuovaCorsa() {
    static std::atomic<unsigned> n{0};
    return ++n;
}

namespace {

bool Finiti(const ProprietaOmogenee& r) {
    for (double v : {r.Area, r.XBaricentro, r.YBaricentro, r.InerziaX, r.InerziaY, r.InerziaXOrig,
                     r.InerziaYOrig, r.MomentoCentrifugo, r.InerziaXi, r.InerziaEta, r.RaggioXi, r.RaggioEta,
                     r.AngoloAssePrinc})
        if (!std::isfinite(v)) return false;
    return true;
}

ProprietaOmogenee NonValida(ProprietaOmogenee r, const char* messaggio) {
    ProprietaOmogenee v;
    v.messaggio = messaggio;
    v.orario = std::move(r.orario);
    return v;
}

}  // namespace

ProprietaOmogenee GeoMasseCA(const DatiGeoMasseCA& d) {
    ProprietaOmogenee r;
    const auto t = TriangolaContorno(d.contorno);
    r.orario = t.orario;
    if (t.esito == EsitoTriangolazione::Vuota) return NonValida(std::move(r), kMsgVerticiInsufficienti);
    if (t.esito == EsitoTriangolazione::Stallo || t.area == 0 || !std::isfinite(t.area))
        return NonValida(std::move(r), kMsgEquilibrioNonIndividuato);
    r.triangoli = t.triangoli;

    // The outline.
    double A = t.area;
    r.AreaSezione = A;
    r.MomentoStaticoXOrig = t.integrali.sx;
    r.MomentoStaticoYOrig = t.integrali.sy;
    double xg = rt::round_decimal(t.integrali.sy / A, 5);
    double yg = rt::round_decimal(t.integrali.sx / A, 5);
    r.XBaricentroSez = xg;
    r.YBaricentroSez = yg;
    // About the rounded centroid, exactly.
    double jx = t.integrali.ixx - 2 * yg * t.integrali.sx + A * yg * yg;
    double jy = t.integrali.iyy - 2 * xg * t.integrali.sy + A * xg * xg;
    double jxy = t.integrali.ixy - xg * t.integrali.sx - yg * t.integrali.sy + A * xg * yg;

    // The non-reacting part of this run out, its own product included.
    if (!d.EscludiFerri && d.Parziale && d.parte && d.parte->valida && d.parte->corsa == d.corsa &&
        d.parte->Area != 0) {
        const auto& p = *d.parte;
        const double an = -std::abs(p.Area);
        if (!(A + an > 0) || !std::isfinite(p.XBaricentro) || !std::isfinite(p.YBaricentro))
            return NonValida(std::move(r), kMsgEquilibrioNonIndividuato);
        const double dx = an * (p.XBaricentro - xg) / (A + an), dy = an * (p.YBaricentro - yg) / (A + an);
        jx = jx + A * dy * dy - p.InerziaX + an * std::pow(p.YBaricentro - yg - dy, 2);
        jy = jy + A * dx * dx - p.InerziaY + an * std::pow(p.XBaricentro - xg - dx, 2);
        jxy = jxy + A * dx * dy - p.MomentoCentrifugo + an * (p.XBaricentro - xg - dx) * (p.YBaricentro - yg - dy);
        A += an;
        xg = rt::round_decimal(xg + dx, 6);
        yg = rt::round_decimal(yg + dy, 6);
        r.ParteTolta = true;
    }

    // The bars in, each n times its area with its own moment of inertia.
    if (!d.EscludiFerri && !d.ferri.empty()) {
        double sa = 0, sax = 0, say = 0;
        for (const auto& f : d.ferri) {
            const double ab = d.CoeffOmog * AreaFerro(f.diametro);
            sa += ab;
            sax += ab * (f.x - xg);
            say += ab * (f.y - yg);
        }
        if (!(A + sa > 0) || !std::isfinite(sax) || !std::isfinite(say))
            return NonValida(std::move(r), kMsgEquilibrioNonIndividuato);
        const double dx = sax / (A + sa), dy = say / (A + sa);
        double nx = jx + A * dy * dy, ny = jy + A * dx * dx, nxy = jxy + A * dx * dy;
        for (const auto& f : d.ferri) {
            const double ab = d.CoeffOmog * AreaFerro(f.diametro);
            const double jb = std::numbers::pi * d.CoeffOmog * std::pow(f.diametro / 10.0, 4) / 64;
            const double ex = f.x - xg - dx, ey = f.y - yg - dy;
            nx += jb + ab * ey * ey;
            ny += jb + ab * ex * ex;
            nxy += ab * ex * ey;
        }
        jx = nx;
        jy = ny;
        jxy = nxy;
        A += sa;
        xg = rt::round_decimal(xg + dx, 6);
        yg = rt::round_decimal(yg + dy, 6);
    }

    r.Area = A;
    r.XBaricentro = xg;
    r.YBaricentro = yg;
    if (std::abs(jy - jx) < 1e-8) jx = jy;
    r.InerziaX = jx;
    r.InerziaY = jy;
    r.MomentoCentrifugoBaric = jxy;
    r.MomentoCentrifugo = jxy + A * xg * yg;
    r.InerziaXOrig = jx + A * yg * yg;
    r.InerziaYOrig = jy + A * xg * xg;

    if (jx - jy == 0)
        r.AngoloAssePrinc = jxy >= 0 ? std::numbers::pi / 4 : -std::numbers::pi / 4;
    else
        r.AngoloAssePrinc = 0.5 * std::atan(2 * jxy / (jy - jx));
    if (std::abs(r.AngoloAssePrinc) <= 1e-6) r.AngoloAssePrinc = 0;
    r.AngoloAsseEta = r.AngoloAssePrinc + std::numbers::pi / 2;
    // The principal moments are those about ξ and η themselves: with equal moments and a product
    // (an equal-leg angle) ξ at ±π/4 is not always the axis of the larger one.
    const double m = (jx + jy) / 2, c2 = std::cos(2 * r.AngoloAssePrinc), s2 = std::sin(2 * r.AngoloAssePrinc);
    r.InerziaXi = m + (jx - jy) / 2 * c2 - jxy * s2;
    r.InerziaEta = m - (jx - jy) / 2 * c2 + jxy * s2;
    r.RaggioXi = std::sqrt(r.InerziaXi / A);
    r.RaggioEta = std::sqrt(r.InerziaEta / A);

    // A zero or negative reacting area or principal moment has no meaning: nothing of it is given.
    if (!(A > 0) || !(r.InerziaEta >= 0) || !(r.InerziaXi >= 0) || !Finiti(r))
        return NonValida(std::move(r), kMsgEquilibrioNonIndividuato);
    r.valida = true;
    return r;
}

}  // namespace dunor::sez
