#include "modules/retaining_wall/analysis/gravita.h"

#include <cmath>
#include <cstddef>

namespace dunor {

TensioniGravita SezioneGravita(double s, double M, double N) {
    TensioniGravita t;
    t.Eccentricita = N != 0 ? 100 * M / N : 0;
    const double e = std::abs(t.Eccentricita);
    if (!(N > 0) || e >= s / 2) {
        t.Esterna = true;
        return t;
    }
    if (e >= s / 6) {
        const double u = s / 2 - e;
        // No tension: only the 3u next to the compressed face carries; the rest of the section
        // is open and carries 0, not the compressed line carried past its zero.
        t.TensioneMax = 2 * N / (3 * u * 100);
        t.TensioneMin = 0;
        t.Compressione = 100 * 3 * u / s;
    } else {
        t.TensioneMax = N / (100 * s) + 6 * std::abs(M) / (s * s);
        t.TensioneMin = N / (100 * s) - 6 * std::abs(M) / (s * s);
    }
    return t;
}

bool VerificheGravita(RisultatiMuro& r, double fck, double fctk) {
    const DatiMuro& m = r.Calcolo.Muro;
    const double H = m.AltezzaMuro;
    for (int i = 1; i <= 3; ++i)
        r.SpessoriParamento[static_cast<std::size_t>(i)] =
            m.SpessorePiede - (H / 3) * (i - 1) * (m.PendenzaEsterna + m.PendenzaInterna);
    if (!EMuroGravita(m)) return true;
    r.TensioneLimiteCls = 0.25 * fck;
    r.TensioneTangLimite = 0.21 * fctk;
    const int sezione[] = {0, 9, 6, 3};
    for (int i = 1; i <= 3; ++i) {
        const std::size_t k = static_cast<std::size_t>(i), j = static_cast<std::size_t>(sezione[i]);
        const double s = r.SpessoriParamento[k];
        const double M = j < r.MomentiParamento.size() ? r.MomentiParamento[j] : 0;
        const double N = j < r.NormaliParamento.size() ? r.NormaliParamento[j] : 0;
        const double V = j < r.TagliParamento.size() ? r.TagliParamento[j] : 0;
        const TensioniGravita t = SezioneGravita(s, M, N);
        r.EccentricitaParamento[k] = t.Eccentricita;
        if (t.Esterna) {
            r.Messaggio = kMessaggioSezioneEsterna;
            r.CalcoloInterrotto = true;
            return false;
        }
        r.TensioneMaxParamento[k] = t.TensioneMax;
        r.TensioneMinParamento[k] = t.TensioneMin;
        r.CompressioneParamento[k] = t.Compressione;
        r.TensioneTangParamento[k] = V / (100 * s);
        r.CoeffSchiacciamentoParamento[k] = r.TensioneLimiteCls / t.TensioneMax;
    }
    return true;
}

}  // namespace dunor
