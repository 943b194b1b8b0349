// The homogenised reacting section against independent methods: closed forms of rectangles,
// composite rectangles by the parallel-axis theorem, Green's-theorem integrals of the outline,
// bars by hand, and a cracked section against its compressed polygon measured directly.
#include "modules/sections/analysis/proprieta_omogenee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "modules/sections/analysis/parte_non_reagente.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

ProprietaOmogenee Solo(const Contorno& c) {
    DatiGeoMasseCA d;
    d.contorno = c;
    return GeoMasseCA(d);
}

Contorno Rett(double x0, double y0, double b, double h) { return {{x0, y0}, {x0, y0 + h}, {x0 + b, y0 + h}, {x0 + b, y0}}; }

// Green's theorem over the closed outline (Σ of the edge terms; either winding, made positive).
struct Green {
    double A, xg, yg, Ix, Iy, Ixy;  // centroidal
};
Green IntegraliGreen(const Contorno& c) {
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
    const size_t n = c.size();
    for (size_t i = 0; i < n; ++i) {
        const Punto p = c[i], q = c[(i + 1) % n];
        const double k = p.x * q.y - q.x * p.y;
        a += k / 2;
        sy += k * (p.x + q.x) / 6;
        sx += k * (p.y + q.y) / 6;
        ixx += k * (p.y * p.y + p.y * q.y + q.y * q.y) / 12;
        iyy += k * (p.x * p.x + p.x * q.x + q.x * q.x) / 12;
        ixy += k * (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) / 24;
    }
    const double s = a < 0 ? -1 : 1;
    a *= s; sx *= s; sy *= s; ixx *= s; iyy *= s; ixy *= s;
    const double xg = sy / a, yg = sx / a;
    return {a, xg, yg, ixx - a * yg * yg, iyy - a * xg * xg, ixy - a * xg * yg};
}

// Rectangles joined by the parallel-axis theorem (each b × h from its lower-left corner).
struct R {
    double x0, y0, b, h;
};
Green Composti(const std::vector<R>& rr) {
    double a = 0, sx = 0, sy = 0;
    for (const auto& r : rr) {
        a += r.b * r.h;
        sx += r.b * r.h * (r.y0 + r.h / 2);
        sy += r.b * r.h * (r.x0 + r.b / 2);
    }
    const double xg = sy / a, yg = sx / a;
    double ix = 0, iy = 0, ixy = 0;
    for (const auto& r : rr) {
        const double ar = r.b * r.h, dx = r.x0 + r.b / 2 - xg, dy = r.y0 + r.h / 2 - yg;
        ix += r.b * r.h * r.h * r.h / 12 + ar * dy * dy;
        iy += r.h * r.b * r.b * r.b / 12 + ar * dx * dx;
        ixy += ar * dx * dy;
    }
    return {a, xg, yg, ix, iy, ixy};
}

// The principal direction checked by turning the outline: in the frame of ξ the product about
// the centroid vanishes and the moment about ξ is InerziaXi.
void ControllaAssiPrincipali(const Contorno& c, const ProprietaOmogenee& p, const std::string& nome) {
    Contorno ruotato = c;
    Ruota(ruotato, p.XBaricentro, p.YBaricentro, -p.AngoloAssePrinc);
    const auto g = IntegraliGreen(ruotato);
    const double scala = p.InerziaXi + p.InerziaEta;
    EXPECT_NEAR(g.Ixy, 0, 1e-9 * scala) << nome;
    EXPECT_NEAR(g.Ix, p.InerziaXi, 1e-9 * scala) << nome;
    EXPECT_NEAR(g.Iy, p.InerziaEta, 1e-9 * scala) << nome;
    EXPECT_LE(std::abs(p.AngoloAssePrinc), kPi / 4 + 1e-12) << nome;
}

