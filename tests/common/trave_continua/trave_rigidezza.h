#pragma once
// An independent solver for the tests: the direct stiffness method on Euler–Bernoulli beam
// elements (Przemieniecki, Theory of Matrix Structural Analysis, ch. 5), cantilevers as members
// with a free end, hinged supports. Nodes stand at every support, free end, force, couple and
// row end, so that with the consistent nodal loads of linear rows the nodal results are exact.
// Units are the caller's (m, kg): loads downward positive, couples clockwise positive, moments
// sagging positive.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <vector>

namespace dunor::test {

struct RigaLineare {
    double a = 0, b = 0;    // from the member's left end
    double qa = 0, qb = 0;  // intensity at a and at b
};
struct Puntuale {
    double a = 0, valore = 0;
};

struct Membro {
    double L = 0, EI = 0;
    std::vector<RigaLineare> righe;
    std::vector<Puntuale> forze, coppie;
};

struct SoluzioneTelaio {
    std::vector<double> MomentoAppoggio;  // sagging positive, support 0 … nappoggi − 1
    std::vector<double> Reazione;         // upward, per support
    double CaricoTotale = 0;              // sum of the downward loads
};

// members: the left cantilever (L 0 when absent), the spans, the right cantilever (L 0 when
// absent), from left to right.
inline SoluzioneTelaio RisolviTelaio(const std::vector<Membro>& membri) {
    struct Nodo {
        double x;
        bool appoggio;
    };
    // Global abscissas of the nodes.
    std::vector<double> inizio;
    double x = 0;
    for (const auto& m : membri) {
        inizio.push_back(x);
        x += m.L;
    }
    const std::size_t nm = membri.size();
    std::map<long long, Nodo> nodi;  // key: abscissa in 1e-9 m
    const auto chiave = [](double v) { return std::llround(v * 1e9); };
    const auto aggiungi = [&](double v, bool app) {
        auto& n = nodi[chiave(v)];
        n.x = v;
        n.appoggio = n.appoggio || app;
    };
    for (std::size_t i = 0; i < nm; ++i) {
        const auto& m = membri[i];
        if (m.L <= 0) continue;
        const bool sbalzo_sx = i == 0, sbalzo_dx = i == nm - 1;
        aggiungi(inizio[i], !sbalzo_sx);
        aggiungi(inizio[i] + m.L, !sbalzo_dx);
        for (const auto& r : m.righe) {
            aggiungi(inizio[i] + std::clamp(r.a, 0.0, m.L), false);
            aggiungi(inizio[i] + std::clamp(r.b, 0.0, m.L), false);
        }
        for (const auto& f : m.forze) aggiungi(inizio[i] + f.a, false);
        for (const auto& c : m.coppie) aggiungi(inizio[i] + c.a, false);
    }
    std::vector<Nodo> nn;
    for (auto& [k, v] : nodi) nn.push_back(v);
    const std::size_t N = nn.size(), dof = 2 * N;
    std::vector<std::vector<double>> K(dof, std::vector<double>(dof, 0.0));
    std::vector<double> F(dof, 0.0);
    const auto indice = [&](double v) {
        for (std::size_t k = 0; k < N; ++k)
            if (std::fabs(nn[k].x - v) < 1e-7) return k;
        throw std::logic_error("node");
    };

    struct Elemento {
        std::size_t n1, n2;
        double l, EI;
        double f[4];  // consistent nodal loads (upward, counterclockwise)
        std::size_t membro;
    };
    std::vector<Elemento> elementi;
    double totale = 0;
    for (std::size_t i = 0; i < nm; ++i) {
        const auto& m = membri[i];
        if (m.L <= 0) continue;
        for (std::size_t k = 0; k + 1 < N; ++k) {
            const double x1 = nn[k].x, x2 = nn[k + 1].x;
            if (x1 < inizio[i] - 1e-9 || x2 > inizio[i] + m.L + 1e-9) continue;
            Elemento e{k, k + 1, x2 - x1, m.EI, {0, 0, 0, 0}, i};
            const double l = e.l;
            for (const auto& r : m.righe) {
                const double a = inizio[i] + r.a, b = inizio[i] + r.b;
                if (b - a <= 0) continue;
                const double s = std::max(a, x1), t = std::min(b, x2);
                if (t - s < 1e-12) continue;
                // The row over this element covers it whole (nodes stand at the row's ends).
                const auto q = [&](double v) { return r.qa + (v - a) * (r.qb - r.qa) / (b - a); };
                const double qa = q(x1), qb = q(x2);
                e.f[0] -= l * (7 * qa + 3 * qb) / 20;
                e.f[1] -= l * l * (3 * qa + 2 * qb) / 60;
                e.f[2] -= l * (3 * qa + 7 * qb) / 20;
                e.f[3] += l * l * (2 * qa + 3 * qb) / 60;
                totale += l * (qa + qb) / 2;
            }
            elementi.push_back(e);
        }
        for (const auto& f : m.forze) {
            F[2 * indice(inizio[i] + f.a)] -= f.valore;
            totale += f.valore;
        }
        for (const auto& c : m.coppie) F[2 * indice(inizio[i] + c.a) + 1] -= c.valore;
    }
    for (const auto& e : elementi) {
        const double l = e.l, k = e.EI / (l * l * l);
        const double ke[4][4] = {{12 * k, 6 * l * k, -12 * k, 6 * l * k},
                                 {6 * l * k, 4 * l * l * k, -6 * l * k, 2 * l * l * k},
                                 {-12 * k, -6 * l * k, 12 * k, -6 * l * k},
                                 {6 * l * k, 2 * l * l * k, -6 * l * k, 4 * l * l * k}};
        const std::size_t g[4] = {2 * e.n1, 2 * e.n1 + 1, 2 * e.n2, 2 * e.n2 + 1};
        for (int p = 0; p < 4; ++p) {
            F[g[p]] += e.f[p];
            for (int q = 0; q < 4; ++q) K[g[p]][g[q]] += ke[p][q];
        }
    }
    const std::vector<std::vector<double>> K0 = K;
    const std::vector<double> F0 = F;
    // Supports: no deflection.
    for (std::size_t k = 0; k < N; ++k)
        if (nn[k].appoggio) {
            const std::size_t d = 2 * k;
            for (std::size_t j = 0; j < dof; ++j) K[d][j] = K[j][d] = 0;
            K[d][d] = 1;
            F[d] = 0;
        }
    // Gauss elimination with partial pivoting.
    std::vector<double> u = F;
    for (std::size_t c = 0; c < dof; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < dof; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
        std::swap(K[c], K[p]);
        std::swap(u[c], u[p]);
        for (std::size_t r = c + 1; r < dof; ++r) {
            const double f = K[r][c] / K[c][c];
            if (f == 0) continue;
            for (std::size_t j = c; j < dof; ++j) K[r][j] -= f * K[c][j];
            u[r] -= f * u[c];
        }
    }
    for (std::size_t c = dof; c-- > 0;) {
        double s = u[c];
        for (std::size_t j = c + 1; j < dof; ++j) s -= K[c][j] * u[j];
        u[c] = s / K[c][c];
    }

    SoluzioneTelaio sol;
    sol.CaricoTotale = totale;
    for (std::size_t k = 0; k < N; ++k) {
        if (!nn[k].appoggio) continue;
        // Reaction: what the stiffness asks beyond the loads at the support's deflection.
        double R = -F0[2 * k];
        for (std::size_t j = 0; j < dof; ++j) R += K0[2 * k][j] * u[j];
        sol.Reazione.push_back(R);
        // Moment at the support from the element on its right (on its left for the last one).
        double M = 0;
        bool trovato = false;
        for (const auto& e : elementi)
            if (e.n1 == k) {
                const double l = e.l, kk = e.EI / (l * l * l);
                const double d[4] = {u[2 * e.n1], u[2 * e.n1 + 1], u[2 * e.n2], u[2 * e.n2 + 1]};
                const double M1 = kk * (6 * l * d[0] + 4 * l * l * d[1] - 6 * l * d[2] + 2 * l * l * d[3]) - e.f[1];
                M = -M1;
                trovato = true;
                break;
            }
        if (!trovato)
            for (const auto& e : elementi)
                if (e.n2 == k) {
                    const double l = e.l, kk = e.EI / (l * l * l);
                    const double d[4] = {u[2 * e.n1], u[2 * e.n1 + 1], u[2 * e.n2], u[2 * e.n2 + 1]};
                    const double M2 = kk * (6 * l * d[0] + 2 * l * l * d[1] - 6 * l * d[2] + 4 * l * l * d[3]) - e.f[3];
                    M = M2;
                }
        sol.MomentoAppoggio.push_back(M);
    }
    return sol;
}

}  // namespace dunor::test
