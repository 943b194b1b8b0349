#pragma once
// The lateral cantilever the run's tests share, with the test's own closed forms: C25/30 and
// B450C; span 150, cantilever 20, edge beam 30 × 50, floor 24 with 4 of topping, ribs 10 at 50,
// solid band 25, G1 450, G2 150, Q 400, cover 2.5, n 15; T.A. stresses 97.5 and 2600.
#include <cmath>
#include <utility>

#include "common/materials/materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"

namespace dunor::testing {

inline MaterialiCalcolo C25B450C() {
    DatiMateriali m;
    m.Rck = 300;
    m.TipoAcciaio = "B450C";
    m.Fyk = 4500;
    m.CoeffOmog = 15;
    m.Copriferro = 2.5;
    return CalcolaMateriali(m);
}

inline DatiSbalzoLat SbalzoProva(int metodo = 1, int alleggerito = 0) {
    DatiSbalzoLat d;
    d.MetodoCalcolo = metodo;
    d.SbalzoAlleggerito = alleggerito;
    d.LuceSbalzo = 150, d.AltezzaSbalzo = 20, d.BaseTraveBordo = 30, d.AltezzaTraveBordo = 50;
    d.AltezzaSolaio = 24, d.SpessoreSoletta = 4, d.SpessoreNervatura = 10, d.InterasseTravetti = 50;
    d.Copriferro = 2.5, d.FasciaPiena = 25, d.CaricoG1 = 450, d.CaricoG2 = 150, d.CaricoQ = 400;
    d.CoeffOmog = 15, d.SigmaCAmm = 97.5, d.SigmaFeAmm = 2600;
    return d;
}

// One bar [cm²], in double precision.
inline double AreaProva(int fi) { return 3.14159265358979 * fi * fi / 400; }

// Cracked rectangle b wide, effective depth d, tension bars As, compressed bars As2 at c from
// the compressed face, under M [kg·m]: the neutral axis from the first moment of the homogenised
// section, then σc = M x / I and σs = n M (d − x) / I.
struct TensioniProva {
    double x = 0, sc = 0, ss = 0;
};
inline TensioniProva Fessurata(double b, double d, double c, double As, double As2, double n, double M) {
    const double A = b / 2, B = n * (As + As2), C = -n * (As * d + As2 * c);
    TensioniProva t;
    t.x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double I = b * t.x * t.x * t.x / 3 + n * As2 * std::pow(t.x - c, 2) + n * As * std::pow(d - t.x, 2);
    t.sc = 100 * M * t.x / I;
    t.ss = n * 100 * M * (d - t.x) / I;
    return t;
}

}  // namespace dunor::testing
