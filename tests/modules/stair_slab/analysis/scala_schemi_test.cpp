// The stair's unit load schemes against an independent beam solver written here (direct
// stiffness on Hermite elements of 1 cm), against hand computations and against the closed forms
// of the simply supported and fixed beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "modules/stair_slab/analysis/scala_schemi.h"

namespace dunor {
namespace {

// Direct stiffness on Euler–Bernoulli elements of h = 1 cm (Przemieniecki, ch. 5), EI = 1, w
// downward, θ = w'. Nodal loads are exact for uniform loads on whole elements, so the nodal
// internal forces are exact. Banded Cholesky-free elimination (the matrix is SPD once supported).
struct TraveFE {
    int n = 0;  // nodes
    double h = 0.01;
    std::vector<double> F;
    std::vector<bool> fisso;
    std::vector<double> qel;  // uniform load on each element
    explicit TraveFE(int nodi) : n(nodi), F(2 * nodi, 0.0), fisso(2 * nodi, false), qel(nodi - 1, 0.0) {}
    void Carico(int da, int a, double q) {
        for (int e = da; e < a; ++e) qel[e] += q;
    }
    void Forza(int j, double P) { F[2 * j] += P; }
    void Coppia(int j, double C) { F[2 * j + 1] += C; }  // the moment steps up by C going right
    std::vector<double> ke() const {
        const double h2 = h * h, h3 = h2 * h;
        return {12 / h3, 6 / h2, -12 / h3, 6 / h2, 6 / h2, 4 / h, -6 / h2, 2 / h, -12 / h3, -6 / h2, 12 / h3, -6 / h2,
                6 / h2,  2 / h,  -6 / h2, 4 / h};
    }
    std::vector<double> feq(int e) const {
        const double q = qel[e];
        return {q * h / 2, q * h * h / 12, q * h / 2, -q * h * h / 12};
    }
    // Moment and shear at every node, the left value (from the element on the left), the first
    // node from the element on its right.
    void Risolvi(std::vector<double>& M, std::vector<double>& V) {
        const int N = 2 * n, bw = 3;
        std::vector<std::vector<double>> A(N, std::vector<double>(2 * bw + 1, 0.0));
        auto a = [&](int i, int j) -> double& { return A[i][j - i + bw]; };
        std::vector<double> b = F;
        const std::vector<double> k = ke();
        for (int e = 0; e + 1 < n; ++e) {
            const std::vector<double> f = feq(e);
            for (int p = 0; p < 4; ++p) {
                b[2 * e + p] += f[p];
                for (int q = 0; q < 4; ++q) a(2 * e + p, 2 * e + q) += k[4 * p + q];
            }
        }
        for (int i = 0; i < N; ++i)
            if (fisso[i]) {
                for (int j = std::max(0, i - bw); j <= std::min(N - 1, i + bw); ++j) a(i, j) = 0, a(j, i) = 0;
                a(i, i) = 1, b[i] = 0;
            }
        for (int i = 0; i < N; ++i)
            for (int r = i + 1; r <= std::min(N - 1, i + bw); ++r) {
                const double f = a(r, i) / a(i, i);
                if (f == 0) continue;
                for (int c = i; c <= std::min(N - 1, i + bw); ++c) a(r, c) -= f * a(i, c);
                b[r] -= f * b[i];
            }
        std::vector<double> u(N, 0.0);
        for (int i = N - 1; i >= 0; --i) {
            double s = b[i];
            for (int c = i + 1; c <= std::min(N - 1, i + bw); ++c) s -= a(i, c) * u[c];
            u[i] = s / a(i, i);
        }
        M.assign(n, 0.0);
        V.assign(n, 0.0);
        for (int e = 0; e + 1 < n; ++e) {
            const std::vector<double> f = feq(e);
            double end[4];
            for (int p = 0; p < 4; ++p) {
                end[p] = -f[p];
                for (int q = 0; q < 4; ++q) end[p] += k[4 * p + q] * u[2 * e + q];
            }
            if (e == 0) M[0] = end[1], V[0] = -end[0];
            M[e + 1] = -end[3];
            V[e + 1] = end[2];
        }
    }
};

struct Scala {
    double Ls, a, r, pd, Ld, Bs, Bd;  // cm, whole
    double F1, xF1, F2, xF2, M1, xM1, M2, xM2;
};

CalcoloScala Calcolo(const Scala& s) {
    DatiScala d;
    d.LuceSbalzoSx = s.Ls;
    d.LucePianerottoloSx = s.a;
    d.LuceRampa = s.r;
    d.LucePianerottoloDx = s.pd;
    d.LuceSbalzoDx = s.Ld;
    d.BaseTraveAppoggioSx = s.Bs;
    d.BaseTraveAppoggioDx = s.Bd;
    d.ForzaF1 = s.F1, d.AscissaF1 = s.xF1, d.ForzaF2 = s.F2, d.AscissaF2 = s.xF2;
    d.MomentoM1 = s.M1, d.AscissaM1 = s.xM1, d.MomentoM2 = s.M2, d.AscissaM2 = s.xM2;
    return CalcoloDaDati(d);
}

// Every scheme on every stretch against the solver; returns the largest difference over the
// largest value of each scheme.
void ConfrontaConFE(const Scala& sc) {
    const CalcoloScala c = Calcolo(sc);
    const SchemiScala s = PreparaSchemi(c);
    const int Ls = static_cast<int>(c.dati.LuceSbalzoSx), Ld = static_cast<int>(c.dati.LuceSbalzoDx);
    const int L = static_cast<int>(c.dati.LuceComplessiva), a = static_cast<int>(sc.a), r = static_cast<int>(sc.r);
    const int bs = static_cast<int>(sc.Bs / 2), bd = static_cast<int>(sc.Bd / 2);
    const int xF[2] = {int(sc.xF1), int(sc.xF2)}, xM[2] = {int(sc.xM1), int(sc.xM2)};
    for (int k = 0; k < kNumSchemiScala; ++k) {
        if ((k == kSchemaC1 || k == kSchemaC2) && !s.F[k - kSchemaC1]) continue;
        if ((k == kSchemaD1 || k == kSchemaD2) && !s.M[k - kSchemaD1]) continue;
        // The beam from the left tip (node 0) to the right tip, pinned at the axes.
        TraveFE t(Ls + L + Ld + 1);
        t.fisso[2 * Ls] = t.fisso[2 * (Ls + L)] = true;
        // The fixed-end span from face to face.
        TraveFE f(L - bs - bd + 1);
        f.fisso[0] = f.fisso[1] = f.fisso[2 * (L - bs - bd)] = f.fisso[2 * (L - bs - bd) + 1] = true;
        const int ia = std::max(a, bs), ie = std::min(a + r, L - bd);
        if (k == kSchemaA) t.Carico(0, Ls + L + Ld, 1), f.Carico(0, L - bs - bd, 1);
        if (k == kSchemaB) {
            t.Carico(Ls + a, Ls + a + r, 1);
            if (ie > ia) f.Carico(ia - bs, ie - bs, 1);
        }
        if (k == kSchemaC1 || k == kSchemaC2) {
            const int x = xF[k - kSchemaC1];
            t.Forza(Ls + x, 1);
            if (bs <= x && x < L - bd) f.Forza(x - bs, 1);
        }
        if (k == kSchemaD1 || k == kSchemaD2) {
            const int x = xM[k - kSchemaD1];
            t.Coppia(Ls + x, 1);
            if (bs < x && x < L - bd) f.Coppia(x - bs, 1);
        }
        std::vector<double> Mt, Vt, Mf, Vf;
        t.Risolvi(Mt, Vt);
        f.Risolvi(Mf, Vf);
        double scala = 0, diff = 0;
        const char* dove = "";
        const char* cur = "";
        int idove = 0, icur = 0;
        double atteso_d = 0, ott_d = 0;
        auto confronta = [&](double atteso, double ottenuto) {
            scala = std::max(scala, std::abs(atteso));
            if (std::abs(atteso - ottenuto) > diff) atteso_d = atteso, ott_d = ottenuto, diff = std::abs(atteso - ottenuto), dove = cur, idove = icur;
        };
        // The first sample of "Cam" and "Des" is the value right of the support; every other is
        // the value on the left.
        for (int i = 0; i <= Ls && Ls > 0; ++i) {
            cur = "Sin", icur = i;
            confronta(Mt[Ls - Ls + i], MomentoX(s, TrattoScala::Sin, i, k).valore);
            if (i > 0) confronta(Vt[i], TaglioX(s, TrattoScala::Sin, i, k).valore);
        }
        for (int i = 0; i <= L; ++i) {
            cur = "Cam", icur = i;
            confronta(Mt[Ls + i], MomentoX(s, TrattoScala::Cam, i, k).valore);
            if (i > 0) confronta(Vt[Ls + i], TaglioX(s, TrattoScala::Cam, i, k).valore);
        }
        for (int i = 1; i <= Ld; ++i) {
            cur = "Des", icur = i;
            confronta(Mt[Ls + L + i], MomentoX(s, TrattoScala::Des, i, k).valore);
            confronta(Vt[Ls + L + i], TaglioX(s, TrattoScala::Des, i, k).valore);
        }
        for (int i = bs; i <= L - bd; ++i) {
            cur = "Incas", icur = i;
            confronta(Mf[i - bs], MomentoX(s, TrattoScala::Incas, i, k).valore);
            if (i > bs) confronta(Vf[i - bs], TaglioX(s, TrattoScala::Incas, i, k).valore);
        }
        EXPECT_LE(diff, 1e-6 * std::max(scala, 1.0))
            << dove << " " << idove << " " << atteso_d << " " << ott_d << " schema " << k << " Ls " << sc.Ls << " a " << sc.a << " r " << sc.r << " pd " << sc.pd << " Ld " << sc.Ld
            << " Bs " << sc.Bs << " Bd " << sc.Bd;
    }
}

TEST(SchemiScala, OgniSchemaSuOgniTrattoComeLaTraveAElementiFiniti) {
    // Both cantilevers, none, a left landing shorter than half the beam (none at all), a flight
    // that fills the clear span, the actions on the cantilevers and in the span.
    const Scala tabella[] = {
        {90, 120, 300, 120, 110, 30, 30, 500, -50, 300, 200, 700, 60, 800, 350},
        {0, 0, 360, 100, 0, 30, 30, 700, 150, 0, 0, -900, 250, 0, 0},
        {150, 100, 500, 100, 150, 40, 40, 600, 780, 400, -120, 300, -100, -250, 770},
        {0, 10, 300, 0, 80, 40, 20, 500, 200, 500, 350, 200, 40, 100, 360},
    };
    for (const Scala& s : tabella) ConfrontaConFE(s);
    // Seeded random stairs, actions anywhere but on the supports and the faces.
    std::mt19937 g(109);
    auto u = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    for (int n = 0; n < 12; ++n) {
        Scala s{};
        s.Ls = u(0, 1) ? u(20, 150) : 0;
        s.Ld = u(0, 1) ? u(20, 150) : 0;
        s.a = u(0, 150), s.r = u(150, 400), s.pd = u(0, 150);
        s.Bs = 2 * u(10, 25), s.Bd = 2 * u(10, 25);
        const CalcoloScala c = Calcolo(s);
        const int lo = -static_cast<int>(c.dati.LuceSbalzoSx) + 1;
        const int hi = static_cast<int>(c.dati.LuceComplessiva + c.dati.LuceSbalzoDx) - 1;
        const int L = static_cast<int>(c.dati.LuceComplessiva);
        auto pos = [&]() {
            for (;;) {
                const int x = u(lo, hi);
                if (x != 0 && x != L && x != s.Bs / 2 && x != L - s.Bd / 2) return double(x);
            }
        };
        s.F1 = 1, s.xF1 = pos(), s.F2 = 1, s.xF2 = pos(), s.M1 = 1, s.xM1 = pos(), s.M2 = 1, s.xM2 = pos();
        ConfrontaConFE(s);
    }
}

TEST(SchemiScala, CasiAManoEFormeChiuse) {
    // L 4.2, cantilevers 0.9 and 1.1, unit load A: R_A = ((L + Ls)² − Ld²) / (2L) = 2.952381,
    // M = −Ls²/2 = −0.405 at 0, R_A·2.1 − (2.1 + 0.9)²/2 = 1.700 at mid span, −Ld²/2 = −0.605 at L.
    {
        const SchemiScala s = PreparaSchemi(Calcolo({90, 100, 220, 100, 110, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_NEAR(s.R[kSchemaA], 2.952381, 1e-6);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, 0, kSchemaA).valore, -0.405, 1e-9);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, 210, kSchemaA).valore, 1.700, 1e-3);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, 420, kSchemaA).valore, -0.605, 1e-9);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Des, 0, kSchemaA).valore, -0.605, 1e-9);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Sin, 90, kSchemaA).valore, -0.405, 1e-9);
        // Reactions equal the load.
        EXPECT_NEAR(s.R[kSchemaA] + s.Rd[kSchemaA], 4.2 + 0.9 + 1.1, 1e-12);
    }
    // No cantilevers: x·L/2 − x²/2; with Ls 1 m the moment at 0 is −0.5.
    {
        const SchemiScala s = PreparaSchemi(Calcolo({0, 100, 200, 100, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
        for (int x : {0, 37, 200, 333, 400}) {
            const double m = x / 100.0;
            EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, x, kSchemaA).valore, m * 2 - m * m / 2, 1e-12) << x;
        }
        // "Incas" A: −Lc²/12 at the faces, +Lc²/24 at mid span (Lc 3.7).
        EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 15, kSchemaA).valore, -3.7 * 3.7 / 12, 1e-12);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 200, kSchemaA).valore, 3.7 * 3.7 / 24, 1e-12);
        EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 385, kSchemaA).valore, -3.7 * 3.7 / 12, 1e-12);
        const SchemiScala s1 = PreparaSchemi(Calcolo({100, 100, 200, 100, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_NEAR(MomentoX(s1, TrattoScala::Cam, 0, kSchemaA).valore, -0.5, 1e-12);
    }
    // A force at 0: nothing on the span; a couple at 0: 1 − x/L; a force at L: reactions 0 and 1,
    // no span and no "Des" term.
    {
        const SchemiScala s = PreparaSchemi(Calcolo({50, 100, 200, 100, 50, 30, 30, 1, 0, 1, 400, 1, 0, 0, 0}));
        for (int x : {1, 100, 250, 400}) {
            EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, x, kSchemaC1).valore, 0, 1e-12) << x;
            EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, x, kSchemaC2).valore, 0, 1e-12) << x;
            EXPECT_NEAR(MomentoX(s, TrattoScala::Cam, x, kSchemaD1).valore, 1 - x / 400.0, 1e-12) << x;
        }
        EXPECT_DOUBLE_EQ(s.R[kSchemaC2], 0);
        EXPECT_DOUBLE_EQ(s.Rd[kSchemaC2], 1);
        EXPECT_DOUBLE_EQ(MomentoX(s, TrattoScala::Sin, 50, kSchemaC1).valore, 0);
        EXPECT_DOUBLE_EQ(MomentoX(s, TrattoScala::Des, 0, kSchemaC2).valore, 0);
    }
}

