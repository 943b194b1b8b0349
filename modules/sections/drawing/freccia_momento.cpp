#include "modules/sections/drawing/freccia_momento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor::sez {

double AngoloMomento(double MomentoX, double MomentoY) {
    constexpr double pi = std::numbers::pi;
    if (MomentoY == 0) return MomentoX >= 0 ? 0 : pi;
    if (MomentoX == 0) return MomentoY > 0 ? pi / 2 : 3 * pi / 2;
    double a = std::atan2(MomentoY, MomentoX);
    if (a < 0) a += 2 * pi;
    return a;
}

std::array<Punto, 12> FrecciaMomento(Punto g, double angolo, double altezza) {
    static constexpr double kForma[12][2] = {{0, 0},    {0, 2.5},  {60, 2.5},  {60, 7.5},  {68, 1.5},   {68, 7.5},
                                             {78, 0},   {68, -7.5}, {68, -1.5}, {60, -7.5}, {60, -2.5}, {0, -2.5}};
    const double k = std::min(altezza / 200, 0.1);
    const double ux = std::cos(angolo), uy = std::sin(angolo);
    std::array<Punto, 12> p;
    for (int i = 0; i < 12; ++i) {
        const double a = kForma[i][0], b = kForma[i][1];
        p[i] = {g.x + k * (a * ux - b * uy), g.y + k * (a * uy + b * ux)};
    }
    return p;
}

void DisegnaFrecciaMomento(Punto g, double angolo, double altezza) {
    const std::array<Punto, 12> p = FrecciaMomento(g, angolo, altezza);
    auto& d = Disegno;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Punto a = p[i], b = p[(i + 1) % p.size()];
        d.UsaCoordAss = 0;
        d.X1 = a.x;
        d.Y1 = a.y;
        d.X2 = b.x;
        d.Y2 = b.y;
        Linea();
    }
}

}  // namespace dunor::sez
