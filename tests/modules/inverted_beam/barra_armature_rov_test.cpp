// The reinforcement toolbar of the inverted-beam window, used as the user uses it after a run of
// the shipped beam: its 28 entries, saving and loading the ".arm" through buttons 2 and 1, the
// deletions and their questions, button 5's menu, and the question about edited bars at the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/reinforcement/file_armatura_rov.h"
#include "platform/ui/constants.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor::testing {
namespace {

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BarraArmatureRov : public FinestraTraveRov {
protected:
    platform::Toolbar& barra() { return w().BarraArmature; }
    bool attivo(int b) { return barra().Buttons(b).Enabled(); }
    std::filesystem::path file_arm() { return lavori() / (Percorsi.NomeFileBase + ".arm"); }
    // The shipped beam run from the main window's button, which lays its bars out.
    void esegui() {
        apri_modulo();
        ASSERT_TRUE(salva("barra.trv"));
        dunor().cmdElabora.click();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GT(Armature.NumFerri, 2);
        ASSERT_GT(Armature.NumStaffe, 0);
        ASSERT_FALSE(w().ArmatureDaSalvare());
        // The page as "Mostra Armatura" shows it.
        w().PicArm6.SetVisible(true);
        w().PaginaArmatura.RidisegnaFerri();
        segna();
    }
};

TEST_F(BarraArmatureRov, EntriesTooltipsKindsAndStartStates) {
    apri_modulo();
    ASSERT_EQ(barra().ButtonCount(), 28);
    const char* suggerimenti[29] = {nullptr, "Carica armatura ultimo salvataggio", "Salva armatura corrente", "Proprietà", "",
                                    "Finestra grafici", "Aggiorna finestra grafici", "", "Allinea al copriferro",
                                    "Allinea ai pilastri", "Centra sull'appoggio", "", "Aumenta numero ferri",
                                    "Riduci numero ferri", "", "Aumenta diametro", "Riduci diametro", "",
                                    "Aumenta passo staffe", "Riduci passo staffe", "", "Elimina selezione",
                                    "Elimina Staffe", "Elimina Longitudinali", "Elimina Tutto", "", "", "Aggiorna Calcoli", ""};
    int immagini = 0;
    for (int b = 1; b <= 28; ++b) {
        const auto& p = barra().Buttons(b);
        EXPECT_EQ(p.ToolTipText(), suggerimenti[b]) << b;
        const int atteso = b == 5 ? platform::tbrDropdown
                           : b == 26 ? platform::tbrPlaceholder
                           : std::string(suggerimenti[b]).empty() ? platform::tbrSeparator
                                                                  : platform::tbrDefault;
        EXPECT_EQ(p.Style(), atteso) << b;
        if (atteso == platform::tbrDefault || atteso == platform::tbrDropdown) ++immagini;
        const bool selezione = (b == 3) || (b >= 8 && b <= 19);
        if (atteso != platform::tbrSeparator && atteso != platform::tbrPlaceholder) {
            EXPECT_EQ(p.Enabled(), !selezione) << b;
        }
    }
    EXPECT_EQ(immagini, 19);
    auto& menu = barra().Buttons(5);
    ASSERT_EQ(menu.ButtonMenuCount(), 3);
    EXPECT_EQ(menu.ButtonMenus(1).Text(), "Momento Resistente");
    EXPECT_EQ(menu.ButtonMenus(2).Text(), "Taglio Resistente");
    EXPECT_EQ(menu.ButtonMenus(3).Text(), "Distinta Staffe");
    EXPECT_EQ(w().chkSnap.Caption(), "Snap");
}

// Edit, save through 2 (the project's own modified flag untouched), "Elimina Tutto" Yes, load
// through 1: the tables as saved, and a new save byte-identical.
TEST_F(BarraArmatureRov, SaveDeleteAllLoadGivesTheSavedBars) {
    esegui();
    Armature.Ferri.XVertice(1, 1) += 20;  // a bar dragged
    Armature.Staffe.PasBloc(1) += 5;      // a block's spacing
    Armature.Ferri.RiservaFerro3(1) = 7.5;
    w().PaginaArmatura.RidisegnaFerri();  // as the editor's release does: the labels follow
    Modulo.DatiModificati = true;         // an input edit not saved to the ".trv"
    barra().click_button(2);
    ASSERT_TRUE(std::filesystem::exists(file_arm()));
    EXPECT_TRUE(Modulo.DatiModificati) << "saving the bars saves no project data";
    EXPECT_TRUE(attivo(1));
    const std::string salvato = Leggi(file_arm());
    EXPECT_EQ(salvato.substr(salvato.find("\r\n") + 2, 10), "TraveRov\r\n");
    const std::string impronta = ImprontaArmature(Armature);
    EXPECT_FALSE(w().ArmatureDaSalvare());
    const int ferri = Armature.NumFerri, staffe = Armature.NumStaffe;
    const double x11 = Armature.Ferri.XVertice(1, 1), passo = Armature.Staffe.PasBloc(1);

    // "No" leaves everything; "Sì" empties both tables and the selection.
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    ui.answer_message(platform::vbNo);
    barra().click_button(24);
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, "Eliminare tutte le armature?");
    EXPECT_EQ(richieste()[0].icon(), platform::vbExclamation);
    EXPECT_EQ(richieste()[0].title, w().Caption());
    EXPECT_EQ(ImprontaArmature(Armature), impronta);
    ui.answer_message(platform::vbYes);
    barra().click_button(24);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    EXPECT_EQ(Armature.TipoSelezione, "");
    for (int b : {3, 9, 21, 22, 23, 24}) EXPECT_FALSE(attivo(b)) << b;
    EXPECT_TRUE(w().ArmatureDaSalvare());

