// The continuous-beam window driven as a user drives it, headless: menus, boxes, grid cells
// through their key events and editors, tabs, the page buttons, the run and the project files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/comandi.h"
#include "common/stato.h"
#include "common/impostazioni.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "runtime/format.h"
#include "common/materials/stato_materiali.h"
#include "common/materials/materiali.h"
#include "modules/continuous_beam/analysis/trave_con_input.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "tests/modules/continuous_beam/trave_prova.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::RigheFile;
using testing::ScriviRighe;

class FinestraTrave : public testing::SessioneModulo<TraveCon, 2> {
protected:
    // Shows the tab as the user does (it must be available).
    void scheda(int t) { w().SSTab1.select_tab(t); }
    // Types into cell (r, c) of page p: the first key opens the editor, the others go to it; then
    // Enter as the user ends the value.
    void digita(int p, int r, int c, const std::string& testo, bool invio = true) {
        auto& g = w().GridTraCon[p];
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w().type(testo.substr(1));
        if (invio) w().press_key(13);
    }
    // Sets box i as a paste of the whole text would.
    void casella(int i, const std::string& testo) { w().TXT_Dati[i].SetText(testo); }
    std::string cella(int p, int r, int c) { return w().GridTraCon[p].TextMatrix(r, c); }
    // Saved under `nome` through the file dialog, closed and opened again; false when the window
    // did not come back.
    bool salva_e_riapri(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        if (!dunor().MNU_File_SalvaCome_Click()) return false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<TraveCon*>(Modulo.FormModulo) != nullptr;
    }

    // A beam of `n` spans of 400 cm with a left cantilever of 150, its cells typed.
    void trave_con_sbalzo(int n = 2) {
        casella(0, std::to_string(n));
        scheda(1);
        digita(0, 1, 1, "150");
        for (int r = 1; r <= n + 2; ++r) {
            if (r >= 2 && r <= n + 1) digita(0, r, 1, "400");
            for (int c = 4; c <= 7; ++c) digita(0, r, c, c <= 5 ? "30" : "50");
        }
    }

};

TEST_F(FinestraTrave, OpensFromTheMenuAndTheToolbarWithTheShippedDefaults) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "2");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "3");
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().GridTraCon[0].Rows(), 5);
    EXPECT_EQ(cella(0, 2, 1), "500");
    EXPECT_EQ(cella(0, 1, 0), "sb. sx");
    EXPECT_EQ(cella(0, 4, 0), "sb. dx");
    EXPECT_EQ(cella(1, 2, 1), "B");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.NumSezCampata, 11);
    // No loads: their tabs are greyed and cannot be chosen.
    for (int t = 4; t <= 6; ++t) {
        EXPECT_FALSE(w().SSTab1.TabEnabled(t));
        EXPECT_THROW(w().SSTab1.select_tab(t), platform::UiError);
    }
    EXPECT_FALSE(Modulo.DatiModificati);
    // The report page was measured on the printer layer's default page: no printer is needed.
    EXPECT_GT(w().LarghezzaStampa, 0);
    EXPECT_GT(w().AltezzaStampa, w().LarghezzaStampa);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    dunor().BarraModuli.click_button(2);
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(w().TXT_Dati[0].Text(), "2");
}

struct CasoCampate {
    const char* nome;
    const char* testo;
    const char* mostrato;
    int righe;  // of page 0
};

class Box0 : public FinestraTrave, public ::testing::WithParamInterface<CasoCampate> {};

TEST_P(Box0, TheNumberOfSpans) {
    apri_modulo();
    casella(0, GetParam().testo);
    EXPECT_EQ(w().TXT_Dati[0].Text(), GetParam().mostrato);
    EXPECT_EQ(w().GridTraCon[0].Rows(), GetParam().righe);
    EXPECT_EQ(w().dati().NumCampate + 3, GetParam().righe);
}

INSTANTIATE_TEST_SUITE_P(Casi, Box0,
                         ::testing::Values(CasoCampate{"zero", "0", "2", 5}, CasoCampate{"vuoto", "", "2", 5},
                                           CasoCampate{"due_e_mezzo", "2,5", "2", 5},
                                           CasoCampate{"tre_e_mezzo", "3,5", "4", 7},
                                           CasoCampate{"cinquanta", "50", "50", 53}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A number of spans beyond 50 is refused with a message; the box and the beam stay as they were.
TEST_F(FinestraTrave, TooManySpansAreRefused) {
    apri_modulo();
    w().TXT_Dati[0].type("5");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "5");
    w().type("1");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "5");
    EXPECT_EQ(w().dati().NumCampate, 5);
    EXPECT_EQ(messaggi().back(), "Il numero di campate deve essere compreso fra 1 e 50.");
    casella(0, "1000000000");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "5");
    EXPECT_EQ(w().GridTraCon[0].Rows(), 8);
}

// Raising the spans from 3 to 4 keeps the rows by position (the old right cantilever becomes
// span 4), lowering back turns span 4 into the right cantilever again.
TEST_F(FinestraTrave, ChangingTheSpansKeepsTheRowsByPosition) {
    apri_modulo();
    casella(0, "3");
    scheda(1);
    digita(0, 2, 1, "300");
    digita(0, 5, 1, "120");
    casella(0, "4");
    EXPECT_EQ(cella(0, 5, 1), "120");
    EXPECT_EQ(cella(0, 5, 0), "4");
    EXPECT_EQ(cella(0, 6, 0), "sb. dx");
    EXPECT_EQ(w().dati().LuceCampata[4], 120);
    EXPECT_EQ(w().dati().LuceCampata[1], 300);
    casella(0, "3");
    EXPECT_EQ(cella(0, 5, 0), "sb. dx");
    EXPECT_EQ(w().dati().LuceCampata[4], 120);
    // After a change of the spans the load tabs wait until the counts are shown again.
    for (int t = 4; t <= 6; ++t) EXPECT_FALSE(w().SSTab1.TabEnabled(t));
}

TEST_F(FinestraTrave, UnderAllowableStressesEnterSkipsTheHiddenBoxes) {
    apri_modulo();
    dunor().OpzTA.SetValue(true);
    EXPECT_FALSE(w().TXT_Dati[7].Visible());
    w().TXT_Dati[6].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[12].focused());
    w().TXT_Dati[13].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[0].focused());
    // A letter or a minus is refused; the decimal key gives the user's separator once.
    w().TXT_Dati[1].type("2a-.5.");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "2,5");
    EXPECT_DOUBLE_EQ(w().dati().Copriferro, 2.5);
}

