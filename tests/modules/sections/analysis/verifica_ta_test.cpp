// Allowable-stress bending with axial force and the cracked-section cycle, against closed forms
// (pure bending, centred compression, the cracked rectangle of b·x²/2 = n·As·(d − x)) and
// against the equilibrium of the converged stresses summed over thin fibres of the outline.
#include "modules/sections/analysis/verifica_ta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

Contorno Rett(double b, double h) { return {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}}; }

std::vector<FerroSezione> Fila(int n, int fi, double y, double b, double c) {
    std::vector<FerroSezione> f;
    for (int i = 0; i < n; ++i) f.push_back({-b / 2 + c + i * (b - 2 * c) / std::max(1, n - 1), y, fi});
    return f;
}

double AreaFi(int fi) { return kPi * fi * fi / 400.0; }

TEST(VerificaTA, FlessioneSempliceECompressioneCentrata) {
    // Closed forms of a homogeneous rectangle: σ = M·(h/2)/I, depth h/2; centred N: N/A, bars n·(−N/A).
    struct Caso { double b, h, N, M; };
    for (const Caso c : {Caso{30, 50, 0, 5000}, Caso{20, 60, 0, -3000}, Caso{40, 40, 20000, 0}}) {
        DatiVerificaTA d;
        d.contorno = Rett(c.b, c.h);
        d.ferri = Fila(2, 12, -c.h / 2 + 4, c.b, 4);
        d.CoeffOmog = 0;  // bars with no stiffness: the bare rectangle, bar stress 0·s
        d.N = c.N;
        d.Mx = c.M;
        const EsitoVerificaTA e = VerificaTA(d);
        ASSERT_TRUE(e.valido);
        const double I = c.b * c.h * c.h * c.h / 12, A = c.b * c.h;
        if (c.M != 0) {
            EXPECT_NEAR(e.tensioni.SigmaMax, std::abs(c.M) * 100 * c.h / 2 / I, 1e-9);
            EXPECT_NEAR(e.tensioni.SigmaMin, -e.tensioni.SigmaMax, 1e-9);
            EXPECT_NEAR(e.tensioni.ProfAsseNeutro, c.h / 2, 1e-9);
            EXPECT_EQ(e.tensioni.ParteTesa, c.M > 0 ? "Dpos" : "Dneg");
        } else {
            EXPECT_NEAR(e.tensioni.SigmaMax, c.N / A, 1e-12);
            EXPECT_NEAR(e.tensioni.SigmaMin, c.N / A, 1e-12);
        }
    }
    DatiVerificaTA d;
    d.contorno = Rett(40, 40);
    d.ferri = Fila(2, 12, -16, 40, 4);
    const auto sup = Fila(2, 12, 16, 40, 4);
    d.ferri.insert(d.ferri.end(), sup.begin(), sup.end());
    d.CoeffOmog = 15;
    d.N = 30000;
    const EsitoVerificaTA e = VerificaTA(d);
    ASSERT_EQ(e.tensioni.TensioneFerro.size(), 4u);
    const double A = 1600 + 15 * 4 * AreaFi(12);
    for (double s : e.tensioni.TensioneFerro) EXPECT_NEAR(s, 15 * (-30000 / A), 1e-4);
}

TEST(VerificaTA, RettangoloFessuratoInFormaChiusa) {
    // b 30, h 50, 4ø16 at 3 cm, n 15, M 8000 kg·m: x from b·x²/2 = n·As·(d − x),
    // I = b·x³/3 + n·As·(d − x)², σc = M·x/I, σs = n·M·(d − x)/I.
    const double b = 30, h = 50, dd = 47, n = 15, M = 8000 * 100.0, As = 4 * AreaFi(16);
    const double x = (-n * As + std::sqrt(n * n * As * As + 2 * b * n * As * dd)) / b;
    const double I = b * x * x * x / 3 + n * As * (dd - x) * (dd - x);
    DatiVerificaTA d;
    d.contorno = Rett(b, h);
    d.ferri = Fila(4, 16, -h / 2 + 3, b, 3);
    d.CoeffOmog = n;
    d.Parziale = true;
    d.Mx = 8000;
    const EsitoVerificaTA e = VerificaTA(d);
    ASSERT_TRUE(e.valido);
    EXPECT_TRUE(e.convergente);
    EXPECT_LT(e.NumCicli, 30);
    EXPECT_NEAR(e.tensioni.ProfAsseNeutro, x, 0.002);
    EXPECT_NEAR(e.tensioni.SigmaMax, M * x / I, 0.002 * M * x / I);
    EXPECT_NEAR(e.tensioni.SigmaFerroMax, n * M * (dd - x) / I, 0.002 * n * M * (dd - x) / I);
}

