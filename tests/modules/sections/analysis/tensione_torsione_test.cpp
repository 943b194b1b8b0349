// The torsion stress by shape against Saint-Venant (Timoshenko & Goodier §109: τ_max = T·t/J ·
// [1 − 8/π² Σ_{n odd} 1/(n²·cosh(nπa/2t))]), the exact circle 2T/(πr³), the line at cover depth
// by closed forms, and the equivalent hollow section of a triangle by its inscribed circle.
#include "modules/sections/analysis/tensione_torsione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/outlines/sezioni_tipo.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

double TauSaintVenant(double Tc, double a, double t) {
    double sj = 0, st = 0;
    for (int n = 1; n < 200; n += 2) {
        sj += std::tanh(n * kPi * a / (2 * t)) / std::pow(n, 5);
        st += 1 / (n * n * std::cosh(n * kPi * a / (2 * t)));
    }
    const double J = a * t * t * t / 3 * (1 - 192 / std::pow(kPi, 5) * (t / a) * sj);
    return Tc * t / J * (1 - 8 / (kPi * kPi) * st);
}

DatiTensioneTorsione Dati(const Contorno& c, const std::string& tipo, double T, double cop = 0) {
    DatiTensioneTorsione d;
    d.contorno = c;
    d.TipoSezione = tipo;
    d.MomentoTorcente = T;
    d.Copriferro = cop;
    double ymin = 1e300, ymax = -1e300;
    for (const auto& p : c) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    d.Altezza = ymax - ymin;
    return d;
}

Contorno Rett(double b, double h) { return {{0, 0}, {0, h}, {b, h}, {b, 0}}; }

// The worked values of the rectangle, the square against Saint-Venant (0.5 %), the circle.
TEST(TensioneTorsione, RettangoloQuadratoCerchio) {
    auto r = TensioneDaTorsione(Dati(Rett(30, 50), "rettangolare", 10, 3));
    EXPECT_NEAR(r.TauDaTorsione, 1000.0 * (150 + 120) / ((50 + 13.5) * 50 * 900), 1e-12);
    EXPECT_NEAR(r.TauDaTorsione, 0.0945, 5e-5);
    EXPECT_EQ(r.LatoMinore, 30);
    EXPECT_NEAR(r.PerimetroInterno, 2 * (30 + 50) - 8 * 3, 1e-9);
    EXPECT_NEAR(r.AreaInterna, (30 - 6) * (50 - 6), 1e-9);
    for (double lato : {20.0, 40.0}) {
        r = TensioneDaTorsione(Dati(Rett(lato, lato), "rettangolare", 7));
        EXPECT_NEAR(r.TauDaTorsione / TauSaintVenant(700, lato, lato), 1, 0.005) << lato;
    }
    // a stubby and a slender rectangle within a few per cent of the series
    for (double h : {45.0, 90.0, 300.0}) {
        r = TensioneDaTorsione(Dati(Rett(30, h), "rettangolare", 7));
        EXPECT_NEAR(r.TauDaTorsione / TauSaintVenant(700, h, 30), 1, 0.03) << h;
    }
    DatiTensioneTorsione c;
    c.TipoSezione = "circolare";
    c.Altezza = 40;
    c.MomentoTorcente = 12;
    c.contorno = {{20, 0}, {0, -20}, {-20, 0}, {0, 20}};
    r = TensioneDaTorsione(c);
    EXPECT_NEAR(r.TauDaTorsione, 1600 * 12 / (kPi * std::pow(40, 3)), 1e-12);
    EXPECT_EQ(r.LatoMinore, 40);
    // another material: the line at cover depth only
    auto acciaio = Dati(Rett(30, 50), "rettangolare", 10, 3);
    acciaio.Materiale = "Acciaio";
    r = TensioneDaTorsione(acciaio);
    EXPECT_EQ(r.TauDaTorsione, 0);
    EXPECT_NEAR(r.AreaInterna, 24 * 44, 1e-9);
}