// A left landing shorter than half the left beam (here none) put the flight's fixed-end terms
// on the axis positions while the end moments came from the clear flight: the diagram neither
// closed nor balanced. Landings 0 and 100, flight 360, beams 30, unit flight load, clear span
// 3.9 clamped: −1.5003 at the left face, +0.7466 at mid span, −1.2677 at the right face.
TEST(SchemiScala, IncastroDellaRampaSullaLuceNetta) {
    const SchemiScala s = PreparaSchemi(Calcolo({0, 0, 360, 100, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 15, kSchemaB).valore, -1.5003, 5e-5);
    EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 230, kSchemaB).valore, 0.7466, 5e-5);
    EXPECT_NEAR(MomentoX(s, TrattoScala::Incas, 445, kSchemaB).valore, -1.2677, 5e-5);
    // A clear span of 3.9 clamped under 1 from 0.6 to 3.0 (landings 75 and 105 on beams 30):
    // Msx 1.070769, Mdx 0.960000 by the integrals done by hand.
    const SchemiScala t = PreparaSchemi(Calcolo({0, 75, 240, 105, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_NEAR(t.Msx, 1.070769, 1e-6);
    EXPECT_NEAR(t.Mdx, 0.960000, 1e-6);
    EXPECT_NEAR(MomentoX(t, TrattoScala::Incas, 15, kSchemaB).valore, -1.070769, 1e-6);
    EXPECT_NEAR(MomentoX(t, TrattoScala::Incas, 405, kSchemaB).valore, -0.960000, 1e-6);
    // A flight filling the clear span is scheme A on it.
    const SchemiScala p = PreparaSchemi(Calcolo({0, 0, 400, 0, 0, 30, 30, 0, 0, 0, 0, 0, 0, 0, 0}));
    for (int x : {15, 100, 200, 385})
        EXPECT_NEAR(MomentoX(p, TrattoScala::Incas, x, kSchemaB).valore, MomentoX(p, TrattoScala::Incas, x, kSchemaA).valore,
                    1e-12);
}

TEST(SchemiScala, SegnaIlSaltoSoloSulCampioneDellAzione) {
    // An action typed in whole centimetres stands on its sample: 1.2 + (−1.0) in metres never
    // meets 0.2, the index does.
    const SchemiScala s = PreparaSchemi(Calcolo({120, 100, 200, 100, 120, 30, 30, 1, -100, 1, 150, 1, -100, 1, 460}));
    EXPECT_TRUE(MomentoX(s, TrattoScala::Sin, 20, kSchemaA).salto[0]);
    EXPECT_FALSE(MomentoX(s, TrattoScala::Sin, 21, kSchemaA).salto[0]);
    EXPECT_TRUE(TaglioX(s, TrattoScala::Sin, 20, kSchemaA).salto[0]);
    EXPECT_TRUE(TaglioX(s, TrattoScala::Cam, 150, kSchemaA).salto[1]);
    EXPECT_TRUE(MomentoX(s, TrattoScala::Des, 60, kSchemaA).salto[1]);
    EXPECT_FALSE(MomentoX(s, TrattoScala::Cam, 60, kSchemaA).salto[1]);
}

TEST(SchemiScala, LaScalaSpecchiataSpecchiaIDiagrammi) {
    // Mirrored stair: moments read backwards, shears with the other sign.
    const Scala sx{80, 60, 300, 140, 120, 30, 40, 1, 100, 1, -40, 1, 250, 0, 0};
    const Scala dx{120, 140, 300, 60, 80, 40, 30, 1, 400, 1, 540, 1, 250, 0, 0};
    const SchemiScala a = PreparaSchemi(Calcolo(sx)), b = PreparaSchemi(Calcolo(dx));
    for (int x = 1; x < 500; x += 7) {
        const double ma = MomentoX(a, TrattoScala::Cam, x, kSchemaTutti).valore;
        const double mb = MomentoX(b, TrattoScala::Cam, 500 - x, kSchemaA).valore + MomentoX(b, TrattoScala::Cam, 500 - x, kSchemaB).valore +
                          MomentoX(b, TrattoScala::Cam, 500 - x, kSchemaC1).valore + MomentoX(b, TrattoScala::Cam, 500 - x, kSchemaC2).valore -
                          MomentoX(b, TrattoScala::Cam, 500 - x, kSchemaD1).valore;  // a couple mirrors with its sign changed
        if (x == 100 || x == 400) continue;
        EXPECT_NEAR(ma, mb, 1e-9) << x;
        EXPECT_NEAR(TaglioX(a, TrattoScala::Cam, x, kSchemaA).valore, -TaglioX(b, TrattoScala::Cam, 500 - x, kSchemaA).valore, 1e-9);
    }
}

}  // namespace
}  // namespace dunor