// Resultant (N compression positive, M about y0) of the tension-positive field over the
// compressed concrete, by 20000 horizontal fibres of a rectangle, plus the bars.
struct Risultante { double N, M; };
Risultante Somma(double b, double h, const Retta& s, const std::vector<FerroSezione>& f, double n, double y0) {
    Risultante r{0, 0};
    const int k = 20000;
    for (int i = 0; i < k; ++i) {
        const double y = -h / 2 + (i + 0.5) * h / k;
        const int m = 200;
        for (int j = 0; j < m; ++j) {
            const double x = -b / 2 + (j + 0.5) * b / m;
            const double sv = s.valore({x, y});
            if (sv < 0) {
                const double dA = b / m * h / k;
                r.N += -sv * dA;
                r.M += -sv * dA * (y - y0);
            }
        }
    }
    for (const auto& fe : f) {
        const double sv = n * s.valore({fe.x, fe.y});
        r.N += -sv * AreaFi(fe.diametro);
        r.M += -sv * AreaFi(fe.diametro) * (fe.y - y0);
    }
    return r;
}

TEST(VerificaTA, ConSforzoNormaleLeTensioniEquilibranoIlCaricoDato) {
    // The converged stresses of a cracked rectangle under N and M balance the N and M entered,
    // about the centroid of the outline (asymmetric bars move the reacting centroid).
    struct Caso { double N, M; };
    for (const Caso c : {Caso{20000, 8000}, Caso{-5000, 4000}, Caso{60000, -6000}}) {
        DatiVerificaTA d;
        d.contorno = Rett(30, 50);
        d.ferri = Fila(4, 16, -22, 30, 3);
        auto sup = Fila(2, 12, 22, 30, 3);
        d.ferri.insert(d.ferri.end(), sup.begin(), sup.end());
        d.CoeffOmog = 15;
        d.Parziale = true;
        d.N = c.N;
        d.Mx = c.M;
        const EsitoVerificaTA e = VerificaTA(d);
        ASSERT_TRUE(e.valido) << c.N;
        const Risultante r = Somma(30, 50, e.tensioni.tensione, d.ferri, 15, 0);
        EXPECT_NEAR(r.N, c.N, 0.003 * std::abs(c.N)) << c.N;
        EXPECT_NEAR(r.M / 100, c.M, 0.003 * std::abs(c.M)) << c.N;
    }
}

TEST(VerificaTA, FlessioneDeviataSuSezioneAsimmetrica) {
    // An L (principal axes inclined) under N, Mx and My: the plane p = N/A + a·x + b·y about the
    // centroid from ∫p·y = Mx, −∫p·x = My with the centroidal Ix, Iy, Ixy computed here by the
    // rectangles (web 10 × 40 at the left, flange 20 × 10 beyond it at the bottom).
    DatiVerificaTA d;
    d.contorno = {{0, 0}, {0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}};
    d.EscludiFerri = true;
    struct R { double x0, y0, b, h; };
    const R rr[] = {{0, 0, 10, 40}, {10, 0, 20, 10}};
    double A = 0, Sx = 0, Sy = 0;
    for (const R& r : rr) A += r.b * r.h, Sx += r.b * r.h * (r.y0 + r.h / 2), Sy += r.b * r.h * (r.x0 + r.b / 2);
    const double xg = Sy / A, yg = Sx / A;
    double Ix = 0, Iy = 0, Ixy = 0;
    for (const R& r : rr) {
        const double dx = r.x0 + r.b / 2 - xg, dy = r.y0 + r.h / 2 - yg, a = r.b * r.h;
        Ix += r.b * r.h * r.h * r.h / 12 + a * dy * dy;
        Iy += r.h * r.b * r.b * r.b / 12 + a * dx * dx;
        Ixy += a * dx * dy;
    }
    struct Caso { double N, Mx, My; };
    for (const Caso c : {Caso{0, 3000, 0}, Caso{0, 0, -2000}, Caso{15000, 1500, 800}}) {
        d.N = c.N, d.Mx = c.Mx, d.My = c.My;
        const EsitoVerificaTA e = VerificaTA(d);
        ASSERT_TRUE(e.valido);
        const double det = Ixy * Ixy - Ix * Iy;
        const double a = (100 * c.Mx * Ixy + 100 * c.My * Ix) / det;   // a·Ixy + b·Ix = Mx, a·Iy + b·Ixy = −My
        const double b = (-100 * c.My * Ixy - 100 * c.Mx * Iy) / det;
        for (const Punto& v : d.contorno) {
            const double p = c.N / A + a * (v.x - xg) + b * (v.y - yg);
            EXPECT_NEAR(-e.tensioni.tensione.valore(v), p, 1e-6 * (std::abs(p) + 1)) << c.Mx << " " << c.My;
        }
    }
}