// The standard shapes split into rectangles, each J_i = b·t³/(3 + 4.1·(t/b)^1.5) (the rectangle's
// torsional constant), the torque shared by J_i and τ the largest of the rectangles'. A T with
// 15 × 15 outstands and a 30 × 20 web; an L; a C; a double T.
TEST(TensioneTorsione, SezioniDiRettangoli) {
    auto tau_rett = [](double T, const std::vector<std::pair<double, double>>& r) {
        double somma = 0;
        for (auto [b, t] : r) somma += b * t * t * t / (3 + 4.1 * std::pow(t / b, 1.5));
        double m = 0;
        for (auto [b, t] : r) {
            const double ti = T * b * t * t * t / (3 + 4.1 * std::pow(t / b, 1.5)) / somma;
            m = std::max(m, ti * (3 * b + 4 * t) / ((b + 0.45 * t) * b * t * t));
        }
        return m;
    };
    struct Caso {
        const char* nome;
        int indice;
        std::array<double, 7> dim;  // b, h, tf, tw, bi, ti
        std::vector<std::pair<double, double>> rett;
    };
    const std::vector<Caso> casi = {
        {"T", kT, {0, 50, 30, 15, 20}, {{15, 15}, {15, 15}, {30, 20}}},
        {"T rovescia", kTRovescia, {0, 50, 30, 15, 20}, {{15, 15}, {15, 15}, {30, 20}}},
        {"L", kL, {0, 40, 60, 10, 12}, {{28, 10}, {60, 12}}},
        {"C", kC, {0, 30, 60, 8, 10}, {{20, 8}, {20, 8}, {60, 10}}},
        // flanges 30 × 3 and 40 × 4 on a 2 cm web, 60 high: four outstands and the web
        {"doppio T", kI, {0, 30, 60, 3, 2, 40, 4}, {{14, 3}, {14, 3}, {19, 4}, {19, 4}, {60, 2}}},
    };
    for (const auto& k : casi) {
        DatiSezioneTipo t;
        t.indice = k.indice;
        for (int i = 1; i <= 6; ++i) t.dim[i] = k.dim[i];
        const auto c = ContornoSezioneTipo(t);
        const auto forma = AssumiSezioneTipo(t, {});
        const auto r = TensioneDaTorsione(Dati(c, forma.TipoSezione, 10));
        EXPECT_EQ(r.regola, "rettangoli") << k.nome;
        EXPECT_NEAR(r.TauDaTorsione, tau_rett(1000, k.rett), 1e-9) << k.nome;
        // as the window keeps it: clockwise from the vertex farthest from the centroid
        Contorno ordinato = forma.poligono;
        OrdinaSensoOrario(ordinato, 0, 0);
        EXPECT_NEAR(TensioneDaTorsione(Dati(ordinato, forma.TipoSezione, 10)).TauDaTorsione, r.TauDaTorsione, 1e-9)
            << k.nome;
    }
}

// A T, C, L or double T whose outline has not the standard corners takes the generic rule; a
// type without a rule gives τ_t = 0.
TEST(TensioneTorsione, AltraNumerazioneRegolaGenerica) {
    const Contorno tri = {{0, 0}, {10, 17.320508}, {20, 0}};
    auto r = TensioneDaTorsione(Dati(tri, "a L", 10));
    EXPECT_EQ(r.regola, "generica");
    EXPECT_GT(r.TauDaTorsione, 0);
    r = TensioneDaTorsione(Dati(Rett(30, 50), "a doppio T", 10));
    EXPECT_NE(r.regola, "rettangoli");
    r = TensioneDaTorsione(Dati(Rett(30, 50), "poligonale", 10));
    EXPECT_EQ(r.TauDaTorsione, 0);
    EXPECT_TRUE(r.calcolabile);
}

// An equilateral triangle: its three sides survive the first round, the inscribed circle has
// r = a/(2√3); the wall (r − c)/3 and Bredt over the offset triangle of inradius r − c.
TEST(TensioneTorsione, TriangoloEquilateroSezioneCavaEquivalente) {
    const double a = 40, h = a * std::sqrt(3.0) / 2, c = 2;
    const Contorno tri = {{0, 0}, {a / 2, h}, {a, 0}};
    const auto r = TensioneDaTorsione(Dati(tri, "generica", 10, c));
    ASSERT_TRUE(r.calcolabile);
    const double ri = a / (2 * std::sqrt(3.0));
    const double ak = 3 * std::sqrt(3.0) * (ri - c) * (ri - c);
    EXPECT_NEAR(r.AreaInterna, ak, 1e-6);
    EXPECT_NEAR(r.TauDaTorsione, 1000 / (2 * ak * (ri - c) / 3), 1e-6);
}

// The generic rule without a value: an inscribed radius not above the cover, parallel offset
// lines (a rectangle typed as generic): the stress is not computable, never negative or infinite.
TEST(TensioneTorsione, GenericaNonCalcolabile) {
    const Contorno tri = {{0, 0}, {5, 8.660254}, {10, 0}};
    auto r = TensioneDaTorsione(Dati(tri, "generica", 10, 4));
    EXPECT_FALSE(r.calcolabile);
    EXPECT_EQ(r.messaggio, "Tensione tangenziale da torsione non calcolabile per questa sezione.");
    EXPECT_EQ(r.TauDaTorsione, 0);
    r = TensioneDaTorsione(Dati(Rett(30, 50), "generica", 10, 3));
    EXPECT_FALSE(r.calcolabile);
    // without a torque nothing fails
    EXPECT_TRUE(TensioneDaTorsione(Dati(tri, "generica", 0, 4)).calcolabile);
}

// The inner right-angle corners of an L on its clockwise outline.
TEST(TensioneTorsione, SpigoliRientranti) {
    const auto r = TensioneDaTorsione(Dati({{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}}, "a L", 1));
    EXPECT_EQ(r.SpigoliRientranti, std::vector<int>{3});
}

}  // namespace
}  // namespace dunor::sez