TEST_F(FinestraTrave, AutomaticStressesFollowRck) {
    apri_modulo();
    dunor().OpzTA.SetValue(true);
    dunor().Op_Tensioni2.SetValue(true);
    casella(2, "150");
    EXPECT_EQ(w().TXT_Dati[3].Text(), "60");
    EXPECT_EQ(w().TXT_Dati[4].Text(), "4");
    EXPECT_EQ(w().TXT_Dati[5].Text(), "14");
    EXPECT_EQ(w().TXT_Dati[6].Text(), "15,4");
    w().Combo2.choose("C20/25");
    EXPECT_EQ(w().TXT_Dati[2].Text(), "250");
    EXPECT_EQ(w().TXT_Dati[3].Text(), "85");
    EXPECT_EQ(w().TXT_Dati[4].Text(), "5,33");
    EXPECT_EQ(w().TXT_Dati[5].Text(), "16,85");
    EXPECT_EQ(w().TXT_Dati[6].Text(), "18,53");
    EXPECT_TRUE(w().TXT_Dati[3].Locked());
    // The design values of the new class, each in its own box (writing one box must not put the
    // older values back into the next ones).
    const std::string fcd = w().TXT_Dati[7].Text(), taurd = w().TXT_Dati[8].Text(), fctd = w().TXT_Dati[9].Text();
    ASSERT_DOUBLE_EQ(Materiali.Rck, 250);
    CalcolaMateriali();
    EXPECT_EQ(fcd, rt::format_number(Materiali.Fcd, "0.00"));
    EXPECT_EQ(taurd, rt::format_number(Materiali.TauRd, "0.00"));
    EXPECT_EQ(fctd, rt::format_number(Materiali.Fctd, "0.00"));
}

TEST_F(FinestraTrave, TheUnitSystemRelabelsBoxesAndHeaders) {
    apri_modulo();
    EXPECT_EQ(cella(0, 0, 2), "Peso perm. G1\r [kg/m]");
    EXPECT_EQ(w().LB_UniMis[3].Caption(), "[kg/cm²]");
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(cella(0, 0, 2), "Peso perm. G1\r [daN/m]");
    EXPECT_EQ(cella(0, 0, 5), "Base Maggiore [cm]");
    EXPECT_EQ(w().LB_UniMis[3].Caption(), "[daN/cm²]");
    EXPECT_EQ(Unita.UMForza, "[daN");
}

TEST_F(FinestraTrave, ASteelStrengthOutsideTheListSelectsNone) {
    apri_modulo();
    // Saved and read back, 4400 selects no steel and its box stays as read.
    casella(10, "4400");
    ui.answer_file_dialog((lavori() / "acciaio.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    dunor().MNU_File_ChiudiMod.click();
    ui.answer_file_dialog((lavori() / "acciaio.trc").string());
    dunor().MNU_File_Apri.click();
    EXPECT_EQ(w().Combo1.ListIndex(), -1);
    EXPECT_EQ(w().TXT_Dati[10].Text(), "4400");
}

// A steel design strength and an allowable stress typed and saved are the engineer's: opening
// the project shows the steel of its Fyk without writing the steel's values over them, a run
// changes nothing, and the project saves as it was. Choosing a steel still writes its values,
// and a box left empty takes the steel's on opening.
// The design strength box kept a typed or a saved value while the design took fyk / γs, so what
// it showed was not what the run used. It shows the derived figure, read only, in "Automatico"
// and "Manuale" alike; a typed fyk moves it, the run takes that figure, and a project whose file
// holds another one opens on the derived one. A typed allowable stress is the user's and stays.
TEST_F(FinestraTrave, TheDesignStrengthBoxShowsWhatTheRunTakes) {
    apri_modulo();
    dunor().OpzTA.click();
    casella(12, "2400");
    dunor().OpzSL.click();
    EXPECT_TRUE(w().TXT_Dati[11].Locked());
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3913,04");  // 4500 / 1.15
    casella(11, "3900");
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3913,04");
    dunor().Op_Tensioni1.click();
    ASSERT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_TRUE(w().TXT_Dati[11].Locked());
    EXPECT_FALSE(w().TXT_Dati[10].Locked());
    w().TXT_Dati[10].SetFocus();
    w().type("4000");
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3478,26");  // 4000 / 1.15
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_NEAR(w().risultati().Fyd, 4000 / 1.15, 1e-9);
    EXPECT_NEAR(w().risultati().MaterialiProgetto.Fyd, 4000 / 1.15, 1e-9) << "the report's figure";
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3478,26");

    const fs::path file = lavori() / "acciaio_digitato.trc";
    ui.answer_file_dialog(file.string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string salvato = rt::read_file(file);
    std::vector<std::string> righe = RigheFile(file);
    // After the version and the 6 switches, box i is line 7 + i.
    ASSERT_EQ(rt::trim(righe[18]), "3478,26");
    ASSERT_EQ(rt::trim(righe[19]), "2400");
    dunor().MNU_File_ChiudiMod.click();
    ui.answer_file_dialog(file.string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3478,26");
    EXPECT_EQ(w().TXT_Dati[12].Text(), "2400");
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(file), salvato);

    // A file that holds a design strength of its own opens on the steel's.
    righe[18] = "3900";
    dunor().MNU_File_ChiudiMod.click();
    testing::ScriviRighe(file, righe);
    ui.answer_file_dialog(file.string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3478,26");
    EXPECT_DOUBLE_EQ(w().dati().Fyd, 4000 / 1.15);

    // The user's choice of a steel (back on the input tabs) writes its own values.
    w().Combo1.choose("Fe B44k");
    EXPECT_EQ(w().TXT_Dati[11].Text(), "3739,13");  // 4300 / 1.15
}

// The editor's rules: the clamps of a distance and an extent, the minus only in a force or a
// couple, the comma typed as a decimal mark.
TEST_F(FinestraTrave, TheCellEditorKeepsLoadsInsideTheirSpan) {
    apri_modulo();
    scheda(1);
    digita(0, 2, 1, "400");
    digita(0, 3, 1, "1,5");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[2], 1.5);
    digita(0, 3, 1, "400");
    scheda(3);
    digita(2, 1, 1, "1");
    digita(2, 1, 2, "1");
    EXPECT_TRUE(w().SSTab1.TabEnabled(4));
    EXPECT_TRUE(w().SSTab1.TabEnabled(5));
    scheda(4);
    digita(3, 1, 1, "5-2");
    EXPECT_EQ(cella(3, 1, 1), "52");
    digita(3, 1, 3, "500");
    EXPECT_EQ(cella(3, 1, 3), "400");
    digita(3, 1, 3, "250");
    digita(3, 1, 4, "300");
    EXPECT_EQ(cella(3, 1, 4), "150");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrAmpiezza[1][1], 150);
    scheda(5);
    digita(4, 1, 1, "-1500");
    EXPECT_DOUBLE_EQ(w().dati().ForzaConc[1][1], -1500);
    // A count beyond 50 is refused and the cell keeps its value.
    scheda(3);
    digita(2, 2, 3, "51");
    EXPECT_EQ(messaggi().back(), "Il numero di carichi di ogni tipo su una campata va da 0 a 50.");
    EXPECT_EQ(w().dati().NumCoppie[2], 5);
}

TEST_F(FinestraTrave, CopyAndPasteABlock) {
    apri_modulo();
    scheda(2);
    auto& g = w().GridTraCon[1];
    g.select_cells(1, 1, 2, 2);
    w().Tasto_Copia[1].click();
    EXPECT_EQ(Appunti.TestoAppunti, "A\t30\t\rB\t30\t\r");
    EXPECT_EQ(platform::Clipboard::GetText(), "A\t30\t\rB\t30\t\r");
    EXPECT_TRUE(platform::Clipboard::GetFormat(platform::vbCFBitmap));
    g.select_cells(2, 1, 2, 1);
    w().Tasto_Incolla[1].click();
    w().Tasto_Incolla[1].click();
    EXPECT_EQ(cella(1, 2, 1), "A");
    EXPECT_EQ(cella(1, 3, 2), "30");
    EXPECT_EQ(cella(1, 3, 1), "B");
    EXPECT_EQ(w().dati().NomeAppoggio[3], "B");
    EXPECT_TRUE(Modulo.DatiModificati);
    // Cleared cells are empty in the data too.
    g.select_cells(1, 2, 3, 2);
    w().Tasto_Cancella[1].click();
    EXPECT_EQ(cella(1, 2, 2), "");
    EXPECT_EQ(w().dati().LarghezzaAppoggio[2], 0);
    EXPECT_EQ(Appunti.TestoAppunti, "A\t30\t\rB\t30\t\r");
}

// A pasted distance goes through the editor's clamp; pasted counts are applied as Applica does.
TEST_F(FinestraTrave, PastedCellsFollowTheRulesOfTypedOnes) {
    apri_modulo();
    scheda(3);
    Appunti.TestoAppunti = "2\t1\t\r";
    w().GridTraCon[2].select_cells(1, 1, 1, 1);
    w().Tasto_Incolla[2].click();
    EXPECT_EQ(w().dati().NumCarDistr[1], 2);
    EXPECT_TRUE(w().SSTab1.TabEnabled(4));
    EXPECT_EQ(w().GridTraCon[3].Rows(), 3);
    scheda(4);
    Appunti.TestoAppunti = "1000\t1000\t700\t300\t\r";
    w().GridTraCon[3].select_cells(1, 1, 1, 1);
    w().Tasto_Incolla[3].click();
    EXPECT_EQ(cella(3, 1, 3), "500");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrDistanza[1][1], 500);
    EXPECT_DOUBLE_EQ(w().dati().CarDistrAmpiezza[1][1], 0);
    Appunti.TestoAppunti = "99\t\r";
    scheda(3);
    w().GridTraCon[2].select_cells(1, 1, 1, 1);
    w().Tasto_Incolla[2].click();
    EXPECT_EQ(w().dati().NumCarDistr[1], 2);
}

// Text that is not a number pasted into a number cell leaves the cell and the data as they were;
// a length of 0 clears the span's load counts.
TEST_F(FinestraTrave, PastedTextAndAZeroLength) {
    apri_modulo();
    scheda(1);
    Appunti.TestoAppunti = "abc\t\r";
    w().GridTraCon[0].select_cells(2, 1, 2, 1);
    w().Tasto_Incolla[0].click();
    EXPECT_EQ(cella(0, 2, 1), "500");
    EXPECT_EQ(w().dati().LuceCampata[1], 500);
    scheda(3);
    digita(2, 1, 1, "2");
    digita(2, 1, 3, "1");
    EXPECT_EQ(w().dati().NumCarDistr[1], 2);
    scheda(1);
    digita(0, 2, 1, "0");
    EXPECT_EQ(w().dati().NumCarDistr[1], 0);
    EXPECT_EQ(w().dati().NumCoppie[1], 0);
    EXPECT_EQ(w().GridTraCon[2].Rows(), 2);
    EXPECT_EQ(cella(2, 1, 0), "2");
}

TEST_F(FinestraTrave, AutomaticSelfWeightFromTheSections) {
    apri_modulo();
    dunor().Op_Carichi2.SetValue(true);
    EXPECT_TRUE(w().cmdCaricoPerman.Enabled());
    EXPECT_EQ(cella(0, 2, 2), "375");
    scheda(1);
    digita(0, 2, 5, "100");
    digita(0, 2, 6, "5");
    EXPECT_EQ(cella(0, 2, 2), "462,5");
    EXPECT_DOUBLE_EQ(w().dati().CaricoG1[1], 462.5);
    // The G1 cell shows the value but its editor takes nothing.
    w().GridTraCon[0].click_cell(2, 2);
    EXPECT_FALSE(w().txtCella[0].Enabled());
}

// The defaults are read for a project that is not a ".trc": it becomes "Senza Nome"; of two
// version lines before the block the later one counts.
TEST_F(FinestraTrave, ANameThatIsNotAProjectLoadsTheDefaults) {
    const auto ini = testing::temp_root() / "Dunor" / "Dunor.ini";
    std::vector<std::string> righe = RigheFile(ini);
    righe.insert(righe.begin() + 1, "DUNOR 9.8.7");
    ScriviRighe(ini, righe);
    Percorsi.NomeFile = "progetto.txt";
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.VersioneFile, "DUNOR 9.8.7");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "2");
}

