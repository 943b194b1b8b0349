#include "tests/modules/sections/profili/profili_support.h"

namespace dunor::sez::prova {

Integrali Green(const Contorno& c) {
    Integrali g;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Punto p = c[i], q = c[(i + 1) % c.size()];
        const double cr = p.x * q.y - q.x * p.y;
        g.A += cr / 2;
        g.Sx += cr * (p.y + q.y) / 6;
        g.Sy += cr * (p.x + q.x) / 6;
        g.Ixx += cr * (p.y * p.y + p.y * q.y + q.y * q.y) / 12;
    }
    return g;
}

ProfiloAcciaio Upn200() {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "UPN");
    p.Altezza = 20, p.Base = 7.5f, p.SpessoreAla = 1.15f, p.SpessoreAnima = 0.85f, p.RaggioRaccordo = 1.15f;
    RaggioRaccordoAla(p) = 0.6f;
    p.PendenzaAla = 0.08f;
    PosBaricentroZ(p) = 2.01;
    NumeroLati(p) = 10;
    return p;
}

}  // namespace dunor::sez::prova
