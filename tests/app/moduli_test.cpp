// Opening modules from the "&Struttura" menu, the module toolbar and the wall drop-down; the
// left panel laid out for each module; the inactive modules; the calculation-window contract.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/comandi_vista.h"
#include "common/servizi_principale.h"
#include "common/stato_metodo.h"
#include "common/tabella_moduli.h"
#include "dunor_version.h"
#include "tests/app/programma_prova.h"

namespace dunor::testing {
namespace {

class Moduli : public ProgrammaProva {
protected:
    void SetUp() override {
        ProgrammaProva::SetUp();
        registra<FinestraCompleta>(1);
        registra<FinestraCompleta>(2);
        registra<FinestraCompleta>(12);
        registra<FinestraMinima>(7);
        registra<FinestraMinima>(19);
        avvia();
    }
    std::vector<std::string> log_modulo() {
        std::vector<std::string> r = righe(cartella_config() / "Dunor.log");
        return std::vector<std::string>(r.begin() + 8, r.end());
    }
};

TEST_F(Moduli, OpeningFromTheMenuShowsTheWindowAndLogsIt) {
    scegli_modulo(2);
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(Modulo.IndiceModulo, 2);
    EXPECT_EQ(Modulo.FormModulo->Name(), "TraveCon");
    EXPECT_TRUE(Modulo.FormModulo->shown());
    EXPECT_EQ(dunor().ActiveForm(), Modulo.FormModulo);
    EXPECT_EQ(Percorsi.EstensioneModulo, ".trc");
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "TRAVE CONTINUA");
    EXPECT_TRUE(dunor().MNU_Struttura[2].Checked());
    EXPECT_EQ(dunor().BarraModuli.Buttons(2).Value(), platform::tbrPressed);
    EXPECT_EQ(dunor().MNU_Opz_Modulo.Caption(), "Opzioni Trave Continua");
    EXPECT_EQ(dunor().BarraStrum.Buttons(20).ToolTipText(), "Opzioni Trave Continua");
    for (platform::Menu* m : {&dunor().MNU_File_Nuovo, &dunor().MNU_File_Salva, &dunor().MNU_File_SalvaCome,
                              &dunor().MNU_File_ChiudiMod, &dunor().MNU_Opzioni_SalvaINI, &dunor().MNU_Opz_Modulo})
        EXPECT_TRUE(m->Enabled()) << m->display_name();
    // A line of one carriage return and the time, then the module and the file.
    const std::string log = rt::read_file(cartella_config() / "Dunor.log");
    const std::size_t p = log.find("\r\n\r Time ");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(log.substr(p + 17), "\r\nModulo aperto: \t\tTRAVE CONTINUA\r\nFile: \t\t\tSenza Nome(Dunor.ini)\r\n");
    // The load fills the boxes with FormCaricato false, so their Change events alter nothing.
    EXPECT_FALSE(finestra().caricato_in_mostra);
    EXPECT_TRUE(Modulo.FormCaricato);
    EXPECT_EQ(finestra().TXT_Dati[1].Text(), "Trave");
    EXPECT_FALSE(Modulo.DatiModificati);
}

TEST_F(Moduli, ChoosingTheOpenModuleAgainChangesNothingAndAsksNothing) {
    scegli_modulo(1);
    modifica("7");
    FinestraCalcolo* prima = Modulo.FormModulo;
    scegli_modulo(1);
    EXPECT_EQ(Modulo.FormModulo, prima);
    EXPECT_TRUE(dunor().MNU_Struttura[1].Checked());
    EXPECT_EQ(dunor().BarraModuli.Buttons(1).Value(), platform::tbrPressed);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(Modulo.DatiModificati);
}

// The layout of the left panel by module: what shows and where it stands (twips in Picture2).
struct CasoPannello {
    int modulo;
    std::set<std::string> mostrati;
    std::vector<std::pair<std::string, double>> alti;
};

void PrintTo(const CasoPannello& c, std::ostream* os) { *os << "module " << c.modulo; }

class Pannello : public Moduli, public ::testing::WithParamInterface<CasoPannello> {};

TEST_P(Pannello, ShowsTheModulesOptions) {
    const CasoPannello& c = GetParam();
    if (c.modulo == 12) {
        dunor().MNU_Struttura_muro[2].click();
    } else {
        dunor().BarraModuli.click_button(c.modulo);
    }
    std::set<std::string> mostrati;
    for (platform::Control* k : std::initializer_list<platform::Control*>{
             &dunor().Frame_Op_Metodo, &dunor().Frame_Op_Carichi, &dunor().Frame_Op_Tensioni, &dunor().Frame_CdC,
             &dunor().Frame_Ante, &dunor().Check_InsArmature, &dunor().Check_UltimoImp, &dunor().chkFerriAttesa})
        if (k->Visible()) mostrati.insert(k->Name());
    EXPECT_EQ(mostrati, c.mostrati) << "module " << c.modulo;
    for (const auto& [nome, alto] : c.alti)
        EXPECT_EQ(dunor().control<platform::Control>(nome).top_twips(), alto) << "module " << c.modulo << " " << nome;
}

const std::set<std::string> kTrave = {"Frame_Op_Metodo",   "Frame_Op_Carichi", "Frame_Op_Tensioni",
                                      "Frame_CdC",         "Frame_Ante",       "Check_InsArmature"};

INSTANTIATE_TEST_SUITE_P(
    Moduli, Pannello,
    ::testing::Values(
        CasoPannello{1, kTrave,
                     {{"Check_InsArmature", 4530}, {"Frame_CdC", 4980}, {"Frame_Op_Tensioni", 5790}, {"Frame_Op_Carichi", 6735}}},
        CasoPannello{2,
                     {"Frame_Op_Metodo", "Frame_Op_Carichi", "Frame_Op_Tensioni", "Frame_CdC", "Frame_Ante",
                      "Check_InsArmature", "Check_UltimoImp"},
                     {{"Check_InsArmature", 4350}, {"Check_UltimoImp", 4680}, {"Frame_Op_Carichi", 6735}}},
        CasoPannello{3, {"Frame_Op_Metodo", "Frame_Op_Carichi", "Frame_Op_Tensioni", "Frame_Ante"},
                     {{"Frame_Op_Tensioni", 4800}, {"Frame_Op_Carichi", 6135}, {"LB_avvisoCLS", 7560}}},
        CasoPannello{6, {"Frame_Op_Metodo", "Frame_Op_Carichi", "Frame_Op_Tensioni", "Frame_Ante", "Check_InsArmature"},
                     {{"Check_InsArmature", 4650}, {"Frame_Op_Tensioni", 5310}}},
        CasoPannello{7, {"Frame_Op_Metodo", "Frame_Op_Tensioni", "Frame_Ante"},
                     {{"Frame_Op_Tensioni", 4800}, {"LB_avvisoCLS", 6300}}},
        CasoPannello{12, {"Frame_Op_Metodo", "Frame_Op_Tensioni", "Frame_Ante", "Check_InsArmature", "chkFerriAttesa"},
                     {{"Frame_Op_Tensioni", 5100}, {"Check_InsArmature", 4440}, {"chkFerriAttesa", 4740}}},
        CasoPannello{14, {}, {}}, CasoPannello{15, {"Frame_Ante"}, {}}, CasoPannello{18, {"Frame_Op_Metodo", "Frame_Op_Tensioni", "Frame_Ante"}, {}},
        CasoPannello{19, {}, {}}),
    [](const auto& info) { return "modulo_" + std::to_string(info.param.modulo); });

TEST_F(Moduli, SwitchingFromTheBeamToTheFootingHidesTheBeamsOptions) {
    scegli_modulo(2);
    ASSERT_TRUE(dunor().Check_UltimoImp.Visible());
    scegli_modulo(7);
    EXPECT_EQ(Modulo.FormModulo->Name(), "PlintoDir");
    EXPECT_FALSE(dunor().MNU_Struttura[2].Checked());
    EXPECT_EQ(dunor().BarraModuli.Buttons(2).Value(), platform::tbrUnpressed);
    for (platform::Control* k : std::initializer_list<platform::Control*>{
             &dunor().Frame_Op_Carichi, &dunor().Frame_CdC, &dunor().Check_InsArmature, &dunor().Check_UltimoImp})
        EXPECT_FALSE(k->Visible()) << k->Name();
    EXPECT_EQ(chiamate(), std::vector<std::string>{"Chiudi"});  // the beam closed; no defaults block yet
}

TEST_F(Moduli, SectionModuleShowsItsMenusAndHasNoModuleOptions) {
    scegli_modulo(19);
    EXPECT_TRUE(dunor().MNU_Modifica.Visible());
    EXPECT_TRUE(dunor().MNU_Verifiche.Visible());
    EXPECT_TRUE(dunor().MNU_Sezioni.Visible());
    EXPECT_FALSE(dunor().MNU_Opz_Modulo.Enabled());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(20).Enabled());
    scegli_modulo(2);
    EXPECT_FALSE(dunor().MNU_Verifiche.Visible());
}

