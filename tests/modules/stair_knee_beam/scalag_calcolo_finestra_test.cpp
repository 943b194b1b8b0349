// The run as the user makes it: a stair with both cantilevers, F1 from the floor beside it, F2
// and M1, run from the toolbar by allowable stresses and by limit states; the record saved after
// the run is the one before it.
#include <gtest/gtest.h>

#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

TEST_F(FinestraScalaG, CalcoloDallaBarraStrumenti) {
    apri();
    scrivi(kSgLuceSbalzoSx, "100", 1);
    scrivi(kSgLuceSbalzoDx, "80", 1);
    scheda(2);
    w().chkSolOrto.click();
    scrivi(kSgLuceSolaioOrtogonale, "450", 2);
    scrivi(kSgCaricoPermSolaioOrtogonale, "520", 2);
    scrivi(kSgCaricoVarSolaioOrtogonale, "200", 2);
    scrivi(kSgForzaF2, "1000", 2);
    scrivi(kSgAscissaF2, "200", 2);
    scrivi(kSgMomentoM1, "500", 2);
    scrivi(kSgAscissaM1, "300", 2);
    const double L = w().dati().LuceComplessiva;
    const double a1 = w().dati().AscissaF1;
    ASSERT_GT(w().dati().ForzaF1, 0);

    dunor().OpzTA.click();
    ASSERT_TRUE(salva("prima.scg"));
    const std::string file = byte(lavori() / "prima.scg");
    const DatiScalaG prima = w().dati();
    const std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(27);
    EXPECT_EQ(messaggi().size(), n);
    const RisultatiScalaG ta = w().Risultati;
    ASSERT_TRUE(ta.riuscito) << ta.messaggio;
    EXPECT_EQ(ta.Calcolo.Azioni.ForzaF2, 1000);
    EXPECT_EQ(ta.Calcolo.Azioni.MomentoM1, 500);
    EXPECT_DOUBLE_EQ(ta.Calcolo.Azioni.ForzaF1, prima.ForzaF1);
    EXPECT_EQ(ta.DopoF1.Tratto, "C");
    EXPECT_EQ(ta.DopoM1.Tratto, "C");
    ASSERT_EQ(ta.MomentoCam.size(), static_cast<std::size_t>(L) + 1);
    // Equilibrium of the whole beam: the reactions carry every load.
    const ScalaGCalcolo& c = ta.Calcolo;
    const double carico = c.CaricoGinocchioSx * (c.LucePianerottoloSx + c.LuceSbalzoSx) / 100 +
                           c.CaricoGinocchioRampa * c.LuceRampa / 100 +
                           c.CaricoGinocchioDx * (c.LucePianerottoloDx + c.LuceSbalzoDx) / 100 + c.Azioni.ForzaF1 + 1000;
    EXPECT_NEAR(ta.Schemi.ReazioneSx + ta.Schemi.ReazioneDx, carico, 1e-6 * carico);
    EXPECT_NEAR(ta.MomentoSin[100], ta.MomentoCam[0], 1e-9);
    EXPECT_NEAR(ta.TaglioCam[static_cast<std::size_t>(a1)] - ta.DopoF1.Valore, c.Azioni.ForzaF1, 1e-9);
    EXPECT_EQ(w().dati(), prima);
    ASSERT_TRUE(salva("dopo.scg"));
    EXPECT_EQ(byte(lavori() / "dopo.scg"), file);

    dunor().OpzSL.click();
    dunor().BarraStrum.click_button(27);
    const RisultatiScalaG sl = w().Risultati;
    ASSERT_TRUE(sl.riuscito) << sl.messaggio;
    EXPECT_DOUBLE_EQ(sl.Calcolo.Azioni.ForzaF2, 1050);
    EXPECT_DOUBLE_EQ(sl.Calcolo.Car.ForzaF2, 1000);
    EXPECT_GT(sl.MomentoMaxPos, ta.MomentoMaxPos);
    dunor().BarraStrum.click_button(27);
    EXPECT_EQ(w().Risultati.MomentoCam, sl.MomentoCam) << "a second run gives the same";
    EXPECT_EQ(w().dati().TXT_Dati, prima.TXT_Dati);
    // A run refused by the checks leaves no earlier result behind.
    scrivi(kSgLuceRampa, "0", 1);
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(w().Risultati.riuscito);
    EXPECT_TRUE(w().Risultati.MomentoCam.empty());
}

