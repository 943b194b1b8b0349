// The command groups of the main window switched by the state of the work.
#include <gtest/gtest.h>

#include "common/comandi.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

class Comandi : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraMinima>(14);
        registra<FinestraMinima>(16);
        registra<FinestraCompleta>(2);
        avvia();
    }
    platform::ToolbarButton& pulsante(int i) { return dunor().BarraStrum.Buttons(i); }
};

TEST_F(Comandi, SteelElementsOpenWithoutModuleOptions) {
    scegli_modulo(14);
    EXPECT_TRUE(dunor().MNU_File_Nuovo.Enabled());
    EXPECT_TRUE(dunor().MNU_File_SalvaCome.Enabled());
    EXPECT_TRUE(pulsante(34).Enabled());
    EXPECT_FALSE(dunor().MNU_Opz_Modulo.Enabled());
    EXPECT_FALSE(pulsante(20).Enabled());
}

TEST_F(Comandi, ResultsOfThePlaneFrameEnableTheMenusButNotItsMissingViews) {
    scegli_modulo(16);
    AttivaMenuRisultati();
    EXPECT_TRUE(dunor().MNU_Vista_Diagram.Enabled());
    EXPECT_TRUE(dunor().MNU_Vista_Arm.Enabled());
    EXPECT_TRUE(dunor().MNU_File_Esporta.Enabled());
    EXPECT_FALSE(pulsante(28).Enabled());
    EXPECT_FALSE(pulsante(29).Enabled());
    EXPECT_TRUE(pulsante(30).Enabled());
    EXPECT_FALSE(dunor().MNU_File_Importa.Enabled());
    DisattivaMenuRisultati();
    for (int b : {5, 7, 28, 29, 30, 31}) EXPECT_FALSE(pulsante(b).Enabled()) << b;
    EXPECT_FALSE(dunor().MNU_Vista_Disegni.Enabled());
}

TEST_F(Comandi, ZoomAndPrinting) {
    scegli_modulo(2);
    AttivaZoom();
    for (int b = 8; b <= 13; ++b) EXPECT_TRUE(pulsante(b).Enabled()) << b;
    EXPECT_TRUE(dunor().MNU_Vista_ZoomE.Enabled());
    pulsante(11).SetValue(platform::tbrPressed);
    DisattivaZoom();
    EXPECT_EQ(pulsante(11).Value(), platform::tbrUnpressed);
    EXPECT_FALSE(pulsante(9).Enabled());
    EXPECT_FALSE(dunor().MNU_Vista_ZoomWin.Enabled());

    AttivaStampa(1);
    DisattivaStampa(2);
    EXPECT_TRUE(dunor().MNU_File_Stampa_Doc[1].Enabled());
    EXPECT_TRUE(pulsante(7).ButtonMenus(1).Enabled());
    EXPECT_FALSE(dunor().MNU_File_Stampa_Doc[2].Enabled());
    EXPECT_FALSE(pulsante(7).Enabled());
    AttivaStampa(0);
    EXPECT_TRUE(dunor().MNU_File_Stampa_Doc[2].Enabled());
    AttivaStampa(5);  // any other kind: the button only
    DisattivaStampa(5);
    EXPECT_TRUE(dunor().MNU_File_Stampa_Doc[2].Enabled());
    EXPECT_FALSE(pulsante(7).Enabled());
}

TEST_F(Comandi, StatusBarMessages) {
    ScriviBarraStato("Creazione del file trave1.dxf in corso...");
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Creazione del file trave1.dxf in corso...");
    ScriviBarraStato("Profilato HEA 200");
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Profilato HEA 200");
    ScriviBarraStato("");
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "");
}

}  // namespace
}  // namespace dunor::testing