// Modules whose window is not built yet answer as the inactive ones.
TEST_F(Moduli, ModuleWithoutItsWindowAnswersModuloNonAttivo) {
    RegistraFinestra(4, {});  // the lateral cantilever as a module whose window is not built
    scegli_modulo(4);
    ASSERT_EQ(messaggi(), std::vector<std::string>{"Modulo non attivo"});
    EXPECT_EQ(ui.messages()[0].button_set(), platform::vbOKOnly);
    EXPECT_FALSE(Modulo.ModuloAperto);
    EXPECT_EQ(Modulo.IndiceModulo, 4);
    EXPECT_EQ(Percorsi.EstensioneModulo, "");
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "SBALZO LATERALE");
    EXPECT_EQ(dunor().BarraModuli.Buttons(4).Value(), platform::tbrUnpressed);
    EXPECT_FALSE(dunor().MNU_Struttura[4].Checked());
    EXPECT_FALSE(dunor().MNU_File_Salva.Enabled());
}

// Every way of choosing a module that has no window, while a changed beam is open: the answer
// comes first and the beam stays as it was (no save question, no closing, same panel and bar).
TEST_F(Moduli, ChoosingAModuleWithoutItsWindowKeepsTheOpenWork) {
    RegistraFinestra(4, {});            // the lateral cantilever as a module whose window is not built
    RegistraFinestra(kModuloMuro, {});  // the wall, too, without its window
    const std::vector<std::pair<std::string, std::function<void()>>> vie = {
        {"Struttura menu", [this] { scegli_modulo(4); }},
        {"module toolbar", [this] { dunor().BarraModuli.click_button(4); }},
        {"wall submenu", [this] { dunor().MNU_Struttura_muro[2].click(); }},
        {"wall drop-down", [this] { dunor().BarraModuli.click_button_menu(kModuloMuro, 1); }},
        {"project of the pile cap",
         [this] {
             scrivi(lavori() / "PLINTO.PLP", {"x"});
             ui.answer_file_dialog((lavori() / "PLINTO.PLP").string());
             dunor().MNU_File_Apri.click();
         }},
    };
    scegli_modulo(2);
    modifica("7");
    FinestraCalcolo* trave = Modulo.FormModulo;
    const std::string tag = dunor().Tag();
    chiamate().clear();
    for (const auto& [via, scegli] : vie) {
        const std::size_t prima = ui.messages().size();
        scegli();
        const std::vector<std::string> tutti = messaggi();
        EXPECT_EQ(std::vector<std::string>(tutti.begin() + static_cast<std::ptrdiff_t>(prima), tutti.end()),
                  std::vector<std::string>{"Modulo non attivo"})
            << via;
        EXPECT_TRUE(Modulo.ModuloAperto) << via;
        EXPECT_EQ(Modulo.FormModulo, trave) << via;
        EXPECT_EQ(Modulo.IndiceModulo, 2) << via;
        EXPECT_TRUE(Modulo.DatiModificati) << via;
        EXPECT_EQ(Percorsi.EstensioneModulo, ".trc") << via;
        EXPECT_EQ(Percorsi.NomeFile, "Senza Nome") << via;
        EXPECT_EQ(dunor().Tag(), tag) << via;
        EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "TRAVE CONTINUA") << via;
        EXPECT_TRUE(dunor().Check_UltimoImp.Visible()) << via;
        EXPECT_TRUE(dunor().Frame_Op_Metodo.Visible()) << via;
        EXPECT_TRUE(dunor().MNU_File_Salva.Enabled()) << via;
        EXPECT_TRUE(dunor().MNU_Struttura[2].Checked()) << via;
        EXPECT_EQ(dunor().BarraModuli.Buttons(2).Value(), platform::tbrPressed) << via;
        for (int i : {3, 4})
            EXPECT_FALSE(dunor().MNU_Struttura[i].Checked()) << via << " " << i;
        for (int i : {3, 4, kModuloMuro})
            EXPECT_EQ(dunor().BarraModuli.Buttons(i).Value(), platform::tbrUnpressed) << via << " " << i;
        for (int m = 1; m <= 3; ++m) EXPECT_FALSE(dunor().MNU_Struttura_muro[m].Checked()) << via << " " << m;
    }
    EXPECT_TRUE(chiamate().empty()) << chiamate().front();  // the beam was neither closed nor asked anything
}

