// Support moments of every load condition by moment distribution.
#include <cmath>
#include <cstddef>

#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Ten spans with stiffness ratios of 10⁴ settle in a few dozen sweeps; a distribution still
// out of balance after this many never will (zero or non-finite stiffness).
constexpr int kMaxCicli = 1000;
constexpr double kTolleranza = 0.0001;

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
    const auto k = [&](int i) {
        return r.RigidezzaFlessionale[u(i)] / r.Trave.campata(i).LuceCampata;
    };
    r.FattoreRipartizioneSin.assign(u(n + 1), 0.0);
    r.FattoreRipartizioneDes.assign(u(n + 1), 0.0);
    for (int j = 1; j <= n - 1; ++j) {
        double fs;
        if (n == 2) fs = k(1) / (k(1) + k(2));
        else if (j == 1) fs = 3 * k(1) / (3 * k(1) + 4 * k(2));
        else if (j == n - 1) fs = 4 * k(n - 1) / (4 * k(n - 1) + 3 * k(n));
        else fs = k(j) / (k(j) + k(j + 1));
        r.FattoreRipartizioneSin[u(j)] = fs;
        r.FattoreRipartizioneDes[u(j)] = 1 - fs;
    }
    r.MomentoSinNodo.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.MomentoAppoggioCondizione.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.CicliDistribuzione.assign(u(n + 2), 0);

    for (int h = 1; h <= n + 1; ++h) {
        auto& sx = r.MomentoSinNodo[u(h)];
        auto& ap = r.MomentoAppoggioCondizione[u(h)];
        for (int j = 1; j <= n - 1; ++j) {
            sx[u(j)] = MomentiIncastroPerfetto(r, h, j).FR;
            ap[u(j)] = -MomentiIncastroPerfetto(r, h, j + 1).FL;
        }
        const auto nodo = [&](int j) {
            const double U = sx[u(j)] + ap[u(j)];
            const double p = -r.FattoreRipartizioneSin[u(j)] * U;
            const double pd = -r.FattoreRipartizioneDes[u(j)] * U;
            sx[u(j)] += p;
            ap[u(j)] += pd;
            if (j > 1) ap[u(j - 1)] += p / 2;
            if (j < n - 1) sx[u(j + 1)] += pd / 2;
        };
        int cicli = 0;
        for (; n > 1;) {
            for (int j = 1; j <= n - 1; ++j) nodo(j);
            for (int j = n - 1; j >= 1; --j) nodo(j);
            ++cicli;
            bool in_equilibrio = true;
            for (int j = 1; j <= n - 1; ++j) {
                const double U = sx[u(j)] + ap[u(j)];
                if (!std::isfinite(U)) {
                    r.Messaggio = "Distribuzione dei momenti non risolubile: rigidezza delle "
                                  "campate nulla o non valida.";
                    return false;
                }
                if (std::fabs(U) > kTolleranza) in_equilibrio = false;
            }
            if (in_equilibrio) break;
            if (cicli >= kMaxCicli) {
                r.Messaggio = "La distribuzione dei momenti non converge: controllare le "
                              "sezioni e i materiali delle campate.";
                return false;
            }
        }
        r.CicliDistribuzione[u(h)] = cicli;
        ap[0] = -r.MomentoSbalzoSin[u(h)];
        ap[u(n)] = -r.MomentoSbalzoDes[u(h)];
    }
    return true;
}

}  // namespace dunor