    segna();
    barra().click_button(1);
    EXPECT_TRUE(messaggi().empty());
    // The file keeps 15 significant digits of a real: the values as saved, to that.
    EXPECT_EQ(Armature.NumFerri, ferri);
    EXPECT_EQ(Armature.NumStaffe, staffe);
    EXPECT_NEAR(Armature.Ferri.XVertice(1, 1), x11, 1e-9);
    EXPECT_EQ(Armature.Staffe.PasBloc(1), passo);
    EXPECT_EQ(Armature.Ferri.RiservaFerro3(1), 7.5);
    for (int b : {21, 22, 23, 24}) EXPECT_TRUE(attivo(b)) << b;
    EXPECT_FALSE(w().ArmatureDaSalvare());
    barra().click_button(2);
    EXPECT_EQ(Leggi(file_arm()), salvato);
}

// A load of fewer bars, or a deletion of every bar, leaves no selection on a row gone: its buttons
// go off and "Elimina selezione" deletes nothing.
TEST_F(BarraArmatureRov, LoadAndDeletionsDropTheSelection) {
    esegui();
    const int tutti = Armature.NumFerri;
    Armature.NumFerri = 3;
    barra().click_button(2);
    Armature.NumFerri = tutti;
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = tutti;
    w().AbilitaPulsantiSelezione();
    EXPECT_TRUE(attivo(3));
    barra().click_button(1);
    EXPECT_EQ(Armature.NumFerri, 3);
    EXPECT_EQ(Armature.TipoSelezione, "");
    for (int b = 3; b <= 19; ++b)
        if (b != 4 && b != 5 && b != 6 && b != 7 && b != 11 && b != 14 && b != 17) {
            EXPECT_FALSE(attivo(b)) << b;
        }

    // A selection left on a row no longer in use deletes nothing; one in use deletes its bar.
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 5;
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, 3);
    Armature.FerroSel = 2;
    barra().click_button(21);
    EXPECT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(Armature.TipoSelezione, "");

    // "Elimina Staffe", Sì: the blocks go, the bars stay, the buttons by the counts.
    const int staffe = Armature.NumStaffe;
    ASSERT_GT(staffe, 0);
    Armature.TipoSelezione = "Staf";
    Armature.StaffaSel = 1;
    ui.answer_message(platform::vbYes);
    barra().click_button(22);
    EXPECT_EQ(Armature.NumStaffe, 0);
    EXPECT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(Armature.StaffaSel, 0);
    EXPECT_FALSE(attivo(22));
    EXPECT_FALSE(attivo(24));
    EXPECT_TRUE(attivo(23));
    EXPECT_TRUE(attivo(21));
}

