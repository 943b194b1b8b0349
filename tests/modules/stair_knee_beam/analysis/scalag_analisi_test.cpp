// A run of the knee-beam stair on its record: the partial factors by method and "Favor." box, the
// characteristic twins, the service ratios, the dropped cantilever, repeatability, and the runs
// that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class AnalisiScalaG : public ::testing::Test {
protected:
    void SetUp() override { rt::set_decimal_separator(','); }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The program's default stair (typed loads), with changes.
    static DatiScalaG scala(std::initializer_list<std::pair<int, const char*>> modifiche = {}, int metodo = 0) {
        DatiScalaG d;
        const char* testi[kNumCampiScalaG] = {
            "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "0", "0", "120", "20", "30",
            "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
            "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "375",
            "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0", "0,0",
            "0", "0", "0"};
        for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
        for (const auto& [i, t] : modifiche) d.TXT_Dati[static_cast<std::size_t>(i)] = t;
        d.MetodoCalcolo = metodo;
        LeggiDatiMaschera(d);
        GeoGradino(d);
        return d;
    }
    RisultatiScalaG esegui(const DatiScalaG& d) {
        const AmbienteCarichiScalaG a{opzioni};
        return AnalizzaScalaG(d, {a}, {141.1, 3913.04, 285000});
    }
    StatoOpzioniModulo opzioni;
};

// Fault pinned: by allowable stresses the point actions were reduced by Psi0 (F2 1000 acted as
// 700); the combination factor belongs to the limit states only.
TEST_F(AnalisiScalaG, FattoriDelleAzioniPuntualiPerMetodo) {
    const struct {
        int metodo, favorevole;
        double F2;
    } casi[] = {{0, 0, 1000}, {0, 1, 1000}, {1, 0, 1050}, {1, 1, 0}};
    DatiScalaG senza = scala({}, 0);
    const RisultatiScalaG r0 = esegui(senza);
    ASSERT_TRUE(r0.riuscito) << r0.messaggio;
    for (const auto& k : casi) {
        DatiScalaG d = scala({{kSgForzaF2, "1000"}, {kSgAscissaF2, "200"}, {kSgMomentoM1, "500"}, {kSgAscissaM1, "300"}},
                             k.metodo);
        d.Favorevole[kFavF2] = d.Favorevole[kFavM1] = k.favorevole;
        const RisultatiScalaG r = esegui(d);
        ASSERT_TRUE(r.riuscito) << r.messaggio;
        SCOPED_TRACE(k.metodo * 10 + k.favorevole);
        EXPECT_DOUBLE_EQ(r.Calcolo.Azioni.ForzaF2, k.F2);
        EXPECT_DOUBLE_EQ(r.Calcolo.Azioni.MomentoM1, k.F2 / 2);
        EXPECT_DOUBLE_EQ(r.Calcolo.Car.ForzaF2, 1000);
        if (k.metodo == 0) {
            // Under F2 on the 540 span: F a b / L over the moment of the other loads, less the
            // couple's share (−M b_F / L at the left of the couple).
            const double atteso = 1000 * 2.0 * 3.4 / 5.4 - 500 * 2.0 / 5.4;
            EXPECT_NEAR(r.MomentoCam[200] - r0.MomentoCam[200], atteso, 1e-6);
        }
    }
}