TEST_F(Moduli, InactiveModulesAreHiddenFromTheMenuAndTheToolbar) {
    for (int i = 1; i <= kNumeroModuli; ++i) {
        const bool nascosto = i == 8 || i == 13 || i == 17 || i == 20;
        EXPECT_EQ(dunor().MNU_Struttura[i].Visible(), !nascosto) << i;
        EXPECT_EQ(dunor().BarraModuli.Buttons(i).Visible(), !nascosto) << i;
    }
    EXPECT_THROW(dunor().MNU_Struttura[8].click(), platform::UiError);
}

TEST_F(Moduli, WallKindFromTheSubmenuAndFromTheDropDown) {
    dunor().MNU_Struttura_muro[3].click();
    EXPECT_EQ(dunor().Tag(), "Muro di cantina");
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "MURO DI CANTINA");
    EXPECT_TRUE(dunor().MNU_Struttura_muro[3].Checked());
    EXPECT_TRUE(dunor().BarraStrum.Buttons(32).Visible());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(32).Enabled());
    EXPECT_LT(dunor().BarraStrum.Buttons(33).Width(), 1);

    dunor().BarraModuli.click_button_menu(12, 1);
    EXPECT_EQ(dunor().Tag(), "Muro a gravità");
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "MURO A GRAVITÀ");
    EXPECT_TRUE(dunor().MNU_Struttura_muro[1].Checked());
    EXPECT_FALSE(dunor().MNU_Struttura_muro[3].Checked());
    EXPECT_FALSE(dunor().chkFerriAttesa.Visible());  // a gravity wall has no starter bars
    EXPECT_EQ(std::count(chiamate().begin(), chiamate().end(), "Chiudi"), 1);
}

