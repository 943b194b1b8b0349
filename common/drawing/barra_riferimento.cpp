#include "common/drawing/barra_riferimento.h"

#include <cmath>

#include "common/drawing/testi_viste.h"

namespace dunor {

double ValoreRiferimento(double scala, double ya, std::initializer_list<double> candidati) {
    if (candidati.size() == 0) return 0;
    double R = *candidati.begin();
    if (!(scala > 0)) return R;
    for (auto it = candidati.begin() + 1; it != candidati.end(); ++it)
        if (R / scala > std::fabs(ya) / 2) R = *it;
    return R;
}

void DisegnaBarraRiferimento(platform::Surface& s, double x0, double y0, double lunghezza, const std::string& valore,
                             platform::Color colore) {
    const double y1 = y0 + lunghezza;
    s.line(x0 - 55, y0, x0 - 45, y0, colore);
    s.line(x0 - 55, y1, x0 - 45, y1, colore);
    s.line(x0 - 50, y0, x0 - 50, y1, colore);
    const double h0 = s.text_height("0") / 2;
    ScriviVista(s, x0 - 40, y0 - h0, "0", colore);
    ScriviVista(s, x0 - 40, y1 - s.text_height(valore) / 2, valore, colore);
}

}  // namespace dunor
