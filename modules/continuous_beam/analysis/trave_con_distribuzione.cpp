// Support moments of every load condition by moment distribution.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "common/trave_continua/trave_continua.h"

#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void RigidezzeFlessionali(RisultatiTrave& r) {
    for (int i = 0; i <= r.n + 1; ++i)
        r.RigidezzaFlessionale[u(i)] = r.InerziaSezione[u(i)] * (10000 * r.Ecm);
}

MomentiIncastro MomentiIncastroPerfetto(const RisultatiTrave& r, int h, int i) {
    const int n = r.n;
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata, g = c.CaricoG1 + c.CaricoG2;
    const bool prima = i == 1, ultima = i == n && n > 1;
    MomentiIncastro m;
    if (prima) {
        m.FR = g * L * L / 8;
    } else if (ultima) {
        m.FL = g * L * L / 8;
    } else {
        m.FL = m.FR = g * L * L / 12;
    }
    const auto agisce = [&](int codice) { return RigaAgisce(r, h, i, codice); };
    for (const auto& q : c.CarDistr) {
        const double A = q.Ampiezza;
        if (A <= 0 || !agisce(q.Codice)) continue;
        const double D = q.Distanza, d = A / 100;
        const auto intensita = [&](double x) { return q.Iniziale + (x - D) * (q.Finale - q.Iniziale) / A; };
        for (int s = 1; s <= 100; ++s) {
            const double a = D - d / 2 + s * d, b = L - a;
            const double P = d * (intensita(a - d / 2) + intensita(a + d / 2)) / 2;
            if (prima) {
                m.FR += (P * a / 2) * (1 - a * a / (L * L) - d * d / (4 * L * L));
            } else if (ultima) {
                m.FL += (P * b / 2) * (1 - b * b / (L * L) - d * d / (4 * L * L));
            } else {
                m.FL += (P * a / (L * L)) * (b * b - (0.25 + L / (6 * a)) * d * d);
                m.FR += (P * b / (L * L)) * (a * a - (0.25 + L / (6 * b)) * d * d);
            }
        }
    }
    for (const auto& f : c.Forze) {
        if (!agisce(f.Codice)) continue;
        const double F = f.Valore, a = f.Distanza, b = L - a;
        if (prima) {
            m.FR += F * a * (L * L - a * a) / (2 * L * L);
        } else if (ultima) {
            m.FL += F * b * (L * L - b * b) / (2 * L * L);
        } else {
            m.FL += F * a * b * b / (L * L);
            m.FR += F * a * a * b / (L * L);
        }
    }
    for (const auto& cp : c.Coppie) {
        if (!agisce(cp.Codice)) continue;
        const double C = cp.Valore, a = cp.Distanza, b = L - a;
        if (prima) {
            m.FR += (C / 2) * (1 - 3 * a * a / (L * L));
        } else if (ultima) {
            m.FL -= (C / 2) * (1 - 3 * b * b / (L * L));
        } else {
            m.FL -= C * b * (2 * a - b) / (L * L);
            m.FR += C * a * (2 * b - a) / (L * L);
        }
    }
    // The cantilever's hogging moment at the hinged end carries half of itself over to the
    // far end of the end span.
    if (n > 1) {
        if (prima) m.FR -= r.MomentoSbalzoSin.at(u(h)) / 2;
        if (ultima) m.FL -= r.MomentoSbalzoDes.at(u(h)) / 2;
    }
    return m;
}

bool Cross(RisultatiTrave& r) {
    const int n = r.n;
    std::vector<double> k(u(n + 1), 0.0);
    for (int i = 1; i <= n; ++i)
        k[u(i)] = r.RigidezzaFlessionale[u(i)] / r.Trave.campata(i).LuceCampata;
    const FattoriDistribuzione f = FattoriRipartizione(k);
    r.FattoreRipartizioneSin = f.Sin;
    r.FattoreRipartizioneDes = f.Des;
    r.FattoreRipartizioneSin.resize(u(n + 1), 0.0);
    r.FattoreRipartizioneDes.resize(u(n + 1), 0.0);
    r.MomentoSinNodo.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.MomentoAppoggioCondizione.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.CicliDistribuzione.assign(u(n + 2), 0);

    for (int h = 1; h <= n + 1; ++h) {
        auto& sx = r.MomentoSinNodo[u(h)];
        auto& ap = r.MomentoAppoggioCondizione[u(h)];
        std::vector<double> ML(u(n), 0.0), MR(u(n), 0.0);
        for (int j = 1; j <= n - 1; ++j) {
            ML[u(j)] = MomentiIncastroPerfetto(r, h, j).FR;
            MR[u(j)] = -MomentiIncastroPerfetto(r, h, j + 1).FL;
        }
        const EsitoDistribuzione e = DistribuisciMomenti(std::move(ML), std::move(MR), f);
        if (!e.Riuscito) {
            r.Messaggio = e.Messaggio;
            return false;
        }
        for (int j = 1; j <= n - 1; ++j) {
            sx[u(j)] = e.ML[u(j)];
            ap[u(j)] = e.MR[u(j)];
        }
        r.CicliDistribuzione[u(h)] = e.Cicli;
        ap[0] = -r.MomentoSbalzoSin[u(h)];
        ap[u(n)] = -r.MomentoSbalzoDes[u(h)];
    }
    return true;
}

}  // namespace dunor
