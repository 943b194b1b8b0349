// The inverted-beam window as a user meets it, headless: the module opened from the menu and
// the module toolbar, the shipped beam, boxes, lists, switches, grids, the project file and the
// run's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/materials/stato_materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_input.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/paths.h"
#include "runtime/text_file.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraTraveRov;

std::vector<std::string> righe_file(const fs::path& p) {
    std::vector<std::string> v;
    rt::TextFileReader f(p);
    while (!f.at_end()) v.push_back(f.read_line());
    return v;
}

void scrivi_file(const fs::path& p, const std::vector<std::string>& v) {
    rt::TextFileWriter f(p);
    for (const auto& r : v) f.write_line(r);
    f.close();
}

TEST_F(FinestraTraveRov, OpensFromTheMenuWithTheShippedBeam) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_TRUE(w().Caption().ends_with("Senza Nome)")) << w().Caption();
    EXPECT_EQ(box(kRovNumCampate), "2");
    EXPECT_EQ(box(kRovCostanteElastica), "2");
    EXPECT_EQ(box(kRovRck), "300");
    EXPECT_EQ(box(kRovTauRd), "2,98");
    EXPECT_EQ(box(kRovFctd), "11,94");
    EXPECT_EQ(box(kRovFyk), "4500") << "rewritten by the steel found";
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(w().GridTraRov[0].Rows(), 5);
    EXPECT_EQ(w().GridTraRov[1].Rows(), 4);
    EXPECT_EQ(w().GridTraRov[1].Cols(), 8) << "limit states: the code column";
    EXPECT_EQ(cella(0, 1, 0), "sb. sin");
    EXPECT_EQ(cella(0, 2, 0), "1");
    EXPECT_EQ(cella(0, 4, 0), "sb. des");
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_EQ(cella(0, 2, 2), "1550");
    EXPECT_EQ(cella(0, 0, 2), "Peso Proprio\r\n[kg/m]");
    EXPECT_EQ(cella(1, 2, 1), "P2");
    EXPECT_EQ(cella(1, 2, 3), "100000");
    EXPECT_EQ(cella(1, 0, 7), "Codice\r\nCarico Qk1");
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_TRUE(Metodo.InsArmatureAuto);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.NumSezCampata, 10);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2.5);
    EXPECT_FALSE(w().TXT_Dati[kRovSigmaCAmm].Visible()) << "limit states hide the allowable stresses";
    EXPECT_TRUE(w().TXT_Dati[kRovFcd].Visible());
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_GT(w().LarghezzaStampa, 0);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    // The module toolbar opens it too.
    dunor().BarraModuli.click_button(6);
    ASSERT_NE(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(box(kRovNumCampate), "2");
}

// The count box: rounded at once, never empty, refused beyond 50; the grid rows that remain
// keep their texts.
TEST_F(FinestraTraveRov, TheCountBoxRoundsAndRefusesBeyondFifty) {
    apri_modulo();
    auto& b = w().TXT_Dati[kRovNumCampate];
    b.SetText("3,5");
    EXPECT_EQ(box(0), "4");
    EXPECT_EQ(w().GridTraRov[0].Rows(), 7);
    EXPECT_EQ(w().GridTraRov[1].Rows(), 6);
    EXPECT_EQ(w().dati().LuceCampata.size(), 6u);
    EXPECT_EQ(w().dati().LuceCampata[2], 600) << "span 2 kept its row";
    EXPECT_TRUE(Modulo.DatiModificati);
    b.SetText("2,5");
    EXPECT_EQ(box(0), "2");
    b.SetText("");
    EXPECT_EQ(box(0), "1");
    EXPECT_EQ(w().GridTraRov[0].Rows(), 4);
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_EQ(cella(0, 3, 1), "600") << "the row that was span 2 keeps its text, now the right cantilever";
    EXPECT_EQ(w().dati().LuceCampata[2], 600);
    segna();
    b.SetText("51");
    EXPECT_EQ(box(0), "1") << "refused: the box keeps its count";
    ASSERT_EQ(messaggi().size(), 1u);
    EXPECT_EQ(messaggi()[0], "Il numero di campate deve essere compreso fra 1 e 50.");
    b.SetText("1000000000");
    EXPECT_EQ(box(0), "1");
    EXPECT_EQ(w().dati().NumCampate, 1);
}