TEST_F(BarraArmatureRov, FilesThatAreNotTheBeamsAreRefused) {
    esegui();
    const std::string impronta = ImprontaArmature(Armature);
    std::filesystem::remove(file_arm());
    barra().click_button(1);
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, kArmaturaNonTrovata);
    EXPECT_EQ(richieste()[0].icon(), platform::vbInformation);
    {
        std::ofstream f(file_arm(), std::ios::binary);
        f << "DUNOR 1.0\r\nTraveCon\r\n*Fe*\r\n 0 \r\n 0 \r\n";
    }
    segna();
    barra().click_button(1);
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, kArmaturaNonTrovata);
    {
        std::ofstream f(file_arm(), std::ios::binary);
        f << "DUNOR 1.0\r\nTraveRov\r\n*Fe*\r\n 1 \r\nabc\r\n";
    }
    segna();
    barra().click_button(1);
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].icon(), platform::vbExclamation);
    EXPECT_EQ(ImprontaArmature(Armature), impronta);
}

TEST_F(BarraArmatureRov, MenuOfButton5ChoosesTheViewAndButton6RedrawsIt) {
    esegui();
    w().PicArm5.SetVisible(true);
    const auto& stato = w().Comandi.PicArm5;
    barra().click_button_menu(5, 3);
    EXPECT_EQ(stato.VistaPicArm5, 2);
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Distinta Staffe");
    barra().click_button_menu(5, 2);
    EXPECT_EQ(stato.VistaPicArm5, 1);
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Taglio Resistente");
    barra().click_button_menu(5, 1);
    EXPECT_EQ(stato.VistaPicArm5, 3);
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Momento Resistente");
    EXPECT_GT(stato.ScalaMomentoPicArm5, 0) << "the resisting moment drawn";
    barra().click_button(6);  // the same view again
    EXPECT_EQ(stato.VistaPicArm5, 3);
    // The next click on the picture moves on to the shear.
    w().PicArm5_Click();
    EXPECT_EQ(stato.VistaPicArm5 % 3, 1);
    EXPECT_EQ(barra().Buttons(6).ToolTipText(), "Aggiorna Taglio Resistente");
}

// "Aggiorna Calcoli" leaves PicArm5 on the view the user chose, drawn afresh: the sheet's pass,
// which draws the stirrup schedule there to copy it, leaves nothing of it on the picture.
TEST_F(BarraArmatureRov, AggiornaCalcoliLeavesPicArm5OnItsView) {
    esegui();
    w().PicArm5.SetVisible(true);
    for (int voce : {1, 2}) {  // resisting moment, resisting shear
        SCOPED_TRACE(voce);
        barra().click_button_menu(5, voce);
        const int vista = w().Comandi.PicArm5.VistaPicArm5;
        barra().click_button(27);
        ASSERT_TRUE(w().TavolaPronta());
        EXPECT_EQ(w().Comandi.PicArm5.VistaPicArm5, vista);
        const auto dopo = w().PicArm5.ops();
        barra().click_button(6);  // the same view drawn again
        EXPECT_TRUE(w().PicArm5.ops() == dopo);
    }
}

// Fault pinned: by allowable stresses, every bar and stirrup deleted and "Aggiorna Calcoli" gave
// working stresses of 0, a report that passed a beam without steel. The re-check is refused with
// its message and no sheet or report stands.
TEST_F(BarraArmatureRov, AggiornaCalcoliWithoutBarsIsRefusedByAllowableStresses) {
    apri_modulo();
    dunor().OpzTA.click();
    ASSERT_NO_FATAL_FAILURE(esegui());
    ASSERT_NE(w().risultati().Parametri.MetodoCalcolo, 1);
    ui.answer_message(platform::vbYes);
    barra().click_button(24);
    ASSERT_EQ(Armature.NumFerri, 0);
    segna();
    barra().click_button(27);
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0], "Sezione all'appoggio senza ferri: verifica non eseguibile.");
    EXPECT_FALSE(w().TavolaPronta());
    EXPECT_FALSE(w().risultati_verifica().Riuscito);
}