// The worked values: a 30 × 50 rectangle, a square, the rectangle from its corner.
TEST(GeoMasseCA, ValoriDelRettangoloEDelQuadrato) {
    struct Caso {
        const char* nome;
        Contorno c;
        double A, Ix, Iy, Jxy, ang, rxi, reta, IxOrig, Jorig;
    };
    const double b = 30, h = 50;
    const std::vector<Caso> casi = {
        {"rettangolo centrato", Rett(-15, -25, b, h), 1500, 312500, 112500, 0, 0, 14.434, 8.660, 312500, 0},
        {"rettangolo dallo spigolo", Rett(0, 0, b, h), 1500, 312500, 112500, 0, 0, 14.434, 8.660,
         312500 + 1500 * 25 * 25, 1500 * 15 * 25},
        {"quadrato", Rett(-10, -10, 20, 20), 400, 20.0 * 8000 / 12, 20.0 * 8000 / 12, 0, kPi / 4,
         std::sqrt(20.0 * 20 / 12), std::sqrt(20.0 * 20 / 12), 20.0 * 8000 / 12, 0},
    };
    for (const auto& k : casi) {
        const auto p = Solo(k.c);
        ASSERT_TRUE(p.valida) << k.nome;
        EXPECT_NEAR(p.Area, k.A, 1e-9) << k.nome;
        EXPECT_NEAR(p.AreaSezione, k.A, 1e-9) << k.nome;
        EXPECT_NEAR(p.InerziaX, k.Ix, 1e-6) << k.nome;
        EXPECT_NEAR(p.InerziaY, k.Iy, 1e-6) << k.nome;
        EXPECT_NEAR(p.MomentoCentrifugoBaric, k.Jxy, 1e-6) << k.nome;
        EXPECT_NEAR(p.AngoloAssePrinc, k.ang, 1e-12) << k.nome;
        EXPECT_NEAR(p.AngoloAsseEta, k.ang + kPi / 2, 1e-12) << k.nome;
        EXPECT_NEAR(p.RaggioXi, k.rxi, 5e-4) << k.nome;
        EXPECT_NEAR(p.RaggioEta, k.reta, 5e-4) << k.nome;
        EXPECT_NEAR(p.InerziaXOrig, k.IxOrig, 1e-6) << k.nome;
        EXPECT_NEAR(p.MomentoCentrifugo, k.Jorig, 1e-6) << k.nome;
    }
}

// L, T and an unequal L against their rectangles by the parallel-axis theorem, principal angle
// included; the L and the unequal L are not symmetric, so their product is not zero.
TEST(GeoMasseCA, SezioniComposteControAssiParalleli) {
    struct Caso {
        const char* nome;
        Contorno c;
        std::vector<R> r;
    };
    const std::vector<Caso> casi = {
        {"L uguale", {{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}}, {{0, 0, 10, 2}, {0, 2, 2, 8}}},
        {"L disuguale", {{0, 0}, {0, 20}, {1.5, 20}, {1.5, 1.5}, {8, 1.5}, {8, 0}}, {{0, 0, 8, 1.5}, {0, 1.5, 1.5, 18.5}}},
        {"T", {{-15, 40}, {15, 40}, {15, 30}, {5, 30}, {5, 0}, {-5, 0}, {-5, 30}, {-15, 30}},
         {{-15, 30, 30, 10}, {-5, 0, 10, 30}}},
    };
    for (const auto& k : casi) {
        const auto p = Solo(k.c);
        ASSERT_TRUE(p.valida) << k.nome;
        const auto e = Composti(k.r);
        EXPECT_NEAR(p.Area, e.A, 1e-9) << k.nome;
        EXPECT_NEAR(p.XBaricentro, e.xg, 1e-5) << k.nome;
        EXPECT_NEAR(p.YBaricentro, e.yg, 1e-5) << k.nome;
        EXPECT_NEAR(p.InerziaX, e.Ix, 1e-3) << k.nome;
        EXPECT_NEAR(p.InerziaY, e.Iy, 1e-3) << k.nome;
        EXPECT_NEAR(p.MomentoCentrifugoBaric, e.Ixy, 1e-3) << k.nome;
        // tan 2α = 2·Jxy / (Jy − Jx) from the rectangles' own values
        EXPECT_NEAR(p.AngoloAssePrinc, 0.5 * std::atan(2 * e.Ixy / (e.Iy - e.Ix)), 1e-6) << k.nome;
        ControllaAssiPrincipali(k.c, p, k.nome);
        EXPECT_EQ(p.triangoli.size(), k.c.size() - 2) << k.nome;
    }
}

