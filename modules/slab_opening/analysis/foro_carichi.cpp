#include "modules/slab_opening/analysis/foro_carichi.h"

#include "runtime/format.h"

namespace dunor {

CarichiForo AnalisiCarichiForo(double H, double s, double b, double i, double gamma, const FinitureForo& fin) {
    double g1 = (gamma * (H - s) * b + gamma * i * s + kPesoLaterizioForo * (H - s) * (i - b)) / 10000;
    double g2 = 0;
    if (fin.massetto) g2 += fin.ps_massetto * i * fin.spess_massetto / 10000;
    if (fin.intonaco) g2 += fin.ps_intonaco * i * fin.spess_intonaco / 10000;
    if (fin.pavimento) g2 += fin.ps_pavimento * i * fin.spess_pavimento / 10000;
    if (fin.tramezzi) g2 += i * fin.inc_tramezzi / 100;
    if (i > 0) {
        g1 = 100 * g1 / i;
        g2 = 100 * g2 / i;
    }
    if (fin.tipo_carico_finiture == 1) {
        g1 += g2;
        g2 = 0;
    }
    return {g1, g2};
}

void AnalisiCarichiForo(DatiForo& d, double gamma, const FinitureForo& fin) {
    const CarichiForo c = AnalisiCarichiForo(d.v(kForoAltezzaSolaio), d.v(kForoSpessoreSoletta),
                                             d.v(kForoSpessoreNervatura), d.v(kForoInterasseTravetti), gamma, fin);
    d.TestoDati[kForoCaricoPermStrutturale] = rt::format_number(c.G1, "0.00");
    d.TestoDati[kForoCaricoPermNonStrutturale] = rt::format_number(c.G2, "0.00");
    d.Valori[kForoCaricoPermStrutturale] = ValoreCasellaForo(d.TestoDati[kForoCaricoPermStrutturale]);
    d.Valori[kForoCaricoPermNonStrutturale] = ValoreCasellaForo(d.TestoDati[kForoCaricoPermNonStrutturale]);
}

}  // namespace dunor
