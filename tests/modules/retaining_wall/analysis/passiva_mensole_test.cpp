// The passive thrust against the Coulomb and Mononobe-Okabe passive coefficients (vertical
// back, level ground), and the shelf loads against the test's own polygons of the soil and of
// the shelf.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/mensole.h"
#include "modules/retaining_wall/analysis/spinta_passiva.h"
#include "muro_prova_support.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
double Rad(double g) { return g * kPi / 180; }

// Mononobe-Okabe passive coefficient, vertical wall, level ground (θ = 0: Coulomb's).
double KpMononobeOkabe(double phi, double delta, double theta) {
    const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) / std::cos(delta + theta));
    const double c = std::cos(phi - theta);
    return c * c / (std::cos(theta) * std::cos(delta + theta) * (1 - r) * (1 - r));
}

TEST(SpintaPassiva, CoefficientiChiusi) {
    EXPECT_NEAR(KpMononobeOkabe(Rad(30), 0, 0), 3.0, 1e-12);
    EXPECT_NEAR(KpMononobeOkabe(Rad(30), Rad(20), 0), 6.1054, 5e-4);
    const double phid = std::atan(std::tan(Rad(30)) / 1.25);
    const double th = std::atan(0.1 / 1.05);
    EXPECT_NEAR(KpMononobeOkabe(phid, Rad(20), th), 4.0983, 5e-4);
    for (const auto& [phi, delta, theta] :
         {std::tuple{Rad(30), 0.0, 0.0}, {Rad(30), Rad(20), 0.0}, {phid, Rad(20), th}})
        EXPECT_NEAR(CoefficientePassivo(phi, delta, theta) / KpMononobeOkabe(phi, delta, theta), 1, 1e-12);
}

TEST(SpintaPassiva, ChiamateDellaCombinazione) {
    DatiMuro d = prova::MuroSemplice();
    d.Strati[1].PesoSpecifico = 1900;
    d.KhMuro = 0.1;
    d.KvMuro = 0.05;
    d.CoeffSismici.GammaTanPhi[3] = 1.25;
    CalcoloMuro c = CopiaCalcoloMuro(d);
    // Characteristic: ½·1²·3·1900 at depth 100, whatever the set.
    for (int set : {0, 3}) {
        EXPECT_NEAR(CalcolaSpintaPassiva(c, 100, set, GruppoPassiva::Fondazione, 8).Spinta, 2850, 1e-9);
        EXPECT_NEAR(CalcolaSpintaPassiva(c, 100, set, GruppoPassiva::Paramento, 0).Spinta, 2850, 1e-9);
    }
    // Seismic Kv(+) with the M2 factor on tan φ: (1 + kv)·½·γ·K.
    c.Muro.Strati[1].AttritoTerraMuroCalcolo = Rad(20);
    const RisultatoPassiva r = CalcolaSpintaPassiva(c, 100, 3, GruppoPassiva::Fondazione, 4);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_NEAR(r.AngoloAttritoCalcolo, std::atan(std::tan(Rad(30)) / 1.25), 1e-12);
    EXPECT_NEAR(r.Spinta, 1.05 * 0.5 * 1900 * KpMononobeOkabe(r.AngoloAttritoCalcolo, Rad(20), std::atan(0.1 / 1.05)), 1e-6);
    // No depth, or the toe top above the ground in front: no thrust.
    EXPECT_EQ(CalcolaSpintaPassiva(c, 0, 0, GruppoPassiva::Fondazione, 8).Spinta, 0);
    EXPECT_EQ(CalcolaSpintaPassiva(c, -40, 0, GruppoPassiva::Paramento, 0).Spinta, 0);
    // A seismic angle at or above the design φ leaves no coefficient.
    c.Muro.KhMuro = 0.7;
    const RisultatoPassiva s = CalcolaSpintaPassiva(c, 100, 1, GruppoPassiva::Paramento, 3);
    EXPECT_FALSE(s.Riuscito);
    EXPECT_EQ(s.Messaggio, "Verificare i dati sui coefficienti sismici.");
}

struct P {
    double x, y;
};
// Area and first moment about x = 0 (shoelace).
std::pair<double, double> AreaMomento(const std::vector<P>& p) {
    double a2 = 0, sx = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const P& u = p[i];
        const P& v = p[(i + 1) % p.size()];
        const double c = u.x * v.y - v.x * u.y;
        a2 += c;
        sx += (u.x + v.x) * c;
    }
    return {a2 / 2, sx / 6};
}

