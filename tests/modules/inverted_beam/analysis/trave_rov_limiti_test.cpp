// The run at the edges of what an engineer can type: loads no section carries end in a failed
// run with its message, and the beams that do run carry their whole design load on the soil.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "trave_rov_fixture.h"

namespace dunor {
namespace {

using test_rov::Materiali;
using test_rov::Opzioni;
using test_rov::Trave;

std::size_t u(int i) { return static_cast<std::size_t>(i); }

RisultatiTraveRov Esegui(DatiTraveRov d, int metodo) {
    d.MetodoCalcolo = metodo;
    return AnalisiWinkler(d, Materiali(d), Opzioni());
}

// Fault pinned: column loads of 1e10 … 1e15 kg gave bar diameters and counts past any whole
// number and the run stopped with an overflow error instead of failing with a message.
TEST(AnalisiWinklerLimiti, CarichiEnormiDannoUnaCorsaFallita) {
    for (int metodo : {0, 1})
        for (double P : {1e9, 1e10, 1e12, 1e15}) {
            SCOPED_TRACE(::testing::Message() << "metodo " << metodo << " P " << P);
            RisultatiTraveRov r;
            ASSERT_NO_THROW(r = Esegui(Trave({600}, 0, 0, {P, P}, {}, 1550), metodo));
            EXPECT_FALSE(r.Riuscito);
            EXPECT_EQ(r.Messaggio, "Risultati del calcolo non validi: controllare i dati della trave.");
            EXPECT_TRUE(r.Momenti.empty());
        }
}

// Fault pinned: a length or section size past the grids' bound (10000 cm) given to the plain run
// sized its profile of depths by it (a cantilever of 1e12 cm asked for terabytes) or overflowed
// its rounding to 10 cm; the run refuses it with the grids' message. The bound itself runs.
TEST(AnalisiWinklerLimiti, MisureOltreIlLimiteDelleGriglie) {
    struct Caso {
        const char* nome;
        void (*guasta)(DatiTraveRov&);
    } casi[] = {
        {"sbalzo", [](DatiTraveRov& d) { d.LuceCampata[0] = 1e12; }},
        {"campata", [](DatiTraveRov& d) { d.LuceCampata[1] = 1e7; }},
        {"altezza", [](DatiTraveRov& d) { d.AltezzaTotale[1] = 2e4; }},
        {"ala", [](DatiTraveRov& d) { d.BaseMaggiore[2] = 1e5; }},
        {"pilastro", [](DatiTraveRov& d) { d.LarghezzaAppoggio[2] = 1e9; }},
        {"infinito", [](DatiTraveRov& d) { d.LuceCampata[3] = INFINITY; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiTraveRov d = Trave({600, 600}, 100, 100, {50000, 100000, 50000}, {}, 1550);
        c.guasta(d);
        RisultatiTraveRov r;
        ASSERT_NO_THROW(r = Esegui(d, 0));
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, kMessaggioMisuraRov);
    }
    DatiTraveRov d = Trave({600, 600}, 10000, 0, {50000, 100000, 50000}, {}, 1550);
    for (auto& h : d.AltezzaTotale) h = 10000;
    EXPECT_TRUE(Esegui(d, 0).Riuscito) << Esegui(d, 0).Messaggio;
}

// Fault pinned: by limit states a homogenisation coefficient of 0 or below was let through and the
// service stresses, which could not be computed, were shown as 0. Both methods refuse it.
TEST(AnalisiWinklerLimiti, CoefficienteDiOmogeneizzazioneNonPositivo) {
    for (int metodo : {0, 1})
        for (double n : {0.0, -15.0}) {
            SCOPED_TRACE(::testing::Message() << "metodo " << metodo << " n " << n);
            DatiTraveRov d = Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550);
            d.CoeffOmog = n;
            const RisultatiTraveRov r = Esegui(d, metodo);
            EXPECT_FALSE(r.Riuscito);
            EXPECT_EQ(r.Messaggio, "Coefficiente di omogeneizzazione non valido: deve essere maggiore di zero.");
        }
}

// Equilibrium of the free beam on the soil (Simpson over the 40 divisions of each span, good to
// 1e-6 of the load at these lengths): ∫K w dx = ΣP + q L and ∫K w x dx = ΣP a + q L²/2 + ΣM0,
// with the design loads of the method: 1.3 G1 + 1.5 G2 + 1.5 Q (a permanent code's Q and
// moment by 1.3) in limit states, the plain sums in allowable stresses.
TEST(AnalisiWinklerLimiti, IlTerrenoPortaIlCaricoDiProgetto) {
    struct Caso {
        const char* nome;
        DatiTraveRov d;
        double G2, Q;  // on every column, kg
    };
    // 80 t on the end column press the soil so hard that a 30 cm flange carries its shear with no
    // bars: the one-sided beam stands on a 35 cm flange.
    DatiTraveRov lato = Trave({600, 600}, 300, 0, {0, 0, 80000});
    for (double& h : lato.AltezzaAla) h = 35;
    const Caso casi[] = {
        {"carico su un lato solo", lato, 0, 0},
        {"sbalzo lungo a destra", Trave({300}, 0, 900, {10000, 80000}), 0, 0},
        {"sbalzi e coppie", Trave({450, 700}, 150, 80, {40000, 90000, 30000}, {8000, -12000, 5000}, 1200), 5000, 10000},
    };
    for (const Caso& c : casi)
        for (int metodo : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.nome << " metodo " << metodo);
            DatiTraveRov d = c.d;
            for (int j = 1; j <= d.NumCampate + 1; ++j) {
                d.CaricoG2Pilastro[u(j)] = c.G2;
                d.CaricoQPilastro[u(j)] = c.Q;
            }
            const RisultatiTraveRov r = Esegui(d, metodo);
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            const double g1 = metodo == 1 ? 1.3 : 1, g2 = metodo == 1 ? 1.5 : 1;
            double P = 0, Pa = 0, C = 0;
            for (int j = 1; j <= d.NumCampate + 1; ++j) {
                // Code 1 (permanent): the variable load and the moment take the factor of G1.
                const double Pj = (g1 * d.CaricoG1Pilastro[u(j)] + g2 * c.G2 + g1 * c.Q) / 1000;
                P += Pj;
                Pa += Pj * r.AscissaAppoggio[u(j)];
                C += g1 * d.MomentoPilastro[u(j)] / 1000;
            }
            const double q = g1 * d.PesoProprio[1] / 1000, L = r.LunghezzaTrave;
            const double K = r.CostanteSuolo * r.LarghezzaFondazione;
            double F = 0, Fx = 0;
            for (int i = 0; i <= r.n + 1; ++i) {
                const double h = d.LuceCampata[u(i)] / 100 / 40;
                for (int s = 0; s <= 40; ++s) {
                    const double peso = (s == 0 || s == 40) ? 1 : (s % 2 ? 4 : 2);
                    const double p = peso * h / 3 * K * r.Cedimenti[u(i)][u(s)];
                    F += p;
                    Fx += p * (r.AscissaAppoggio[u(i)] + r.Ascisse[u(i)][u(s)]);
                }
            }
            EXPECT_NEAR(F, P + q * L, 1e-6 * (P + q * L));
            EXPECT_NEAR(Fx, Pa + q * L * L / 2 + C, 1e-6 * (P + q * L) * L);
            // The tips of the cantilevers are free: no moment, no shear.
            const double tol = 1e-9 * (P + q * L) * L;
            if (d.LuceCampata[0] > 0) {
                for (double v : {r.Momenti[0][0], r.Tagli[0][0]}) EXPECT_NEAR(v, 0, tol);
            }
            if (d.LuceCampata[u(r.n + 1)] > 0) {
                for (double v : {r.Momenti[u(r.n + 1)][40], r.Tagli[u(r.n + 1)][40]}) EXPECT_NEAR(v, 0, tol);
            }
        }
}

}  // namespace
}  // namespace dunor