TEST_F(FinestraTraveRov, BoxKeysFocusAndTheSuggestionTable) {
    apri_modulo();
    scrivi(kRovCopriferro, "2-,5,");
    EXPECT_EQ(box(kRovCopriferro), "2,5") << "minus and a second separator refused";
    scrivi(kRovRck, "3.5");
    EXPECT_EQ(box(kRovRck), "3,5") << "the point becomes the user's separator";
    // Enter in box 16 goes round to box 0.
    scrivi(kRovCaricoLimite, "2");
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[0].focused());
    // A pasted text that is no number: box 3 shows 0 when left.
    scrivi(kRovCopriferro, "");
    w().TXT_Dati[kRovCopriferro].SetText("abc");
    w().TXT_Dati[kRovSporgenzaSottofond].SetFocus();
    EXPECT_EQ(box(kRovCopriferro), "0");
    // The soil constant's box shows its table of suggestions while it has the focus.
    w().TXT_Dati[kRovCostanteElastica].SetFocus();
    EXPECT_TRUE(w().GridCostante.Visible());
    EXPECT_EQ(w().GridCostante.TextMatrix(3, 0), "Sabbia mediam. sciolta");
    EXPECT_EQ(w().GridCostante.TextMatrix(4, 1), "3 ÷ 10");
    EXPECT_EQ(w().lbCostante.Caption(), "Costante elastica.      Valori consigliati (kg/cm³)");
    w().TXT_Dati[kRovSporgenzaSottofond].SetFocus();
    EXPECT_FALSE(w().GridCostante.Visible());
    EXPECT_FALSE(w().lbCostante.Visible());
}

TEST_F(FinestraTraveRov, MaterialsStressesMethodAndUnits) {
    apri_modulo();
    w().Combo1.SetListIndex(2);  // Fe B38k
    EXPECT_EQ(box(kRovSigmaFeAmm), "2200");
    EXPECT_EQ(box(kRovFyk), "3750");
    EXPECT_EQ(Armature.NumDiametri, 13);
    EXPECT_EQ(Materiali.TipoAcciaio, "FeB38k");
    w().Combo2.SetListIndex(11);  // C55/67
    EXPECT_TRUE(dunor().LB_avvisoCLS.Visible());
    EXPECT_EQ(box(kRovRck), "670");
    w().Combo2.SetListIndex(9);  // C45/55
    EXPECT_FALSE(dunor().LB_avvisoCLS.Visible());
    // Automatic stresses lock boxes 5 … 14; Rck 250 gives the allowable stresses.
    dunor().OpzTA.click();
    dunor().Op_Tensioni2.click();
    for (int i = 5; i <= 14; ++i) EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
    EXPECT_FALSE(w().TXT_Dati[kRovRck].Locked());
    scrivi(kRovRck, "250");
    EXPECT_EQ(box(kRovSigmaCAmm), "85");
    EXPECT_EQ(box(kRovTauC0), "5,33");
    EXPECT_EQ(box(kRovTauC1), "16,85");
    EXPECT_EQ(box(kRovTauTorsione), "18,53");
    EXPECT_TRUE(w().TXT_Dati[kRovSigmaCAmm].Visible());
    EXPECT_FALSE(w().TXT_Dati[kRovFcd].Visible());
    EXPECT_EQ(w().GridTraRov[1].Cols(), 7) << "allowable stresses: no code column";
    EXPECT_EQ(w().frm_fe.top_twips(), 4670);
    dunor().Op_Tensioni1.click();
    EXPECT_FALSE(w().TXT_Dati[kRovSigmaCAmm].Locked());
    dunor().OpzSL.click();
    EXPECT_EQ(w().GridTraRov[1].Cols(), 8);
    EXPECT_EQ(w().frm_fe.top_twips(), 4230);
    // The unit system changes labels only.
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kRovRck].Caption(), "[daN/cm²]");
    EXPECT_EQ(w().LB_UniMis[kRovCostanteElastica].Caption(), "[daN/cm³]");
    EXPECT_EQ(cella(1, 0, 6), "Momento var. Qk1\r\n[daNm]");
    EXPECT_EQ(cella(0, 0, 2), "Peso Proprio\r\n[daN/m]");
    EXPECT_EQ(box(kRovRck), "250");
    EXPECT_EQ(cella(1, 2, 3), "100000");
}