TEST_F(FinestraTrave, UndoPutsThePageBackAndTheSaveQuestionStillComes) {
    apri_modulo();
    scheda(2);
    w().GridTraCon[1].click_cell(1, 1);
    w().GridTraCon[1].double_click_cell(1, 1);
    w().txtCella[1].SetText("");
    w().type("b");
    EXPECT_EQ(cella(1, 1, 1), "b");
    EXPECT_EQ(w().dati().NomeAppoggio[1], "b");
    w().Tasto_Griglia_Annulla[1].click();
    EXPECT_EQ(cella(1, 1, 1), "A");
    EXPECT_EQ(w().dati().NomeAppoggio[1], "A");
    w().Tasto_Griglia_Annulla[1].click();
    EXPECT_EQ(cella(1, 1, 1), "A");
    EXPECT_TRUE(Modulo.DatiModificati);
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(messaggi().back(), "Salvare le modifiche in: Senza Nome");
    EXPECT_NE(Modulo.FormModulo, nullptr);
}

TEST_F(FinestraTrave, UndoOnTheDistributedLoadsOfACantilever) {
    apri_modulo();
    trave_con_sbalzo();
    scheda(3);
    EXPECT_EQ(cella(2, 1, 0), "sbalzo sin.");
    digita(2, 1, 1, "1");
    digita(2, 2, 1, "1");
    scheda(4);
    digita(3, 1, 1, "100");
    digita(3, 2, 1, "200");
    scheda(3);
    scheda(4);
    digita(3, 1, 1, "7");
    digita(3, 2, 1, "8");
    digita(3, 1, 3, "20");
    w().Tasto_Griglia_Annulla[3].click();
    EXPECT_EQ(cella(3, 1, 3), "0");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrDistanza[0][1], 0);
    EXPECT_EQ(cella(3, 1, 1), "100");
    EXPECT_EQ(cella(3, 2, 1), "200");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrIniziale[0][1], 100);
    EXPECT_DOUBLE_EQ(w().dati().CarDistrIniziale[1][1], 200);
}

// "Annulla" on the spans page: a cell that was empty comes back empty and its value is 0 again.
TEST_F(FinestraTrave, UndoOnTheSpansPageRestoresTheData) {
    apri_modulo();
    scheda(1);
    w().GridTraCon[0].click_cell(2, 3);
    w().press_key(46);
    EXPECT_EQ(cella(0, 2, 3), "");
    scheda(0);
    scheda(1);
    EXPECT_EQ(cella(0, 2, 3), "");
    digita(0, 2, 3, "250");
    digita(0, 2, 1, "0");
    EXPECT_EQ(w().GridTraCon[2].Rows(), 2);
    w().Tasto_Griglia_Annulla[0].click();
    EXPECT_EQ(cella(0, 2, 3), "");
    EXPECT_DOUBLE_EQ(w().dati().CaricoG2[1], 0);
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 500);
    EXPECT_EQ(w().GridTraCon[2].Rows(), 3);
}

