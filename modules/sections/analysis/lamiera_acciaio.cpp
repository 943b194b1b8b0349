#include "modules/sections/analysis/lamiera_acciaio.h"

#include <cmath>
#include <utility>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

bool DatiLamieraAcciaio(const ProfiloAcciaio& p, acciaio::DatiLamiera& out) {
    const EsitoProfilato e = ContornoProfilato(p, 0);
    if (!e.valido || !e.Lamiera) return false;
    const auto& g = e.LamieraDettagli;
    acciaio::DatiLamiera l = out;
    l.t = p.SpessoreAnima;
    l.h = p.Altezza;
    l.p = p.Base;
    const double bm = p.RaggioRaccordo, be = RaggioRaccordoAla(p);
    if (!(l.t > 0 && l.h > 0 && l.p > 0 && bm > 0 && be > 0)) return false;
    // The flange on top: the end flange of an upright deck, the middle flange of one upside down.
    const bool su = !e.Capovolta;
    l.bf1 = su ? bm : be;
    l.bf2 = su ? be : bm;
    l.nf = su ? g.NumIrrigSup : g.NumIrrigInf;
    l.bs = su ? LarghezzaIrrigSup(p) : LarghezzaIrrigInf(p);
    l.bs0 = su ? LarghezzaFondoIrrigSup(p) : LarghezzaFondoIrrigInf(p);
    l.hs = su ? ProfonditaIrrigSup(p) : ProfonditaIrrigInf(p);
    l.hsi = su ? ProfonditaIrrigInf(p) : ProfonditaIrrigSup(p);
    if (l.nf > 0 && !(l.bs > 0 && l.hs > 0)) return false;
    l.nw = g.NumIrrigAnima;
    l.sa = l.ssa = l.hsa = l.sb = l.ssb = l.hsb = l.sc = 0;
    l.phiw = g.AngoloAnima;
    l.phia = l.phib = 0;
    if (l.nw > 0) {
        // The rib slots measure the folds from the end flange.
        double sa = PosIrrigAnima1(p), ssa = LunghezzaIrrigAnima1(p), hsa = ProfonditaIrrigAnima1(p);
        double sb = 0, ssb = 0, hsb = 0, fa = g.AngoloIrrigAnima1, fb = 0;
        if (l.nw > 1) {
            sb = PosIrrigAnima2(p);
            ssb = LunghezzaIrrigAnima2(p);
            hsb = ProfonditaIrrigAnima2(p);
            fb = g.AngoloIrrigAnima2;
        }
        if (!(sa > 0 && ssa > 0 && hsa > 0) || (l.nw > 1 && !(sb > 0 && ssb > 0 && hsb > 0))) return false;
        // The web beyond the last fold, along the web: what of the depth the folds leave, less
        // the straight lengths before them.
        const double c = std::cos(l.phiw);
        const double sc = (l.h - hsa - hsb) / c - sa - sb;
        if (!(c > 0 && sc > 0)) return false;
        if (e.Capovolta) {
            // From the middle flange on top: the last fold comes first.
            if (l.nw > 1) {
                std::swap(ssa, ssb);
                std::swap(hsa, hsb);
                std::swap(fa, fb);
            }
            l.sa = sc;
            l.sc = sa;
        } else {
            l.sa = sa;
            l.sc = sc;
        }
        l.ssa = ssa;
        l.hsa = hsa;
        l.sb = sb;
        l.ssb = ssb;
        l.hsb = hsb;
        l.phia = fa;
        l.phib = fb;
    }
    out = l;
    return true;
}

}  // namespace dunor::sez