// The soil on the inner shelf (between the back face and the vertical through the free end, up
// to the ground) and the shelf itself, both from the shelf root.
TEST(Mensole, MensolaInterna) {
    struct Caso {
        double ta;
        std::vector<std::pair<double, double>> lati;
    };
    const Caso casi[] = {
        {0, {{1000, 0}}}, {0.1, {{1000, 0}}}, {-0.05, {{1000, 100}}}, {0.1, {{40, 20}, {300, 30}}},
        {0.1, {{0, 30}, {50, 20}, {300, 40}}}, {0, {{0, 30}, {500, 50}}},
    };
    for (const Caso& k : casi) {
        DatiMuro d = prova::MuroSemplice();
        d.PendenzaInterna = k.ta;
        d.MensolaAereaIn = 1;
        d.PosizioneMensolaAerea = 100;
        d.LunghezzaMensolaAerea = 80;
        d.SpessoreMensolaAereaIncastro = 40;
        d.SpessoreMensolaAereaEstremita = 20;
        prova::Lati(d, static_cast<int>(k.lati.size()));
        for (size_t i = 0; i < k.lati.size(); ++i) {
            d.LatoLx[i + 1] = k.lati[i].first;
            d.LatoDh[i + 1] = k.lati[i].second;
        }
        CarichiMensole m;
        ASSERT_TRUE(CalcolaMensole(CopiaCalcoloMuro(d), m));
        const double Pt = 100 * k.ta, L = 80;
        std::vector<P> terra = {{0, 0}, {-Pt, 100}};
        double x = -Pt, y = 100;
        for (const auto& [lx, dh] : k.lati) {
            if (x + lx >= L) {
                terra.push_back({L, y + dh * (L - x) / lx});
                break;
            }
            x += lx;
            y += dh;
            terra.push_back({x, y});
        }
        terra.push_back({L, 0});
        const double b = k.ta * 40;
        const std::vector<P> mensola = {{0, 0}, {b, -40}, {L, -20}, {L, 0}};
        const auto [at, mt] = AreaMomento(terra);
        const auto [am, mm] = AreaMomento(mensola);
        const double carico = 1800 * std::abs(at) / 10000 + 2500 * std::abs(am) / 10000;
        const double momento = (1800 * std::abs(mt) + 2500 * std::abs(mm)) / 10000 / 100;
        EXPECT_NEAR(m.CaricoMensolaAerea, carico, 1e-9) << k.ta << " " << k.lati.size();
        EXPECT_NEAR(m.MomentoCaricoMensolaAerea, momento, 1e-9) << k.ta << " " << k.lati.size();
    }
}

TEST(Mensole, MensolaEsterna) {
    DatiMuro d = prova::MuroSemplice();
    d.MensolaAereaEs = 1;
    d.LunghezzaMensolaEs = 100;
    d.SpessoreMensolaEsIncastro = 30;
    d.SpessoreMensolaEsEstremita = 20;
    CarichiMensole m;
    ASSERT_TRUE(CalcolaMensole(CopiaCalcoloMuro(d), m));
    EXPECT_NEAR(m.PesoMensolaEs, 2500 * 100 * 25 / 10000.0, 1e-9);
    const double U = 300 * 25.0 * 25 * 25 / (30.0 * 30 * 30 * 100);
    EXPECT_NEAR(m.RigidezzaRelativaMensolaEs, U, 1e-12);
    const double q = 100 * m.PesoMensolaEs / 100;
    EXPECT_NEAR(m.MomentoNodoMensolaEs, -q / (2 * (3 * U + 4)), 1e-9);  // no top force on it, M0 0
    EXPECT_NEAR(m.AngoloMensolaEs, std::atan(10.0 / 100), 1e-12);
    // A top force on the shelf 40 cm out, and a top moment.
    d.ForzaVerticaleTesta = 1000;
    d.DistanzaFv = -40;
    d.MomentoTesta = 500;
    ASSERT_TRUE(CalcolaMensole(CopiaCalcoloMuro(d), m));
    EXPECT_NEAR(m.MomentoNodoMensolaEs,
                -q / (2 * (3 * U + 4)) - 2 * 1000 * 0.4 * (1 - 0.16) / (3 * U + 4) + 3 * U * 500 / (3 * U + 4), 1e-9);
}

}  // namespace
}  // namespace dunor