// Adding a load to one span leaves the loads of the next spans where they were.
TEST_F(FinestraTrave, ALoadStaysOnItsSpanWhenAnotherSpanGetsOne) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 1, "1");
    digita(2, 2, 1, "1");
    scheda(4);
    digita(3, 2, 1, "900");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrIniziale[2][1], 900);
    scheda(3);
    digita(2, 1, 1, "2");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrIniziale[2][1], 900);
    EXPECT_EQ(cella(3, 3, 1), "900");
    EXPECT_EQ(cella(3, 3, 0), "2         1");
}

struct CasoAiuto {
    const char* nome;
    int pagina, riga, colonna;
    const char* frase;
};

class Aiuto : public FinestraTrave, public ::testing::WithParamInterface<CasoAiuto> {};

// A beam of 3 spans with a left cantilever; the load pages have two loads on span 3, one on
// the left cantilever.
TEST_P(Aiuto, SentenceOfTheCurrentCell) {
    apri_modulo();
    trave_con_sbalzo(3);
    digita(0, 5, 1, "120");
    scheda(3);
    digita(2, 1, 1, "1");
    digita(2, 4, 3, "2");
    digita(2, 4, 2, "1");
    const CasoAiuto& c = GetParam();
    scheda(c.pagina + 1);
    w().GridTraCon[c.pagina].click_cell(c.riga, c.colonna);
    EXPECT_EQ(w().txtNote[c.pagina].Text(), c.frase);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Aiuto,
    ::testing::Values(CasoAiuto{"luce_sbalzo", 0, 1, 1, "Luce sbalzo sinistro "},
                      CasoAiuto{"altezza_campata", 0, 3, 7, "Altezza totale campata 2"},
                      CasoAiuto{"coppie_sbalzo_destro", 2, 5, 3, "Numero di coppie applicate sullo sbalzo destro "},
                      CasoAiuto{"distribuito_sbalzo", 3, 1, 1,
                                "Valore iniziale del carico distribuito n. 1 sullo sbalzo sinistro..\r\n"
                                "Il carico è positivo se verso il basso."},
                      CasoAiuto{"seconda_coppia", 5, 2, 2, "Distanza da sinistra posizione coppia n.2 sulla campata 3"},
                      CasoAiuto{"codice_zero", 3, 1, 5, "Codice carico distribuito n. 1 sullo sbalzo sinistro.: 1  \"CARICO PERMANENTE\""},
                      CasoAiuto{"sfavorevole", 4, 1, 4, "CARICO SFAVOREVOLE AI FINI DELLE VERIFICHE"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FinestraTrave, CodeListFavourableBoxAndSelectionLabel) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 2, "1");
    scheda(5);
    auto& g = w().GridTraCon[4];
    g.click_cell(1, 3);
    EXPECT_TRUE(w().cmb_Codice.Visible());
    w().cmb_Codice.choose(9);
    g.click_cell(1, 4);
    EXPECT_EQ(cella(4, 1, 3), "10");
    EXPECT_EQ(w().dati().ForzaCodice[1][1], 10);
    g.click_cell(1, 3);
    EXPECT_EQ(w().txtNote[4].Text(), "Codice forza concentrata n. 1 sulla campata 1: 10 \"CARICO VARIABILE. VENTO\"");
    g.click_cell(1, 4);
    EXPECT_TRUE(w().chkFavorev.Visible());
    w().chkFavorev.SetValue(platform::vbChecked);
    g.click_cell(1, 1);
    EXPECT_EQ(cella(4, 1, 4), "×");
    EXPECT_EQ(w().dati().ForzaFavorevole[1][1], kSegnoFavorevole);
    g.click_cell(1, 4);
    EXPECT_EQ(w().txtNote[4].Text(), "CARICO FAVOREVOLE AI FINI DELLE VERIFICHE");
    w().chkFavorev.SetValue(platform::vbUnchecked);
    g.click_cell(1, 1);
    EXPECT_EQ(cella(4, 1, 4), "");
    casella(0, "3");
    scheda(1);
    w().GridTraCon[0].select_cells(3, 1, 5, 3);
    EXPECT_EQ(w().Label1[0].Caption(), " A3:C5");
}

// The code list and the favourable box lie on the window itself, over the load grids: they
// stayed on show over the face that took the tabs' place (the bars, the report's text). Every
// face that hides the tabs closes them, and the grid's own cell editor too.
TEST_F(FinestraTrave, TheCellEditorsCloseWithTheirGrid) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 2, "1");
    scheda(5);
    auto& g = w().GridTraCon[4];
    for (int c : {1, 3, 4}) {
        g.click_cell(1, c);
        if (c == 1) g.type("5");
        platform::Control& editor = c == 1 ? static_cast<platform::Control&>(w().txtCella[4])
                                  : c == 3 ? static_cast<platform::Control&>(w().cmb_Codice)
                                           : static_cast<platform::Control&>(w().chkFavorev);
        ASSERT_TRUE(editor.Visible()) << c;
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        EXPECT_FALSE(w().SSTab1.Visible());
        EXPECT_FALSE(editor.Visible()) << c;
        dunor().BarraStrum.click_button(29);
        ASSERT_TRUE(w().SSTab1.Visible());
        EXPECT_FALSE(editor.Visible()) << c << ": back on the tabs, the editor waits for a key";
    }
}

// A code typed by its number on a code cell reached by Tab: the digits make one number while
// it is a code of the list, else the last digit starts again; other keys choose nothing; Tab
// takes the code on to the row.
TEST_F(FinestraTrave, ACodeTypedByItsNumberIsChosen) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 1, "1");
    scheda(4);
    auto& g = w().GridTraCon[3];
    struct Caso {
        const char* tasti;
        int codice;
    };
    for (const Caso& caso : {Caso{"2", 2}, Caso{"12", 12}, Caso{"13", 3}, Caso{"21", 1}, Caso{"1x0", 10},
                             Caso{"110", 11}}) {
        g.click_cell(1, 4);
        w().type("\t");
        ASSERT_EQ(g.Col(), 5);
        w().type(caso.tasti);
        EXPECT_EQ(w().ActiveControl(), &w().cmb_Codice) << caso.tasti;
        w().type("\t");
        EXPECT_EQ(g.Col(), 6) << caso.tasti;
        EXPECT_EQ(cella(3, 1, 5), std::to_string(caso.codice)) << caso.tasti;
        EXPECT_EQ(w().dati().CarDistrCodice[1][1], caso.codice) << caso.tasti;
    }
}

TEST_F(FinestraTrave, LayoutOfTheButtonAndTheCountsPage) {
    apri_modulo();
    casella(0, "7");
    scheda(1);
    EXPECT_EQ(w().cmdCaricoPerman.left_twips(), 2850);
    EXPECT_EQ(w().cmdCaricoPerman.width_twips(), 900);
    casella(0, "8");
    scheda(0);
    scheda(1);
    EXPECT_EQ(w().cmdCaricoPerman.left_twips(), 2730);
    EXPECT_EQ(w().cmdCaricoPerman.width_twips(), 870);
    casella(0, "12");
    scheda(1);
    for (int r = 1; r <= 14; ++r) digita(0, r, 1, "300");
    scheda(3);
    EXPECT_EQ(w().GridTraCon[2].Rows(), 15);
    EXPECT_EQ(w().GridTraCon[2].ColWidth(1), 1680);
    EXPECT_EQ(w().GridTraCon[2].ColWidth(0), 1710);
}

