// The axonometric view of the sheet: the projection against the rotation about the vertical
// followed by the view's two rows, written here as matrices; the generators on the paraboloid.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "modules/thin_vault/drawings/volta_assonometria.h"

namespace dunor {
namespace {

using Vettore = std::array<double, 3>;
using Matrice = std::array<Vettore, 3>;

Vettore Per(const Matrice& m, const Vettore& v) {
    Vettore r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i] += m[i][j] * v[j];
    return r;
}

double Scalare(const Vettore& a, const Vettore& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(VoltaAssonometria, GliOttoSpigoliComeLaRotazioneEIDueRighiDellaVista) {
    // The plan turned by ψ about the vertical (Rz), then u = (cos δ, 0, −sin δ)·p′ and
    // s = (0, sin ε, sin ε)·p′: depth and +Y both go down the sheet.
    const double g = std::numbers::pi / 180;
    for (const AngoliVistaVolta v : {AngoliAssonometriaVolta(), AngoliVistaVolta{40 * g, 15 * g, 25 * g}}) {
        const double e = v.Falda, d = v.Inclinazione, p = v.Rotazione;
        const Matrice Rz{{{std::cos(p), std::sin(p), 0}, {-std::sin(p), std::cos(p), 0}, {0, 0, 1}}};
        const Vettore riga_u{std::cos(d), 0, -std::sin(d)}, riga_s{0, std::sin(e), std::sin(e)};
        for (const double X : {-250.0, 250.0})
            for (const double Y : {-200.0, 200.0})
                for (const double Z : {0.0, 300.0}) {
                    const Vettore q = Per(Rz, {X, Y, Z});
                    const PuntoTavolaVolta t = ProiettaPunto({X, Y, Z}, 700, 900, v);
                    EXPECT_NEAR(t.x, 700 + Scalare(riga_u, q), 1e-9) << X << " " << Y << " " << Z;
                    EXPECT_NEAR(t.y, 900 - Scalare(riga_s, q), 1e-9) << X << " " << Y << " " << Z;
                }
    }
    // The sheet's view: ε 30°, no inclination, the plan turned by −30°.
    const AngoliVistaVolta v = AngoliAssonometriaVolta();
    EXPECT_NEAR(v.Falda, std::numbers::pi / 6, 1e-15);
    EXPECT_EQ(v.Inclinazione, 0);
    EXPECT_NEAR(v.Rotazione, -std::numbers::pi / 6, 1e-15);
    const SegmentoTavolaVolta s = ProiettaSegmento({{0, 0, 0}, {0, 0, 100}}, 10, 20, v);
    EXPECT_NEAR(s.a.x, 10, 1e-12);
    EXPECT_NEAR(s.b.y, 20 - 50, 1e-9) << "a column of 100 below the crown: sin 30° × 100 down";
}

TEST(VoltaAssonometria, LeGeneratriciGiaccionoSulParaboloide) {
    // 10 × 8 m, rise 2, columns 4 (50 units to the metre): A 250, B 200, H 100, P 200; the
    // surface z = X Y / k with k = A B / H holds every generator's two ends.
    const std::vector<Segmento3Volta> s = SegmentiAssonometria(10, 8, 2, 4);
    const double A = 250, B = 200, H = 100, P = 200, k = A * B / H;
    int generatrici = 0, contorno = 0, membri = 0;
    int per_quadrante[2][4] = {};
    for (const Segmento3Volta& g : s) {
        if (g.Ruolo == RuoloAssonometria::Contorno) {
            ++contorno;
            EXPECT_EQ(g.a.Z, H + P);
            EXPECT_EQ(g.b.Z, H + P);
            continue;
        }
        if (g.Ruolo == RuoloAssonometria::Membro) {
            ++membri;
            continue;
        }
        ++generatrici;
        for (const Punto3Volta& p : {g.a, g.b}) EXPECT_NEAR(p.Z, std::fabs(p.X * p.Y) / k, 1e-9);
        // From a ridge (X or Y zero) to the plan's edge, along one family.
        EXPECT_TRUE(g.a.X == 0 || g.a.Y == 0);
        const bool lungo_y = g.a.Y == 0;  // constant X, running towards ±B
        EXPECT_NEAR(std::fabs(lungo_y ? g.b.Y : g.b.X), lungo_y ? B : A, 1e-9);
        const int quadrante = (g.b.X > 0 ? 0 : 1) + (g.b.Y > 0 ? 0 : 2);
        ++per_quadrante[lungo_y ? 0 : 1][quadrante];
    }
    EXPECT_EQ(contorno, 4);
    EXPECT_EQ(membri, 2 + 4 + 8 + 4 + 4);
    EXPECT_EQ(generatrici, 2 * 4 * 19);
    for (const auto& famiglia : per_quadrante)
        for (const int n : famiglia) EXPECT_EQ(n, 19);
}

}  // namespace
}  // namespace dunor
