#include "common/drawing/storia_zoom.h"

#include <cstddef>

namespace dunor {

namespace {
double singola(double v) { return static_cast<double>(static_cast<float>(v)); }
}  // namespace

void SalvaVista(StoriaZoom& s, const VistaZoom& v) {
    s.livello = s.livello + 1 > 100 ? 100 : s.livello + 1;
    s.viste[static_cast<std::size_t>(s.livello)] = {singola(v.altezza), singola(v.larghezza), singola(v.top), singola(v.left)};
}

bool VistaPrecedente(StoriaZoom& s, VistaZoom& v) {
    if (s.livello < 1) {
        s.livello = 0;
        return false;
    }
    v = s.viste[static_cast<std::size_t>(s.livello)];
    s.livello = s.livello - 1 < 1 ? 0 : s.livello - 1;
    return true;
}

VistaZoom Ingrandisci(const VistaZoom& v, double fattore) {
    const double cx = v.left + v.larghezza / 2, cy = v.top + v.altezza / 2;
    const double mw = v.larghezza / 2 / fattore, mh = v.altezza / 2 / fattore;
    return {2 * mh, 2 * mw, cy - mh, cx - mw};
}

}  // namespace dunor