TEST_F(FinestraTraveRov, TheCellEditorAndItsKeys) {
    apri_modulo();
    dunor().Op_Carichi1.click();
    digita(0, 2, 1, ".5");
    EXPECT_EQ(cella(0, 2, 1), "0,5");
    EXPECT_EQ(w().dati().LuceCampata[1], 0.5);
    digita(0, 2, 1, "005");
    EXPECT_EQ(cella(0, 2, 1), "05") << "a second leading zero is refused";
    digita(0, 2, 1, "0,05");
    EXPECT_EQ(w().dati().LuceCampata[1], 0.05);
    // A minus outside the moment column leaves the editor's text as it was.
    digita(0, 2, 1, "-");
    EXPECT_EQ(cella(0, 2, 1), "0,05");
    digita(1, 2, 3, "-");
    EXPECT_EQ(cella(1, 2, 3), "100000");
    digita(1, 2, 6, "-12,5");
    EXPECT_EQ(cella(1, 2, 6), "-12,5");
    EXPECT_EQ(w().dati().MomentoPilastro[2], -12.5);
    digita(1, 3, 1, "Pil. 3");
    EXPECT_EQ(cella(1, 3, 1), "Pil. 3");
    EXPECT_EQ(w().dati().NomeAppoggio[3], "Pil. 3");
    // The notes of the current cell.
    scheda(1);
    w().GridTraRov[0].click_cell(3, 1);
    EXPECT_EQ(w().txtNote[0].Text(), "Luce campata 2");
    w().GridTraRov[0].click_cell(1, 6);
    EXPECT_EQ(w().txtNote[0].Text(), "Altezza totale sbalzo sinistro");
    scheda(2);
    w().GridTraRov[1].click_cell(2, 6);
    EXPECT_EQ(w().txtNote[1].Text(), "Momento agente al piede del pilastro 2.\r\nIl Momento è positivo se orario.");
    // Delete empties the cell and stores 0.
    w().GridTraRov[1].click_cell(2, 6);
    w().GridTraRov[1].press_key(46);
    EXPECT_EQ(cella(1, 2, 6), "");
    EXPECT_EQ(w().dati().MomentoPilastro[2], 0);
}

// Pins typed and pasted lengths without a bound (the preview then drew one hatch line every
// 20 cm of them): a length beyond the bound is refused, by the editor as by the file reader, and
// the cell and the beam keep what they had. A digit typed past the bound is refused as its key,
// the reason on the status bar with a beep (a message box flashed and went with the next Enter);
// a paste says so in its message.
TEST_F(FinestraTraveRov, LengthsBeyondTheBoundAreRefusedAsTyped) {
    apri_modulo();
    dunor().Op_Carichi1.click();
    segna();
    const int beep = ui.beeps();
    digita(0, 2, 1, "100000");
    EXPECT_EQ(cella(0, 2, 1), "10000") << "the sixth digit is refused";
    EXPECT_EQ(w().dati().LuceCampata[1], 10000);
    EXPECT_TRUE(messaggi().empty());
    EXPECT_EQ(ui.beeps(), beep + 1);
    digita(1, 2, 2, "123456", false);
    EXPECT_EQ(TestoPannello(4), "Largh. Pilastro: valore non ammesso (da 0 a 10000 cm).");
    w().press_key(13);
    EXPECT_EQ(cella(1, 2, 2), "1234") << "a column width: the fifth digit is refused";
    EXPECT_EQ(w().dati().LarghezzaAppoggio[2], 1234);
    EXPECT_TRUE(messaggi().empty());
    segna();
    Appunti.TestoAppunti = "100000000\t90\t\r";
    scheda(1);
    w().GridTraRov[0].select_cells(3, 1, 3, 2);
    w().Tasto_Incolla[0].click();
    EXPECT_EQ(cella(0, 3, 1), "600");
    EXPECT_EQ(w().dati().LuceCampata[2], 600);
    EXPECT_EQ(cella(0, 3, 2), "90") << "the rest of the buffer is pasted";
    EXPECT_EQ(messaggi(), std::vector<std::string>{std::string(kMessaggioMisuraRov)}) << "one message for the paste";
}