TEST_F(AnalisiScalaG, FattoriDeiCarichiDistribuitiEGemelliCaratteristici) {
    DatiScalaG d = scala({}, 1);
    d.Favorevole[kFavG1Pianerottolo] = 1;
    const RisultatiScalaG r = esegui(d);
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    const AzioniScalaG& a = r.Calcolo.Azioni;
    const AzioniScalaG& c = r.Calcolo.Car;
    EXPECT_GT(c.CaricoG1GinocchioSx, 0);
    EXPECT_DOUBLE_EQ(a.CaricoG1GinocchioSx, c.CaricoG1GinocchioSx);
    EXPECT_DOUBLE_EQ(a.CaricoG1GinocchioDx, c.CaricoG1GinocchioDx);
    EXPECT_DOUBLE_EQ(a.CaricoG1GinocchioRampa, 1.3 * c.CaricoG1GinocchioRampa);
    EXPECT_DOUBLE_EQ(a.CaricoQkGinocchioRampa, 1.5 * c.CaricoQkGinocchioRampa);
    EXPECT_DOUBLE_EQ(r.Calcolo.CaricoGinocchioRampa,
                     a.CaricoG1GinocchioRampa + a.CaricoG2GinocchioRampa + a.CaricoQkGinocchioRampa);
    // The strength pair of the limit states comes with the copy.
    EXPECT_DOUBLE_EQ(r.Calcolo.SigmaFeAmm, 3913.04);
    EXPECT_DOUBLE_EQ(r.Calcolo.SigmaCAmm, 141.1);
    // Knee-beam ratios by hand from the twins: stretch means over 120 + 300 + 120.
    const auto media = [](double s, double ra, double dx) { return (120 * s + 300 * ra + 120 * dx) / 540; };
    const double G = media(c.CaricoG1GinocchioSx, c.CaricoG1GinocchioRampa, c.CaricoG1GinocchioDx) +
                     media(c.CaricoG2GinocchioSx, c.CaricoG2GinocchioRampa, c.CaricoG2GinocchioDx);
    const double Q = media(c.CaricoQkGinocchioSx, c.CaricoQkGinocchioRampa, c.CaricoQkGinocchioDx);
    const double D = media(c.CaricoG1GinocchioSx, 1.3 * c.CaricoG1GinocchioRampa, c.CaricoG1GinocchioDx) +
                     1.5 * media(c.CaricoG2GinocchioSx, c.CaricoG2GinocchioRampa, c.CaricoG2GinocchioDx) + 1.5 * Q;
    EXPECT_NEAR(r.RapportoRaraGinocchio, (G + Q) / D, 1e-12);
    EXPECT_NEAR(r.RapportoFreqGinocchio, (G + 0.5 * Q) / D, 1e-12);
    EXPECT_NEAR(r.RapportoQPGinocchio, (G + 0.3 * Q) / D, 1e-12);
    // By allowable stresses every factor is 1: the rare ratio is 1.
    const RisultatiScalaG t = esegui(scala({}, 0));
    EXPECT_DOUBLE_EQ(t.RapportoRaraGinocchio, 1);
    EXPECT_DOUBLE_EQ(t.RapportoRaraPianerottolo, 1);
}

// A typed F1 is not split into its parts by the load analysis: it counts whole as G1.
TEST_F(AnalisiScalaG, ForzaF1DigitataComePermanenteStrutturale) {
    const RisultatiScalaG r = esegui(scala({{kSgForzaF1, "1000"}, {kSgAscissaF1, "150"}}, 1));
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    EXPECT_DOUBLE_EQ(r.Calcolo.Azioni.ForzaF1, 1300);
    EXPECT_DOUBLE_EQ(r.Calcolo.Car.ForzaF1, 1000);
    EXPECT_EQ(r.DopoF1.Tratto, "C");
    EXPECT_NEAR(r.DopoF1.Valore, r.TaglioCam[150] - 1300, 1e-9);
}

TEST_F(AnalisiScalaG, SbalzoCortoTrascuratoERipetibilita) {
    const DatiScalaG d = scala({{kSgLuceSbalzoSx, "10"}, {kSgLuceSbalzoDx, "80"}});
    const DatiScalaG prima = d;
    const RisultatiScalaG r = esegui(d);
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    EXPECT_EQ(d, prima);
    EXPECT_EQ(d.TXT_Dati[kSgLuceSbalzoSx], "10");
    EXPECT_EQ(r.Calcolo.LuceSbalzoSx, 0);
    EXPECT_EQ(r.Calcolo.LuceSbalzoDx, 80);
    ASSERT_EQ(r.MomentoSin.size(), 11u);
    for (double v : r.MomentoSin) EXPECT_EQ(v, 0);
    EXPECT_EQ(r.Schemi.MomentoAppoggioSx, 0);
    EXPECT_LT(r.MomentoDes[0], 0);
    const RisultatiScalaG s = esegui(d);
    EXPECT_EQ(s.MomentoCam, r.MomentoCam);
    EXPECT_EQ(s.TaglioIncas, r.TaglioIncas);
    EXPECT_EQ(s.Calcolo.Azioni, r.Calcolo.Azioni);
}