TEST_F(Moduli, ModuleToolbarOpensAndReleasingTheOpenModulePressesItAgain) {
    dunor().BarraModuli.click_button(1);
    ASSERT_EQ(Modulo.IndiceModulo, 1);
    EXPECT_TRUE(dunor().MNU_Struttura[1].Checked());
    dunor().BarraModuli.click_button(1);
    EXPECT_EQ(dunor().BarraModuli.Buttons(1).Value(), platform::tbrPressed);
    EXPECT_TRUE(Modulo.ModuloAperto);
    EXPECT_THROW(dunor().BarraModuli.click_button(13), platform::UiError);  // hidden
}

TEST_F(Moduli, ChiudiModuloGoesBackToNoModule) {
    scegli_modulo(2);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_FALSE(Modulo.ModuloAperto);
    EXPECT_EQ(Modulo.IndiceModulo, 0);
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, "");
    EXPECT_FALSE(dunor().Frame_Op_Metodo.Visible());
    EXPECT_FALSE(dunor().MNU_Struttura[2].Checked());
    EXPECT_EQ(dunor().BarraModuli.Buttons(2).Value(), platform::tbrUnpressed);
    EXPECT_EQ(dunor().MNU_Opz_Modulo.Caption(), "Opzioni Modulo");
    EXPECT_FALSE(dunor().MNU_File_Salva.Enabled());
    EXPECT_EQ(dunor().StatusBar1.Panels(3).Text(), "");
    EXPECT_EQ(platform::Forms().size(), 1u);
}

