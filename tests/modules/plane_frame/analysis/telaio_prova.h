#pragma once
// Frames for the run's tests, and a reference to check the solver against: a general plane
// frame stiffness model (three degrees of freedom a node, the 6 × 6 matrix of a prismatic member
// in its own axes turned into the global ones, the fixed-end forces of a uniform load, a dense
// Gaussian elimination), as any structural analysis text gives it (e.g. Weaver & Gere, "Matrix
// Analysis of Framed Structures", ch. 4). The axial stiffness is made a million times the real
// one so that it keeps the hypotheses of the slope-deflection frame (no axial deformation); a
// member without section is an axially rigid pinned link.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "runtime/numbers.h"

namespace dunor::prova_telaio {

// A frame of spans `luci` [cm] and storey heights `altezze` [cm] (from the ground up), beams
// 30 × 50, columns 30 × 40, permanent 2000 kg/m of code 1 on every beam, C25/30, B450C,
// allowable stresses, every box filled.
inline DatiTelaio Telaio(const std::vector<double>& luci, const std::vector<double>& altezze) {
    DatiTelaio d;
    const int np = static_cast<int>(luci.size()) + 1, ni = static_cast<int>(altezze.size());
    DimensionaTelaio(d, np, ni);
    d.Rck = 300;
    d.SigmaCAmm = 97.5;
    d.TauC0 = 6;
    d.TauC1 = 18.28;
    d.TauTorsione = 20.1;
    d.SigmaFeAmm = 2600;
    d.Fcd = 132.3;
    d.Copriferro = 3;
    d.TauRd = 2.1;
    d.Fctd = 11.9;
    d.Fyk = 4500;
    d.Fyd = 3913;
    d.CoeffOmog = 15;
    d.TipoAcciaio = "B450C";
    d.ClasseCls = "C25/30";
    for (int i = 0; i < kNumCampiTelaio; ++i) {
        const double* v = CampoDellaCasella(kCampiCaselleTelaio, d, i);
        d.TestoDati[static_cast<std::size_t>(i)] =
            rt::number_text(i == kTpNumPilastri ? np : i == kTpNumImpalcati ? ni : *v);
    }
    for (int j = 1; j < np; ++j) d.LuceTrave[j] = luci[static_cast<std::size_t>(j - 1)];
    for (int i = 1; i <= ni; ++i) {
        d.LuceRitto[i] = altezze[static_cast<std::size_t>(i - 1)];
        for (int j = 1; j < np; ++j) {
            d.BaseTrave[i][j] = 30;
            d.AltezzaTrave[i][j] = 50;
            d.CaricoPermTrave[i][j] = 2000;
            d.CaricoVarTrave[i][j] = 0;
            d.CodiceCaricoTrave[i][j] = 1;
        }
        for (int j = 1; j <= np; ++j) {
            d.BaseRitto[i][j] = 30;
            d.AltezzaRitto[i][j] = 40;
        }
    }
    FormaCaricoTotale(d);
    return d;
}

inline MaterialiCalcolo Materiali(double Rck = 300) {
    DatiMateriali m;
    m.Rck = Rck;
    m.Fyk = 4500;
    m.TipoAcciaio = "B450C";
    m.Copriferro = 3;
    m.CoeffOmog = 15;
    m.SigmaCAmm = 97.5;
    m.SigmaFeAmm = 2600;
    m.TauC0 = 6;
    m.TauC1 = 18.28;
    return CalcolaMateriali(m);
}

// The combination factors of the code, categories 1 … 13.
inline OpzioniTelaio Opzioni() {
    OpzioniTelaio o;
    const double psi[13][3] = {{1, 1, 1},   {0.7, 0.5, 0.3}, {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {0.7, 0.7, 0.6},
                               {1, 0.9, 0.8}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},     {0.6, 0.2, 0},
                               {0.5, 0.2, 0}, {0.7, 0.5, 0.2}, {0.6, 0.5, 0}};
    for (int c = 1; c <= 13; ++c) {
        o.Psi.Psi0[static_cast<std::size_t>(c)] = psi[c - 1][0];
        o.Psi.Psi1[static_cast<std::size_t>(c)] = psi[c - 1][1];
        o.Psi.Psi2[static_cast<std::size_t>(c)] = psi[c - 1][2];
    }
    return o;
}

// What the reference gives, in the records' units and signs (kg, kg m, cm → mm for the
// displacements, rotations clockwise positive).
struct Riferimento {
    std::vector<std::vector<std::array<double, 4>>> trave;  // [storey][bay]: M left, M right, V left, V right
    std::vector<std::vector<std::array<double, 4>>> ritto;  // [storey][line]: M top, M foot, V, N
    std::vector<double> spostamento;                        // [level] mm
    std::vector<std::vector<double>> rotazione;             // [level][line] rad
};

// Solves frame d with every load at its characteristic value (allowable stresses): beam loads
// G + Q, the node moments and storey forces where their switches are on, and each column's
// weight (2500 kg/m³) at its top. E = 10 Ecm [t/m²], worked in kg and m.
inline Riferimento RisolviRiferimento(const DatiTelaio& d, double Ecm) {
    const int np = d.NumPilastri, ni = d.NumImpalcati, nc = np - 1;
    const double E = 10 * Ecm * 1000;  // kg/m²
    const int nodi = (ni + 1) * np, n = 3 * nodi;
    const auto nodo = [np](int livello, int j) { return livello * np + (j - 1); };
    std::vector<double> X(static_cast<std::size_t>(nodi)), Y(static_cast<std::size_t>(nodi));
    for (int l = 0; l <= ni; ++l) {
        double x = 0, y = 0;
        for (int i = 1; i <= l; ++i) y += V(d.LuceRitto[i]) / 100;
        for (int j = 1; j <= np; ++j) {
            X[static_cast<std::size_t>(nodo(l, j))] = x;
            Y[static_cast<std::size_t>(nodo(l, j))] = y;
            if (j < np) x += V(d.LuceTrave[j]) / 100;
        }
    }
    struct Membro {
        int a, b;
        double EA, EI, q;  // q downward, per metre, on a horizontal member
    };
    std::vector<Membro> membri;
    // A link without section takes the axial stiffness of a 30 × 40 member.
    const auto rigido = [&](double b, double h) { return 1e6 * E * (b * h > 0 ? b * h / 1e4 : 0.12); };
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= np; ++j) {
            const double b = V(d.BaseRitto[i][j]), h = V(d.AltezzaRitto[i][j]);
            membri.push_back({nodo(i - 1, j), nodo(i, j), rigido(b, h), E * b * h * h * h / 12 / 1e8, 0});
        }
        for (int j = 1; j <= nc; ++j) {
            const double b = V(d.BaseTrave[i][j]), h = V(d.AltezzaTrave[i][j]);
            membri.push_back({nodo(i, j), nodo(i, j + 1), rigido(b, h), E * b * h * h * h / 12 / 1e8,
                              V(d.CaricoPermTrave[i][j]) + V(d.CaricoVarTrave[i][j])});
        }
    }
    std::vector<std::vector<double>> K(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n)));
    std::vector<double> F(static_cast<std::size_t>(n));
    struct Locale {
        double k[6][6], c, s, L;
        double f0[6];
    };
    const auto locale = [&](const Membro& m) {
        Locale l{};
        const double dx = X[static_cast<std::size_t>(m.b)] - X[static_cast<std::size_t>(m.a)];
        const double dy = Y[static_cast<std::size_t>(m.b)] - Y[static_cast<std::size_t>(m.a)];
        l.L = std::hypot(dx, dy);
        l.c = dx / l.L;
        l.s = dy / l.L;
        const double L = l.L, a = m.EA / L, b12 = 12 * m.EI / (L * L * L), b6 = 6 * m.EI / (L * L), b4 = 4 * m.EI / L,
                     b2 = 2 * m.EI / L;
        const double k[6][6] = {{a, 0, 0, -a, 0, 0},          {0, b12, b6, 0, -b12, b6}, {0, b6, b4, 0, -b6, b2},
                                {-a, 0, 0, a, 0, 0},          {0, -b12, -b6, 0, b12, -b6}, {0, b6, b2, 0, -b6, b4}};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) l.k[r][c] = k[r][c];
        // The supports' forces on a fixed-fixed member under the downward load (local y up).
        const double q = m.q;
        const double f0[6] = {0, q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12};
        for (int r = 0; r < 6; ++r) l.f0[r] = f0[r];
        return l;
    };
    // Global from local: T = [c s 0; −s c 0; 0 0 1] on each end.
    const auto T = [](const Locale& l, int r, int c) {
        if (r / 3 != c / 3) return 0.0;
        const int a = r % 3, b = c % 3;
        if (a == 2 || b == 2) return a == b ? 1.0 : 0.0;
        if (a == b) return l.c;
        return a == 0 ? l.s : -l.s;
    };
    const auto gradi = [](const Membro& m) {
        return std::array<int, 6>{3 * m.a, 3 * m.a + 1, 3 * m.a + 2, 3 * m.b, 3 * m.b + 1, 3 * m.b + 2};
    };
    for (const Membro& m : membri) {
        const Locale l = locale(m);
        const auto g = gradi(m);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                double v = 0;
                for (int p = 0; p < 6; ++p)
                    for (int q = 0; q < 6; ++q) v += T(l, p, r) * l.k[p][q] * T(l, q, c);
                K[static_cast<std::size_t>(g[r])][static_cast<std::size_t>(g[c])] += v;
            }
        for (int r = 0; r < 6; ++r) {
            double v = 0;
            for (int p = 0; p < 6; ++p) v += T(l, p, r) * l.f0[p];
            F[static_cast<std::size_t>(g[r])] -= v;
        }
    }
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= np; ++j) {
            const int a = nodo(i, j);
            // Column weight down, node moment clockwise (counter-clockwise negative).
            F[static_cast<std::size_t>(3 * a + 1)] -=
                2500 * V(d.LuceRitto[i]) * V(d.BaseRitto[i][j]) * V(d.AltezzaRitto[i][j]) / 1e6;
            if (d.CarichiNodali == 1) F[static_cast<std::size_t>(3 * a + 2)] -= V(d.MomentoNodo[i][j]);
        }
        if (d.CarichiOrizzontali == 1) F[static_cast<std::size_t>(3 * nodo(i, 1))] += V(d.ForzaOrizzontale[i]);
    }
    // Fixed feet, and a rotation no member holds (only links meet there).
    for (int k = 0; k < n; ++k) {
        const bool piede = k < 3 * np;
        if (piede || K[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)] == 0) {
            for (int c = 0; c < n; ++c) K[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
                K[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = 0;
            K[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)] = 1;
            F[static_cast<std::size_t>(k)] = 0;
        }
    }
    // Gaussian elimination with partial pivoting.
    std::vector<double> u = F;
    {
        auto A = K;
        for (int c = 0; c < n; ++c) {
            int p = c;
            for (int r = c + 1; r < n; ++r)
                if (std::fabs(A[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) >
                    std::fabs(A[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)]))
                    p = r;
            std::swap(A[static_cast<std::size_t>(p)], A[static_cast<std::size_t>(c)]);
            std::swap(u[static_cast<std::size_t>(p)], u[static_cast<std::size_t>(c)]);
            for (int r = c + 1; r < n; ++r) {
                const double f = A[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] /
                                 A[static_cast<std::size_t>(c)][static_cast<std::size_t>(c)];
                if (f == 0) continue;
                for (int k = c; k < n; ++k)
                    A[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] -=
                        f * A[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
                u[static_cast<std::size_t>(r)] -= f * u[static_cast<std::size_t>(c)];
            }
        }
        for (int r = n - 1; r >= 0; --r) {
            double s = u[static_cast<std::size_t>(r)];
            for (int k = r + 1; k < n; ++k)
                s -= A[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] * u[static_cast<std::size_t>(k)];
            u[static_cast<std::size_t>(r)] = s / A[static_cast<std::size_t>(r)][static_cast<std::size_t>(r)];
        }
    }
    Riferimento rif;
    rif.trave.assign(static_cast<std::size_t>(ni) + 1, std::vector<std::array<double, 4>>(static_cast<std::size_t>(np) + 1));
    rif.ritto = rif.trave;
    rif.spostamento.assign(static_cast<std::size_t>(ni) + 1, 0.0);
    rif.rotazione.assign(static_cast<std::size_t>(ni) + 1, std::vector<double>(static_cast<std::size_t>(np) + 1));
    // End forces in the member's axes: the record's moment at the start is −f[2], at the end
    // f[5]; the shear (dM/dx) at the start f[1], at the end −f[4]; compression f[0].
    std::size_t im = 0;
    for (int i = 1; i <= ni; ++i) {
        for (int j = 1; j <= np + nc; ++j, ++im) {
            const Membro& m = membri[im];
            const Locale l = locale(m);
            const auto g = gradi(m);
            double f[6];
            for (int r = 0; r < 6; ++r) {
                double v = l.f0[r];
                for (int p = 0; p < 6; ++p) {
                    double dl = 0;
                    for (int c = 0; c < 6; ++c) dl += T(l, p, c) * u[static_cast<std::size_t>(g[c])];
                    v += l.k[r][p] * dl;
                }
                f[r] = v;
            }
            if (j <= np)
                rif.ritto[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {f[5], -f[2], f[1], f[0]};
            else
                rif.trave[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - np)] = {-f[2], f[5], f[1], -f[4]};
        }
        rif.spostamento[static_cast<std::size_t>(i)] = 1000 * u[static_cast<std::size_t>(3 * nodo(i, 1))];
        for (int j = 1; j <= np; ++j)
            rif.rotazione[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                -u[static_cast<std::size_t>(3 * nodo(i, j) + 2)];
    }
    return rif;
}

}  // namespace dunor::prova_telaio