// An action on a dropped cantilever stands over the column: the support takes it whole.
TEST_F(AnalisiScalaG, AzioneSulloSbalzoTrascurato) {
    const RisultatiScalaG r = esegui(scala({{kSgLuceSbalzoSx, "10"}, {kSgForzaF2, "1000"}, {kSgAscissaF2, "-5"}}));
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    const RisultatiScalaG s = esegui(scala({{kSgLuceSbalzoSx, "10"}}));
    EXPECT_EQ(r.Calcolo.AscissaF2, 0);
    EXPECT_NEAR(r.Schemi.ReazioneSx - s.Schemi.ReazioneSx, 1000, 1e-9);
    ASSERT_EQ(r.MomentoCam.size(), s.MomentoCam.size());
    for (std::size_t i = 0; i < r.MomentoCam.size(); ++i) {
        EXPECT_NEAR(r.MomentoCam[i], s.MomentoCam[i], 1e-6) << i;
        EXPECT_NEAR(r.TaglioCam[i], s.TaglioCam[i], 1e-6) << i;
    }
}

TEST_F(AnalisiScalaG, CalcoloNonEseguibile) {
    const struct {
        DatiScalaG d;
        const char* messaggio;
    } casi[] = {
        {scala({{kSgLuceRampa, "0"}, {kSgLucePianerottoloSx, "0"}, {kSgLucePianerottoloDx, "0"}}),
         "La luce della trave a ginocchio deve essere maggiore di zero."},
        {scala({{kSgForzaF1, "1000"}, {kSgAscissaF1, "900"}}), "L'ascissa dell'azione F1 cade fuori della trave a ginocchio."},
        {scala({{kSgLuceRampa, "10"}, {kSgLucePianerottoloSx, "5"}, {kSgLucePianerottoloDx, "5"}}),
         "La luce netta tra i fili dei pilastri deve essere maggiore di zero."},
        // Fault pinned: the envelopes are sampled every centimetre (and their extremes searched
        // pairwise), so a mistyped length ran for minutes or exhausted the memory; now refused.
        {scala({{kSgLuceRampa, "100000"}}), "La trave a ginocchio supera la lunghezza massima di 100 m: calcolo non eseguito."},
        {scala({{kSgLuceSbalzoDx, "20000"}}), "La trave a ginocchio supera la lunghezza massima di 100 m: calcolo non eseguito."},
        // Fault pinned: a step not deeper than the cover (slab 0, Δ 40 in 16 risers: 2.47 − 3 =
        // −0.52 cm) was designed with a negative area (−2.20 cm², "2ø8") and by allowable
        // stresses checked with stresses of 0, a step that looked sound.
        {scala({{kSgSpessoreSolettaRampa, "0"}, {kSgDislivelloPianerottoli, "40"}, {kSgNumGradini, "16"}}),
         "Sezione del gradino troppo piccola per il copriferro."},
    };
    for (const auto& k : casi) {
        const RisultatiScalaG r = esegui(k.d);
        EXPECT_FALSE(r.riuscito);
        EXPECT_EQ(r.messaggio, k.messaggio);
        EXPECT_TRUE(r.MomentoCam.empty());
        EXPECT_EQ(r.MomentoMaxPos, 0);
    }
}

// A landing with no design load has no service ratio: 1, the run goes on and says so.
TEST_F(AnalisiScalaG, RapportoSenzaCaricoDiCalcolo) {
    const RisultatiScalaG r =
        esegui(scala({{kSgCaricoG1Pianerottolo, "0"}, {kSgCaricoVariabile, "0"}}, 1));
    ASSERT_TRUE(r.riuscito) << r.messaggio;
    EXPECT_EQ(r.RapportoRaraPianerottolo, 1);
    EXPECT_EQ(r.RapportoQPPianerottolo, 1);
    ASSERT_EQ(r.avvisi.size(), 1u);
    EXPECT_EQ(r.avvisi[0], "Carico di calcolo nullo sul pianerottolo: rapporti di esercizio posti a 1.");
}

}  // namespace
}  // namespace dunor