// The run button checks the input with its messages; the cover and the coefficient both speak,
// and the run ends without the 1/30 question, whose OK would not start a run they refused.
TEST_F(FinestraTrave, TheRunChecksTheInputWithItsMessages) {
    apri_modulo();
    casella(1, "1,5");
    casella(13, "0");
    scheda(1);
    digita(0, 2, 1, "2000");
    for (int k = 0; k < 2; ++k) ui.answer_message(platform::vbOK);
    const std::size_t prima = messaggi().size();
    dunor().cmdElabora.click();
    const auto m = messaggi();
    ASSERT_EQ(m.size(), prima + 2);
    EXPECT_EQ(m[prima], "Copriferro=1,5: Valore non ammesso.\r\nValore minimo: 2");
    EXPECT_EQ(m[prima + 1], "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15");
    EXPECT_EQ(w().TXT_Dati[13].focused(), true);
    // With the cover and the coefficient mended: Cancel to the warning stops, OK goes on.
    casella(1, "3");
    casella(13, "15");
    ui.answer_message(platform::vbCancel);
    EXPECT_FALSE(w().VerificaDati());
    ui.answer_message(platform::vbOK);
    EXPECT_TRUE(w().VerificaDati());
    // An empty box: the message of a missing value, the focus on the box.
    casella(4, "");
    dunor().OpzTA.SetValue(true);
    dunor().cmdElabora.click();
    EXPECT_EQ(messaggi().back(), "\r\rValore nullo non ammesso!");
    EXPECT_TRUE(w().TXT_Dati[4].focused());
}

TEST_F(FinestraTrave, ALoadBeyondItsSpanStopsTheRunOnItsTab) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 2, "1");
    scheda(5);
    digita(4, 1, 2, "300");
    scheda(1);
    digita(0, 2, 1, "200");
    scheda(0);
    dunor().cmdElabora.click();
    EXPECT_EQ(messaggi().back(), "La forza concentrata n. 1 sulla campata 1 è oltre la fine della campata (luce 200 cm).");
    EXPECT_EQ(w().SSTab1.Tab(), 5);
}

// A distributed load without extent is refused even while its tab waits for the counts (after
// a change of the number of spans).
TEST_F(FinestraTrave, AnExtentIsCheckedAlsoWhileItsTabWaits) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 1, "1");
    scheda(4);
    digita(3, 1, 1, "1000");
    casella(0, "3");
    scheda(1);
    digita(0, 4, 1, "500");
    EXPECT_FALSE(w().SSTab1.TabEnabled(4));
    EXPECT_EQ(w().dati().NumCarDistr[1], 1);
    dunor().cmdElabora.click();
    EXPECT_EQ(messaggi().back(), "Estensione del carico distribuito non definita.\r\rValore nullo non ammesso!");
    EXPECT_EQ(w().SSTab1.Tab(), 4);
}

