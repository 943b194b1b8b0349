// The Winkler analysis against two independent methods: Hetényi's closed form of the free beam
// under a central force (Beams on Elastic Foundation, 1946, ch. IV) and a finite-element
// stiffness solve of Hermite beam elements with the consistent Winkler matrix; then the
// equilibrium invariants and the mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_progetto.h"
#include "trave_rov_fixture.h"

namespace dunor {
namespace {

using test_rov::Materiali;
using test_rov::Opzioni;
using test_rov::Trave;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The solved beam (report and design sets) without the design, which a random beam may fail.
RisultatiTraveRov Risolvi(const DatiTraveRov& d, OpzioniTraveRov o = Opzioni()) {
    const MaterialiCalcolo m = Materiali(d);
    EXPECT_EQ(ControllaDatiTraveRov(d, m, o), "");
    RisultatiTraveRov r = IniziaTraveRov(d, m, o);
    RisolviTraveRov(r);
    InsiemeProgetto(r);
    return r;
}

// Second moment of area of the example section (m⁴), by parts about the bottom face.
constexpr double kInerzia = [] {
    const double b = 0.4, H = 0.8, Bf = 1.4, h = 0.3;
    const double A = b * H + (Bf - b) * h;
    const double y = (b * H * H / 2 + (Bf - b) * h * h / 2) / A;
    return b * H * H * H / 3 + (Bf - b) * h * h * h / 3 - A * y * y;
}();

// ---- Hetényi's free beam of length L under P at mid-length ----------------------------------

struct Hetenyi {
    double w, M, fine;
};
Hetenyi FormuleHetenyi(double P, double L, double l, double K) {
    const double a = l * L, den = std::sinh(a) + std::sin(a);
    return {P * l / (2 * K) * (std::cosh(a) + std::cos(a) + 2) / den,
            P / (4 * l) * (std::cosh(a) - std::cos(a)) / den,
            2 * P * l / K * std::cosh(a / 2) * std::cos(a / 2) / den};
}

// The beam of length L (m): cantilevers and spans of L/4, the force on the middle column.
DatiTraveRov TraveCentrale(double L, double P) {
    const double q = 100 * L / 4;
    return Trave({q, q}, q, q, {0, 1000 * P, 0});
}

TEST(AnalisiWinkler, ForzaCentraleComeHetenyi) {
    const DatiTraveRov d = TraveCentrale(12, 100);
    const MaterialiCalcolo m = Materiali(d);
    const double E = 10 * m.Ecm, K = 2000 * 1.6;
    EXPECT_NEAR(kInerzia, 0.028994, 5e-7);
    EXPECT_NEAR(E, 3144716, 1);
    const double l = std::pow(K / (4 * E * kInerzia), 0.25);
    EXPECT_NEAR(l, 0.30606, 5e-6);

    // The worked values, then λL from 0.1 to 10 within 1e-9.
    RisultatiTraveRov r = Risolvi(d);
    EXPECT_NEAR(r.Lambda, l, 1e-12);
    EXPECT_NEAR(r.LarghezzaFondazione, 1.6, 1e-12);
    EXPECT_NEAR(1000 * r.Cedimenti[1][40], 5.199, 5e-4);
    EXPECT_NEAR(r.Momenti[1][40], 87.63, 5e-3);
    EXPECT_NEAR(1000 * r.Cedimenti[0][0], -0.843, 5e-4);
    r = Risolvi(TraveCentrale(6, 100));
    EXPECT_NEAR(1000 * r.Cedimenti[1][40], 5.890, 5e-4);
    EXPECT_NEAR(r.Momenti[1][40], 70.65, 5e-3);
    for (double lL : {0.1, 0.5, 1.0, 2.0, 3.14159, 5.0, 7.5, 10.0}) {
        const double L = lL / l;
        r = Risolvi(TraveCentrale(L, 100));
        const Hetenyi h = FormuleHetenyi(100, L, l, K);
        SCOPED_TRACE(lL);
        EXPECT_NEAR(r.Cedimenti[1][40], h.w, 1e-9 * std::fabs(h.w));
        EXPECT_NEAR(r.Momenti[1][40], h.M, 1e-9 * std::fabs(h.M));
        EXPECT_NEAR(r.Cedimenti[0][0], h.fine, 1e-9 * h.w);
        // Just left and just right of the force: the same moment, the shear ∓P/2.
        EXPECT_NEAR(r.Momenti[2][0], h.M, 1e-9 * std::fabs(h.M));
        EXPECT_NEAR(r.Tagli[1][40], 50, 1e-9 * 50);
        EXPECT_NEAR(r.Tagli[2][0], -50, 1e-9 * 50);
        // Free ends.
        for (double v : {r.Momenti[0][0], r.Tagli[0][0], r.Momenti[3][40], r.Tagli[3][40]})
            EXPECT_NEAR(v, 0, 1e-9 * 100 / l);
    }
    // A very long beam is the infinite one, a very short one rigid.
    r = Risolvi(TraveCentrale(40 / l, 100));
    EXPECT_NEAR(r.Cedimenti[1][40], 100 * l / (2 * K), 1e-6 * 100 * l / K);
    EXPECT_NEAR(r.Momenti[1][40], 100 / (4 * l), 1e-6 * 100 / l);
    const double Lc = 0.02 / l;
    r = Risolvi(TraveCentrale(Lc, 100));
    EXPECT_NEAR(r.Cedimenti[1][40], 100 / (K * Lc), 1e-4 * 100 / (K * Lc));
    EXPECT_NEAR(r.Momenti[1][40], 100 * Lc / 8, 1e-4 * 100 * Lc / 8);
}

// ---- finite elements ----------------------------------------------------------------------

struct RisultatoFem {
    std::vector<double> x, w, th;          // per node
    std::vector<double> Msin, Mdes, Vsin, Vdes;  // per element: left and right end
};

// Hermite beam elements (EI constant) on springs K per metre with the consistent foundation
// matrix K l/420 [...], a uniform load q (t/m), point forces and clockwise couples at nodes; w
// downward, θ = dw/dx. Moments and shears from each element's end forces.
RisultatoFem Fem(const std::vector<double>& x, double EI, double K, double q,
                 const std::vector<double>& F, const std::vector<double>& C) {
    const int nn = static_cast<int>(x.size()), nd = 2 * nn;
    // Extended precision: the stiffness of short elements dwarfs the springs' and round-off in
    // double would reach 1e-6 of the settlements on a long beam.
    using R = long double;
    std::vector<std::vector<R>> A(u(nd), std::vector<R>(u(nd + 1), 0.0L));
    const auto ke = [&](R l) {
        const R b = EI / (l * l * l), k = K * l / 420;
        const R kb[4][4] = {{12, 6 * l, -12, 6 * l},
                                 {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                                 {-12, -6 * l, 12, -6 * l},
                                 {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
        const R kw[4][4] = {{156, 22 * l, 54, -13 * l},
                                 {22 * l, 4 * l * l, 13 * l, -3 * l * l},
                                 {54, 13 * l, 156, -22 * l},
                                 {-13 * l, -3 * l * l, -22 * l, 4 * l * l}};
        std::array<std::array<R, 4>, 4> m{};
        for (int a = 0; a < 4; ++a)
            for (int c = 0; c < 4; ++c) m[u(a)][u(c)] = b * kb[a][c] + k * kw[a][c];
        return m;
    };
    const auto fe = [&](R l) { return std::array<R, 4>{q * l / 2, q * l * l / 12, q * l / 2, -q * l * l / 12}; };
    for (int e = 0; e + 1 < nn; ++e) {
        const R l = static_cast<R>(x[u(e + 1)]) - x[u(e)];
        const auto m = ke(l);
        const auto f = fe(l);
        for (int a = 0; a < 4; ++a) {
            for (int c = 0; c < 4; ++c) A[u(2 * e + a)][u(2 * e + c)] += m[u(a)][u(c)];
            A[u(2 * e + a)][u(nd)] += f[u(a)];
        }
    }
    for (int i = 0; i < nn; ++i) {
        A[u(2 * i)][u(nd)] += F[u(i)];
        A[u(2 * i + 1)][u(nd)] += C[u(i)];
    }
    // Banded elimination (half-bandwidth 3), no pivoting: the matrix is positive definite.
    for (int k = 0; k < nd; ++k)
        for (int i = k + 1; i < std::min(nd, k + 4); ++i) {
            const R f = A[u(i)][u(k)] / A[u(k)][u(k)];
            if (f == 0) continue;
            for (int j = k; j < std::min(nd, k + 4); ++j) A[u(i)][u(j)] -= f * A[u(k)][u(j)];
            A[u(i)][u(nd)] -= f * A[u(k)][u(nd)];
        }
    std::vector<R> z(u(nd), 0.0L);
    for (int i = nd - 1; i >= 0; --i) {
        R s = A[u(i)][u(nd)];
        for (int j = i + 1; j < std::min(nd, i + 4); ++j) s -= A[u(i)][u(j)] * z[u(j)];
        z[u(i)] = s / A[u(i)][u(i)];
    }
    RisultatoFem r;
    r.x = x;
    for (int i = 0; i < nn; ++i) {
        r.w.push_back(static_cast<double>(z[u(2 * i)]));
        r.th.push_back(static_cast<double>(z[u(2 * i + 1)]));
    }
    for (int e = 0; e + 1 < nn; ++e) {
        const R l = static_cast<R>(x[u(e + 1)]) - x[u(e)];
        const auto m = ke(l);
        const auto f = fe(l);
        std::array<R, 4> g{};
        for (int a = 0; a < 4; ++a) {
            g[u(a)] = -f[u(a)];
            for (int c = 0; c < 4; ++c) g[u(a)] += m[u(a)][u(c)] * z[u(2 * e + c)];
        }
        // End forces on the element: (−V, M) at its left end, (V, −M) at its right end.
        r.Vsin.push_back(static_cast<double>(-g[0]));
        r.Msin.push_back(static_cast<double>(g[1]));
        r.Vdes.push_back(static_cast<double>(g[2]));
        r.Mdes.push_back(static_cast<double>(-g[3]));
    }
    return r;
}

double MassimoAss(const MatriceRov& a) {
    double m = 0;
    for (const auto& riga : a)
        for (double v : riga) m = std::max(m, std::fabs(v));
    return m;
}

// The analysis of d against the FE solve: every design and report section within 1e-6 of the
// largest value of its quantity; then ∫kBw = ΣP + qL and the soil's moment about the left end.
void ConfrontaFem(const DatiTraveRov& d) {
    const RisultatiTraveRov r = Risolvi(d);
    const int n = r.n;
    const TraveRovCalcolo& t = r.Trave;  // metres and design values
    // Nodes at every design section (40 divisions of each span), at least 200 elements and
    // none longer than 5 cm (the nodal values of the elements on springs converge as h⁴); each
    // span its own division, so that a short cantilever gets no needlessly tiny elements.
    int esistenti = 0;
    for (int i = 0; i <= n + 1; ++i) esistenti += t.LuceCampata[u(i)] > 0;
    const int minimo = static_cast<int>(std::ceil(200.0 / (40 * esistenti)));
    std::vector<double> x{0};
    std::vector<std::vector<int>> nodo(u(n + 2), std::vector<int>(41, 0));
    for (int i = 0; i <= n + 1; ++i) {
        const double L = t.LuceCampata[u(i)], x0 = r.AscissaAppoggio[u(i)];
        nodo[u(i)][0] = static_cast<int>(x.size()) - 1;
        if (!(L > 0)) {
            for (int s = 0; s <= 40; ++s) nodo[u(i)][u(s)] = nodo[u(i)][0];
            continue;
        }
        const int m = std::max(minimo, static_cast<int>(std::ceil(L / (40 * 0.05))));
        for (int e = 1; e <= 40 * m; ++e) {
            x.push_back(x0 + L * e / (40 * m));
            if (e % m == 0) nodo[u(i)][u(e / m)] = static_cast<int>(x.size()) - 1;
        }
    }
    std::vector<double> F(x.size(), 0.0), C(x.size(), 0.0);
    double sommaP = 0, sommaPx = 0, sommaC = 0, scala = 0;
    for (int j = 1; j <= n + 1; ++j) {
        const int k = j <= n ? nodo[u(j)][0] : nodo[u(n)][40];
        const double P = t.CaricoPilastro[u(j)] / 1000, M0 = t.MomentoPilastro[u(j)] / 1000;
        F[u(k)] += P;
        C[u(k)] += M0;
        sommaP += P;
        sommaPx += P * r.AscissaAppoggio[u(j)];
        sommaC += M0;
        scala += std::fabs(P) + std::fabs(M0) / r.LunghezzaTrave;
    }
    const double q = *std::max_element(t.PesoProprio.begin(), t.PesoProprio.end()) / 1000;
    const double EI = r.ModuloElastico * *std::max_element(r.InerziaSezione.begin(), r.InerziaSezione.end());
    const double K = r.CostanteSuolo * r.LarghezzaFondazione;
    const RisultatoFem f = Fem(x, EI, K, q, F, C);

    // Rotations within 1e-5: the fine mesh of a stiff beam costs the FE rotations a few digits
    // of round-off in its nearly rigid modes.
    const double tw = 1e-6 * MassimoAss(r.Cedimenti), tt = 1e-5 * MassimoAss(r.Rotazioni);
    const double tm = 1e-6 * std::max(MassimoAss(r.Momenti), 1e-3);
    const double tv = 1e-6 * MassimoAss(r.Tagli);
    double forza = 0, momento = 0;
    for (int i = 0; i <= n + 1; ++i) {
        if (!(t.LuceCampata[u(i)] > 0)) continue;
        for (int s = 0; s <= 40; ++s) {
            SCOPED_TRACE(::testing::Message() << "campata " << i << " sezione " << s);
            const int k = nodo[u(i)][u(s)];
            EXPECT_NEAR(r.Cedimenti[u(i)][u(s)], f.w[u(k)], tw);
            EXPECT_NEAR(r.Rotazioni[u(i)][u(s)], f.th[u(k)], tt);
            // Just right of a node: the element it starts; at the span's end the one it ends.
            const double M = s < 40 ? f.Msin[u(k)] : f.Mdes[u(k - 1)];
            const double V = s < 40 ? f.Vsin[u(k)] : f.Vdes[u(k - 1)];
            EXPECT_NEAR(r.Momenti[u(i)][u(s)], M, tm);
            EXPECT_NEAR(r.Tagli[u(i)][u(s)], V, tv);
            EXPECT_NEAR(r.Pressioni[u(i)][u(s)], 200 * r.Cedimenti[u(i)][u(s)], 1e-12);
        }
        const int ns = (i == 0 || i == n + 1) ? 2 : r.Parametri.Opzioni.NumSezCampata;
        for (int s = 0; s <= ns; ++s) {
            const int sp = s * 40 / ns;
            EXPECT_NEAR(r.CedimentiSezioni[u(i)][u(s)], r.Cedimenti[u(i)][u(sp)], 1e-15);
            EXPECT_NEAR(r.MomentiSezioni[u(i)][u(s)], r.Momenti[u(i)][u(sp)], 1e-12);
            EXPECT_NEAR(r.TagliSezioni[u(i)][u(s)], r.Tagli[u(i)][u(sp)], 1e-12);
            EXPECT_NEAR(r.PressioniSezioni[u(i)][u(s)], 2000 * r.Cedimenti[u(i)][u(sp)], 1e-12);
        }
        // Simpson over the 40 divisions of the span.
        const double h = t.LuceCampata[u(i)] / 40;
        for (int s = 0; s <= 40; ++s) {
            const double peso = (s == 0 || s == 40) ? 1 : (s % 2 ? 4 : 2);
            const double p = K * r.Cedimenti[u(i)][u(s)];
            forza += peso * h / 3 * p;
            momento += peso * h / 3 * p * (r.AscissaAppoggio[u(i)] + r.Ascisse[u(i)][u(s)]);
        }
    }
    const double L = r.LunghezzaTrave;
    // Simpson's rule is good to about 1e-7 of the load over 40 divisions.
    scala += q * L;
    EXPECT_NEAR(forza, sommaP + q * L, 1e-6 * scala);
    EXPECT_NEAR(momento, sommaPx + q * L * L / 2 + sommaC, 1e-6 * scala * L);
    // A missing cantilever's report sections sit at the free end: no moment, no shear.
    for (int i : {0, n + 1})
        if (!(t.LuceCampata[u(i)] > 0))
            for (int s = 0; s <= 2; ++s) {
                EXPECT_NEAR(r.MomentiSezioni[u(i)][u(s)], 0, tm);
                EXPECT_NEAR(r.TagliSezioni[u(i)][u(s)], 0, tv);
            }
}

TEST(AnalisiWinkler, ComeElementiFinitiSuTabella) {
    struct Caso {
        const char* nome;
        DatiTraveRov d;
    };
    DatiTraveRov diverse = Trave({500, 700, 400}, 150, 0, {60000, 120000, 90000, 30000}, {0, 8000, -5000, 0}, 1550);
    diverse.AltezzaTotale[2] = 120;  // the stiffest span gives λ
    diverse.BaseMaggiore[3] = 180;   // the widest flange gives B
    const Caso casi[] = {
        {"esempio", Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550)},
        {"sbalzi", Trave({600, 600}, 200, 200, {5000, 100000, 5000}, {}, 1550)},
        {"sola coppia", Trave({400, 400}, 100, 100, {0, 0, 0}, {0, 30000, 0})},
        {"campata unica", Trave({800}, 0, 250, {80000, 40000}, {-20000, 10000}, 900)},
        {"sezioni diverse", diverse},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ConfrontaFem(c.d);
    }
    const RisultatiTraveRov r = Risolvi(diverse);
    EXPECT_NEAR(r.LarghezzaFondazione, 1.8 + 0.2, 1e-12);
    EXPECT_EQ(std::max_element(r.InerziaSezione.begin(), r.InerziaSezione.end()) - r.InerziaSezione.begin(), 2);
    EXPECT_NEAR(r.Lambda, std::pow(2000 * 2.0 / (4 * r.ModuloElastico * r.InerziaSezione[2]), 0.25), 1e-15);
}

TEST(AnalisiWinkler, ComeElementiFinitiSuTraviCasuali) {
    std::mt19937 g(48);
    std::uniform_real_distribution<double> U(0, 1);
    for (int caso = 0; caso < 25; ++caso) {
        const int n = 1 + static_cast<int>(U(g) * 6);
        std::vector<double> luci, G1, M;
        for (int i = 0; i < n; ++i) luci.push_back(std::round(200 + 600 * U(g)));
        for (int j = 0; j <= n; ++j) {
            G1.push_back(std::round(5000 + 145000 * U(g)));
            M.push_back(std::round(-40000 + 80000 * U(g)));
        }
        const double sl = U(g) < 0.3 ? 0 : std::round(250 * U(g) + 1);
        const double sr = U(g) < 0.3 ? 0 : std::round(250 * U(g) + 1);
        SCOPED_TRACE(caso);
        ConfrontaFem(Trave(luci, sl, sr, G1, M, std::round(2000 * U(g))));
    }
}

// Mirrored beam, mirrored results: w and M the same, θ and V of the other sign.
TEST(AnalisiWinkler, TraveSpecchiata) {
    const DatiTraveRov a = Trave({450, 700, 300}, 120, 60, {40000, 90000, 70000, 20000}, {5000, -12000, 3000, 9000}, 1200);
    DatiTraveRov b = Trave({300, 700, 450}, 60, 120, {20000, 70000, 90000, 40000}, {-9000, -3000, 12000, -5000}, 1200);
    const RisultatiTraveRov ra = Risolvi(a), rb = Risolvi(b);
    const int n = ra.n;
    const double tw = 1e-12 * MassimoAss(ra.Cedimenti), tm = 1e-10 * MassimoAss(ra.Momenti);
    for (int i = 0; i <= n + 1; ++i)
        for (int s = 0; s <= 40; ++s) {
            const std::size_t ib = u(n + 1 - i), sb = u(40 - s);
            EXPECT_NEAR(ra.Cedimenti[u(i)][u(s)], rb.Cedimenti[ib][sb], tw);
            EXPECT_NEAR(ra.Momenti[u(i)][u(s)], rb.Momenti[ib][sb], tm);
            EXPECT_NEAR(ra.Tagli[u(i)][u(s)], -rb.Tagli[ib][sb], tm);
            EXPECT_NEAR(ra.Rotazioni[u(i)][u(s)], -rb.Rotazioni[ib][sb], 1e-12);
        }
}

}  // namespace
}  // namespace dunor