// Every button of the main toolbar lies within the bar, also with the wall's slope button shown,
// and the module toolbar starts past it.
TEST_F(Moduli, TheMainToolbarHoldsEveryButtonClearOfTheModuleToolbar) {
    auto& b = dunor().BarraStrum;
    const auto dentro = [&] {
        const platform::ToolbarButton& u = b.Buttons(34);
        return u.Left() + u.Width() <= b.width_twips();
    };
    EXPECT_TRUE(dentro());
    dunor().MNU_Struttura_muro[2].click();
    ASSERT_TRUE(b.Buttons(32).Visible());
    EXPECT_TRUE(dentro());
    EXPECT_GE(dunor().BarraModuli.left_twips(), b.left_twips() + b.width_twips());
}

// A module closed while one of its views is shown leaves no view button pressed: the next
// module's first click on "Mostra Armatura" must show its page, not close it.
TEST_F(Moduli, ClosingAModuleReleasesItsShownViews) {
    const std::vector<std::pair<std::string, std::function<void()>>> chiusure = {
        {"File > Chiudi", [&] { dunor().MNU_File_ChiudiMod.click(); }},
        {"toolbar", [&] { dunor().BarraStrum.click_button(34); }},
    };
    const std::vector<std::tuple<int, const char*, const char*>> viste = {
        {28, "MNU_Vista_Diagram", "Mostra Diagrammi"},
        {29, "MNU_Vista_Arm", "Mostra Armatura"},
        {31, "MNU_Vista_Disegni", "Mostra Esecutivi"},
    };
    for (const auto& [come, chiudi] : chiusure) {
        SCOPED_TRACE(come);
        scegli_modulo(1);
        for (const auto& [tasto, voce, mostra] : viste) {
            dunor().BarraStrum.Buttons(tasto).SetValue(platform::tbrPressed);
            dunor().BarraStrum.Buttons(tasto).SetToolTipText("Chiudi");
            dunor().control<platform::Menu>(voce).SetChecked(true);
        }
        chiudi();
        ASSERT_FALSE(Modulo.ModuloAperto);
        for (const auto& [tasto, voce, mostra] : viste) {
            EXPECT_EQ(dunor().BarraStrum.Buttons(tasto).Value(), platform::tbrUnpressed) << tasto;
            EXPECT_EQ(dunor().BarraStrum.Buttons(tasto).ToolTipText(), mostra);
            EXPECT_FALSE(dunor().control<platform::Menu>(voce).Checked()) << voce;
        }
    }
}

