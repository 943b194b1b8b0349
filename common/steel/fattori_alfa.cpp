#include "common/steel/fattori_alfa.h"

#include <algorithm>
#include <cmath>

namespace dunor::acciaio {

FattoreAlfa FattoreAlfaM(int tipo, double Msx, double Mdx, double Mmez) {
    FattoreAlfa f;
    if (tipo < 1 || tipo > 5) tipo = 1;
    if (tipo == 1) Mmez = (Msx + Mdx) / 2;
    f.Mmez = Mmez;

    // End-moment ratio, the smaller over the larger.
    double psi;
    if (std::abs(Msx) > std::abs(Mdx)) psi = Mdx / Msx;
    else if (Mdx == 0) psi = 0;
    else psi = Msx / Mdx;
    f.Psi = psi;

    if (tipo == 1) {
        f.AlfaM = std::max(0.6 + 0.4 * psi, 0.4);
        return f;
    }

    const bool uniforme = tipo == 4 || tipo == 5;
    const double Mh = std::abs(Msx) > std::abs(Mdx) ? Msx : Mdx;
    bool campata;
    if (std::abs(Mh) > std::abs(Mmez)) campata = false;
    else if (std::abs(Mh) < std::abs(Mmez)) campata = true;
    else campata = tipo == 3 || tipo == 5;  // equal: the rows meet (or no moment at all)
    f.RigaMomentoCampata = campata;

    double a;
    if (campata) a = Mmez == 0 ? 0 : Mh / Mmez;
    else a = Mh == 0 ? 0 : Mmez / Mh;
    f.A = a;

    double alfa;
    if (!campata) {
        if (a >= 0) alfa = 0.2 + 0.8 * a;
        else if (psi >= 0) alfa = (uniforme ? 0.1 : 0.0) - 0.8 * a;
        else alfa = (uniforme ? 0.1 * (1 - psi) : -0.2 * psi) - 0.8 * a;
        alfa = std::max(alfa, 0.4);
    } else {
        const double base = uniforme ? 0.95 : 0.9, pend = uniforme ? 0.05 : 0.1;
        alfa = a < 0 && psi < 0 ? base + pend * a * (1 + 2 * psi) : base + pend * a;
    }
    f.AlfaM = alfa;
    return f;
}

}  // namespace dunor::acciaio
