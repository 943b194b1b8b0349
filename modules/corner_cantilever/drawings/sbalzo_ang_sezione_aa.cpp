#include "modules/corner_cantilever/drawings/sbalzo_ang_sezione_aa.h"

#include <algorithm>

#include "runtime/numbers.h"

namespace dunor {

namespace {

std::vector<PuntoSezioneAA> Strato(const DatiSezioneAA& d, int n, double y) {
    const double ck = d.c * d.k;
    const double passo = (d.B - 2 * ck - 2 * d.k) / (std::max(n, 2) - 1);
    std::vector<PuntoSezioneAA> p;
    for (int j = 0; j < n; ++j) p.push_back({d.x0 + ck + d.k + j * passo, y});
    return p;
}

}  // namespace

SezioneAA GeometriaSezioneAA(const DatiSezioneAA& d) {
    SezioneAA s;
    const double ck = d.c * d.k;
    s.Raggio = d.k;
    s.FerriInferiori = Strato(d, d.NI, d.y0 + ck + d.k);
    s.FerriSuperiori = Strato(d, d.NS, d.y0 + d.H - ck - d.k);
    if (d.k > 0) {
        s.LunghezzaStaffa = rt::cint((2 * d.B + 2 * d.H - 8 * ck) / d.k + 2 * (d.r + d.hk));
        s.LarghezzaInterna = rt::cint(d.B / d.k - 2 * d.c);
        s.AltezzaInterna = rt::cint(d.H / d.k - 2 * d.c);
    }
    return s;
}

}  // namespace dunor
