// The slab run: the worked values of its rules, the data left as they were, the checks before
// the run, and the faults it must not repeat (cantilever moments outside the distribution, the
// extreme moment taken off the span).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/floor_slab/analysis/solaio_fasi.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "tests/modules/floor_slab/analysis/solaio_prova.h"

namespace dunor {
namespace {

using test::Analizza;
using test::SolaioProva;

TEST(SolaioAnalisi, SupportOneIsDrawnBeyondTheLeftCantilever) {
    const double casi[][2] = {{0, 80}, {5, 80}, {120, 200}};
    for (const auto& c : casi) {
        const auto r = Analizza(SolaioProva({400, 500}, 300, 200, 200, c[0], 0));
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_DOUBLE_EQ(r.XInizioCampata[1], c[1]) << c[0];
        EXPECT_DOUBLE_EQ(r.XInizioCampata[2], c[1] + 400);
        EXPECT_DOUBLE_EQ(r.XInizioCampata[3], c[1] + 900);
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 900);
    }
}

TEST(SolaioAnalisi, BottomBarsLieAtTheLocalDepthLessCover) {
    auto d = SolaioProva({300}, 300, 200, 200, 100, 50);
    d.AltezzaSbalzoSin = 16;
    d.AltezzaSbalzoDes = 20;
    const auto r = Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // Support 1 at 180: the left cantilever from 80, the span 180 … 480, the right one to 530.
    EXPECT_DOUBLE_EQ(r.XInizioCampata[0], 80);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[79], 0);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[80], 14);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[179], 14);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[180], 22);  // the later span wins at a shared abscissa
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[480], 18);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[530], 18);
    EXPECT_DOUBLE_EQ(r.QuotaFerriInf[531], 0);
}

// Limit states: 1.3 G1, 1.5 G2, 1.5 Q, the rare ratio 700 / 990, and the data record, the
// program-wide materials and the stresses of the boxes exactly as before the run.
TEST(SolaioAnalisi, DesignValuesStayInTheRunsOwnCopy) {
    auto d = SolaioProva({400, 450}, 300, 200, 200, 80, 0);
    d.MetodoCalcolo = 1;
    const DatiSolaio prima = d;
    Materiali.SigmaFeAmm = 2550;
    Materiali.SigmaCAmm = 97.5;
    const StatoMateriali materiali_prima = Materiali;
    const auto m = test::MaterialiProva(d);
    const auto r = AnalizzaSolaio(d, m, {});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_EQ(d, prima);
    EXPECT_EQ(Materiali, materiali_prima);
    for (int i : {0, 1, 2}) {
        EXPECT_DOUBLE_EQ(r.CaricoG1Calc[i], 390);
        EXPECT_DOUBLE_EQ(r.CaricoG2Calc[i], 300);
        EXPECT_DOUBLE_EQ(r.CaricoQCalc[i], 300);
        EXPECT_DOUBLE_EQ(r.CaricoG1Car[i], 300);
        EXPECT_DOUBLE_EQ(r.RapportoRara[i], 700.0 / 990);
        EXPECT_DOUBLE_EQ(r.RapportoFrequente[i], (500 + 0.5 * 200) / 990.0);
        EXPECT_DOUBLE_EQ(r.RapportoQuasiPermanente[i], (500 + 0.3 * 200) / 990.0);
    }
    EXPECT_DOUBLE_EQ(r.CaricoQSbalzoSinCalc, 300);
    EXPECT_DOUBLE_EQ(r.CaricoCondizione[1][1], 990);
    EXPECT_DOUBLE_EQ(r.SigmaFeAmm, m.Fyd);
    EXPECT_DOUBLE_EQ(r.SigmaCAmm, m.Fcd);
    EXPECT_DOUBLE_EQ(r.Fyd, m.Fyd);
    EXPECT_TRUE(r.Solaio.InMetri);
    EXPECT_TRUE(r.Solaio.ValoriDiCalcolo);

    d.MetodoCalcolo = 0;
    const auto ta = Analizza(d);
    EXPECT_DOUBLE_EQ(ta.RapportoRara[1], 1);
    EXPECT_DOUBLE_EQ(ta.CaricoG1Calc[1], 300);
    EXPECT_DOUBLE_EQ(ta.SigmaFeAmm, 2550);
}

