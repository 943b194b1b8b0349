// Values at the edges of what an engineer can type, fed to the run in both methods: each run
// either stops with its Italian message and keeps nothing, or completes with every number of
// the record finite. And the stresses of the sections the run verifies, by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/modules/continuous_beam/confronto_prova.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

struct CasoEstremo {
    const char* nome;
    std::function<void(Trave&, OpzioniTrave&)> guasta;
    const char* messaggio;  // the start of the message; empty for a run that completes
};

constexpr const char* kTaglio = "Sezione insufficiente per verifica a taglio.";
constexpr const char* kFlessione = kSezioneInsufficienteFlessione;

TEST(ValoriEstremi, EachRunStopsWithItsMessageOrCompletesFinite) {
    PreparaMateriali();
    const CasoEstremo casi[] = {
        // An enormous load once walked its bar count down one bar at a time (about 10⁹ steps
        // for 10¹² kg/m): the run hung. Then its bar texts held up to a million bars (a count
        // cast without a bound) until the shear check refused the run; now the count stops it.
        {"G1 1e12", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, 1e12); }, kFlessione},
        {"G1 1e9", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, 1e9); }, kFlessione},
        {"force 1e9", [](Trave& t, OpzioniTrave&) { t.forza(1, 1e9, 100); }, kTaglio},
        {"force 1e12", [](Trave& t, OpzioniTrave&) { t.forza(1, 1e12, 100); }, kFlessione},
        {"couple 1e12", [](Trave& t, OpzioniTrave&) { t.coppia(1, 1e12, 100); }, kFlessione},
        {"G1 1e300", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, 1e300); }, kFlessione},
        {"force 1e300", [](Trave& t, OpzioniTrave&) { t.forza(1, 1e300, 100); }, kFlessione},
        {"row 1e12", [](Trave& t, OpzioniTrave&) { t.distribuito(2, 1e12, 1e12, 0, 500); }, kFlessione},
        {"G1 not a number", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, NAN); },
         "Distribuzione dei momenti non risolubile"},
        {"negative span", [](Trave& t, OpzioniTrave&) { t.campata(1, -500, 30, 50, 1000); },
         "Luce della campata 1 non valida."},
        {"negative cantilever", [](Trave& t, OpzioniTrave&) { t.campata(0, -100, 30, 50, 1000); },
         "Luce dello sbalzo sinistro non valida."},
        {"negative width", [](Trave& t, OpzioniTrave&) { t.campata(2, 500, -30, 50, 1000); },
         "Sezione della campata 2 non valida."},
        {"negative cover", [](Trave& t, OpzioniTrave&) { t.d.Copriferro = -1; }, "Copriferro non valido."},
        {"cover of half the depth", [](Trave& t, OpzioniTrave&) { t.d.Copriferro = 25; },
         "Altezza della campata 1 insufficiente per il copriferro."},
        {"3 mm cantilever", [](Trave& t, OpzioniTrave&) { t.campata(0, 0.3, 30, 50, 1000); }, ""},
        {"10 m deep", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 1000, 1000); }, ""},
        {"thin flange", [](Trave& t, OpzioniTrave&) { t.ala(1, 80, 0.01); }, ""},
        {"lowest concrete", [](Trave& t, OpzioniTrave&) { t.d.Rck = 100; }, ""},
        {"highest concrete", [](Trave& t, OpzioniTrave&) { t.d.Rck = 1050; }, ""},
        {"lowest steel", [](Trave& t, OpzioniTrave& o) { t.d.Fyk = 2150; o.NumDiametri = 11; }, ""},
        {"smallest bar above the list", [](Trave&, OpzioniTrave& o) { o.FiMinPrinc = 40; }, ""},
    };
    for (int metodo : {0, 1})
        for (const CasoEstremo& c : casi) {
            const std::string nome = std::string(c.nome) + (metodo == 1 ? ", limit states" : ", T.A.");
            Trave t(2, 500, 30, 50, 1000);
            t.d.MetodoCalcolo = metodo;
            OpzioniTrave o = Opzioni();
            c.guasta(t, o);
            const RisultatiTrave r = AnalizzaTrave(t.d, o);
            // A record compared with itself differs only where a number is not finite.
            EXPECT_EQ(dunor::testing::DifferenzaRisultati(r, r), "") << nome;
            if (*c.messaggio) {
                EXPECT_FALSE(r.Riuscito) << nome;
                EXPECT_EQ(r.Messaggio.rfind(c.messaggio, 0), 0u) << nome << ": " << r.Messaggio;
                EXPECT_TRUE(r.MomentoAppoggioCondizione.empty()) << nome;
            } else {
                EXPECT_TRUE(r.Riuscito) << nome << ": " << r.Messaggio;
                EXPECT_FALSE(r.ArmInferiore.at(1).empty()) << nome;
            }
        }
}

// T.A. stresses of the two verified sections against the cracked rectangle worked in the test
// (n 15, concrete in tension neglected: b x²/2 + n A'(x − c) = n A (d − x); σc = M x / I,
// σs = n M (d − x) / I), within 1e-6: unequal spans with a cantilever, so that the support of
// the largest moment is not the middle one, under a one-sided variable load.
TEST(SezioniVerificate, AllowableStressesMatchTheCrackedRectangle) {
    PreparaMateriali();
    Trave t(3, 450, 30, 50, 1500);
    t.campata(2, 650, 30, 55, 1800).campata(4, 180, 30, 50, 1200);
    t.distribuito(3, 2500, 2500, 0, 450).pattern();
    const RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const auto fessurata = [](double M, double b, double d, double A, double A1, double c, double& sc, double& ss) {
        const double n = 15, Mc = 100 * std::fabs(M);
        // b/2 x² + n (A + A1) x − n (A d + A1 c) = 0
        const double p = n * (A + A1), q = n * (A * d + A1 * c);
        const double x = (-p + std::sqrt(p * p + 2 * b * q)) / b;
        const double I = b * x * x * x / 3 + n * A1 * (x - c) * (x - c) + n * A * (d - x) * (d - x);
        sc = Mc * x / I;
        ss = n * Mc * (d - x) / I;
    };
    double sc = 0, ss = 0;
    const int s = r.CampataMomentoMax, j = r.CampataVerificaAppoggio;
    fessurata(r.MomentoMaxCampate, 30, r.AltezzaUtile[z(s)], r.AsInfVerificaCampata, r.AsSupVerificaCampata, 3, sc, ss);
    EXPECT_NEAR(r.SigmaCCampata, sc, 1e-6 * sc);
    EXPECT_NEAR(r.SigmaFeCampata, ss, 1e-6 * ss);
    // At the support the top bars are the tensioned ones.
    fessurata(r.MomentoMaxAppoggi, 30, r.AltezzaUtile[z(j)], r.AsSupVerificaAppoggio, r.AsInfVerificaAppoggio, 3, sc, ss);
    EXPECT_NEAR(r.SigmaCAppoggio, sc, 1e-6 * sc);
    EXPECT_NEAR(r.SigmaFeAppoggio, ss, 1e-6 * ss);
    EXPECT_GT(r.SigmaCCampata, 0);
    EXPECT_GT(r.SigmaCAppoggio, 0);
}

}  // namespace
}  // namespace dunor::test
