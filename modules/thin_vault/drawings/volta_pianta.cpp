#include "modules/thin_vault/drawings/volta_pianta.h"

#include <cmath>

namespace dunor {

CroceDirezioniVolta DirezioniPrincipali(double cx, double cy, double phi1, double phi2, double N1, double N2) {
    const double h1 = 0.5 * (0.02 * std::fabs(N1)) / 2, h2 = 0.5 * (0.02 * std::fabs(N2)) / 2;
    const double c1 = std::cos(phi1), s1 = std::sin(phi1), c2 = std::cos(phi2), s2 = std::sin(phi2);
    return {{cx - h1 * c1, cy + h1 * s1, cx + h1 * c1, cy - h1 * s1},
            {cx - h2 * s2, cy - h2 * c2, cx + h2 * s2, cy + h2 * c2}};
}

std::vector<CroceDirezioniVolta> CrociPianta(const MembranaVolta& m, double Xc, double Yc) {
    std::vector<CroceDirezioniVolta> c;
    for (const auto& riga : m.Griglia)
        for (const PuntoMembrana& p : riga)
            c.push_back(DirezioniPrincipali(Xc + 50 * p.X, Yc + 50 * p.Y, p.AngoloPrimaDirezione, p.AngoloBeta,
                                            p.SforzoPrincipale1, p.SforzoPrincipale2));
    return c;
}

}  // namespace dunor
