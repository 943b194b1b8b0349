// How far the top bars of the supports reach into the spans, and the ends of the bottom and
// side bars.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/momento_ta.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void EstensioniArmature(RisultatiTrave& r) {
    const int n = r.n;
    const TraveCalcolo& t = r.Trave;
    const double c = r.Parametri.Copriferro, ss = r.SigmaAcciaio;
    r.EstensioneCavDx.assign(u(n + 2), 0.0);
    r.EstensioneCavSx.assign(u(n + 2), 0.0);
    r.EstensioneSupDx.assign(u(n + 1), 0.0);
    r.EstensioneSupSx.assign(u(n + 2), 0.0);
    r.EstensioneSbalzoSin = r.EstensioneSbalzoDes = 0;

    for (int s = 1; s <= n; ++s) {
        const double H = t.campata(s).AltezzaTotale, L = t.campata(s).LuceCampata;
        const auto MR = [&](const std::string& testo) { return MomentoResistenteTA(testo, H, c, ss); };
        const std::string& da_sinistra = s == 1 ? r.ArmSbalzoSin : r.ArmSuperiore[u(s - 1)];
        double MRs = MR(da_sinistra) + MR(r.ArmSuperiore[u(s)]) + MR(r.Cavallotti[u(s)]);
        double MRd = MR(r.ArmSuperiore[u(s)]);
        int ks = 0, kd = 0;  // stages reached on the left and on the right

        // A stage on the left: the bars that are no longer needed from x on.
        const auto tappa_sinistra = [&](double x) {
            ++ks;
            if (s == 1) {
                if (ks == 1) r.EstensioneCavDx[1] = x, MRs -= MR(r.ArmSbalzoSin);
                else if (ks == 2) r.EstensioneSbalzoSin = x;
            } else {
                if (ks == 1) r.EstensioneCavDx[u(s)] = x + 0.1, MRs -= MR(r.ArmSuperiore[u(s - 1)]);
                else if (ks == 2) r.EstensioneSupDx[u(s - 1)] = x + 0.1;
            }
        };
        // A stage on the right: the bars that are needed from x on.
        const auto tappa_destra = [&](double x) {
            ++kd;
            if (s == n) {
                if (kd == 1) r.EstensioneSbalzoDes = L - x, MRd += MR(r.ArmSbalzoDes);
                else if (kd == 2) r.EstensioneCavSx[u(n + 1)] = L - x, MRd += MR(r.Cavallotti[u(n + 1)]);
            } else {
                if (kd == 1) r.EstensioneSupSx[u(s + 1)] = L - x + 0.1, MRd += MR(r.ArmSuperiore[u(s + 1)]);
                else if (kd == 2) r.EstensioneCavSx[u(s + 1)] = L - x + 0.1, MRd += MR(r.Cavallotti[u(s + 1)]);
            }
        };

        if (!r.Cavallotti[u(s)].empty()) {
            MRs -= MR(r.Cavallotti[u(s)]);
            if (s == 1 && MRs > r.MomentoAppoggio[1]) {
                MRs -= MR(r.ArmSbalzoSin);
                ks = 1;
            }
        } else {
            ks = 1;
            MRs -= MR(da_sinistra);
        }

        // The hogging envelope in 1 cm steps.
        const int K = static_cast<int>(std::floor(L * 100 + 1e-6));
        std::vector<double> inviluppo(u(K + 1), 0.0);
        double Mprec = r.MomentoAppoggio[u(s)];
        int ultimo_sx = 0, ultimo_dx = 0;
        std::vector<double> ascisse(u(K + 1)), Mneg(u(K + 1), 0.0), Mh;
        for (int k = 0; k <= K; ++k) ascisse[u(k)] = k / 100.0;
        for (int h = 1; h <= n + 1; ++h) {
            MomentiCampata(r, h, s, ascisse, Mh);
            for (int k = 0; k <= K; ++k) Mneg[u(k)] = std::min(Mneg[u(k)], Mh[u(k)]);
        }
        for (int k = 0; k <= K; ++k) {
            const double x = ascisse[u(k)];
            const double M = std::fabs(Mneg[u(k)]);
            inviluppo[u(k)] = M;
            // At the support itself the envelope is the support moment, computed once more: the
            // difference from MomentoAppoggio is rounding, not a rise or a fall (read as a rise,
            // the right-hand bars ran through the whole span).
            const double delta = k > 0 ? M - Mprec : 0.0;
            if (delta < 0 && M < MRs && ks < 2) tappa_sinistra(x), ultimo_sx = k;
            if (delta > 0 && M > MRd && kd < 2) tappa_destra(x), ultimo_dx = k;
            Mprec = M;
        }
        // A stage the walk did not reach: bars the envelope still needs run on to where it falls
        // below what remains, through the span when it never does; bars it never needs stop at
        // the support.
        while (ks < 2) {
            int k = ultimo_sx;
            while (k <= K && !(inviluppo[u(k)] < MRs)) ++k;
            ultimo_sx = std::min(k, K);
            tappa_sinistra(k <= K ? k / 100.0 : L);
        }
        // The right-hand bars are needed towards the right support: their search starts where
        // the hogging envelope is least, not at the left support, whose moment would take them
        // through the whole span.
        const int minimo = static_cast<int>(std::min_element(inviluppo.begin(), inviluppo.end()) - inviluppo.begin());
        while (kd < 2) {
            int k = std::max(ultimo_dx, minimo);
            while (k <= K && !(inviluppo[u(k)] > MRd)) ++k;
            if (k > K) break;  // never needed
            ultimo_dx = k;
            tappa_destra(k / 100.0);
        }
    }

    // End supports and lower limits.
    const auto w = [&](int i) { return r.Trave.LarghezzaAppoggio.at(u(i)); };
    const double cm = c / 100;
    const auto& s0 = t.campata(0);
    const auto& sn = t.campata(n + 1);
    r.EstensioneCavSx[1] = s0.Esiste() ? s0.LuceCampata / 2 : w(1) / 2 - cm;
    r.EstensioneCavDx[1] = std::max(r.EstensioneCavDx[1], w(1));
    r.EstensioneCavDx[u(n + 1)] = sn.Esiste() ? sn.LuceCampata / 2 : w(n + 1) / 2 - cm;
    r.EstensioneCavSx[u(n + 1)] = std::max(r.EstensioneCavSx[u(n + 1)], w(n + 1));
    r.EstensioneSbalzoSin = std::max(r.EstensioneSbalzoSin, w(1));
    r.EstensioneSbalzoDes = std::max(r.EstensioneSbalzoDes, w(n + 1));
    for (int i = 1; i <= n + 1; ++i) {
        r.EstensioneCavSx[u(i)] = std::max(r.EstensioneCavSx[u(i)], w(i));
        r.EstensioneCavDx[u(i)] = std::max(r.EstensioneCavDx[u(i)], w(i));
    }
    if (!s0.Esiste()) r.EstensioneCavSx[1] = 0;
    else if (r.EstensioneCavSx[1] > s0.LuceCampata) r.EstensioneCavSx[1] = s0.LuceCampata - cm;
    if (!sn.Esiste()) r.EstensioneCavDx[u(n + 1)] = 0;
    else if (r.EstensioneCavDx[u(n + 1)] > sn.LuceCampata) r.EstensioneCavDx[u(n + 1)] = sn.LuceCampata - cm;
    for (int s = 1; s <= n; ++s) {
        r.EstensioneSupSx[u(s + 1)] = std::max(r.EstensioneSupSx[u(s + 1)], w(s + 1));
        r.EstensioneSupDx[u(s)] = std::max(r.EstensioneSupDx[u(s)], w(s + 1));
    }
    r.EstensioneSupSx[1] = !s0.Esiste() ? 0 : s0.LuceCampata / (r.Cavallotti[1].empty() ? 2 : 3);
    r.EstensioneSupDx[u(n)] = !sn.Esiste() ? 0 : sn.LuceCampata / (r.Cavallotti[u(n + 1)].empty() ? 2 : 3);

    r.NumGruppiCavallotti.assign(u(n + 2), 0);
    for (int i = 1; i <= n + 1; ++i) {
        const std::string& cv = r.Cavallotti[u(i)];
        if (cv.empty()) continue;
        if (cv.find('+') != std::string::npos) {
            r.NumGruppiCavallotti[u(i)] = 2;
        } else {
            const int N = static_cast<int>(rt::val(cv.substr(0, cv.find(rt::kDiameterSign))));
            r.NumGruppiCavallotti[u(i)] = N > 2 ? N / 2 : 1;
        }
    }

    r.EstensioneInfSx.assign(u(n + 1), 0.0);
    r.EstensioneInfDx.assign(u(n + 1), 0.0);
    r.EstensioneParSx.assign(u(n + 1), 0.0);
    r.EstensioneParDx.assign(u(n + 1), 0.0);
    for (int s = 1; s <= n; ++s) {
        r.EstensioneInfSx[u(s)] = r.EstensioneParSx[u(s)] = 100 * w(s) / 2 - c;
        r.EstensioneInfDx[u(s)] = r.EstensioneParDx[u(s)] = 100 * w(s + 1) / 2 - c;
    }
    if (s0.Esiste()) r.EstensioneParSx[1] = 100 * s0.LuceCampata - c;
    if (sn.Esiste()) r.EstensioneParDx[u(n)] = 100 * sn.LuceCampata - c;
}

}  // namespace dunor
