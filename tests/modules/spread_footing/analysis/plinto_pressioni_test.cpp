#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/plinto/analysis/plinto_pressioni.h"

namespace dunor {
namespace {

// One direction: the trapezoid within the kern, the triangle beyond it with the peak at the end
// the resultant lies towards (220 x 220, N 60000; the kern is 36.67).
TEST(PressioniPlinto, UnaDirezione) {
    const double N = 60000, s = 220, w = 220, media = N / (s * w);
    struct Caso {
        const char* nome;
        double e, p1, p2;
    };
    const Caso casi[] = {
        {"centred", 0, media, media},
        {"kern edge", s / 6, 2 * media, 0},
        {"beyond the kern", 50, 2 * N / (3 * (s / 2 - 50) * w), 0},
        {"beyond the kern, negative", -50, 0, 2 * N / (3 * (s / 2 - 50) * w)},
    };
    for (const auto& k : casi) {
        const auto p = PressioniDirezione(N, k.e, s, w);
        EXPECT_NEAR(p.p1, k.p1, 1e-12) << k.nome;
        EXPECT_NEAR(p.p2, k.p2, 1e-12) << k.nome;
    }
    // Just beyond the kern the triangle takes over with nearly the same peak.
    EXPECT_NEAR(PressioniDirezione(N, s / 6 + 1e-6, s, w).p1, 2 * media, 1e-6);
}

// The test's own integration of p = max(0, A + B x + C y) on a grid of cell centres over
// a x b: the load and its two moments.
struct Integrali {
    double N, Mx, My, min;
};
Integrali IntegraSuGriglia(const PressioniPlinto& p, double a, double b, int celle = 800) {
    Integrali r{0, 0, 0, 1e300};
    const double dx = a / celle, dy = b / celle;
    for (int i = 0; i < celle; ++i)
        for (int j = 0; j < celle; ++j) {
            const double x = -a / 2 + (i + 0.5) * dx, y = -b / 2 + (j + 0.5) * dy;
            const double q = p.A + p.B * x + p.C * y;
            r.min = std::min(r.min, q);
            const double v = std::max(q, 0.0) * dx * dy;
            r.N += v;
            r.Mx += v * x;
            r.My += v * y;
        }
    return r;
}

// Fault pinned: the largest pressure under both moments was the larger of the two one-way
// values (1.747 where the corner carries 2.254 for 220 x 220, N 60000, eX = eY = 15). Within
// the kern the corner of the trapezoid; beyond it the no-tension plane, checked against the
// grid integration (int p = N, int p x = N eX, int p y = N eY) and its corner against the
// largest value the plane takes on the base.
TEST(PressioniPlinto, DueMomentiEPianoSenzaTrazione) {
    struct Caso {
        const char* nome;
        double N, ex, ey, a, b;
        bool parzializzato;
        double massima;  // < 0: not known in closed form
    };
    const Caso casi[] = {
        {"both in the kern", 60000, 15, 15, 220, 220, false, 60000 / 48400.0 * (1 + 12 * 15 / 220.0)},
        {"kern corner", 60000, 220 / 12.0, 220 / 12.0, 220, 220, false, 2 * 60000 / 48400.0},
        {"X beyond, Y in", 60000, 50, 10, 220, 220, true, -1},
        {"both beyond", 60000, 40, -35, 220, 220, true, -1},
        // The compressed part a triangle of legs 4 cx, 4 cy (120 x 80, inside the base) from the
        // corner 30 and 20 away: the pressure a tetrahedron, peak 3 N / (8 cx cy).
        {"near a corner", 60000, -80, 70, 220, 180, true, 3 * 60000 / (8 * 30.0 * 20)},
        {"rectangle, one way beyond", 80000, 0, -45, 300, 200, true, 2 * 80000 / (3 * (100 - 45) * 300.0)},
    };
    for (const auto& k : casi) {
        PressioniPlinto p;
        std::string no;
        ASSERT_TRUE(PressioniDelPlinto(k.N, k.ex, k.ey, k.a, k.b, p, no)) << k.nome << no;
        EXPECT_EQ(p.Parzializzata, k.parzializzato) << k.nome;
        const auto g = IntegraSuGriglia(p, k.a, k.b);
        EXPECT_NEAR(g.N, k.N, 2e-4 * k.N) << k.nome;
        EXPECT_NEAR(g.Mx / k.N, k.ex, 0.05) << k.nome;
        EXPECT_NEAR(g.My / k.N, k.ey, 0.05) << k.nome;
        if (!k.parzializzato) {
            EXPECT_GE(g.min, -1e-12) << k.nome;
        }
        double corner = 0;
        for (double sx : {-0.5, 0.5})
            for (double sy : {-0.5, 0.5}) corner = std::max(corner, p.A + p.B * sx * k.a + p.C * sy * k.b);
        EXPECT_NEAR(p.Massima, corner, 1e-12) << k.nome;
        EXPECT_GE(p.Massima, std::max(p.MaxX, p.MaxY) - 1e-9) << k.nome;
        if (k.massima > 0) {
            EXPECT_NEAR(p.Massima, k.massima, 1e-9 * k.massima) << k.nome;
        }
    }
    PressioniPlinto p;
    std::string no;
    ASSERT_TRUE(PressioniDelPlinto(60000, 15, 15, 220, 220, p, no));
    EXPECT_NEAR(p.Massima, 2.254, 0.001);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The resultant close to a corner, to an edge and to a diagonal of a long base: the no-tension
// plane is found, and where the compressed part is the corner triangle (legs 4 cx, 4 cy within
// the sides) its peak is 3 N / (8 cx cy), the tetrahedron of the pressure, to 1e-5 (the plane's
// residual is 1e-9 of the load, the peak 0.1 cm from the corner 2.25e6 kg/cm²).
TEST(PressioniPlinto, RisultanteVicinaAlBordo) {
    struct Caso {
        double ex, ey, a, b;
    };
    const Caso casi[] = {
        {109, 89, 220, 180},    {-109.9, 89.9, 220, 180}, {100, -80, 220, 180}, {0, 89.9, 220, 180},
        {109.9, 0, 220, 180},   {109, 1, 220, 180},        {290, 40, 600, 100},  {-1, -49, 600, 100},
    };
    for (const auto& k : casi) {
        PressioniPlinto p;
        std::string no;
        ASSERT_TRUE(PressioniDelPlinto(60000, k.ex, k.ey, k.a, k.b, p, no)) << k.ex << " " << k.ey << no;
        const double cx = k.a / 2 - std::fabs(k.ex), cy = k.b / 2 - std::fabs(k.ey);
        if (4 * cx <= k.a && 4 * cy <= k.b) {
            EXPECT_NEAR(p.Massima, 3 * 60000 / (8 * cx * cy), 1e-5 * p.Massima) << k.ex << " " << k.ey;
        }
        EXPECT_TRUE(std::isfinite(p.Massima));
        EXPECT_GE(p.Massima, std::max(p.MaxX, p.MaxY) * (1 - 1e-8)) << k.ex << " " << k.ey;
    }
}

}  // namespace
}  // namespace dunor
