// Values at the edges of what an engineer can type, fed to the run in both methods: each run
// either stops with its Italian message and keeps nothing, or completes with every number of
// the record finite.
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

TEST(ValoriEstremi, EachRunStopsWithItsMessageOrCompletesFinite) {
    PreparaMateriali();
    const CasoEstremo casi[] = {
        // An enormous load once walked its bar count down one bar at a time (about 10⁹ steps
        // for 10¹² kg/m): the run hung before reaching the shear check that refuses it.
        {"G1 1e12", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, 1e12); }, kTaglio},
        {"G1 1e300", [](Trave& t, OpzioniTrave&) { t.campata(1, 500, 30, 50, 1e300); }, kTaglio},
        {"force 1e300", [](Trave& t, OpzioniTrave&) { t.forza(1, 1e300, 100); }, kTaglio},
        {"row 1e12", [](Trave& t, OpzioniTrave&) { t.distribuito(2, 1e12, 1e12, 0, 500); }, kTaglio},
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

}  // namespace
}  // namespace dunor::test