// Edited bars not saved: the close asks, Annulla keeps the window, Sì saves the ".arm".
TEST_F(BarraArmatureRov, CloseWithEditedBarsAsksToSaveThem) {
    esegui();
    Armature.Staffe.PasBloc(1) += 5;
    std::filesystem::remove(file_arm());
    Modulo.DatiModificati = false;
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(richieste().size(), 1u);
    EXPECT_EQ(richieste()[0].text, "Salvare le modifiche all'armatura?");
    ASSERT_NE(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr);
    ui.answer_message(platform::vbYes);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr);
    EXPECT_TRUE(std::filesystem::exists(file_arm()));
}

// "Proprietà" opens the selection's own dialog: a bar's, a block's; "Annulla" keeps the bar and
// the block as they were.
TEST_F(BarraArmatureRov, PropertiesOpensTheDialogOfTheSelection) {
    esegui();
    const std::string impronta = ImprontaArmature(Armature);
    std::vector<std::string> aperti;
    for (const char* nome : {"frmFerriLong", "frmFerriStaf"})
        ui.on_modal(nome, [&aperti, nome](platform::Form& f) {
            aperti.push_back(nome);
            f.control<platform::CommandButton>("cmdAnnulla").click();
        });
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;
    w().AbilitaPulsantiSelezione();
    barra().click_button(3);
    EXPECT_TRUE(ImprontaArmature(Armature) == impronta);
    const auto& s = Armature.Staffe;
    const std::string testo = s.TestoBlocco(1).str();
    const double passo = s.PasBloc(1), x1 = s.XVerticeBlocco(1, 1), x2 = s.XVerticeBlocco(1, 2);
    Armature.TipoSelezione = "Staf";
    Armature.StaffaSel = 1;
    w().AbilitaPulsantiSelezione();
    barra().click_button(3);
    EXPECT_EQ(aperti, (std::vector<std::string>{"frmFerriLong", "frmFerriStaf"}));
    EXPECT_EQ(s.TestoBlocco(1).str(), testo);
    EXPECT_EQ(s.PasBloc(1), passo);
    EXPECT_EQ(s.XVerticeBlocco(1, 1), x1);
    EXPECT_EQ(s.XVerticeBlocco(1, 2), x2);
}

// The bars as a run leaves them are not edits: the run ends on the reinforcement page (every bar
// drawn), then the window closed: no question.
TEST_F(BarraArmatureRov, ARunShownAndClosedAsksNothing) {
    apri_modulo();
    ASSERT_TRUE(salva("pagina.trv"));
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_EQ(dunor().BarraStrum.Buttons(29).Value(), platform::tbrPressed);
    ASSERT_TRUE(w().PicArm6.Visible());
    EXPECT_FALSE(w().ArmatureDaSalvare());
    segna();
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_TRUE(messaggi().empty()) << messaggi().front();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
}

// A bar edited on the shown page (its diameter raised) asks, from "Chiudi" and from "Esci" alike; the bar put back as
// the run left it asks nothing.
TEST_F(BarraArmatureRov, ABarEditedAfterARunAsksAtTheClose) {
    apri_modulo();
    ASSERT_TRUE(salva("pagina.trv"));
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    ASSERT_TRUE(w().PicArm6.Visible());
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    w().AbilitaPulsantiSelezione();
    const double fi = Armature.Ferri.Diametro(1);
    barra().click_button(15);  // "Aumenta diametro"
    ASSERT_GT(Armature.Ferri.Diametro(1), fi);
    EXPECT_TRUE(w().ArmatureDaSalvare());
    segna();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_Uscita.click();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(richieste().size(), 2u);
    for (const auto& r : richieste()) EXPECT_EQ(r.text, "Salvare le modifiche all'armatura?");
    ASSERT_NE(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr);
    Armature.Ferri.Diametro(1) = fi;
    w().PaginaArmatura.RidisegnaFerri();
    EXPECT_FALSE(w().ArmatureDaSalvare());
    segna();
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_TRUE(messaggi().empty());
}

}  // namespace
}  // namespace dunor::testing