// A minus on a load that takes none opened the editor over the old value with the caret before
// it: "-30000" typed on a G1 of 30000 became 3000030000. The minus is refused with a beep and the
// status bar naming the column; the digits then replace the value. A letter changes nothing.
TEST_F(FinestraTraveRov, ARefusedKeyLeavesTheCellWhole) {
    apri_modulo();
    digita(1, 2, 3, "30000");
    const int beep = ui.beeps();
    digita(1, 2, 3, "-", false);
    EXPECT_EQ(ui.beeps(), beep + 1);
    EXPECT_EQ(TestoPannello(4), "Forza perm. G1: valore negativo non ammesso.");
    w().type("30000");
    w().press_key(13);
    EXPECT_EQ(cella(1, 2, 3), "30000");
    EXPECT_DOUBLE_EQ(w().dati().CaricoG1Pilastro[2], 30000);
    w().GridTraRov[1].click_cell(2, 3);
    w().GridTraRov[1].type("x");
    EXPECT_FALSE(w().txtCella[1].Visible());
    EXPECT_EQ(cella(1, 2, 3), "30000");
    EXPECT_DOUBLE_EQ(w().dati().CaricoG1Pilastro[2], 30000);
    // The moment takes its minus, the name any character.
    digita(1, 2, 6, "-40");
    EXPECT_DOUBLE_EQ(w().dati().MomentoPilastro[2], -40);
    digita(1, 2, 1, "-P");
    EXPECT_EQ(cella(1, 2, 1), "-P");
}

TEST_F(FinestraTraveRov, AutomaticSelfWeightAndTheCodeList) {
    apri_modulo();
    ASSERT_EQ(Metodo.ModoCarichi, 1);
    // 30 × 80 with a 120 × 25 flange: 1162.5 kg/m as the section is typed.
    digita(0, 2, 3, "30");
    digita(0, 2, 4, "120");
    digita(0, 2, 5, "25");
    EXPECT_EQ(cella(0, 2, 2), "1162,5");
    EXPECT_EQ(w().dati().PesoProprio[1], 1162.5);
    w().GridTraRov[0].click_cell(2, 2);
    EXPECT_FALSE(w().txtCella[0].Enabled()) << "the self weight is the section's";
    // The code list over column 7: code 6, its note in capitals.
    scheda(2);
    w().GridTraRov[1].click_cell(2, 7);
    EXPECT_TRUE(w().cmb_Codice.Visible());
    w().cmb_Codice.SetListIndex(5);
    EXPECT_EQ(cella(1, 2, 7), "6");
    EXPECT_EQ(w().dati().CodiceCarico[2], 6);
    EXPECT_EQ(w().txtNote[1].Text(), "Codice carico variabile pilastro 2:  6  \"CARICO VARIABILE DA NEVE\"");
    // An empty code cell, entered and left, stores code 1.
    w().GridTraRov[1].SetTextMatrix(3, 7, "");
    w().GridTraRov[1].click_cell(3, 7);
    w().GridTraRov[1].click_cell(3, 2);
    EXPECT_EQ(cella(1, 3, 7), "1");
    EXPECT_EQ(w().dati().CodiceCarico[3], 1);
}

// Copy, paste, clear and undo on both pages through the copy buffer; "Annulla" restores the
// cells as they were when the tab was entered and leaves the modified flag set.
TEST_F(FinestraTraveRov, CopyPasteClearAndUndo) {
    apri_modulo();
    dunor().Op_Carichi1.click();
    scheda(1);
    auto& g = w().GridTraRov[0];
    g.select_cells(2, 1, 3, 2);
    EXPECT_EQ(w().Label1[0].Caption(), " A2:B3");
    w().Tasto_Copia[0].click();
    EXPECT_EQ(Appunti.TestoAppunti, "600\t1550\t\r600\t1550\t\r");
    g.select_cells(1, 1, 1, 2);
    w().Tasto_Incolla[0].click();
    EXPECT_EQ(cella(0, 1, 1), "600");
    EXPECT_EQ(cella(0, 1, 2), "1550");
    EXPECT_EQ(cella(0, 4, 1), "0") << "the buffer's second row lies outside the block";
    EXPECT_EQ(w().dati().LuceCampata[0], 600);
    // A pasted negative length is 0, as typed.
    Appunti.TestoAppunti = "-300\t\r";
    g.select_cells(4, 1, 4, 1);
    w().Tasto_Incolla[0].click();
    EXPECT_EQ(cella(0, 4, 1), "0");
    g.select_cells(2, 3, 3, 6);
    w().Tasto_Cancella[0].click();
    EXPECT_EQ(Appunti.TestoAppunti, "\r\r") << "nothing of the cleared block to paste back";
    EXPECT_EQ(cella(0, 2, 3), "");
    EXPECT_EQ(w().dati().AltezzaTotale[2], 0);
    w().Tasto_Griglia_Annulla[0].click();
    EXPECT_EQ(cella(0, 1, 1), "0");
    EXPECT_EQ(cella(0, 2, 3), "40");
    EXPECT_EQ(w().dati().AltezzaTotale[2], 80);
    EXPECT_EQ(w().dati().LuceCampata[0], 0);
    // Page 1: names and moments come back as they were when the tab was entered.
    scheda(2);
    digita(1, 1, 1, "Q1");
    digita(1, 1, 6, "-300");
    w().Tasto_Griglia_Annulla[1].click();
    EXPECT_EQ(cella(1, 1, 1), "P1");
    EXPECT_EQ(w().dati().NomeAppoggio[1], "P1");
    EXPECT_EQ(w().dati().MomentoPilastro[1], 0);
    EXPECT_TRUE(Modulo.DatiModificati);
}