// The wall's slope button stayed on the main toolbar when another module was opened from the
// "&Struttura" menu or from its project file, and its click emptied that module's window. Each
// module shows only its own commands: every way from a wall to another module (or to none)
// leaves the wall's commands hidden and greyed, and a stale click or an accelerator reaching
// them sends nothing to the window. The wall's own button pressed again keeps them.
TEST_F(Moduli, AModuleOpenedAfterAWallShowsNoneOfTheWallsCommands) {
    struct Caso {
        const char* via;
        int modulo;  // what is open after it (0: none)
        std::function<void()> apri;
    };
    const Caso casi[] = {
        {"Struttura menu", 2, [this] { scegli_modulo(2); }},
        {"Struttura menu, sections", 19, [this] { scegli_modulo(19); }},
        {"Struttura menu, a window with no options", 7, [this] { scegli_modulo(7); }},
        {"module toolbar", 1, [this] { dunor().BarraModuli.click_button(1); }},
        {"project file",
         2,
         [this] {
             scrivi(lavori() / "trave1.trc",
                    {std::string("DUNOR ") + kVersionText, " 7,5 ", "Trave", " 1 ", " 14 ", " 10 "});
             ui.answer_file_dialog((lavori() / "trave1.trc").string());
             dunor().MNU_File_Apri.click();
         }},
        {"Chiudi Modulo", 0, [this] { dunor().MNU_File_ChiudiMod.click(); }},
        {"the toolbar's close button", 0, [this] { dunor().BarraStrum.click_button(34); }},
    };
    auto& pendio = dunor().BarraStrum.Buttons(32);
    for (const Caso& c : casi) {
        dunor().MNU_Struttura_muro[2].click();
        ASSERT_EQ(Modulo.IndiceModulo, kModuloMuro) << c.via;
        ASSERT_TRUE(pendio.Visible()) << c.via;
        c.apri();
        ASSERT_EQ(Modulo.IndiceModulo, c.modulo) << c.via;
        EXPECT_FALSE(pendio.Visible()) << c.via;
        EXPECT_FALSE(pendio.Enabled()) << c.via;
        EXPECT_EQ(dunor().BarraStrum.Buttons(33).Width(), 290) << c.via;
        EXPECT_FALSE(dunor().MNU_Vista_Pendio.Enabled()) << c.via;
        for (platform::Menu* m : {&dunor().MNU_Modifica, &dunor().MNU_Verifiche, &dunor().MNU_Sezioni})
            EXPECT_EQ(m->Visible(), c.modulo == 19) << c.via << " " << m->display_name();
        EXPECT_THROW(dunor().BarraStrum.click_button(32), platform::UiError) << c.via;
        chiamate().clear();
        TastoPremuto(32, platform::tbrPressed);
        MNU_Vista_Pendio_Click();
        EXPECT_TRUE(chiamate().empty()) << c.via << ": " << chiamate().front();
        EXPECT_EQ(pendio.Value(), platform::tbrUnpressed) << c.via;
        EXPECT_FALSE(dunor().MNU_Vista_Pendio.Checked()) << c.via;
    }

    dunor().MNU_Struttura_muro[2].click();
    dunor().BarraModuli.click_button(kModuloMuro);
    EXPECT_EQ(Modulo.IndiceModulo, kModuloMuro);
    EXPECT_TRUE(pendio.Visible()) << "the wall's own button again";
}

// The steel-elements window, closing itself, hides the left panel through the main window.
TEST_F(Moduli, WindowsReachTheMainWindowsServices) {
    scegli_modulo(2);
    ASSERT_NE(Principale(), nullptr);
    Principale()->DisattivaControlli();
    EXPECT_FALSE(dunor().Frame_Op_Metodo.Visible());
    EXPECT_FALSE(dunor().MNU_Struttura[2].Checked());
    dunor().CheckAnte.SetEnabled(true);
    dunor().Picture3.line(0, 0, 100, 100);
    Modulo.FormModulo->Chiudi();  // the contract's closing clears the preview
    EXPECT_TRUE(dunor().Picture3.ops().empty());
}

TEST_F(Moduli, CloseButtonOfTheToolbarAlsoResetsItsButtons) {
    dunor().MNU_Struttura_muro[2].click();
    dunor().StatusBar1.Panels(5).SetText("SNAP ON");
    dunor().BarraStrum.click_button(34);
    EXPECT_FALSE(Modulo.ModuloAperto);
    EXPECT_EQ(dunor().StatusBar1.Panels(5).Text(), "");
    EXPECT_FALSE(dunor().BarraStrum.Buttons(32).Visible());
    EXPECT_EQ(dunor().BarraStrum.Buttons(33).Width(), 290);
}

