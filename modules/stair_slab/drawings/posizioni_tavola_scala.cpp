#include "modules/stair_slab/drawings/posizioni_tavola_scala.h"

#include <cmath>

namespace dunor {

PosizioniTavola PosizioniTavolaScala(const IngressoPosizioniTavola& in) {
    if (in.Dislivello == 0) throw std::invalid_argument("dislivello dei pianerottoli nullo: nessuna tavola");
    if (!(in.ScalaMomenti >= 1)) throw std::invalid_argument("scala dei momenti inferiore a 1: nessuna tavola");
    const double sc = in.ScalaMomenti, e = in.Dislivello, f = in.DistanzaArmature;
    PosizioniTavola p;
    p.D1 = 20 + in.MomentoMaxAss / sc + 2 * in.TaglioMax / sc;
    p.YTaglio = in.Y0 - p.D1;
    p.L0 = p.D1 + std::fabs(in.TaglioMaxNeg) / sc + 2 * std::fabs(e) + 6 * f + 180;
    p.S3 = f + 22.5;
    const auto vuote = [](bool a, bool b, bool c) { return int(a) + int(b) + int(c); };
    double m = 0;
    int k = 0;
    if (e > 0) {
        m = p.L0 - 6 * f - 147.5 - (in.VuotaMolS ? p.S3 : 0);
        k = vuote(in.VuotaInfAppS, in.VuotaAppS, in.VuotaMolS);
    } else {
        m = p.L0 + e - 6 * f - 140 - (in.VuotaAppD ? p.S3 : 0);
        k = vuote(in.VuotaMolD, in.VuotaInfAppD, in.VuotaAppD);
    }
    p.QuotaSezioneEsecutivo = m;
    p.YRifArm = -(p.L0 - k * p.S3);
    p.YBase = in.Y0 - m;
    p.YAsseSx = p.YBase - 15;
    p.YAsseDx = p.YBase + e - 15;
    if (e > 0) {
        const int k1 = vuote(in.VuotaInfAppS, in.VuotaAppS, false);
        p.LunghezzaAsseSx = 50 + 127.5 + 6 * f - k1 * p.S3;
        p.LunghezzaAsseDx = e + 127.5 + 6 * f - k1 * p.S3;
    } else {
        p.LunghezzaAsseSx = 80 + 3 * f - e;
        p.LunghezzaAsseDx = 30 + 3 * f - e;
    }
    return p;
}

std::vector<TrattoAsse> TrattiAsseAppoggio(double y, double lunghezza) {
    std::vector<TrattoAsse> t{{y, y - 4}};
    for (double c = 1; c <= lunghezza; c += 12) {
        const double alto = t.back().basso - 8;
        t.push_back({alto, alto - 4});
    }
    return t;
}

}  // namespace dunor