// Edit the soil constant, then a cell, then "Annulla": the project still differs from the one
// saved, and closing asks whether to save it.
TEST_F(FinestraTraveRov, AfterAnnullaTheSaveQuestionStillComes) {
    apri_modulo();
    scrivi(kRovCostanteElastica, "3");
    digita(0, 2, 1, "500");
    w().Tasto_Griglia_Annulla[0].click();
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_TRUE(Modulo.DatiModificati);
    segna();
    ui.answer_message(platform::vbNo);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_FALSE(messaggi().empty());
    EXPECT_TRUE(messaggi()[0].starts_with("Salvare le modifiche")) << messaggi()[0];
}

// A project typed through the window, saved through the file dialog, closed and reopened: every
// value is back, and saving it again writes the same bytes.
TEST_F(FinestraTraveRov, SavedClosedAndReopenedTheProjectIsTheSame) {
    apri_modulo();
    dunor().Op_Carichi1.click();
    scrivi(kRovNumCampate, "3");
    scrivi(kRovCostanteElastica, "2,5");
    scrivi(kRovCopriferro, "5");
    digita(0, 1, 1, "150");
    for (int c = 3; c <= 6; ++c) digita(0, 1, c, c == 5 ? "30" : (c == 6 ? "70" : "140"));
    digita(0, 4, 1, "450");
    for (int c = 3; c <= 6; ++c) digita(0, 4, c, c == 5 ? "30" : (c == 6 ? "80" : (c == 3 ? "40" : "140")));
    digita(0, 4, 2, "1550");
    digita(1, 4, 1, "P4");
    digita(1, 4, 2, "40");
    digita(1, 4, 3, "60000");
    digita(1, 4, 6, "-2500");
    ASSERT_TRUE(salva("rovescia.trv"));
    const std::string primo = rt::read_file(lavori() / "rovescia.trv");
    EXPECT_EQ(righe_file(lavori() / "rovescia.trv").size(), 95u);
    ASSERT_TRUE(riapri("rovescia.trv"));
    EXPECT_TRUE(w().Caption().ends_with("rovescia.trv)")) << w().Caption();
    EXPECT_EQ(box(kRovNumCampate), "3");
    EXPECT_EQ(box(kRovCostanteElastica), "2,5");
    EXPECT_EQ(box(kRovCopriferro), "5");
    EXPECT_EQ(cella(0, 1, 1), "150");
    EXPECT_EQ(cella(0, 1, 6), "70");
    EXPECT_EQ(cella(0, 5, 1), "0") << "the row of the right cantilever";
    EXPECT_EQ(cella(0, 4, 2), "1550");
    EXPECT_EQ(cella(1, 4, 1), "P4");
    EXPECT_EQ(cella(1, 4, 6), "-2500");
    EXPECT_EQ(cella(1, 4, 7), "1") << "an empty code is written and shown as 1";
    EXPECT_EQ(w().dati().MomentoPilastro[4], -2500);
    EXPECT_FALSE(Modulo.DatiModificati);
    dunor().MNU_File_Salva.click();
    EXPECT_EQ(rt::read_file(lavori() / "rovescia.trv"), primo);
}