// H 24, s 4, b 10, i 50 by hand: A = 0.040 m², centroid 0.08 m below the top,
// I = 2.1333e-4 m⁴ per joist, 4.2667e-4 m⁴ per metre of width.
TEST(SolaioAnalisi, JoistInertiaPerMetreOfWidth) {
    const auto r = Analizza(SolaioProva({400}, 300, 200, 200, 60, 0));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.AreaSezione[1], 0.040, 1e-12);
    EXPECT_NEAR(r.InerziaSezione[1] * 0.5, 2.1333333e-4, 1e-10);
    EXPECT_NEAR(r.InerziaSezione[1], 4.2666667e-4, 1e-10);
    EXPECT_DOUBLE_EQ(r.InerziaSezione[0], r.InerziaSezione[1]);
    EXPECT_DOUBLE_EQ(r.InerziaSezione[2], 0);  // no right cantilever
    EXPECT_DOUBLE_EQ(r.ModuloElastico, 10000 * r.Ecm);
    EXPECT_DOUBLE_EQ(r.RigidezzaFlessionale[1], r.InerziaSezione[1] * r.ModuloElastico);
}

TEST(SolaioAnalisi, PatternsOfOneAndTwoSpans) {
    // [condition][left cantilever, spans …, right cantilever]
    const auto uno = Analizza(SolaioProva({400}, 300, 200, 200, 100, 100, true));
    ASSERT_TRUE(uno.Riuscito) << uno.Messaggio;
    EXPECT_EQ(uno.CampataCaricata[1], (std::vector<bool>{false, true, false}));
    EXPECT_EQ(uno.CampataCaricata[2], (std::vector<bool>{true, false, true}));
    EXPECT_DOUBLE_EQ(uno.CaricoCondizione[1][1], 700);
    EXPECT_DOUBLE_EQ(uno.CaricoSbalzoSin[1], 500);
    EXPECT_DOUBLE_EQ(uno.CaricoSbalzoSin[2], 700);
    EXPECT_DOUBLE_EQ(uno.CaricoCondizione[2][1], 500);

    const auto due = Analizza(SolaioProva({400, 400}, 300, 200, 200, 100, 100, true));
    ASSERT_TRUE(due.Riuscito) << due.Messaggio;
    EXPECT_EQ(due.CampataCaricata[1], (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(due.CampataCaricata[2], (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(due.CampataCaricata[3], (std::vector<bool>{true, false, true, false}));

    // Without patterns every condition is the full load; a cantilever that does not exist is
    // never shown loaded, nor in the patterns a span without variable load.
    const auto piena = Analizza(SolaioProva({400, 400}, 300, 200, 200, 100, 0, false));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(piena.CampataCaricata[k], (std::vector<bool>{true, true, true, false}));
    auto d = SolaioProva({400, 400}, 300, 200, 200, 0, 0, true);
    d.CaricoQ[2] = 0;
    const auto senza_q = Analizza(d);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(senza_q.CampataCaricata[k][2]);
}

TEST(SolaioAnalisi, TwoEqualSpansFullLoad) {
    const auto r = Analizza(SolaioProva({500, 500}, 600, 200, 200));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(r.MomentoAppoggioCondizione[k][1], -1000 * 25 / 8.0, 1e-9);
        EXPECT_EQ(r.CicliDistribuzione[k], 1);
        EXPECT_DOUBLE_EQ(r.MomentoAppoggioCondizione[k][0], 0);
        EXPECT_DOUBLE_EQ(r.MomentoAppoggioCondizione[k][2], 0);
    }
    // One span: simply supported, qL²/8 at mid-span.
    const auto uno = Analizza(SolaioProva({500}, 600, 200, 200));
    EXPECT_NEAR(uno.MomentoMaxCondizione[1][1], 1000 * 25 / 8.0, 1e-9);
    EXPECT_NEAR(uno.XMomentoMaxCondizione[1][1], 2.5, 1e-12);
    EXPECT_NEAR(uno.MomentoCampata[1], 0.5 * 1000 * 25 / 8.0, 1e-9);
}

// Spans 4, 5, 4 m, a 1.6 m right cantilever, 1000 kg/m everywhere: by the three-moment equation
// with the cantilever's 1280 at the last support, −2140.0 and −1746.1 at the internal supports,
// 1185.1 and 493.7 the largest moments of spans 2 and 3.
TEST(SolaioAnalisi, CantileverMomentEntersTheDistribution) {
    const auto r = Analizza(SolaioProva({400, 500, 400}, 1000, 0, 0, 0, 160));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(r.MomentoAppoggioCondizione[k][1], -2140.0, 0.05);
        EXPECT_NEAR(r.MomentoAppoggioCondizione[k][2], -1746.1, 0.05);
        EXPECT_NEAR(r.MomentoAppoggioCondizione[k][3], -1280.0, 1e-9);
        EXPECT_NEAR(r.MomentoMaxCondizione[k][2], 1185.1, 0.05);
        EXPECT_NEAR(r.MomentoMaxCondizione[k][3], 493.7, 0.05);
    }
    EXPECT_NEAR(r.MomentoAppoggio[4], 0.5 * 1280, 1e-9);
}

// Spans 5.5, 1.4, 6.5 m, G 400 everywhere and Q 1500 on the loaded spans: the short span hogs
// throughout in conditions 2 and 3, and its point of zero shear falls off the span.
TEST(SolaioAnalisi, ExtremeMomentStaysOnTheSpan) {
    const auto r = Analizza(SolaioProva({550, 140, 650}, 400, 0, 1500, 0, 0, true));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double t = 0.5;
    EXPECT_NEAR(r.MomentoAppoggioCondizione[3][1], -4951.7, 0.05);
    EXPECT_NEAR(r.MomentoAppoggioCondizione[3][2], -7834.7, 0.05);
    EXPECT_NEAR(r.MomentoMaxCondizione[3][2], -4951.7, 0.05);
    EXPECT_DOUBLE_EQ(r.XMomentoMaxCondizione[3][2], 0);
    EXPECT_LT(r.MomentoMaxCondizione[2][2], -458.0);  // never sagging in condition 2
    EXPECT_NEAR(r.MomentoNegCampata[2], -4951.7 * t, 0.05);
    EXPECT_DOUBLE_EQ(r.XMomentoNegCampata[2], 0);
    EXPECT_DOUBLE_EQ(r.MomentoCampata[2], 0);
}

TEST(SolaioAnalisi, InputTheRunCannotUseIsRefusedBeforeIt) {
    struct Caso {
        const char* nome;
        void (*guasta)(DatiSolaio&);
        std::string messaggio;
    };
    const Caso casi[] = {
        {"Rck 0", [](DatiSolaio& d) { d.Rck = 0; },
         "Resistenza caratteristica del calcestruzzo (Rck) non valida: deve essere maggiore di zero."},
        {"spacing 0", [](DatiSolaio& d) { d.InterasseTravetti = 0; },
         "Interasse dei travetti nullo o non valido: valore non ammesso."},
        {"depth 0", [](DatiSolaio& d) { d.AltezzaSolaio = 0; },
         "Altezza del solaio nulla o non valida: valore non ammesso."},
        {"rib 0", [](DatiSolaio& d) { d.LarghezzaNervatura = 0; },
         "Larghezza della nervatura nulla o non valida: valore non ammesso."},
        {"rib wider than the spacing", [](DatiSolaio& d) { d.LarghezzaNervatura = 60; },
         "Larghezza della nervatura maggiore dell'interasse dei travetti: valore non ammesso."},
        {"span 0", [](DatiSolaio& d) { d.LuceCampata[2] = 0; },
         "Luce campata 2 non assegnata.\r\rValore non ammesso!"},
        {"cantilever without depth", [](DatiSolaio& d) { d.AltezzaSbalzoDes = 0; },
         "Altezza dello sbalzo destro nulla o non valida: valore non ammesso."},
        {"no spans", [](DatiSolaio& d) { d.NumCampate = 0; }, "Numero di campate non valido."},
        {"stress 0 in T.A.", [](DatiSolaio& d) { d.SigmaFeAmm = 0; },
         "Tensione ammissibile del ferro non valida: deve essere maggiore di zero."},
    };
    for (const auto& c : casi) {
        auto d = SolaioProva({400, 500, 400}, 300, 200, 200, 100, 100, true);
        c.guasta(d);
        const auto r = Analizza(d);
        EXPECT_FALSE(r.Riuscito) << c.nome;
        EXPECT_EQ(r.Messaggio, c.messaggio) << c.nome;
        EXPECT_TRUE(r.MomentoAppoggioCondizione.empty()) << c.nome;
    }
}

TEST(SolaioUnita, MetresAndBackGiveTheCentimetresEntered) {
    const auto d = SolaioProva({412.5, 500, 377}, 300, 200, 200, 33, 140);
    SolaioCalcolo s = CopiaSolaio(d);
    const SolaioCalcolo cm = s;
    TrasformaInMetri(s);
    TrasformaInMetri(s);  // a second switch changes nothing
    EXPECT_DOUBLE_EQ(s.LuceCampata[1], 4.125);
    EXPECT_DOUBLE_EQ(s.LuceCampata[4], 1.4);
    EXPECT_DOUBLE_EQ(s.AltezzaSolaio, 0.24);
    EXPECT_DOUBLE_EQ(s.InterasseTravetti, 0.5);
    EXPECT_DOUBLE_EQ(s.LuceSbalzoSin, 33);  // stays in cm
    EXPECT_DOUBLE_EQ(s.Copriferro, 2);
    TrasformaInCentimetri(s);
    TrasformaInCentimetri(s);
    for (int i = 0; i <= 4; ++i) EXPECT_DOUBLE_EQ(s.LuceCampata[i], cm.LuceCampata[i]) << i;
    EXPECT_DOUBLE_EQ(s.AltezzaSolaio, 24);
    EXPECT_DOUBLE_EQ(s.LarghezzaNervatura, 10);
    EXPECT_DOUBLE_EQ(s.SpessoreSoletta, 4);
    EXPECT_FALSE(s.InMetri);
}

}  // namespace
}  // namespace dunor
