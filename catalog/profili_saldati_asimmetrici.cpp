// The asymmetric welded I "HSD": flanges of their own widths and thicknesses, joined to the web by
// four fillet welds of leg 0.8 cm. The strong-axis plastic modulus is taken about the axis that
// halves the area, on the outline with its weld triangles: twice the first moment of the part
// above the centroid would be larger, and unsafe (item 1: 7429.7 against 7400.2 cm³).
#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"
#include "catalog/profili.h"

namespace dunor {

namespace {
constexpr float kSaldatura = 0.8f;  // weld leg a [cm]
}

void RiempiHSD(ProfiloAcciaio& p, const RigaProfilo& r) {
    // Columns: h, bs, ts, bi, ti, tw.
    p.Altezza = r.Valori.at(0);
    LarghezzaAlaSup(p) = r.Valori.at(1);
    p.SpessoreAlaSup = r.Valori.at(2);
    LarghezzaAlaInf(p) = r.Valori.at(3);
    p.SpessoreAlaInf = r.Valori.at(4);
    p.SpessoreAnima = r.Valori.at(5);
    p.RaggioRaccordo = kSaldatura;
    const double h = p.Altezza, bs = p.BaseAlaSup, ts = p.SpessoreAlaSup, bi = p.BaseAlaInf, ti = p.SpessoreAlaInf,
                 tw = p.SpessoreAnima, a = p.RaggioRaccordo;
    const double hw = h - ts - ti;  // clear web
    p.AreaProfilo = AreaProfiloHSD(h, bs, ts, bi, ti, tw, a);
    p.ModuloPlasticoY = ModuloPlasticoOrizzontale(ContornoHSD(h, bs, ts, bi, ti, tw, a));
    // About the web axis, an axis of symmetry.
    p.ModuloPlasticoZ = bs * bs * ts / 4 + bi * bi * ti / 4 + hw * tw * tw / 4 + 2 * a * a * (tw / 2 + a / 3);
    p.CostanteTorsione = (bs * ts * ts * ts + bi * ti * ti * ti + hw * tw * tw * tw) / 3;
    const double braccio = h - ts / 2 - ti / 2;
    p.CostanteIngobbamento =
        ts * ti * bs * bs * bs * bi * bi * bi * braccio * braccio / (12 * (bs * bs * bs * ts + bi * bi * bi * ti));
}

}  // namespace dunor