// The defaults saved with "Salva valori &default" are the record the next opening starts from.
TEST_F(FinestraTraveRov, SavedDefaultsReadBackAsTheSameRecord) {
    apri_modulo();
    dunor().Op_Carichi1.click();
    scrivi(kRovCostanteElastica, "3,5");
    digita(0, 1, 1, "110,5");
    digita(0, 1, 6, "60");
    digita(1, 2, 6, "-2000");
    digita(1, 1, 1, "Pilastro A");
    w().AcquisisciTutto();
    const DatiTraveRov prima = w().dati();
    dunor().MNU_Opzioni_SalvaINI.click();
    ui.answer_message(platform::vbNo);  // the defaults are saved, the project is not
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(Modulo.FormModulo, nullptr);
    apri_modulo();
    w().AcquisisciTutto();
    EXPECT_EQ(w().dati(), prima);
    EXPECT_EQ(box(kRovCostanteElastica), "3,5");
    EXPECT_EQ(cella(0, 1, 1), "110,5");
    EXPECT_EQ(cella(1, 1, 1), "Pilastro A");
    EXPECT_EQ(Metodo.ModoCarichi, 0);
}

// A truncated project, one with a billion spans and one whose count is no number: each is told
// and the open project stays as it was.
TEST_F(FinestraTraveRov, InvalidProjectsLeaveTheOpenOneAsItWas) {
    apri_modulo();
    scrivi(kRovCostanteElastica, "4");
    ASSERT_TRUE(salva("buono.trv"));
    const std::vector<std::string> buono = righe_file(lavori() / "buono.trv");
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
    };
    std::vector<Caso> casi = {{"truncated", {buono.begin(), buono.begin() + 40}}, {"a billion spans", buono},
                              {"spans abc", buono}};
    casi[1].righe[6] = "1000000000";
    casi[2].righe[6] = "abc";
    for (const Caso& c : casi) {
        scrivi_file(lavori() / "cattivo.trv", c.righe);
        segna();
        ui.answer_file_dialog((lavori() / "cattivo.trv").string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(richieste().size(), 1u) << c.nome;
        EXPECT_EQ(richieste()[0].text, "Il file che si sta tentando di aprire non è valido.") << c.nome;
        EXPECT_EQ(richieste()[0].icon(), platform::vbCritical) << c.nome;
        EXPECT_EQ(richieste()[0].title, "Trave Rovescia") << c.nome;
        ASSERT_NE(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr) << c.nome;
        EXPECT_EQ(box(kRovCostanteElastica), "4") << c.nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.trv") << c.nome;
        EXPECT_EQ(w().GridTraRov[0].Rows(), 5) << c.nome;
    }
}

// "Nuovo" on a three-span project: one span; the first three span rows and two column rows
// keep their texts, every box but the count is empty.
TEST_F(FinestraTraveRov, NewKeepsTheRowsThatRemain) {
    apri_modulo();
    scrivi(kRovNumCampate, "3");
    digita(0, 1, 1, "120");
    digita(1, 2, 1, "PX");
    ASSERT_TRUE(salva("tre.trv"));
    dunor().MNU_File_Nuovo.click();
    ASSERT_NE(dynamic_cast<TraveRov*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(box(kRovNumCampate), "1");
    for (int i = 1; i < kNumCampiTraveRov; ++i) EXPECT_EQ(box(i), "") << i;
    EXPECT_EQ(w().GridTraRov[0].Rows(), 4);
    EXPECT_EQ(cella(0, 1, 1), "120");
    EXPECT_EQ(cella(0, 2, 1), "600");
    EXPECT_EQ(cella(0, 3, 1), "600");
    EXPECT_EQ(w().GridTraRov[1].Rows(), 3);
    EXPECT_EQ(cella(1, 2, 1), "PX");
    EXPECT_EQ(w().dati().LuceCampata[2], 600);
    EXPECT_EQ(w().SSTab1.Tab(), 0);
}

// The run button meets each check's message, and a beam that passes reaches the analysis.
TEST_F(FinestraTraveRov, TheRunButtonMeetsEachMessage) {
    apri_modulo();
    const auto esegui = [&] {
        segna();
        const int prima = w().AnalisiAvviate;
        dunor().cmdElabora.click();
        return w().AnalisiAvviate - prima;
    };
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        std::string messaggio;
    };
    const std::vector<Caso> casi = {
        {"empty box", [&] { w().TXT_Dati[kRovSigmaCAmm].SetText(""); }, "Campo dati vuoto non ammesso!"},
        {"left cantilever of height 0", [&] { digita(0, 1, 1, "100"); }, "Sbalzo Sinistro:\r\rValore nullo non ammesso."},
        {"left cantilever of height 7",
         [&] {
             digita(0, 1, 1, "100");
             digita(0, 1, 4, "140");
             digita(0, 1, 6, "7");
         },
         "Altezza sbalzo sinistro=7: Valore non ammesso.\r\nValore minimo: 8"},
        {"T span without web", [&] { digita(0, 2, 3, "0"); }, "Base anima campata 1. \r\rValore nullo non ammesso."},
        {"soil constant 0", [&] { scrivi(kRovCostanteElastica, "0"); }, "Costante elastica=0: Valore non ammesso."},
        {"column without load", [&] { digita(1, 3, 3, "0"); }, "Scarico dei pilastri nullo.\r\n"},
    };
    for (const Caso& c : casi) {
        // The beam spoilt by the case before is not saved.
        if (Modulo.DatiModificati) ui.answer_message(platform::vbNo);
        dunor().MNU_File_Nuovo.click();
        segna();
        // Back to the shipped beam: "Nuovo" keeps the rows, the defaults come from the block.
        ASSERT_TRUE(riapri_default());
        c.guasta();
        ui.answer_message(platform::vbOK);
        EXPECT_EQ(esegui(), 0) << c.nome;
        ASSERT_FALSE(messaggi().empty()) << c.nome;
        EXPECT_EQ(messaggi().back(), c.messaggio) << c.nome;
    }
    ASSERT_TRUE(riapri_default());
    EXPECT_EQ(esegui(), 1);
    EXPECT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    EXPECT_TRUE(dunor().BarraStrum.Buttons(29).Enabled());
}