// Random clockwise star-shaped polygons (re-entrant corners among them) against Green's theorem.
TEST(GeoMasseCA, PoligoniCasualiControGreen) {
    std::mt19937 gen(20261217);
    std::uniform_real_distribution<double> raggio(3, 20), spost(-30, 30);
    for (int caso = 0; caso < 40; ++caso) {
        const int n = 3 + caso % 25;
        const double cx = spost(gen), cy = spost(gen);
        Contorno c;
        for (int i = 0; i < n; ++i) {
            const double t = -2 * kPi * i / n;  // decreasing angle: clockwise
            const double r = raggio(gen);
            c.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
        const auto p = Solo(c);
        ASSERT_TRUE(p.valida) << caso;
        const auto g = IntegraliGreen(c);
        const double scala = g.Ix + g.Iy;
        EXPECT_NEAR(p.Area, g.A, 1e-9 * g.A) << caso;
        EXPECT_NEAR(p.XBaricentro, g.xg, 1e-5) << caso;
        EXPECT_NEAR(p.YBaricentro, g.yg, 1e-5) << caso;
        // about the centroid rounded to 5 decimals: a second-order difference
        EXPECT_NEAR(p.InerziaX, g.Ix, 1e-9 * scala) << caso;
        EXPECT_NEAR(p.InerziaY, g.Iy, 1e-9 * scala) << caso;
        EXPECT_NEAR(p.MomentoCentrifugoBaric, g.Ixy, 1e-9 * scala) << caso;
        ControllaAssiPrincipali(c, p, "casuale " + std::to_string(caso));
    }
}

// A hollow rectangle drawn with a cut: outer minus hole, by the closed forms.
TEST(GeoMasseCA, ForoConTaglioComeEsternoMenoForo) {
    const Contorno c = {{0, 0}, {0, 60}, {40, 60}, {40, 0}, {0, 0}, {10, 10}, {30, 10}, {30, 50}, {10, 50}, {10, 10}};
    const auto p = Solo(c);
    ASSERT_TRUE(p.valida);
    EXPECT_NEAR(p.Area, 40 * 60 - 20 * 40, 1e-9);
    EXPECT_NEAR(p.InerziaX, (40 * std::pow(60, 3) - 20 * std::pow(40, 3)) / 12, 1e-6);
    EXPECT_NEAR(p.InerziaY, (60 * std::pow(40, 3) - 40 * std::pow(20, 3)) / 12, 1e-6);
    EXPECT_NEAR(p.XBaricentro, 20, 1e-9);
    EXPECT_NEAR(p.YBaricentro, 30, 1e-9);
}

// A tube of 64 sides drawn with its cut (130 vertices): outer minus inner regular polygon,
// I = m·R⁴·sin(2π/m)·(2 + cos(2π/m))/24 about a centroidal axis (a regular m-gon of circumradius R).
TEST(GeoMasseCA, TuboConTaglio) {
    const int m = 64;
    const double R = 30, r = 25;
    Contorno c;
    for (int k = 0; k <= m; ++k) c.push_back({R * std::cos(-2 * kPi * k / m), R * std::sin(-2 * kPi * k / m)});
    for (int k = 0; k <= m; ++k) c.push_back({r * std::cos(2 * kPi * k / m), r * std::sin(2 * kPi * k / m)});
    ASSERT_EQ(c.size(), 130u);
    const auto p = Solo(c);
    ASSERT_TRUE(p.valida);
    const double s = std::sin(2 * kPi / m), k2 = 2 + std::cos(2 * kPi / m);
    EXPECT_NEAR(p.Area, m / 2.0 * s * (R * R - r * r), 1e-9);
    EXPECT_NEAR(p.InerziaX, m * s * k2 * (std::pow(R, 4) - std::pow(r, 4)) / 24, 1e-6);
    EXPECT_NEAR(p.InerziaY, p.InerziaX, 1e-6);
    EXPECT_NEAR(std::abs(p.AngoloAssePrinc), kPi / 4, 1e-12);  // equal moments: ±π/4 by the product's sign
    EXPECT_NEAR(p.InerziaXi, p.InerziaEta, 1e-6);
}

// A 30 × 50 rectangle with 2ø20 at y = 4 and 2ø16 at y = 46, n = 15, worked by hand.
TEST(GeoMasseCA, FerriOmogeneizzatiAMano) {
    DatiGeoMasseCA d;
    d.contorno = Rett(0, 0, 30, 50);
    d.ferri = {{4, 4, 20}, {26, 4, 20}, {4, 46, 16}, {26, 46, 16}};
    d.CoeffOmog = 15;
    const auto p = GeoMasseCA(d);
    ASSERT_TRUE(p.valida);
    const double a20 = static_cast<float>(kPi * 4 / 4), a16 = static_cast<float>(kPi * 1.6 * 1.6 / 4);
    const double A = 1500 + 15 * 2 * (a20 + a16);
    const double yg = (1500 * 25 + 15 * 2 * (a20 * 4 + a16 * 46)) / A;
    const double ix = 30 * std::pow(50, 3) / 12 + 1500 * std::pow(25 - yg, 2) +
                      15 * 2 * (a20 * std::pow(4 - yg, 2) + a16 * std::pow(46 - yg, 2)) +
                      15 * 2 * kPi * (std::pow(2.0, 4) + std::pow(1.6, 4)) / 64;
    const double iy = 50 * std::pow(30, 3) / 12 + 15 * 2 * (a20 + a16) * 11 * 11 +
                      15 * 2 * kPi * (std::pow(2.0, 4) + std::pow(1.6, 4)) / 64;
    EXPECT_NEAR(p.Area, A, 1e-6);
    EXPECT_NEAR(p.AreaSezione, 1500, 1e-9);
    EXPECT_NEAR(p.YBaricentro, yg, 1e-6);
    EXPECT_NEAR(p.XBaricentro, 15, 1e-9);
    EXPECT_NEAR(p.InerziaX, ix, 1e-2);
    EXPECT_NEAR(p.InerziaY, iy, 1e-2);
    EXPECT_NEAR(p.YBaricentroSez, 25, 1e-9);
    // without the bars: the outline alone
    d.EscludiFerri = true;
    EXPECT_NEAR(GeoMasseCA(d).InerziaX, 312500, 1e-6);
}

// The cracked section under biaxial bending: the outline less its tensioned part, bars in,
// against the compressed polygon with the same bars measured directly.
TEST(GeoMasseCA, SezioneParzializzataBiassialeControPoligonoCompresso) {
    const Contorno c = Rett(-20, -30, 40, 60);
    const std::vector<FerroSezione> ferri = {{-16, -26, 20}, {16, -26, 20}, {-16, 26, 14}, {16, 26, 14}};
    // an inclined neutral axis: tension below the line 0.4·x + y + 8 = 0
    const Retta tesa{-0.4, -1, -8}, compressa{0.4, 1, 8};
    const unsigned corsa = NuovaCorsa();
    const auto parte = GeoSezNonReag(ParteOltreRetta(c, tesa), 0, corsa);
    ASSERT_TRUE(parte.valida);
    EXPECT_NE(parte.MomentoCentrifugo, 0);  // a trapezium cut obliquely: own product not zero
    DatiGeoMasseCA d;
    d.contorno = c;
    d.ferri = ferri;
    d.Parziale = true;
    d.corsa = corsa;
    d.parte = &parte;
    const auto p = GeoMasseCA(d);
    ASSERT_TRUE(p.valida);
    EXPECT_TRUE(p.ParteTolta);
    DatiGeoMasseCA diretto;
    diretto.contorno = ParteOltreRetta(c, compressa);
    diretto.ferri = ferri;
    const auto q = GeoMasseCA(diretto);
    ASSERT_TRUE(q.valida);
    const double scala = q.InerziaX + q.InerziaY;
    EXPECT_NEAR(p.Area, q.Area, 1e-6);
    EXPECT_NEAR(p.XBaricentro, q.XBaricentro, 2e-5);
    EXPECT_NEAR(p.YBaricentro, q.YBaricentro, 2e-5);
    EXPECT_NEAR(p.InerziaX, q.InerziaX, 1e-6 * scala);
    EXPECT_NEAR(p.InerziaY, q.InerziaY, 1e-6 * scala);
    EXPECT_NEAR(p.MomentoCentrifugoBaric, q.MomentoCentrifugoBaric, 1e-6 * scala);
    EXPECT_NEAR(p.AngoloAssePrinc, q.AngoloAssePrinc, 1e-6);
    EXPECT_NEAR(p.InerziaXi, q.InerziaXi, 1e-6 * scala);
    EXPECT_NEAR(p.InerziaEta, q.InerziaEta, 1e-6 * scala);
}

// A part is taken out only by the run that computed it: a part of an earlier run, or a part
// given while the section is not cracked, leaves the gross section.
TEST(GeoMasseCA, ParteDiUnAltraCorsaNonTolta) {
    const Contorno c = Rett(0, 0, 30, 50);
    const unsigned vecchia = NuovaCorsa();
    const auto parte = GeoSezNonReag(ParteOltreRetta(c, Retta{0, -1, 20}), 25, vecchia);
    ASSERT_TRUE(parte.valida);
    DatiGeoMasseCA d;
    d.contorno = c;
    d.Parziale = true;
    d.parte = &parte;
    d.corsa = NuovaCorsa();
    auto p = GeoMasseCA(d);
    EXPECT_FALSE(p.ParteTolta);
    EXPECT_NEAR(p.Area, 1500, 1e-9);
    d.corsa = vecchia;
    d.Parziale = false;
    EXPECT_NEAR(GeoMasseCA(d).Area, 1500, 1e-9);
    d.Parziale = true;
    p = GeoMasseCA(d);
    EXPECT_TRUE(p.ParteTolta);
    EXPECT_NEAR(p.Area, 900, 1e-9);
    EXPECT_NEAR(p.InerziaX, 30 * std::pow(30, 3) / 12, 1e-6);
}

// A counter-clockwise outline gives the clockwise results; the caller's outline is untouched.
TEST(GeoMasseCA, ContornoAntiorarioComeOrario) {
    const Contorno orario = {{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}};
    Contorno antiorario(orario.rbegin(), orario.rend());
    const auto a = Solo(orario), b = Solo(antiorario);
    ASSERT_TRUE(b.valida);
    EXPECT_DOUBLE_EQ(a.Area, b.Area);
    EXPECT_NEAR(a.InerziaX, b.InerziaX, 1e-9);
    EXPECT_NEAR(a.MomentoCentrifugoBaric, b.MomentoCentrifugoBaric, 1e-9);
    EXPECT_NEAR(a.AngoloAssePrinc, b.AngoloAssePrinc, 1e-12);
}

// What gives no section: fewer than three vertices, a self-crossing outline, a zero area, a
// coordinate that is not a number. Each has its message and no value.
TEST(GeoMasseCA, ContorniSenzaSezione) {
    struct Caso {
        const char* nome;
        Contorno c;
        const char* messaggio;
    };
    const std::vector<Caso> casi = {
        {"due vertici", {{0, 0}, {10, 0}}, kMsgVerticiInsufficienti},
        {"nessun vertice", {}, kMsgVerticiInsufficienti},
        {"farfalla", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, kMsgEquilibrioNonIndividuato},
        {"punta incrociata", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 15}}, kMsgEquilibrioNonIndividuato},
        {"allineati", {{0, 0}, {5, 5}, {10, 10}}, kMsgEquilibrioNonIndividuato},
        {"non numero", {{0, 0}, {0, NAN}, {10, 10}, {10, 0}}, kMsgEquilibrioNonIndividuato},
    };
    for (const auto& k : casi) {
        const auto p = Solo(k.c);
        EXPECT_FALSE(p.valida) << k.nome;
        EXPECT_EQ(p.messaggio, k.messaggio) << k.nome;
        EXPECT_EQ(p.Area, 0) << k.nome;
        EXPECT_EQ(p.InerziaX, 0) << k.nome;
    }
}

}  // namespace
}  // namespace dunor::sez
