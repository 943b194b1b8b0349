#include "common/outlines/poligono.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/numbers.h"

namespace dunor::sez {

double AreaConSegno(const Contorno& c) {
    const std::size_t n = c.size();
    if (n < 3) return 0;
    double a = 0;
    for (std::size_t i = 0; i < n; ++i)
        a += c[i].y * (c[(i + 1) % n].x - c[(i + n - 1) % n].x);
    return a / 2;
}

std::optional<double> Azimut(Punto a, Punto b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0) return std::nullopt;
    double g = std::atan2(dx, dy) * 180 / std::numbers::pi;  // from +y towards +x
    if (g < 0) g += 360;
    if (g >= 360) g -= 360;
    return g;
}

Contorno CopiaOraria(const Contorno& c) {
    Contorno r = c;
    if (AreaConSegno(c) < 0 && r.size() > 2) std::reverse(r.begin() + 1, r.end());
    return r;
}

double OrdinaSensoOrario(Contorno& c, double xc, double yc, bool secondo_vertice) {
    const double area = AreaConSegno(c);
    const std::size_t n = c.size();
    if (n == 0) return area;
    if (area < 0) std::reverse(c.begin() + 1, c.end());
    std::size_t inizio = 0;
    if (secondo_vertice) {
        inizio = n > 1 ? 1 : 0;
    } else {
        double massima = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double d = rt::round_decimal(std::hypot(c[i].x - xc, c[i].y - yc), 4);
            if (d > massima) {
                massima = d;
                inizio = i;
            }
        }
    }
    std::rotate(c.begin(), c.begin() + static_cast<long>(inizio), c.end());
    return area;
}

void Ruota(std::vector<Punto>& punti, double xc, double yc, double theta) {
    const double co = std::cos(theta), si = std::sin(theta);
    for (auto& p : punti) {
        const double dx = p.x - xc, dy = p.y - yc;
        p.x = xc + co * dx - si * dy;
        p.y = yc + si * dx + co * dy;
    }
}

namespace {

double DistanzaSegmento(Punto p, Punto a, Punto b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

bool PuntoNelContorno(const Contorno& c, Punto p, double tolleranza) {
    const std::size_t n = c.size();
    if (n < 3) return false;
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (DistanzaSegmento(p, c[j], c[i]) <= tolleranza) return true;
        if ((c[i].y > p.y) != (c[j].y > p.y)) {
            const double x = c[j].x + (p.y - c[j].y) * (c[i].x - c[j].x) / (c[i].y - c[j].y);
            if (p.x < x) dentro = !dentro;
        }
    }
    return dentro;
}

bool PuntoInterno(const Contorno& c, Punto p, double margine) {
    const std::size_t n = c.size();
    if (n < 3) return false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if (DistanzaSegmento(p, c[j], c[i]) <= margine) return false;
    return PuntoNelContorno(c, p, 0);
}

Parte ParteOltre(const Contorno& c, double linea, bool verticale, bool sopra) {
    // Half-plane clip (Sutherland-Hodgman): for any outline, runs joined along the clip line
    // only add boundary on the line itself, so area and moments of the clipped part are exact.
    auto coord = [&](Punto p) { return verticale ? p.x : p.y; };
    auto dentro = [&](Punto p) { return sopra ? coord(p) >= linea : coord(p) <= linea; };
    std::vector<Punto> r;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Punto a = c[i], b = c[(i + 1) % n];
        const bool ia = dentro(a), ib = dentro(b);
        if (ia) r.push_back(a);
        if (ia != ib) {
            const double t = (linea - coord(a)) / (coord(b) - coord(a));
            Punto q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            if (verticale) q.x = linea; else q.y = linea;
            r.push_back(q);
        }
    }
    double area = 0, momento = 0;
    const std::size_t m = r.size();
    for (std::size_t i = 0; i < m; ++i) {
        const Punto a = r[i], b = r[(i + 1) % m];
        const double cr = a.x * b.y - b.x * a.y;
        area += cr;
        momento += cr * (verticale ? a.x + b.x : a.y + b.y);
    }
    area /= 2;
    momento /= 6;
    if (area < 0) {
        area = -area;
        momento = -momento;
    }
    return {area, momento};
}

ModuloPlastico ModuloPlasticoEquiarea(const Contorno& c, bool asse_orizzontale) {
    if (c.size() < 3) return {};
    const bool vert = !asse_orizzontale;
    double lo = vert ? c[0].x : c[0].y, hi = lo;
    for (const auto& p : c) {
        lo = std::min(lo, vert ? p.x : p.y);
        hi = std::max(hi, vert ? p.x : p.y);
    }
    const Parte tutta = ParteOltre(c, lo, vert, true);
    if (tutta.area <= 0) return {};
    // The area beyond the line falls steadily as the line rises: bisection to the half.
    double a = lo, b = hi;
    for (int k = 0; k < 200 && b - a > 1e-13 * std::max(1.0, hi - lo); ++k) {
        const double m = (a + b) / 2;
        if (ParteOltre(c, m, vert, true).area > tutta.area / 2) a = m; else b = m;
    }
    const double asse = (a + b) / 2;
    const Parte su = ParteOltre(c, asse, vert, true);
    const Parte giu{tutta.area - su.area, tutta.momento - su.momento};
    return {(su.momento - asse * su.area) + (asse * giu.area - giu.momento), asse};
}

}  // namespace dunor::sez
