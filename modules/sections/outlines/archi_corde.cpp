// The chord rule shared by every arc of the steel-profile outlines.
#include <cmath>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

void ArcoCorde(Contorno& c, double r, double theta0, double ampiezza, int n, FormaArco forma) {
    if (n < 1 || c.empty()) return;
    const double passo = ampiezza / n;
    double theta = theta0;
    Punto prima = forma(theta);
    for (int k = 1; k <= n; ++k) {
        theta += passo;  // accumulated: the last angle is theta0 + ampiezza to rounding
        const Punto ora = forma(theta);
        const Punto ultimo = c.back();
        c.push_back({ultimo.x + r * (ora.x - prima.x), ultimo.y + r * (ora.y - prima.y)});
        prima = ora;
    }
}

namespace forma {
Punto MenoSenCos(double t) { return {-std::sin(t), std::cos(t)}; }
Punto MenoCosMenoSen(double t) { return {-std::cos(t), -std::sin(t)}; }
Punto SenMenoCos(double t) { return {std::sin(t), -std::cos(t)}; }
Punto CosSen(double t) { return {std::cos(t), std::sin(t)}; }
Punto CosMenoSen(double t) { return {std::cos(t), -std::sin(t)}; }
Punto SenCos(double t) { return {std::sin(t), std::cos(t)}; }
Punto MenoCosSen(double t) { return {-std::cos(t), std::sin(t)}; }
Punto MenoSenMenoCos(double t) { return {-std::sin(t), -std::cos(t)}; }
}  // namespace forma

int ChordePerArco(const ProfiloAcciaio& p) {
    const int n = NumeroLati(p);
    return n >= 1 ? n : 10;
}

}  // namespace dunor::sez