// A beam whose footing flange no stirrup of the options lets pass: the run says which check fails
// and what to change, and leaves nothing of the good run before to show.
TEST_F(FinestraTraveRov, AFlangeNoStirrupCarriesEndsTheRunWithItsMessage) {
    apri_modulo();
    dunor().cmdElabora.click();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    dunor().BarraStrum.click_button(29);  // back to the input
    // G1 1.6 times the shipped loads: the soil's pressure is past what a 30 cm flange carries.
    digita(1, 1, 3, "80000");
    digita(1, 2, 3, "160000");
    digita(1, 3, 3, "80000");
    segna();
    ui.answer_message(platform::vbOK);
    dunor().cmdElabora.click();
    ASSERT_EQ(messaggi().size(), 1u);
    const std::string m = messaggi()[0];
    const std::string atteso =
        "Verifica dell'ala \"Resistenza a taglio del cls non armato (VRd)\" non soddisfatta (campata 1)";
    EXPECT_EQ(m.rfind(atteso, 0), 0u) << m;
    EXPECT_NE(m.find("\r\nIncrementare l'altezza dell'ala"), std::string::npos) << m;
    EXPECT_FALSE(w().risultati().Riuscito);
    EXPECT_FALSE(dunor().BarraStrum.Buttons(28).Enabled());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(29).Enabled());
}

