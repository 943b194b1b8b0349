// Support moments of every load condition of the slab by moment distribution.
#include <cstddef>
#include <utility>
#include <vector>

#include "common/trave_continua/trave_continua.h"
#include "modules/floor_slab/analysis/solaio_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

bool MetodoCross(RisultatiSolaio& r) {
    const SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const std::size_t nk = u(n + 2);
    const auto L = [&](int i) { return s.LuceCampata[u(i)]; };
    r.MomentoSbalzoSin.assign(nk, 0.0);
    r.MomentoSbalzoDes.assign(nk, 0.0);
    r.MomentoAppoggioSinCondizione.assign(nk, std::vector<double>(u(n + 2), 0.0));
    r.MomentoAppoggioCondizione.assign(nk, std::vector<double>(u(n + 2), 0.0));
    r.CicliDistribuzione.assign(nk, 0);

    std::vector<double> k(u(n + 1), 0.0);
    for (int i = 1; i <= n; ++i) k[u(i)] = r.RigidezzaFlessionale[u(i)] / L(i);
    const FattoriDistribuzione f = FattoriRipartizione(k);
    r.CoeffRipartizioneSin = f.Sin;
    r.CoeffRipartizioneDes = f.Des;
    r.CoeffRipartizioneSin.resize(u(n + 2), 0.0);
    r.CoeffRipartizioneDes.resize(u(n + 2), 0.0);

    for (int c = 1; c <= n + 1; ++c) {
        const auto& q = r.CaricoCondizione[u(c)];
        const double Ms = r.CaricoSbalzoSin[u(c)] * L(0) * L(0) / 2;
        const double Md = r.CaricoSbalzoDes[u(c)] * L(n + 1) * L(n + 1) / 2;
        r.MomentoSbalzoSin[u(c)] = Ms;
        r.MomentoSbalzoDes[u(c)] = Md;
        auto& ap = r.MomentoAppoggioCondizione[u(c)];
        ap[0] = -Ms;
        ap[u(n)] = -Md;
        if (n < 2) continue;

        // Fixed-end moments, clockwise positive: qL²/12, qL²/8 for the spans hinged at their
        // outer support; each cantilever's moment at that hinge carries half of itself to the
        // far end of its span.
        std::vector<double> ML(u(n), 0.0), MR(u(n), 0.0);
        for (int j = 1; j <= n - 1; ++j) {
            ML[u(j)] = q[u(j)] * L(j) * L(j) / (j == 1 ? 8 : 12);
            MR[u(j)] = -q[u(j + 1)] * L(j + 1) * L(j + 1) / (j + 1 == n ? 8 : 12);
        }
        ML[1] -= Ms / 2;
        MR[u(n - 1)] += Md / 2;

        const EsitoDistribuzione e = DistribuisciMomenti(std::move(ML), std::move(MR), f);
        if (!e.Riuscito) {
            r.Messaggio = e.Messaggio;
            return false;
        }
        r.CicliDistribuzione[u(c)] = e.Cicli;
        for (int j = 1; j <= n - 1; ++j) {
            r.MomentoAppoggioSinCondizione[u(c)][u(j)] = e.ML[u(j)];
            ap[u(j)] = e.MR[u(j)];
        }
    }
    return true;
}

}  // namespace dunor