// The left panel calls a member only on a window that has it; a window lacking it never gets
// the call, because the panel hides what would make it.
TEST_F(Moduli, MembersAWindowLacksAreNeverCalled) {
    scegli_modulo(7);  // a window without OpzioneCarichi, AnalisiCarichi, Disabilita_Tasti, Anteprima …
    EXPECT_FALSE(Modulo.FormModulo->ha(Membro::OpzioneCarichi));
    EXPECT_FALSE(Modulo.FormModulo->ha(Membro::Anteprima));
    EXPECT_THROW(dunor().Op_Carichi2.click(), platform::UiError);
    EXPECT_THROW(dunor().chkFerriAttesa.click(), platform::UiError);
    // The switches set from code reach no member of the window.
    dunor().Op_Carichi2.SetValue(true);
    dunor().Check_UltimoImp.SetValue(platform::vbChecked);
    dunor().chkFerriAttesa.SetValue(platform::vbChecked);
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    dunor().CheckAnte.SetValue(platform::vbChecked);
    dunor().OpzSL.click();
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_TRUE(chiamate().empty()) << "called on a window that lacks it: " << chiamate().front();
}

TEST_F(Moduli, LeftPanelSwitchesCallTheOpenWindow) {
    scegli_modulo(2);
    chiamate().clear();
    dunor().OpzSL.click();
    dunor().Op_Tensioni2.click();
    dunor().Op_Carichi2.click();
    dunor().Check_CdC.click();
    dunor().Check_UltimoImp.click();
    dunor().CheckAnte.click();  // unchecked: the preview is emptied and disabled
    EXPECT_FALSE(dunor().Picture3.Enabled());
    EXPECT_TRUE(dunor().Picture3.ops().empty());
    dunor().CheckAnte.click();  // checked again: drawn again
    EXPECT_EQ(chiamate(), (std::vector<std::string>{"OpzioneMetodo", "OpzioneTensioni", "OpzioneCarichi", "Anteprima",
                                                    "Anteprima"}));
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(Metodo.ModoTensioni, 1);
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_TRUE(Metodo.AnalisiTutteCdC);
    EXPECT_TRUE(Metodo.UltimoImpalcato);
    // The run button saves the window's size and runs the calculation, which enables the results.
    dunor().cmdElabora.click();
    EXPECT_EQ(chiamate().back(), "Esegui");
    EXPECT_FALSE(dunor().VistaInput);
    EXPECT_TRUE(dunor().MNU_Vista_Diagram.Enabled());
    EXPECT_EQ(dunor().LarghezzaFinestra, dunor().Width());
}

TEST_F(Moduli, ResizeCentresTheActiveControlInInputModeAndKeepsTheSizeWithAResult) {
    scegli_modulo(2);
    FinestraBase& w = finestra();
    w.SetScaleMode(platform::vbPixels);
    w.Move(0, 0, 9000, 6000);
    w.TXT_Dati[1].SetFocus();
    w.TXT_Dati[1].set_geometry_twips(0, 0, 1500, 300);  // 100 pixels wide
    dunor().resize(14000, 10000);
    // Pixels: (9000/15 - 100) / 2 across.
    EXPECT_DOUBLE_EQ(w.TXT_Dati[1].left_twips(), (9000.0 / 15 - 100) / 2 * 15);
    EXPECT_FALSE(dunor().MNU_Vista_Diagram.Enabled());
    dunor().cmdElabora.click();
    const double larghezza = dunor().Width();
    dunor().resize(8000, 6000);
    EXPECT_EQ(dunor().Width(), larghezza);
}

TEST(ArgomentiAnalisi, PerModule) {
    EXPECT_EQ(ArgomentiAnalisiCarichi(9), (std::vector<std::string>{"Ramp", "Pian"}));
    EXPECT_EQ(ArgomentiAnalisiCarichi(10), (std::vector<std::string>{"Ramp", "Pian", "Forza"}));
    EXPECT_EQ(ArgomentiAnalisiCarichi(16), std::vector<std::string>{"1"});
    EXPECT_EQ(ArgomentiAnalisiCarichi(2), std::vector<std::string>{""});
    for (int m : {7, 11, 12, 14, 15, 19}) EXPECT_TRUE(ArgomentiAnalisiCarichi(m).empty()) << m;
}

}  // namespace
}  // namespace dunor::testing