// The design closes the window's run, with the program's materials: by limit states the sections
// carry their resistances. A design that finds no stirrup fails the run as a whole: the message,
// and nothing of the good run before it left as current.
TEST_F(FinestraScalaG, ProgettoDelCalcoloEFallimento) {
    apri();
    scrivi(kSgLuceSbalzoSx, "100", 1);
    scrivi(kSgLuceSbalzoDx, "80", 1);
    dunor().OpzSL.click();
    dunor().BarraStrum.click_button(27);
    const RisultatiScalaG sl = w().Risultati;
    ASSERT_TRUE(sl.riuscito) << sl.messaggio;
    const ProgettoScalaG& p = sl.Progetto;
    EXPECT_EQ(p.Flessione.DiametroEconomico, 12);
    EXPECT_EQ(p.Staffe.DiametroStaffe, 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_GT(p.SezioniGinocchio.RisultatiSL[static_cast<std::size_t>(k)][kSLVRsd], 0) << k;
        EXPECT_GT(p.SezioniGinocchio.RisultatiSL[static_cast<std::size_t>(k)][kSLVRcd], 0) << k;
    }
    EXPECT_NE(p.SezioniGinocchio.RisultatiSL[1][kSLMomentoUltimo], 0);
    EXPECT_EQ(p.Torsione.VincoloTorsioneSx, 1);

    // The head beams on the column axis at the tips of cantilevers longer than the landings:
    // each end ticked is free in torsion, the other stays restrained.
    scrivi(kSgLuceSbalzoSx, "150", 1);
    scrivi(kSgLuceSbalzoDx, "140", 1);
    scheda(1);
    ASSERT_TRUE(w().chkPosTestSx.Enabled());
    w().chkPosTestSx.click();
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    EXPECT_EQ(w().Risultati.Progetto.Torsione.VincoloTorsioneSx, 0);
    EXPECT_EQ(w().Risultati.Progetto.Torsione.VincoloTorsioneDx, 1);
    EXPECT_EQ(w().Risultati.Progetto.Torsione.TorsioneEstremoSx, 0);
    w().chkPosTestDx.click();
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
    EXPECT_EQ(w().Risultati.Progetto.Torsione.VincoloTorsioneDx, 0);
    EXPECT_EQ(w().Risultati.Progetto.Torsione.TorsioneEstremoDx, 0);

    // A knee beam so wide that its least stirrup area asks, with any diameter, for a spacing
    // below the least the options allow.
    dunor().OpzTA.click();
    OpzioniModulo.PassoMinStaf = 33;  // the largest minimum spacing the options take
    scrivi(kSgBaseTraveGinocchio, "300", 1);
    const std::size_t n = messaggi().size();
    dunor().BarraStrum.click_button(27);
    ASSERT_EQ(messaggi().size(), n + 1);
    EXPECT_NE(messaggi().back().find("Sezione trave a ginocchio insufficiente per verifica a taglio."), std::string::npos)
        << messaggi().back();
    EXPECT_FALSE(w().Risultati.riuscito);
    EXPECT_TRUE(w().Risultati.MomentoCam.empty());
    EXPECT_TRUE(w().Risultati.Progetto.Staffe.StaffeGinocchio.empty());
    EXPECT_EQ(w().Risultati.Progetto.SezioniGinocchio.RisultatiSL[1][kSLMomentoUltimo], 0);
}

}  // namespace
}  // namespace dunor::testing
