// Outlines of the catalogue's profiles and the moduli taken on them.
#include "catalog/contorni_profili.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

sez::Contorno ContornoArrotondato(const std::vector<AngoloContorno>& angoli, int lati) {
    sez::Contorno out;
    const std::size_t m = angoli.size();
    for (std::size_t i = 0; i < m; ++i) {
        const AngoloContorno& v = angoli[i];
        if (v.r <= 0 || lati < 1) {
            out.push_back({v.x, v.y});
            continue;
        }
        const AngoloContorno& a = angoli[(i + m - 1) % m];
        const AngoloContorno& b = angoli[(i + 1) % m];
        double ux = a.x - v.x, uy = a.y - v.y, vx = b.x - v.x, vy = b.y - v.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (lu <= 0 || lv <= 0) {
            out.push_back({v.x, v.y});
            continue;
        }
        ux /= lu, uy /= lu, vx /= lv, vy /= lv;
        // Half the angle between the two sides; the arc's centre lies on the bisector.
        const double phi = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0)) / 2;
        if (phi <= 0 || phi >= std::numbers::pi / 2) {
            out.push_back({v.x, v.y});
            continue;
        }
        const double d = v.r / std::tan(phi);  // from the corner to each tangent point
        double wx = ux + vx, wy = uy + vy;
        const double lw = std::hypot(wx, wy);
        wx /= lw, wy /= lw;
        const double cx = v.x + wx * v.r / std::sin(phi), cy = v.y + wy * v.r / std::sin(phi);
        const double a1 = std::atan2(v.y + uy * d - cy, v.x + ux * d - cx);
        const double a2 = std::atan2(v.y + vy * d - cy, v.x + vx * d - cx);
        double da = a2 - a1;
        while (da > std::numbers::pi) da -= 2 * std::numbers::pi;
        while (da < -std::numbers::pi) da += 2 * std::numbers::pi;
        for (int k = 0; k <= lati; ++k) {
            const double t = a1 + da * k / lati;
            out.push_back({cx + v.r * std::cos(t), cy + v.r * std::sin(t)});
        }
    }
    return out;
}

sez::Contorno ContornoHSD(double h, double bs, double ts, double bi, double ti, double tw, double a) {
    const double w = tw / 2;
    return {{-bi / 2, 0},     {bi / 2, 0},          {bi / 2, ti},         {w + a, ti},
            {w, ti + a},      {w, h - ts - a},      {w + a, h - ts},      {bs / 2, h - ts},
            {bs / 2, h},      {-bs / 2, h},         {-bs / 2, h - ts},    {-w - a, h - ts},
            {-w, h - ts - a}, {-w, ti + a},         {-w - a, ti},         {-bi / 2, ti}};
}

sez::Contorno ContornoCanale(double h, double b, double t, double tw, double r1, double r2, double pendenza) {
    auto spessore = [&](double x) { return t - pendenza * (x - b / 2); };
    return ContornoArrotondato({{0, 0, 0},
                                {b, 0, 0},
                                {b, spessore(b), r2},
                                {tw, spessore(tw), r1},
                                {tw, h - spessore(tw), r1},
                                {b, h - spessore(b), r2},
                                {b, h, 0},
                                {0, h, 0}},
                               kLatiCostanti);
}

sez::Contorno ContornoAngolare(double h, double b, double t, double r1, double r2) {
    return ContornoArrotondato({{0, 0, 0}, {b, 0, 0}, {b, t, r2}, {t, t, r1}, {t, h, r2}, {0, h, 0}}, kLatiCostanti);
}

sez::Contorno ContornoTTondi(double h, double B, double t, double r2, double r3, double s) {
    auto sotto = [&](double x) { return h - t + s * (std::abs(x) - B / 4); };  // the flange's underside
    const double w0 = t / 2 - s * h / 2;                                       // half the web at its toe
    // Where a web face meets the flange's underside.
    const double xr = t / 2 + ((h / 2 - t) * s - (B / 4 - t / 2) * s * s) / (1 - s * s);
    const double yr = sotto(xr);
    return ContornoArrotondato({{-w0, 0, r3},
                                {w0, 0, r3},
                                {xr, yr, t},
                                {B / 2, sotto(B / 2), r2},
                                {B / 2, h, 0},
                                {-B / 2, h, 0},
                                {-B / 2, sotto(B / 2), r2},
                                {-xr, yr, t}},
                               kLatiCostanti);
}

sez::Contorno ContornoTVivi(double b, double t) {
    return {{-t / 2, 0}, {t / 2, 0},  {t / 2, b - t},  {b / 2, b - t},
            {b / 2, b},  {-b / 2, b}, {-b / 2, b - t}, {-t / 2, b - t}};
}

sez::Contorno ContornoRotaia(const DimensioniRotaia& d) {
    const double x0 = d.B / 2;  // symmetric about x = 0
    std::vector<AngoloContorno> meta{
        {d.B / 2, d.e, d.R},          // top edge of the foot
        {d.Y / 2, d.f, 0},            // foot face meets the flank
        {d.F / 2, d.g, d.Q},          // flank meets the web
        {d.F / 2, d.H - d.a, d.Q},    // web meets the head's underside
        {d.K / 2, d.H - d.k, d.R},    // lower corner of the head
        {d.K / 2, d.H, d.V},          // top corner of the head
    };
    std::vector<AngoloContorno> angoli{{-x0, 0, 0}, {x0, 0, 0}};
    for (const AngoloContorno& a : meta) angoli.push_back(a);
    for (auto it = meta.rbegin(); it != meta.rend(); ++it) angoli.push_back({-it->x, it->y, it->r});
    return ContornoArrotondato(angoli, d.n);
}

double AreaContorno(const sez::Contorno& c) { return std::abs(sez::AreaConSegno(c)); }

double ModuloPlasticoOrizzontale(const sez::Contorno& c) { return sez::ModuloPlasticoEquiarea(c, true).modulo; }

double ModuloPlasticoVerticale(const sez::Contorno& c) { return sez::ModuloPlasticoEquiarea(c, false).modulo; }

}  // namespace dunor