TEST_F(FinestraTraveRov, ThePreviewFollowsTheInputAndItsSwitch) {
    apri_modulo();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    EXPECT_DOUBLE_EQ(dunor().Picture3.scale_width(), 1280);
    scrivi(kRovCopriferro, "4");
    int rossi = 0;
    for (const auto& op : dunor().Picture3.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            if (l->color == platform::qb_color(12)) ++rossi;
    EXPECT_EQ(rossi, 6) << "the cover line and the five dashes of span 1's cut";
    EXPECT_DOUBLE_EQ(w().AltezzaMax, 80);
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    EXPECT_TRUE(dunor().Picture3.ops().empty());
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_TRUE(dunor().Picture3.ops().empty());
}

// Pins the material boxes that showed figures the run never used: τRd and fctd of the shipped
// block, an fcd typed over, a class chosen with manual stresses, automatic stresses switched on
// over typed ones, and a project holding stale derived figures.
TEST_F(FinestraTraveRov, TheMaterialBoxesShowWhatTheRunUses) {
    apri_modulo();
    ASSERT_EQ(Metodo.ModoTensioni, 0);
    ASSERT_EQ(Metodo.MetodoCalcolo, 1);
    const auto cifre = [](double v) { return rt::format_number(v, "0.00"); };
    const auto come_il_calcolo = [&](const char* quando) {
        const MaterialiCalcolo& m = w().risultati().MaterialiProgetto;
        EXPECT_EQ(box(kRovFcd), cifre(m.Fcd)) << quando;
        EXPECT_EQ(box(kRovTauRd), cifre(m.TauRd)) << quando;
        EXPECT_EQ(box(kRovFctd), cifre(m.Fctd)) << quando;
        EXPECT_EQ(box(kRovFyd), cifre(m.Fyd)) << quando;
    };
    // A run, then back to the input as the user goes back: the reinforcement button up.
    const auto esegui = [&] {
        dunor().cmdElabora.click();
        const bool riuscito = w().risultati().Riuscito;
        if (riuscito) dunor().BarraStrum.click_button(29);
        return riuscito;
    };
    // C25/30 and B450C by hand (γc 1.5, γs 1.15): fck = 0.83·300 = 249, fcd = 0.85·249/1.5 = 141.10,
    // fctm = 0.3·24.9^(2/3)·10 = 25.58, fctd = 0.7·25.58/1.5 = 11.94, τRd = fctd/4 = 2.98,
    // fyd = 4500/1.15 = 3913.04.
    EXPECT_EQ(box(kRovFcd), "141,10");
    EXPECT_EQ(box(kRovTauRd), "2,98");
    EXPECT_EQ(box(kRovFctd), "11,94");
    EXPECT_EQ(box(kRovFyd), "3913,04");
    for (int i : {kRovFcd, kRovTauRd, kRovFctd, kRovFyd}) EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
    EXPECT_FALSE(w().TXT_Dati[kRovFyk].Locked()) << "manual: the grade's strength is the user's";
    scrivi(kRovFcd, "120");
    EXPECT_EQ(box(kRovFcd), "141,10") << "a derived strength is not typed over";
    ASSERT_TRUE(esegui());
    come_il_calcolo("shipped beam");

    // A class chosen with manual stresses: fcd = 0.85·0.83·350/1.5 = 164.62.
    w().Combo2.SetListIndex(5);  // C28/35
    EXPECT_EQ(box(kRovFcd), "164,62");
    ASSERT_TRUE(esegui());
    come_il_calcolo("C28/35");
    // A typed grade strength moves fyd with it: 4300/1.15 = 3739.13.
    scrivi(kRovFyk, "4300");
    EXPECT_EQ(box(kRovFyd), "3739,13");
    ASSERT_TRUE(esegui());
    EXPECT_EQ(w().risultati().MaterialiProgetto.Fyk, 4300);
    come_il_calcolo("Fyk typed");

    // Manual allowable stresses: the typed one is the run's.
    dunor().OpzTA.click();
    scrivi(kRovTauC0, "5");
    ASSERT_TRUE(esegui());
    EXPECT_EQ(w().risultati().Parametri.TauC0, 5);
    // Automatic ones follow the class as soon as they are chosen (Rck 350): σc = 60 + 200/4 = 110,
    // τc0 = 4 + 200/75 = 6.66, τc1 = 14 + 200/35 = 19.71, with torsion 1.1·19.71 = 21.68.
    dunor().Op_Tensioni2.click();
    EXPECT_EQ(box(kRovSigmaCAmm), "110");
    EXPECT_EQ(box(kRovTauC0), "6,66");
    EXPECT_EQ(box(kRovTauC1), "19,71");
    EXPECT_EQ(box(kRovTauTorsione), "21,68");
    ASSERT_TRUE(esegui());
    EXPECT_DOUBLE_EQ(w().risultati().Parametri.TauC0, 6.66);

    // A project holding other derived figures shows the class's, and stays unmodified.
    dunor().Op_Tensioni1.click();
    dunor().OpzSL.click();
    ASSERT_TRUE(salva("derivati.trv"));
    std::vector<std::string> righe = righe_file(lavori() / "derivati.trv");
    const auto tau = std::find(righe.begin(), righe.end(), box(kRovTauRd));
    ASSERT_NE(tau, righe.end());
    *tau = "10.56";
    scrivi_file(lavori() / "derivati.trv", righe);
    ASSERT_TRUE(riapri("derivati.trv"));
    EXPECT_NE(box(kRovTauRd), "10,56");
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(esegui());
    come_il_calcolo("reopened");
}

}  // namespace
}  // namespace dunor