TEST(VerificaTA, TaglioDopoIlCicloETaglioTorsioneSenzaTensioni) {
    DatiVerificaTA d;
    d.contorno = Rett(30, 50);
    d.ferri = Fila(4, 16, -22, 30, 3);
    d.CoeffOmog = 15;
    d.Parziale = true;
    d.Mx = 8000;
    d.TipoVerifica = "TA_FlesTag";
    DatiTaglioTA t;
    t.Taglio = 5000;
    t.Altezza = 50;
    t.AreaStaffe = 1, t.PassoStaffe = 15;
    t.TauC0 = 6, t.TauC1 = 18, t.SigmaFeAmm = 2550;
    d.taglio = t;
    EsitoVerificaTA e = VerificaTA(d);
    ASSERT_TRUE(e.valido);
    ASSERT_TRUE(e.taglio.has_value());
    EXPECT_GT(e.taglio->TauDaTaglio, 0);
    // Jourawski at the cracked neutral axis: τ = V / (b·z) with z = d − x/3 within a few per cent.
    const double x = e.tensioni.ProfAsseNeutro;
    EXPECT_NEAR(e.taglio->TauDaTaglio, 5000 / (30 * (47 - x / 3)), 0.03 * 5000 / (30 * (47 - x / 3)));
    d.TipoVerifica = "TA_TagTor";
    e = VerificaTA(d);
    ASSERT_TRUE(e.valido);
    EXPECT_EQ(e.tensioni.SigmaMax, 0);
    EXPECT_GT(e.tensioni.ProfAsseNeutro, 0);
    for (double v : e.tensioni.TensioneFerro) EXPECT_EQ(v, 0);
    d.TipoVerifica = "TA_PresFles";
    EXPECT_FALSE(VerificaTA(d).taglio.has_value());  // concrete: no shear check with bending alone
}

TEST(VerificaTA, SezioneDegenereEContornoNonValido) {
    DatiVerificaTA d;
    d.contorno = {{0, 0}, {0, 10}};
    d.Mx = 100;
    EsitoVerificaTA e = VerificaTA(d);
    EXPECT_FALSE(e.valido);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_TRUE(e.tensioni.TensioneVertice.empty());
    d.contorno = {{0, 0}, {0, 10}, {0, 20}};  // collinear: zero area
    e = VerificaTA(d);
    EXPECT_FALSE(e.valido);
    EXPECT_FALSE(e.messaggi.empty());
}

TEST(VerificaTA, CicloNonAssestatoDiceCosiENonDaRisultati) {
    // A cycle stopped before the axis settles: marked not converged, with its message, and no
    // stresses that could be shown as current.
    DatiVerificaTA d;
    d.contorno = Rett(30, 50);
    d.ferri = Fila(4, 16, -22, 30, 3);
    d.CoeffOmog = 15;
    d.Parziale = true;
    d.Mx = 8000;
    d.Tolleranza = 1e-12;
    d.CicliMassimi = 3;
    const EsitoVerificaTA e = VerificaTA(d);
    EXPECT_FALSE(e.convergente);
    EXPECT_FALSE(e.valido);
    EXPECT_EQ(e.NumCicli, 3);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0], kMsgNonConvergente);
    EXPECT_TRUE(e.tensioni.TensioneFerro.empty());
    d.CicliMassimi = 91;
    EXPECT_TRUE(VerificaTA(d).convergente);
}

}  // namespace
}  // namespace dunor::sez

namespace dunor::sez {
namespace {

TEST(VerificaTA, AnelloFessuratoInEquilibrio) {
    // A hollow circle drawn with its cut, 12 bars: the cycle settles and the stresses summed
    // over a fine grid of the polygon's cells balance the load about the ring's centre.
    const int m = 31;
    const double R = 40, r = 25;
    DatiVerificaTA d;
    for (int k = 0; k <= m; ++k) d.contorno.push_back({R * std::cos(-2 * kPi * k / m), R * std::sin(-2 * kPi * k / m)});
    for (int k = 0; k <= m; ++k) d.contorno.push_back({r * std::cos(2 * kPi * k / m), r * std::sin(2 * kPi * k / m)});
    for (int k = 0; k < 12; ++k)
        d.ferri.push_back({35 * std::cos(2 * kPi * (k + 0.5) / 12), 35 * std::sin(2 * kPi * (k + 0.5) / 12), 16});
    d.Parziale = true;
    d.N = 20000;
    d.Mx = 15000;
    const EsitoVerificaTA e = VerificaTA(d);
    ASSERT_TRUE(e.valido) << (e.messaggi.empty() ? "" : e.messaggi[0]);
    EXPECT_TRUE(e.convergente);
    double N = 0, M = 0;
    const int k = 800;
    const double h = 2 * R / k;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            const double x = -R + (i + 0.5) * h, y = -R + (j + 0.5) * h;
            const double sv = e.tensioni.tensione.valore({x, y});
            if (sv >= 0 || !PuntoNelContorno(d.contorno, {x, y})) continue;
            N += -sv * h * h, M += -sv * h * h * y;
        }
    for (const auto& f : d.ferri) {
        const double sv = 15 * e.tensioni.tensione.valore({f.x, f.y}), a = AreaFi(16);
        N += -sv * a, M += -sv * a * f.y;
    }
    EXPECT_NEAR(N, d.N, 0.005 * d.N);
    EXPECT_NEAR(M / 100, d.Mx, 0.005 * d.Mx);
}

}  // namespace
}  // namespace dunor::sez
