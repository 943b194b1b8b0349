// How far each bottom bar group runs past the columns: the positive moment is walked along each
// span and a group ends, 10 cm further on, where the bars left already resist it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/momento_ta.h"
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

struct Percorso {
    RisultatiTraveRov& r;
    int j = 0;            // the span walked
    double RL = 0, RR = 0;  // kg·m of the bottom bars still present left and right
    int primaSin = 0, sin = 0, ultimaDes = 0, des = 0;  // events of each side

    double MR(const std::string& s, int campata) const {
        return MomentoResistenteTA(s, r.Trave.AltezzaTotale[u(campata)], r.Parametri.Copriferro,
                                   r.Parametri.SigmaFeAmm);
    }
    double MR(const std::string& s) const { return MR(s, j); }

    // The bars that end at the column already, before the walk.
    void FerriInterrottiAppoggio() {
        if (!r.Cavallotti[u(j)].empty()) {
            RL -= MR(r.Cavallotti[u(j)]);
            if (j == 1 && RL > 1000 * std::fabs(r.Momenti[1][0])) {
                RL -= MR(r.ArmSbalzoSin);
                ++primaSin;
            }
        } else if (j == 1) {
            ++primaSin;
            RL -= MR(r.ArmSbalzoSin, 0);
        } else {
            ++sin;
            RL -= MR(r.ArmInferiore[u(j - 1)]);
        }
    }
    void InterruzioneSinPrima(double x) {
        if (primaSin == 1) {
            r.ProlCavallottiDes[1] = x + 0.1;
            RL -= MR(r.ArmSbalzoSin);
        } else if (primaSin == 2) {
            r.ProlArmSbalzoSin = x + 0.1;
        }
    }
    void InterruzioneSin(double x) {
        if (sin == 1) {
            r.ProlCavallottiDes[u(j)] = x + 0.1;
            RL -= MR(r.ArmInferiore[u(j - 1)]);
        } else if (sin == 2) {
            r.ProlArmInfDes[u(j - 1)] = x + 0.1;
        }
    }
    void InterruzioneDesUltima(double resto) {
        if (ultimaDes == 1) {
            r.ProlArmSbalzoDes = resto + 0.1;
            RR += MR(r.ArmSbalzoDes);
        } else if (ultimaDes == 2) {
            r.ProlCavallottiSin[u(j + 1)] = resto + 0.1;
            RR += MR(r.Cavallotti[u(j + 1)]);
        }
    }
    void InterruzioneDes(double resto) {
        if (des == 1) {
            r.ProlArmInfSin[u(j + 1)] = resto + 0.1;
            RR += MR(r.ArmInferiore[u(j + 1)]);
        } else if (des == 2) {
            r.ProlCavallottiSin[u(j + 1)] = resto + 0.1;
            RR += MR(r.Cavallotti[u(j + 1)]);
        }
    }
};

}  // namespace

void EstensioniArmatureRov(RisultatiTraveRov& r) {
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;
    for (auto* v : {&r.ProlCavallottiDes, &r.ProlCavallottiSin, &r.ProlArmInfSin, &r.ProlArmInfDes})
        v->assign(u(n + 2), 0.0);
    r.ProlArmSbalzoSin = r.ProlArmSbalzoDes = 0;
    r.ProlPareteSin.assign(u(n + 1), 0.0);
    r.ProlPareteDes.assign(u(n + 1), 0.0);
    r.NumGruppiCavallotti.assign(u(n + 2), 0);

    for (int j = 1; j <= n; ++j) {
        Percorso p{r, j};
        const std::string& entranti = j == 1 ? r.ArmSbalzoSin : r.ArmInferiore[u(j - 1)];
        p.RL = p.MR(entranti) + p.MR(r.ArmInferiore[u(j)]) + p.MR(r.Cavallotti[u(j)]);
        p.RR = p.MR(r.ArmInferiore[u(j)]);
        p.FerriInterrottiAppoggio();
        const double L = t.LuceCampata[u(j)];
        double prima = 1000 * std::fabs(r.Momenti[u(j)][0]);
        for (int i = 0; i <= 40; ++i) {
            const double x = L * i / 40;
            const double M = 1000 * r.MomentiPositivi[u(j)][u(i)];
            if (M < prima && M < p.RL) {
                if (j == 1) {
                    ++p.primaSin;
                    p.InterruzioneSinPrima(x);
                } else {
                    ++p.sin;
                    p.InterruzioneSin(x);
                }
            } else if (M > prima && M > p.RR) {
                if (j == n) {
                    ++p.ultimaDes;
                    p.InterruzioneDesUltima(L - x);
                } else {
                    ++p.des;
                    p.InterruzioneDes(L - x);
                }
            }
            prima = M;
        }
    }

    // Least lengths (m).
    const double c = r.Parametri.Copriferro / 100;
    const auto LA = [&](int j) { return t.LarghezzaAppoggio[u(j)]; };
    if (!(t.LuceCampata[0] > 0)) r.ProlCavallottiDes[1] = LA(1);
    if (r.ProlCavallottiDes[1] == 0) r.ProlCavallottiDes[1] = LA(1);
    if (r.ProlCavallottiSin[u(n + 1)] == 0) r.ProlCavallottiSin[u(n + 1)] = LA(n + 1);
    r.ProlCavallottiDes[1] = std::max(r.ProlCavallottiDes[1], LA(1));
    if (r.ProlArmSbalzoSin < LA(1) / 2) r.ProlArmSbalzoSin = LA(1);
    if (r.ProlArmSbalzoDes == 0) r.ProlArmSbalzoDes = LA(n + 1);
    for (int j = 1; j <= n - 1; ++j) {
        r.ProlCavallottiSin[u(j + 1)] = std::max(r.ProlCavallottiSin[u(j + 1)], LA(j + 1) / 2 - c);
        r.ProlArmInfSin[u(j + 1)] = std::max(r.ProlArmInfSin[u(j + 1)], LA(j + 1) / 2 - c);
        if (r.ProlArmInfDes[u(j)] < LA(j) / 2) r.ProlArmInfDes[u(j)] = LA(j) / 2 - c;
    }
    // The extra bars of every inner column run at least half its width into the span on its
    // right, as they run back into the span on its left.
    for (int j = 1; j <= n; ++j)
        if (r.ProlCavallottiDes[u(j)] < LA(j) / 2) r.ProlCavallottiDes[u(j)] = LA(j) / 2;

    for (int j = 1; j <= n + 1; ++j) r.NumGruppiCavallotti[u(j)] = NumeroGruppiFerri(r.Cavallotti[u(j)]);

    // Side bars (cm): into a cantilever when there is one, else half the column width.
    const double cc = r.Parametri.Copriferro;
    for (int j = 1; j <= n; ++j) {
        r.ProlPareteSin[u(j)] = j == 1 && t.LuceCampata[0] > 0 ? 100 * t.LuceCampata[0] - cc
                                                               : 100 * LA(j) / 2 - cc;
        r.ProlPareteDes[u(j)] = j == n && t.LuceCampata[u(n + 1)] > 0
                                    ? 100 * t.LuceCampata[u(n + 1)] - cc
                                    : 100 * LA(j + 1) / 2 - cc;
    }
}

}  // namespace dunor
