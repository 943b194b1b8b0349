// The command groups of the main window switched by the state of the work.
#include <gtest/gtest.h>

#include "common/bars/menu_ferri.h"
#include "common/bars/tabelle_ferri.h"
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

// A right click in the open window shows the main window's popup that the selection asks for;
// the chosen item reaches the window as its command word in Tag, followed by CosaFare.
TEST_F(Comandi, BarPopupOfTheSelectionSendsItsItemsWordToTheOpenWindow) {
    scegli_modulo(2);
    struct Caso {
        const char* selezione;
        int ferro, staffa;
        const char* menu;
        const char* voce;
        const char* parola;
    };
    for (const Caso& c : {Caso{"Long", 1, 0, "PopUp_Long", "PU_Long_Elimina", "Long_Elimina"},
                          Caso{"LabRip2", 0, 0, "PopUp_Long", "PU_Long_AumentaFi", "Rip_AumentaFi"},
                          Caso{"Staf", 0, 2, "PopUp_Staffe", "PU_Staf_RiduciPasso", "Staf_DiminuiscePasso"},
                          Caso{"Sez3", 0, 0, "PopUp_Sez", "PU_ModificaSez", "ModificaSez"},
                          Caso{"Profilato", 0, 0, "PU_Prof", "PU_Prof_Annulla", "AnnullaProfilato"}}) {
        Armature.TipoSelezione = c.selezione;
        Armature.FerroSel = c.ferro;
        Armature.StaffaSel = c.staffa;
        const std::string nome = MenuPopupPerSelezione();
        ASSERT_EQ(nome, c.menu) << c.selezione;
        chiamate().clear();
        ui.choose_popup_item(c.voce);
        finestra().PopupMenu(dunor().MenuFerri.menu(nome));
        EXPECT_EQ(ui.popups().back(), c.menu) << c.selezione;
        EXPECT_EQ(chiamate(), std::vector<std::string>{std::string("CosaFare:") + c.parola}) << c.selezione;
        EXPECT_EQ(finestra().Tag(), c.parola) << c.selezione;
    }
    // "Annulla" of the bar menu and a diameter item outside a bar selection send nothing.
    Armature.TipoSelezione = "LabFer";
    chiamate().clear();
    ui.choose_popup_item("PU_Long_Annulla");
    finestra().PopupMenu(dunor().MenuFerri.menu("PopUp_Long"));
    ui.choose_popup_item("PU_Long_AumentaFi");
    finestra().PopupMenu(dunor().MenuFerri.menu("PopUp_Long"));
    EXPECT_TRUE(chiamate().empty()) << chiamate().front();
    ui.verify_script_used();
}

}  // namespace
}  // namespace dunor::testing
