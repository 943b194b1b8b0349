// A user's run of the continuous beam, headless: the beam typed into the boxes and grids, run
// from the toolbar and from the left panel.
#include <gtest/gtest.h>

#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_metodo.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

class EseguiTrave : public TraveDigitataProva {
protected:
    // Three spans of 5 m with both cantilevers, 30 × 50, G1 1500 kg/m; allowable stresses.
    void scrivi_trave(double altezza_campata_2 = 50) {
        scrivi_caselle();
        for (int r = 1; r <= 5; ++r) {
            const bool sbalzo = r == 1 || r == 5;
            cella(0, r, 1, sbalzo ? "150" : "500");
            cella(0, r, 2, "1500");
            cella(0, r, 4, "30");
            cella(0, r, 5, "30");
            const std::string h = r == 3 ? std::to_string(static_cast<int>(altezza_campata_2)) : "50";
            cella(0, r, 6, h);  // a rectangle: flange as deep as the section
            cella(0, r, 7, h);
        }
        for (int r = 1; r <= 4; ++r) cella(1, r, 2, "30");
    }
    platform::ToolbarButton& pulsante(int i) { return dunor().BarraStrum.Buttons(i); }
};

TEST_F(EseguiTrave, RunFromTheToolbarAndFromTheLeftPanel) {
    scrivi_trave();
    ASSERT_EQ(trave().dati().NumCampate, 3);
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    const RisultatiTrave& r = trave().risultati();
    EXPECT_EQ(r.n, 3);
    EXPECT_GT(r.MomentoAppoggio[2], 0);
    EXPECT_FALSE(r.ArmInferiore[1].empty());
    // The data stay as the window holds them: cm and characteristic values.
    EXPECT_EQ(trave().dati().LuceCampata[1], 500);
    EXPECT_EQ(trave().dati().CaricoG1[1], 1500);
    const double appoggio = r.MomentoAppoggio[2];

    // The run shows the reinforcement page; the user closes it to go back to the input.
    EXPECT_TRUE(trave().PicArm6.Visible());
    EXPECT_FALSE(dunor().cmdElabora.Enabled());
    dunor().BarraStrum.click_button(29);
    EXPECT_TRUE(trave().SSTab1.Visible());
    dunor().cmdElabora.click();
    ASSERT_TRUE(trave().risultati().Riuscito);
    EXPECT_DOUBLE_EQ(trave().risultati().MomentoAppoggio[2], appoggio);
    // The result views' commands are on: diagrams, page, report, drawing.
    for (int b : {28, 29, 30, 31}) EXPECT_TRUE(pulsante(b).Enabled()) << b;
}

// With "Inserimento automatico armature" off the run laid the bars out all the same (Pos.1 …
// Pos.8 on a fresh start): the bars come only when the box is ticked, as in the floor slab.
TEST_F(EseguiTrave, BarsAreLaidOutOnlyWhenTheBoxIsTicked) {
    scrivi_trave();
    auto& spunta = dunor().Check_InsArmature;
    ASSERT_EQ(spunta.Value(), platform::vbUnchecked);
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    EXPECT_TRUE(trave().PicArm6.Visible()) << "the editor opens, empty";
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    dunor().BarraStrum.click_button(29);
    spunta.click();
    ASSERT_TRUE(Metodo.InsArmatureAuto);
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    EXPECT_GE(Armature.NumFerri, 8);
    EXPECT_GT(Armature.NumStaffe, 0);
}

// The method chosen on the main window is the run's, before any save.
TEST_F(EseguiTrave, TheRunTakesTheMethodShownOnTheMainWindow) {
    scrivi_trave();
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    EXPECT_EQ(trave().risultati().Parametri.MetodoCalcolo, 0);
    dunor().BarraStrum.click_button(29);
    dunor().OpzSL.click();
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    EXPECT_EQ(trave().risultati().Parametri.MetodoCalcolo, 1);
    EXPECT_EQ(trave().dati().MetodoCalcolo, 1);
}

TEST_F(EseguiTrave, TheShallowSpanWarningIsAnsweredAndEachFailedRunShowsItsMessage) {
    scrivi_trave(15);  // 15 cm for a 5 m span: below 1/30 of the span
    ui.answer_message(platform::vbCancel);
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(trave().risultati().Riuscito);
    ASSERT_FALSE(messaggi().empty());
    EXPECT_NE(messaggi().back().find("1/30"), std::string::npos);

    // Going on with OK under a load the shallow span cannot carry in shear: the run fails with
    // its message.
    cella(0, 3, 2, "90000");
    ui.answer_message(platform::vbOK);
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(trave().risultati().Riuscito);
    EXPECT_EQ(messaggi().back(), "Sezione insufficiente per verifica a taglio.");

    // A good beam runs; then a concrete strength of 0 is refused before the run and the earlier
    // results are gone.
    cella(0, 3, 6, "50");
    cella(0, 3, 7, "50");
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    dunor().BarraStrum.click_button(29);
    casella(2, "0");
    const auto prima = messaggi().size();
    dunor().cmdElabora.click();
    EXPECT_FALSE(trave().risultati().Riuscito);
    ASSERT_GT(messaggi().size(), prima);
    EXPECT_EQ(messaggi().back(), "Resistenza caratteristica del calcestruzzo (Rck) non valida: deve essere "
                                 "maggiore di zero.");
}

}  // namespace
}  // namespace dunor::testing
