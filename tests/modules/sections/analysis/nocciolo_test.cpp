// The central kern: the rhombus of the middle thirds of a rectangle, and for an L and a rotated
// trapezoid the independent property of a kern vertex — an axial force there puts the neutral
// axis on its hull side (the stresses of the elastic field vanish at both ends of the side).
#include "modules/sections/analysis/nocciolo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modules/sections/analysis/flessione_ta.h"

namespace dunor::sez {
namespace {

ProprietaOmogenee Props(const Contorno& c) {
    DatiGeoMasseCA d;
    d.contorno = c;
    d.EscludiFerri = true;
    return GeoMasseCA(d);
}

TEST(Nocciolo, RettangoloTerziMedi) {
    const double b = 30, h = 60;
    const Contorno c = {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}};
    const NoccioloCentrale k = Nocciolo(c, Props(c));
    ASSERT_EQ(k.vertici.size(), 4u);
    auto ha = [&](Punto q) {
        for (const Punto& v : k.vertici)
            if (std::abs(v.x - q.x) < 1e-6 && std::abs(v.y - q.y) < 1e-6) return true;
        return false;
    };
    EXPECT_TRUE(ha({0, -h / 6}));  // of the top side
    EXPECT_TRUE(ha({-b / 6, 0}));  // of the right side
    EXPECT_TRUE(ha({0, h / 6}));
    EXPECT_TRUE(ha({b / 6, 0}));
    EXPECT_TRUE(Nocciolo(c, Props(c), false).vertici.empty());
}

TEST(Nocciolo, UnVerticePerLatoDelGuscioConvesso) {
    struct Caso { const char* nome; Contorno c; size_t lati; };
    const Caso casi[] = {
        {"L", {{0, 10}, {0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}, {0, 0}}, 5},  // starts off the lowest vertex
        {"trapezio ruotato", {{0, 0}, {3, 20}, {25, 26}, {30, 4}}, 4},
        {"con lato nullo", {{0, 0}, {0, 20}, {0, 20}, {20, 20}, {20, 0}}, 4},
    };
    for (const Caso& cs : casi) {
        const ProprietaOmogenee p = Props(cs.c);
        ASSERT_TRUE(p.valida) << cs.nome;
        const NoccioloCentrale k = Nocciolo(cs.c, p);
        ASSERT_EQ(k.vertici.size(), cs.lati) << cs.nome;
        const Contorno oraria = CopiaOraria(cs.c);
        // Each kern vertex zeroes the stress along exactly one hull side.
        for (const Punto& v : k.vertici) {
            const double N = 1000;
            const TensioniFlessione t = VerificaFlessione(oraria, {}, true, 15, p, N, N * (v.y - p.YBaricentro) / 100,
                                                          N * (p.XBaricentro - v.x) / 100);
            ASSERT_TRUE(t.valida);
            // The two ends of its hull side (outline vertices, not always neighbours: the side
            // bridging the L's re-entrant corner) carry zero stress.
            int nulli = 0;
            std::vector<Punto> visti;
            for (const Punto& q : oraria) {
                bool doppio = false;
                for (const Punto& w : visti) doppio |= w == q;
                if (doppio) continue;
                visti.push_back(q);
                if (std::abs(t.tensione.valore(q)) < 1e-6 * N / p.Area) ++nulli;
            }
            EXPECT_GE(nulli, 2) << cs.nome;
            // And no vertex of the section is in tension.
            for (const Punto& q : oraria) EXPECT_LE(t.tensione.valore(q), 1e-9 * N / p.Area) << cs.nome;
        }
    }
}

}  // namespace
}  // namespace dunor::sez