// Saved through the file dialog, closed and reopened: every value is back, and the file saved
// again is the same.
TEST_F(FinestraTrave, SavedClosedAndReopenedFindsEveryValue) {
    apri_modulo();
    trave_con_sbalzo(2);
    scheda(3);
    digita(2, 1, 1, "1");
    digita(2, 2, 2, "1");
    digita(2, 3, 3, "1");
    scheda(4);
    digita(3, 1, 1, "500");
    digita(3, 1, 4, "100");
    scheda(5);
    digita(4, 1, 1, "2000");
    digita(4, 1, 2, "200");
    scheda(6);
    digita(5, 1, 1, "-350");
    EXPECT_EQ(cella(5, 1, 1), "-350");
    EXPECT_DOUBLE_EQ(w().dati().CoppiaConc[2][1], -350);
    digita(5, 1, 2, "150");
    scheda(2);
    w().GridTraCon[1].double_click_cell(1, 1);
    w().txtCella[1].SetSelStart(0);
    w().txtCella[1].SetSelLength(5);
    w().type("p");
    w().press_key(13);
    ui.answer_file_dialog((lavori() / "trave.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string prima = rt::read_file(lavori() / "trave.trc");
    const DatiTrave dati = w().dati();
    dunor().MNU_File_ChiudiMod.click();
    ui.answer_file_dialog((lavori() / "trave.trc").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(w().dati().LuceCampata, dati.LuceCampata);
    EXPECT_EQ(w().dati().CoppiaConc, dati.CoppiaConc);
    EXPECT_EQ(w().dati().NomeAppoggio[1], "p");
    EXPECT_EQ(cella(0, 1, 1), "150");
    EXPECT_EQ(cella(5, 1, 1), "-350");
    EXPECT_TRUE(w().SSTab1.TabEnabled(6));
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "trave.trc"), prima);
}

struct CasoFileGuasto {
    const char* nome;
    int riga;
    const char* testo;
    bool dalla_fine = false;  // riga counts back from the file's last line (1: the last)
};

class FileGuasto : public FinestraTrave, public ::testing::WithParamInterface<CasoFileGuasto> {};

// A truncated ".trc" or one with 10⁹ spans: the message, and the open project as it was. (An
// option beyond its bounds or its 16 bits opens: tests/app/opzioni_progetto_test.cpp.)
TEST_P(FileGuasto, LeavesTheOpenProjectAsItWas) {
    apri_modulo();
    casella(1, "4");
    ui.answer_file_dialog((lavori() / "buono.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    std::vector<std::string> righe = RigheFile(lavori() / "buono.trc");
    if (GetParam().riga < 0)
        righe.resize(40);
    else if (GetParam().dalla_fine)
        righe[righe.size() - static_cast<std::size_t>(GetParam().riga)] = GetParam().testo;
    else
        righe[GetParam().riga] = GetParam().testo;
    ScriviRighe(lavori() / "guasto.trc", righe);
    casella(1, "5");
    ui.answer_message(platform::vbNo);
    ui.answer_file_dialog((lavori() / "guasto.trc").string());
    dunor().MNU_File_Apri.click();
    EXPECT_EQ(messaggi().back(), "Il file selezionato non è valido.");
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "buono.trc");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "5");
}

INSTANTIATE_TEST_SUITE_P(Casi, FileGuasto,
                         ::testing::Values(CasoFileGuasto{"troncato", -1, ""},
                                           CasoFileGuasto{"un_miliardo_di_campate", 7, "1000000000"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The ways a user leaves the code list or the check box of a load row after a choice.
struct CasoUscita {
    const char* nome;
    int modo;  // 0 another cell, 1 Tab, 2 another tab, 3 a click on the note box, 4 the run
};

class SceltaCodice : public FinestraTrave, public ::testing::WithParamInterface<CasoUscita> {
protected:
    void esci() {
        switch (GetParam().modo) {
            case 0: w().GridTraCon[3].click_cell(1, 1); break;
            case 1: w().type("\t"); break;
            case 2: scheda(0); break;
            case 3: w().txtNote[3].click(); break;
            default:
                ui.answer_message(platform::vbOK);
                dunor().cmdElabora.click();
                EXPECT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
                // Back to the input tabs.
                dunor().BarraStrum.click_button(29);
                ASSERT_TRUE(w().SSTab1.Visible());
        }
    }
};

// A category chosen in the list and a tick in the favourable box are what the row holds, for the
// run, the report and the saved file, however the user leaves them.
TEST_P(SceltaCodice, TheChoiceIsWhatTheRowHolds) {
    apri_modulo();
    scheda(3);
    digita(2, 1, 1, "1");
    scheda(4);
    digita(3, 1, 1, "1000");
    digita(3, 1, 4, "500");
    auto& g = w().GridTraCon[3];
    g.click_cell(1, 5);
    ASSERT_TRUE(w().cmb_Codice.Visible());
    w().cmb_Codice.choose(1);
    esci();
    EXPECT_EQ(w().dati().CarDistrCodice[1][1], 2);
    EXPECT_EQ(cella(3, 1, 5), "2");
    if (w().SSTab1.Tab() != 4) scheda(4);
    g.click_cell(1, 6);
    ASSERT_TRUE(w().chkFavorev.Visible());
    w().chkFavorev.click();
    esci();
    EXPECT_EQ(w().dati().CarDistrFavorevole[1][1], kSegnoFavorevole);
    EXPECT_EQ(cella(3, 1, 6), "×");
    // Entering the cells again shows the choices and changes nothing.
    if (w().SSTab1.Tab() != 4) scheda(4);
    g.click_cell(1, 5);
    EXPECT_EQ(w().cmb_Codice.ListIndex(), 1);
    g.click_cell(1, 6);
    EXPECT_EQ(w().chkFavorev.Value(), platform::vbChecked);
    g.click_cell(1, 1);
    EXPECT_EQ(w().dati().CarDistrCodice[1][1], 2);
    EXPECT_EQ(w().dati().CarDistrFavorevole[1][1], kSegnoFavorevole);
    ASSERT_TRUE(salva_e_riapri("codici.trc"));
    EXPECT_EQ(w().dati().CarDistrCodice[1][1], 2);
    EXPECT_EQ(w().dati().CarDistrFavorevole[1][1], kSegnoFavorevole);
}

INSTANTIATE_TEST_SUITE_P(Modi, SceltaCodice,
                         ::testing::Values(CasoUscita{"altra_cella", 0}, CasoUscita{"tab", 1},
                                           CasoUscita{"altra_scheda", 2}, CasoUscita{"nota", 3},
                                           CasoUscita{"esegui", 4}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A support name keeps every character as typed, its first and its case included, through the
// file.
TEST_F(FinestraTrave, ASupportNameKeepsWhatIsTyped) {
    apri_modulo();
    scheda(2);
    digita(1, 1, 1, "Pila4");
    digita(1, 2, 1, "D");
    // A double click selects the old name: what is typed replaces it.
    w().GridTraCon[1].double_click_cell(3, 1);
    w().type("p.to 3-è\t");
    EXPECT_EQ(cella(1, 1, 1), "Pila4");
    EXPECT_EQ(cella(1, 2, 1), "D");
    EXPECT_EQ(cella(1, 3, 1), "p.to 3-è");
    EXPECT_EQ(w().dati().NomeAppoggio[1], "Pila4");
    EXPECT_EQ(w().dati().NomeAppoggio[2], "D");
    EXPECT_EQ(w().dati().NomeAppoggio[3], "p.to 3-è");
    ASSERT_TRUE(salva_e_riapri("nomi.trc"));
    EXPECT_EQ(w().dati().NomeAppoggio[1], "Pila4");
    EXPECT_EQ(w().dati().NomeAppoggio[3], "p.to 3-è");
    EXPECT_EQ(cella(1, 3, 1), "p.to 3-è");
}

// A project holding a span of 10^8 or 3·10^9 cm opens at once: its preview draws the beam's
// outline, not a hatch stroke every 20 cm of it (5 million of them took 2.8 GB and seconds at
// open), so it draws no more than the same beam with a span of 500 cm; its run is refused
// with the span named and the grid's largest length.
TEST_F(FinestraTrave, AProjectOfAnAbsurdSpanOpensSmallAndItsRunIsRefused) {
    for (const auto& [nome, luce] : {std::pair{"trave-luce-1e8.trc", 1e8}, std::pair{"trave-luce-3e9.trc", 3e9}}) {
        SCOPED_TRACE(nome);
        const std::filesystem::path file = lavori() / nome;
        std::filesystem::copy_file(std::filesystem::path(DUNOR_FIXTURES_DIR) / "continuous_beam" / nome, file,
                                   std::filesystem::copy_options::overwrite_existing);
        Modulo.DatiModificati = false;
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
        ASSERT_EQ(dunor().CheckAnte.Value(), platform::vbChecked);
        const auto& luci = w().dati().LuceCampata;
        const auto campata = std::find(luci.begin(), luci.end(), luce) - luci.begin();
        ASSERT_GE(campata, 1);
        ASSERT_LE(campata, w().dati().NumCampate);
        const std::size_t aperta = dunor().Picture3.ops().size();
        const std::size_t prima = messaggi().size();
        w().Esegui();
        ASSERT_GT(messaggi().size(), prima);
        EXPECT_NE(messaggi()[prima].find("Luce campata " + std::to_string(campata) + "="), std::string::npos)
            << messaggi()[prima];
        EXPECT_NE(messaggi()[prima].find("Valore massimo: 32767"), std::string::npos) << messaggi()[prima];
        EXPECT_FALSE(w().RisultatiCorrenti());
        scheda(1);
        digita(0, static_cast<int>(campata) + 1, 1, "500");
        ASSERT_DOUBLE_EQ(luci[static_cast<std::size_t>(campata)], 500);
        EXPECT_LE(aperta, dunor().Picture3.ops().size());
    }
}

// The preview follows every edit: the support a new span brings is drawn at once, named as the
// lettered ones before it (and so in the grid and the file); supports named otherwise keep their
// names and a new one stays unnamed until the user names it.
TEST_F(FinestraTrave, ThePreviewShowsTheSupportANewSpanBrings) {
    apri_modulo();
    const auto nomi = [&] {
        std::vector<std::string> v;
        for (const auto& op : dunor().Picture3.ops())
            if (const auto* t = std::get_if<platform::TextOp>(&op)) v.push_back(t->text);
        return v;
    };
    using Nomi = std::vector<std::string>;
    ASSERT_EQ(dunor().CheckAnte.Value(), platform::vbChecked);
    EXPECT_EQ(nomi(), (Nomi{"A", "B", "C"}));
    casella(0, "4");
    EXPECT_EQ(nomi(), (Nomi{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(cella(1, 4, 1), "D");
    EXPECT_EQ(cella(1, 5, 1), "E");
    casella(0, "3");  // fewer spans: the last support goes
    EXPECT_EQ(nomi(), (Nomi{"A", "B", "C", "D"}));
    ASSERT_TRUE(salva_e_riapri("quattro.trc"));
    EXPECT_EQ(nomi(), (Nomi{"A", "B", "C", "D"}));

    // Names of the user's own: the new support waits for its name, typed on the supports page.
    scheda(2);
    digita(1, 4, 1, "P4");
    casella(0, "4");
    EXPECT_EQ(cella(1, 5, 1), "");
    digita(1, 5, 1, "P5");
    EXPECT_EQ(nomi(), (Nomi{"A", "B", "C", "P4", "P5"}));
}

// A count of spans outside 1 … 50 typed into the box: the message, the box and the beam as they
// were (the project saves the same file), the old second span still a span with its loads.
TEST_F(FinestraTrave, ANumberOfSpansOutsideItsRangeChangesNothing) {
    apri_modulo();
    casella(0, "3");
    scheda(1);
    digita(0, 3, 1, "450");
    digita(0, 4, 1, "350");
    scheda(3);
    digita(2, 2, 1, "1");
    scheda(4);
    digita(3, 1, 1, "800");
    digita(3, 1, 4, "450");
    ui.answer_file_dialog((lavori() / "tre.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string prima = rt::read_file(lavori() / "tre.trc");
    scheda(0);
    // Typed over the selected count: 0, and the count rubbed out.
    for (const char* testo : {"0", "\b"}) {
        const std::size_t visti = ui.messages().size();
        w().TXT_Dati[0].focus();
        w().TXT_Dati[0].SetSelStart(0);
        w().TXT_Dati[0].SetSelLength(1);
        w().TXT_Dati[0].type(testo);
        ASSERT_EQ(ui.messages().size(), visti + 1) << testo;
        EXPECT_EQ(messaggi().back(), "Il numero di campate deve essere compreso fra 1 e 50.");
        EXPECT_EQ(w().TXT_Dati[0].Text(), "3") << testo;
    }
    EXPECT_EQ(w().dati().NumCampate, 3);
    EXPECT_EQ(w().GridTraCon[0].Rows(), 6);
    EXPECT_EQ(cella(0, 3, 1), "450");
    EXPECT_EQ(cella(0, 5, 0), "sb. dx");
    EXPECT_DOUBLE_EQ(w().dati().CarDistrIniziale[2][1], 800);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "tre.trc"), prima);
}

// The count typed digit by digit ("12" over "2" passes through 1): the beam that comes out is the
// one the whole count gives at once; the second span, its right cantilever and its loads are not
// dropped on the way. A new visit to the box is a new count: "1" typed, the box left, "2" typed
// there again leaves one span's rows behind as a deliberate reduction does.
TEST_F(FinestraTrave, ACountTypedDigitByDigitDropsNoSpanOnTheWay) {
    apri_modulo();
    trave_con_sbalzo(2);
    digita(0, 3, 1, "450");
    digita(0, 4, 1, "120");  // the right cantilever
    scheda(3);
    digita(2, 3, 1, "1");
    scheda(4);
    digita(3, 1, 1, "800");
    digita(3, 1, 4, "450");
    ui.answer_file_dialog((lavori() / "due.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    scheda(0);
    // A visit: the focus comes to the box from the next one, selecting the count, and typing
    // replaces it.
    const auto scrivi = [&](const std::string& testo) {
        w().TXT_Dati[1].focus();
        w().TXT_Dati[0].focus();
        w().TXT_Dati[0].type(testo);
    };
    scrivi("12");
    EXPECT_EQ(w().TXT_Dati[0].Text(), "12");
    const DatiTrave digitato = w().dati();
    EXPECT_EQ(digitato.NumCampate, 12);
    EXPECT_DOUBLE_EQ(digitato.LuceCampata[2], 450);
    ASSERT_EQ(digitato.NumCarDistr[2], 1);
    EXPECT_DOUBLE_EQ(digitato.CarDistrIniziale[2][1], 800);
    EXPECT_DOUBLE_EQ(digitato.CarDistrAmpiezza[2][1], 450);
    EXPECT_EQ(w().GridTraCon[0].Rows(), 15);
    const auto celle = [&] {
        std::vector<std::string> v;
        for (int p = 0; p < kPagineTrave; ++p)
            for (int r = 0; r < w().GridTraCon[p].Rows(); ++r)
                for (int c = 0; c < w().GridTraCon[p].Cols(); ++c) v.push_back(cella(p, r, c));
        return v;
    };
    const std::vector<std::string> griglie = celle();

    // The same file, the whole count pasted at once.
    ui.answer_message(platform::vbNo);
    ui.answer_file_dialog((lavori() / "due.trc").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<TraveCon*>(Modulo.FormModulo), nullptr);
    ASSERT_EQ(w().dati().NumCampate, 2);
    casella(0, "12");
    EXPECT_TRUE(w().dati() == digitato);
    EXPECT_EQ(celle(), griglie);

    // One visit, 2 → 1 → 2: the beam of the file again. Two visits: the reduction to one span
    // stands (by row position the second span's row becomes the right cantilever, the old right
    // cantilever's row goes), and 2 typed later adds a new right cantilever, empty.
    casella(0, "2");
    const DatiTrave file = w().dati();
    ASSERT_DOUBLE_EQ(file.LuceCampata[3], 120);
    scrivi("1");
    w().TXT_Dati[0].SetSelStart(0);
    w().TXT_Dati[0].SetSelLength(1);
    w().TXT_Dati[0].type("2");
    EXPECT_TRUE(w().dati() == file);
    scrivi("1");
    scrivi("2");

    EXPECT_EQ(w().dati().NumCampate, 2);
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[2], 450);
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[3], 0);
}

struct CasoRifiuto {
    const char* nome;
    int pagina, riga, colonna;
    const char* testo;      // typed into the cell
    const char* messaggio;  // the refusal
    const char* cella;      // what the cell (and the data) keep; nullptr: what it held
    // Told on the status bar, with a beep, as any key the cell refuses (a digit past the
    // field's bound), not in a message box.
    bool barra = false;
};

class Rifiuto : public FinestraTrave, public ::testing::WithParamInterface<CasoRifiuto> {};

// A value outside its field's range is refused as it is typed, with a message naming the field;
// the cell keeps the last value taken and the data hold what the cell shows. A digit that would
// pass the bound is refused as its key is typed, the reason on the status bar (it was dropped
// without a word, and the run designed the value typed so far).
TEST_P(Rifiuto, AValueOutsideItsFieldIsRefusedWithItsName) {
    const CasoRifiuto& c = GetParam();
    apri_modulo();
    scheda(3);
    digita(2, 1, 1, "1");
    digita(2, 1, 2, "1");
    scheda(c.pagina + 1);
    const std::string prima = cella(c.pagina, c.riga, c.colonna);
    const std::size_t messaggi_prima = messaggi().size();
    const int beep = ui.beeps();
    digita(c.pagina, c.riga, c.colonna, c.testo, !c.barra);
    if (c.barra) {
        EXPECT_EQ(messaggi().size(), messaggi_prima);
        if (*c.messaggio) {
            EXPECT_EQ(TestoPannello(4), c.messaggio);
            EXPECT_GT(ui.beeps(), beep);
        } else {
            EXPECT_EQ(ui.beeps(), beep);  // the largest length is taken
        }
        w().press_key(13);
    } else {
        ASSERT_FALSE(messaggi().empty());
        EXPECT_EQ(messaggi().back(), c.messaggio);
    }
    const std::string tenuto = c.cella ? c.cella : prima;
    EXPECT_EQ(cella(c.pagina, c.riga, c.colonna), tenuto);
    // The page read back gives the cell's value: nothing else reached the data.
    w().AcquisisciTutto();
    const DatiTrave& d = w().dati();
    const double atteso = ValoreCella(tenuto);
    switch (c.pagina) {
        case 0: EXPECT_DOUBLE_EQ((c.colonna == 1 ? d.LuceCampata : d.CaricoG1)[c.riga - 1], atteso); break;
        case 1: EXPECT_DOUBLE_EQ(d.LarghezzaAppoggio[c.riga], atteso); break;
        case 3: EXPECT_DOUBLE_EQ(d.CarDistrIniziale[1][1], atteso); break;
        default: EXPECT_DOUBLE_EQ(d.ForzaDistanza[1][1], atteso);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Rifiuto,
    ::testing::Values(CasoRifiuto{"luce_negativa", 0, 2, 1, "-300", "Luce: valore non ammesso (da 0 a 32767 cm).", "300"},
                      CasoRifiuto{"luce_oltre_il_campo", 0, 2, 1, "500500", "Luce: valore non ammesso (da 0 a 32767 cm).", "5005", true},
                      CasoRifiuto{"luce_appena_oltre", 0, 2, 1, "32768", "Luce: valore non ammesso (da 0 a 32767 cm).", "3276", true},
                      CasoRifiuto{"luce_massima", 0, 2, 1, "32767", "", "32767", true},
                      CasoRifiuto{"peso_negativo", 0, 2, 2, "-", "Peso perm. G1: valore negativo non ammesso.", nullptr},
                      CasoRifiuto{"appoggio_oltre", 1, 1, 2, "40000", "Larghezza Appoggio: valore non ammesso (da 0 a 32767 cm).", "4000", true},
                      CasoRifiuto{"carico_negativo", 3, 1, 1, "5-", "Carico Iniziale: valore negativo non ammesso.", "5"},
                      CasoRifiuto{"distanza_negativa", 4, 1, 2, "-", "Distanza da Sinistra: valore negativo non ammesso.", nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

// A letter typed on a number cell opened the editor empty, and the emptied cell set the value to
// 0. It is refused with a beep and the status bar naming the column; the cell, the data and the
// project's state stay, and the digits that follow start a new value.
TEST_F(FinestraTrave, ALetterOnANumberCellChangesNothing) {
    apri_modulo();
    scheda(1);
    digita(0, 2, 1, "500");
    Modulo.DatiModificati = false;
    const int beep = ui.beeps();
    w().GridTraCon[0].click_cell(2, 1);
    w().GridTraCon[0].type("x");
    EXPECT_FALSE(w().txtCella[0].Visible());
    EXPECT_EQ(cella(0, 2, 1), "500");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 500);
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_EQ(ui.beeps(), beep + 1);
    EXPECT_EQ(TestoPannello(4), "Luce: sono ammessi solo valori numerici.");
    digita(0, 2, 1, "x450");
    EXPECT_EQ(cella(0, 2, 1), "450");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 450);
}

// A double click on a value selects it, as a desktop editor does: typing replaces it instead of
// running on after it; a pasted value outside its field is refused like a typed one.
TEST_F(FinestraTrave, ADoubleClickSelectsTheValueAndAPasteIsChecked) {
    apri_modulo();
    scheda(1);
    digita(0, 2, 1, "500");
    w().GridTraCon[0].double_click_cell(2, 1);
    EXPECT_EQ(w().txtCella[0].SelLength(), 3);
    w().type("600");
    w().press_key(13);
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 600);
    Appunti.TestoAppunti = "500500\t450\t\r";
    w().GridTraCon[0].click_cell(2, 1);
    w().Tasto_Incolla[0].click();
    EXPECT_EQ(messaggi().back(), "Luce: valore non ammesso (da 0 a 32767 cm).");
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_EQ(cella(0, 2, 2), "450");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 600);
    EXPECT_DOUBLE_EQ(w().dati().CaricoG1[1], 450);
}

// A project read that is refused half-way (its body read, its options not) leaves the window's
// data as they were, not the body it had read: the window can go on with what it showed.
TEST_F(FinestraTrave, ARefusedReadChangesNothingOfTheWindow) {
    apri_modulo();
    casella(1, "6");
    ui.answer_file_dialog((lavori() / "altro.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    std::vector<std::string> righe = RigheFile(lavori() / "altro.trc");
    // The first span's length (after the version, the 6 switches, the 14 boxes and the left
    // cantilever's 7 values) changed, and the options cut short: the body reads, the options not.
    ASSERT_EQ(rt::trim(righe[28]), "500");
    righe[28] = " 650 ";
    righe[righe.size() - 21] = " 16 ";
    righe.resize(righe.size() - 3);
    ScriviRighe(lavori() / "guasto.trc", righe);
    casella(1, "4");
    ui.answer_file_dialog((lavori() / "buono.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string buono = rt::read_file(lavori() / "buono.trc");
    const double opzione = OpzioniModulo.OpzFiMinPrinc;
    EXPECT_THROW(w().LeggiProgetto(lavori() / "guasto.trc"), rt::Error);
    EXPECT_EQ(w().dati().LuceCampata[1], 500);
    EXPECT_EQ(OpzioniModulo.OpzFiMinPrinc, opzione);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(lavori() / "buono.trc"), buono);
}

TEST_F(FinestraTrave, NewStartsFromTheDefaults) {
    apri_modulo();
    casella(0, "5");
    casella(1, "4");
    ui.answer_message(platform::vbNo);
    dunor().MNU_File_Nuovo.click();
    EXPECT_EQ(w().TXT_Dati[0].Text(), "2");
    EXPECT_EQ(w().TXT_Dati[1].Text(), "3");
    EXPECT_EQ(w().GridTraCon[0].Rows(), 5);
    EXPECT_EQ(w().SSTab1.Tab(), 0);
}

// A user's "Dunor.cfg" written before the module had options gives the shipped ones, and the
// next save of the options appends the module's block.
TEST_F(FinestraTrave, ASettingsFileWithoutTheModulesBlockGivesTheShippedOptions) {
    const auto cfg = testing::temp_root() / "Dunor" / "Dunor.cfg";
    std::vector<std::string> righe = RigheFile(cfg);
    righe.erase(std::find(righe.begin(), righe.end(), "***2"), righe.end());
    ScriviRighe(cfg, righe);
    apri_modulo();
    OpzioniModulo.OpzFiMinPar = 0;
    OpzioniModulo.OpzNumSez = 0;
    ASSERT_TRUE(LeggiConfig("2"));
    EXPECT_EQ(OpzioniModulo.OpzFiMinPar, 10);
    EXPECT_EQ(OpzioniModulo.OpzNumSez, 11);
    ASSERT_TRUE(SalvaConfig("2"));
    righe = RigheFile(cfg);
    const auto blocco = std::find(righe.begin(), righe.end(), "***2");
    ASSERT_NE(blocco, righe.end());
    EXPECT_EQ(righe.end() - blocco, 22);
}

}  // namespace
}  // namespace dunor
