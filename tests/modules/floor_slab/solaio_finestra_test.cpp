// The floor-slab window driven as a user drives it, headless: the menu, the boxes through their
// keys, the grid cells through their editor, the grid buttons, the main window's switches, the
// project files and the run's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/comandi.h"
#include "common/stato_appunti.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/tabella_moduli.h"
#include "modules/floor_slab/analysis/solaio_file.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> righe_di(const fs::path& file) {
    rt::TextFileReader f(file);
    std::vector<std::string> r;
    while (!f.at_end()) r.push_back(f.read_line());
    return r;
}

void scrivi_righe(const fs::path& file, const std::vector<std::string>& righe) {
    rt::TextFileWriter w(file);
    for (const auto& r : righe) w.write_line(r);
    w.close();
}

std::string byte_di(const fs::path& file) { return rt::read_file(file); }

class FinestraSolaio : public testing::SessioneModulo<Solaio, 1> {
protected:
    void scheda(int t) { w().SSTab1.select_tab(t); }
    // Types into cell (r, c) of grid k: the first key opens the editor, the others go to it; then
    // Enter as the user ends the value.
    void digita(int k, int r, int c, const std::string& testo, bool invio = true) {
        auto& g = w().Griglia(k);
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w().type(testo.substr(1));
        if (invio) w().press_key(13);
    }
    // Types into box i as the user does: focus (which selects the text), then the keys.
    void scrivi(int i, const std::string& testo) {
        if (w().SSTab1.Tab() != SchedaCasellaSolaio(i)) scheda(SchedaCasellaSolaio(i));
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        if (testo.empty())
            w().TXT_Dati[i].SetText("");
        else
            w().type(testo);
    }
    std::string cella(int k, int r, int c) { return w().Griglia(k).TextMatrix(r, c); }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Solaio*>(Modulo.FormModulo) != nullptr;
    }
    int esegui() {
        const int prima = w().AnalisiAvviate;
        dunor().cmdElabora.click();
        // A good run ends on the reinforcement face; the user goes back to the input as its
        // button is released.
        if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
        return w().AnalisiAvviate - prima;
    }
};

TEST_F(FinestraSolaio, OpensFromTheMenuWithTheShippedSlab) {
    apri_modulo();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    const std::string atteso = Modulo.TitoloModulo[1] + " (" +
                               rt::shown_path(Percorsi.PercorsoLavori + "\\Senza Nome") + ")";
    EXPECT_EQ(w().Caption(), atteso);
    EXPECT_TRUE(w().Caption().ends_with("Senza Nome)"));
    EXPECT_EQ(box(kCampoNumCampate), "1");
    EXPECT_EQ(box(kCampoAltezzaSolaio), "24");
    EXPECT_EQ(box(kCampoLuceSbalzoSin), "") << "no cantilever: its boxes are empty";
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(box(kCampoRck), "300");
    EXPECT_EQ(box(kCampoSigmaFeAmm), "2600");
    EXPECT_EQ(w().GridSolaio.Rows(), 2);
    EXPECT_EQ(w().GridSolaioAp.Rows(), 3);
    EXPECT_EQ(cella(0, 1, 1), "450");
    EXPECT_EQ(cella(1, 1, 1), "A");
    EXPECT_EQ(cella(1, 2, 1), "B");
    EXPECT_EQ(cella(1, 2, 3), "50");
    EXPECT_EQ(w().GridSolaio.TextMatrix(0, 1), "       Luce       [cm]");
    EXPECT_EQ(Metodo.ModoCarichi, 1);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 8);
    EXPECT_EQ(OpzioniModulo.FiMinRipart, 6);
    EXPECT_EQ(OpzioniModulo.AncorDiritto, 40);
    EXPECT_EQ(OpzioniModulo.AncorL, 10);
    EXPECT_EQ(OpzioniModulo.TipoEstremi, 1);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 2);
    // Automatic loads: the three self-weight buttons show and the cantilever dead loads are locked.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(w().cmdCaricoPerm[k].Visible());
    EXPECT_TRUE(w().TXT_Dati[kCampoCaricoG1SbalzoSin].Locked());
    EXPECT_FALSE(w().TXT_Dati[kCampoRck].Locked());
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_GT(w().LarghezzaStampa, 0);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(Percorsi.EstensioneModulo, "");
}

TEST_F(FinestraSolaio, TheNumberOfSpansKeepsWhatRemainsAndRefusesWhatIsOutOfBounds) {
    apri_modulo();
    dunor().Op_Carichi1.SetValue(true);
    scrivi(kCampoNumCampate, "3");
    scheda(2);
    digita(0, 1, 1, "400");
    digita(0, 2, 1, "500");
    digita(0, 3, 1, "600");
    digita(0, 3, 4, "200");
    scheda(1);
    // "12" over "3" passes through one span: the spans come back when the count grows again.
    scrivi(kCampoNumCampate, "12");
    EXPECT_EQ(w().dati().NumCampate, 12);
    EXPECT_EQ(w().dati().LuceCampata[3], 600);
    EXPECT_EQ(w().dati().CaricoQ[3], 200);
    EXPECT_EQ(w().dati().LuceCampata[4], 0);
    EXPECT_EQ(w().GridSolaio.Rows(), 13);
    EXPECT_EQ(w().GridSolaioAp.Rows(), 14);
    scrivi(kCampoNumCampate, "2");
    EXPECT_EQ(w().dati().LuceCampata.size(), 4u);
    EXPECT_EQ(w().dati().LuceCampata[2], 500);
    EXPECT_EQ(w().dati().NomeAppoggio[2], "B");
    // Typed again in the same visit, the span comes back; after leaving the box, a new span is 0.
    scrivi(kCampoNumCampate, "3");
    EXPECT_EQ(w().dati().LuceCampata[3], 600);
    scrivi(kCampoNumCampate, "2");
    w().TXT_Dati[kCampoAltezzaSolaio].SetFocus();
    scrivi(kCampoNumCampate, "3");
    EXPECT_EQ(w().dati().LuceCampata[3], 0) << "a new span is 0";
    EXPECT_EQ(w().dati().LuceCampata[2], 500);
    const struct {
        const char* testo;
        const char* mostrato;
        bool messaggio;
    } casi[] = {{"2,5", "2", false}, {"3,5", "4", false}, {"51", "4", true}, {"0", "4", true}, {"", "1", false}};
    for (const auto& c : casi) {
        const std::size_t prima = messaggi().size();
        w().TXT_Dati[kCampoNumCampate].SetText(c.testo);
        EXPECT_EQ(box(kCampoNumCampate), c.mostrato) << c.testo;
        EXPECT_EQ(messaggi().size() > prima, c.messaggio) << c.testo;
        if (c.messaggio) {
            EXPECT_EQ(messaggi().back(), "Il numero di campate deve essere compreso fra 1 e 50.");
        }
        EXPECT_EQ(w().dati().NumCampate, std::stoi(c.mostrato));
    }
    w().TXT_Dati[kCampoNumCampate].SetText("20000");
    EXPECT_EQ(w().GridSolaio.Rows(), 2);
}

TEST_F(FinestraSolaio, BoxesTakeOnlyNumbersAndEnterFollowsTheMethod) {
    apri_modulo();
    scheda(1);
    w().TXT_Dati[kCampoCopriferro].SetFocus();
    w().type("2a-.5.");
    EXPECT_EQ(box(kCampoCopriferro), "2,5");
    EXPECT_DOUBLE_EQ(w().dati().Copriferro, 2.5);
    // Pasted texts that are no number are 0, or their leading number.
    for (auto [testo, valore] : std::vector<std::pair<const char*, double>>{{"-", 0}, {",", 0}, {"abc", 0}, {"12 cm", 12}}) {
        w().TXT_Dati[kCampoAltezzaSolaio].SetText(testo);
        EXPECT_EQ(w().dati().AltezzaSolaio, valore) << testo;
    }
    // S.L.: from Rck to the design strength; T.A.: to the allowable stress.
    scheda(0);
    w().TXT_Dati[kCampoRck].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[kCampoFcd].focused());
    dunor().OpzTA.SetValue(true);
    EXPECT_FALSE(w().TXT_Dati[kCampoFcd].Visible());
    EXPECT_TRUE(w().TXT_Dati[kCampoSigmaCAmm].Visible());
    EXPECT_EQ(w().frm_Acciaio.top_twips(), 3890);
    w().TXT_Dati[kCampoRck].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[kCampoSigmaCAmm].focused());
    scheda(1);
    w().TXT_Dati[kCampoCaricoG2SbalzoDes].SetFocus();
    w().press_key(13);
    EXPECT_TRUE(w().TXT_Dati[kCampoLuceSbalzoSin].focused());
    dunor().OpzSL.SetValue(true);
    EXPECT_FALSE(w().TXT_Dati[kCampoSigmaCAmm].Visible());
    EXPECT_EQ(w().frm_Acciaio.top_twips(), 3400);
    EXPECT_DOUBLE_EQ(w().dati().SigmaCAmm, 97.5) << "a method change changes no value";
}

TEST_F(FinestraSolaio, MaterialsStressesAndUnits) {
    apri_modulo();
    dunor().OpzTA.SetValue(true);
    dunor().Op_Tensioni2.SetValue(true);
    w().Combo2.choose("C20/25");
    EXPECT_EQ(box(kCampoRck), "250");
    EXPECT_EQ(box(kCampoSigmaCAmm), "85");
    EXPECT_EQ(box(kCampoTauC0), "5,33");
    EXPECT_TRUE(w().TXT_Dati[kCampoSigmaCAmm].Locked());
    w().Combo2.choose("C25/30");
    EXPECT_EQ(box(kCampoSigmaCAmm), "97,5");
    EXPECT_EQ(box(kCampoTauC0), "6");
    EXPECT_EQ(box(kCampoTauC1), "18,28");
    EXPECT_EQ(box(kCampoTauTorsione), "20,1");
    auto* avviso = dynamic_cast<platform::Label*>(dunor().find("LB_avvisoCLS"));
    ASSERT_NE(avviso, nullptr);
    w().Combo2.choose("C50/60");
    EXPECT_TRUE(avviso->Visible());
    w().Combo2.choose("C45/55");
    EXPECT_FALSE(avviso->Visible());
    w().Combo1.choose("Fe B38k");
    EXPECT_EQ(box(kCampoSigmaFeAmm), "2200");
    EXPECT_EQ(box(kCampoFyk), "3750");
    dunor().Op_Tensioni1.SetValue(true);
    EXPECT_FALSE(w().TXT_Dati[kCampoSigmaCAmm].Locked());
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[kCampoSigmaCAmm].Caption(), "[daN/cm²]");
    EXPECT_EQ(w().LB_UniMis[kCampoCaricoG2SbalzoDes].Caption(), "[daN/m²]");
    EXPECT_EQ(w().LB_UniMis[kCampoAltezzaSolaio].Caption(), "[cm]");
    EXPECT_EQ(w().GridSolaio.TextMatrix(0, 2), " G1 fisso [daN/m²]");
    EXPECT_EQ(w().GridSolaioAp.TextMatrix(0, 2), " Base [cm]");
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().GridSolaio.TextMatrix(0, 4), " Qk1 var. [kg/m²]");
}

// A key a number cell does not take opened the editor over the old value with the caret before
// it: "-150" typed on a Qk1 of 400 became 150400, a letter emptied the cell. The key is refused
// with a beep and the status bar naming the column; the digits that follow start a new value.
TEST_F(FinestraSolaio, ARefusedKeyLeavesTheCellWhole) {
    apri_modulo();
    scheda(2);
    digita(0, 1, 4, "400");
    const int beep = ui.beeps();
    digita(0, 1, 4, "-", false);
    EXPECT_FALSE(w().TxtCella.Visible());
    EXPECT_EQ(ui.beeps(), beep + 1);
    EXPECT_EQ(TestoPannello(4), "Qk1 var.: valore negativo non ammesso.");
    w().type("150");
    w().press_key(13);
    EXPECT_EQ(cella(0, 1, 4), "150");
    EXPECT_DOUBLE_EQ(w().dati().CaricoQ[1], 150);
    EXPECT_EQ(TestoPannello(4), "Qk1 var.: valore negativo non ammesso.") << "150 kept, not -150: the line says why";
    // A letter on the length, then Esc: the length stays, the editor never opened.
    digita(0, 1, 1, "500");
    EXPECT_EQ(TestoPannello(4), "") << "a key taken in another cell clears the refusal";
    w().GridSolaio.click_cell(1, 1);
    w().GridSolaio.type("k");
    EXPECT_FALSE(w().TxtCella.Visible());
    EXPECT_EQ(cella(0, 1, 1), "500");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 500);
    EXPECT_EQ(TestoPannello(4), "Luce: sono ammessi solo valori numerici.");
    // The support name refuses a minus and keeps its letters.
    scheda(3);
    digita(1, 1, 1, "ab");
    digita(1, 1, 1, "-", false);
    EXPECT_EQ(TestoPannello(4), "Denominazione: carattere non ammesso.");
    EXPECT_EQ(cella(1, 1, 1), "AB");
    w().type("c");
    w().press_key(13);
    EXPECT_EQ(cella(1, 1, 1), "C");
}

// In the open editor a refused key was silent: "-200" typed after the editor opened became 200
// with no word. Each refusal beeps and names the column and the reason; the text and its caret
// stay, so the digits after it go where they would have gone; the word stays while the keys go on
// in that cell.
TEST_F(FinestraSolaio, AKeyRefusedInTheOpenEditorSaysWhyAndChangesNothing) {
    apri_modulo();
    scheda(2);
    struct Caso {
        int griglia, colonna;
        std::string aperto;  // typed into the cell, the editor left open
        std::string rifiutato;
        std::string messaggio;
    };
    const Caso casi[] = {
        {0, 4, "400", "-", "Qk1 var.: valore negativo non ammesso."},
        {0, 4, "2,5", ".", "Qk1 var.: il valore ha già il separatore decimale."},
        {0, 4, "0", "0", "Qk1 var.: zero iniziale non ammesso."},
        {0, 1, "12", "x", "Luce: sono ammessi solo valori numerici."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        if (w().SSTab1.Tab() != 2 + c.griglia) scheda(2 + c.griglia);
        digita(c.griglia, 1, c.colonna, c.aperto, false);
        ASSERT_TRUE(w().Editor(c.griglia).Visible());
        const int beep = ui.beeps();
        const int caret = w().Editor(c.griglia).SelStart();
        w().type(c.rifiutato);
        EXPECT_EQ(ui.beeps(), beep + 1);
        EXPECT_EQ(TestoPannello(4), c.messaggio);
        EXPECT_EQ(w().Editor(c.griglia).Text(), c.aperto);
        EXPECT_EQ(w().Editor(c.griglia).SelStart(), caret);
        EXPECT_EQ(cella(c.griglia, 1, c.colonna), c.aperto);
        w().type("7");
        EXPECT_EQ(TestoPannello(4), c.messaggio) << "a key taken in the same cell keeps the refusal";
        w().press_key(13);
        EXPECT_EQ(cella(c.griglia, 1, c.colonna), c.aperto + "7");
    }
    // "-200" on a cell whose editor is open: the minus refused and said, the digits kept.
    digita(0, 1, 4, "5", false);
    w().type("-200");
    w().press_key(13);
    EXPECT_EQ(cella(0, 1, 4), "5200");
    EXPECT_DOUBLE_EQ(w().dati().CaricoQ[1], 5200);
    EXPECT_EQ(TestoPannello(4), "Qk1 var.: valore negativo non ammesso.") << "the value kept has no sign: said";
}

TEST_F(FinestraSolaio, TheGridEditorAndItsKeys) {
    apri_modulo();
    scheda(2);
    digita(0, 1, 1, "7", false);
    EXPECT_TRUE(w().TxtCella.Visible());
    EXPECT_EQ(w().TxtCella.Text(), "7");
    EXPECT_EQ(cella(0, 1, 1), "7");
    EXPECT_EQ(w().dati().LuceCampata[1], 7);
    EXPECT_TRUE(Modulo.DatiModificati);
    w().type("00a-.5,");
    EXPECT_EQ(w().TxtCella.Text(), "700,5");
    EXPECT_DOUBLE_EQ(w().dati().LuceCampata[1], 700.5);
    w().press_key(27);
    EXPECT_FALSE(w().TxtCella.Visible());
    // "." on an empty cell opens "0,"; a second separator is refused.
    digita(0, 1, 4, ".5.", false);
    EXPECT_EQ(w().TxtCella.Text(), "0,5");
    w().press_key(13);
    EXPECT_DOUBLE_EQ(w().dati().CaricoQ[1], 0.5);
    // The hint says the rule the cell keeps: a negative load is refused.
    EXPECT_EQ(w().TxtNote.Text(),
              "Carico accidentale della campata 1.\r\nIl carico è rivolto verso il basso: non sono ammessi valori negativi.");
    // Automatic loads lock G1 and G2: the note says why and a digit changes nothing.
    w().GridSolaio.click_cell(1, 2);
    EXPECT_FALSE(w().TxtCella.Enabled());
    EXPECT_EQ(w().TxtNote.Text(), "Peso proprio (carico strutturale) della campata 1.\r\nPer inserire un carico fisso "
                                  "aggiuntivo attivare la modalità carichi manuale.");
    const double g1 = w().dati().CaricoG1[1];
    w().GridSolaio.type("9");
    EXPECT_EQ(w().dati().CaricoG1[1], g1);
    w().press_key(46);
    EXPECT_EQ(w().dati().CaricoG1[1], g1) << "Delete leaves a computed load alone";
    dunor().Op_Carichi1.SetValue(true);
    EXPECT_FALSE(w().cmdCaricoPerm[2].Visible());
    digita(0, 1, 2, "350");
    EXPECT_EQ(w().dati().CaricoG1[1], 350);
    // The support name takes letters as capitals; the width refuses them and reads the comma.
    scheda(3);
    digita(1, 1, 1, "bx3");
    EXPECT_EQ(cella(1, 1, 1), "BX3");
    EXPECT_EQ(w().dati().NomeAppoggio[1], "BX3");
    EXPECT_EQ(w().TxtNoteAp.Text(), "Denominazione dell'appoggio n. 2.") << "Enter moved to the next support";
    digita(1, 1, 2, "3b2,5");
    EXPECT_EQ(cella(1, 1, 2), "32,5");
    EXPECT_DOUBLE_EQ(w().dati().BaseAppoggio[1], 32.5) << "the decimal comma reaches the support width";
    // Enter on the last row keeps it; Up on row 1 keeps it.
    digita(1, 2, 3, "60");
    EXPECT_EQ(w().GridSolaioAp.Row(), 2);
    w().GridSolaioAp.click_cell(1, 3);
    w().GridSolaioAp.type("6");
    w().press_key(38);
    EXPECT_EQ(w().GridSolaioAp.Row(), 1);
    // Delete empties the cell and its value.
    w().GridSolaioAp.click_cell(2, 3);
    w().press_key(46);
    EXPECT_EQ(cella(1, 2, 3), "");
    EXPECT_EQ(w().dati().AltezzaAppoggio[2], 0);
}

TEST_F(FinestraSolaio, CopyPasteDeleteAndUndoOnTheGrids) {
    apri_modulo();
    dunor().Op_Carichi1.SetValue(true);
    scrivi(kCampoNumCampate, "3");
    scheda(2);
    for (int r = 1; r <= 3; ++r) {
        digita(0, r, 1, std::to_string(300 + 100 * r));
        digita(0, r, 2, "296");
    }
    w().cmdApplica.click();
    auto& g = w().GridSolaio;
    g.select_cells(1, 1, 3, 2);
    EXPECT_EQ(w().Label1.Caption(), " A1:B3");
    w().Tasto_Copia.click();
    EXPECT_EQ(Appunti.TestoAppunti, "400\t296\t\r500\t296\t\r600\t296\t\r");
    // Into one cell, only the first value; into a block as large, every value.
    g.select_cells(1, 3, 1, 3);
    w().Tasto_Incolla.click();
    EXPECT_EQ(cella(0, 1, 3), "400");
    EXPECT_EQ(cella(0, 1, 4), "0");
    EXPECT_EQ(w().dati().CaricoG2[1], 400);
    g.select_cells(1, 3, 3, 4);
    w().Tasto_Incolla.click();
    EXPECT_EQ(cella(0, 3, 4), "296");
    EXPECT_EQ(w().dati().CaricoQ[3], 296);
    // Delete: the emptied cells are 0 at once; Annulla brings back the cells as the tab showed them.
    g.select_cells(2, 1, 3, 1);
    w().Tasto_Cancella.click();
    EXPECT_EQ(cella(0, 2, 1), "");
    EXPECT_EQ(w().dati().LuceCampata[3], 0);
    EXPECT_EQ(Appunti.TestoAppunti, "400\t296\t\r500\t296\t\r600\t296\t\r");
    w().Tasto_Annulla.click();
    EXPECT_EQ(cella(0, 3, 1), "600");
    EXPECT_EQ(w().dati().LuceCampata[3], 600);
    EXPECT_EQ(cella(0, 3, 4), "");
    EXPECT_EQ(w().dati().CaricoQ[3], 0);
    // A pasted block of "32,5" widths reaches the supports as 32.5; a minus or a letter is refused.
    scheda(3);
    Appunti.TestoAppunti = "32,5\t\r32.5\t\r-4\t\rx\t\r";
    w().GridSolaioAp.select_cells(1, 2, 4, 2);
    w().Tasto_IncollaAp.click();
    EXPECT_EQ(messaggi().back(), "Alcune celle non sono state incollate: accettano solo numeri non negativi.");
    EXPECT_DOUBLE_EQ(w().dati().BaseAppoggio[1], 32.5);
    EXPECT_DOUBLE_EQ(w().dati().BaseAppoggio[2], 32.5);
    EXPECT_EQ(cella(1, 2, 2), "32,5");
    EXPECT_DOUBLE_EQ(w().dati().BaseAppoggio[3], 0);
    EXPECT_EQ(cella(1, 3, 2), "") << "the refused cell keeps its text";
    // Applica reads the grid and makes it the state Annulla comes back to.
    w().cmdApplicaAp.click();
    w().GridSolaioAp.select_cells(1, 2, 1, 2);
    w().Tasto_CancellaAp.click();
    w().Tasto_AnnullaAp.click();
    EXPECT_EQ(cella(1, 1, 2), "32,5");
}

TEST_F(FinestraSolaio, SavedClosedAndReopenedTheProjectIsTheSameByteForByte) {
    apri_modulo();
    dunor().Op_Carichi1.SetValue(true);
    scrivi(kCampoNumCampate, "3");
    scheda(1);
    for (auto [b, t] : std::vector<std::pair<int, std::string>>{{7, "120"}, {8, "20"}, {9, "350"}, {10, "400"},
                                                                {27, "150"}, {11, "100,5"}, {12, "18"}, {13, "340"},
                                                                {14, "400"}, {28, "120"}, {21, "15"}})
        scrivi(b, t);
    scheda(2);
    for (int r = 1; r <= 3; ++r) {
        digita(0, r, 1, std::to_string(400 + 25 * r) + ",5");
        digita(0, r, 2, "296");
        digita(0, r, 3, "180");
        digita(0, r, 4, "200");
    }
    scheda(3);
    for (int r = 1; r <= 4; ++r) {
        digita(1, r, 1, std::string(1, static_cast<char>('a' + r - 1)) + "1");
        digita(1, r, 2, "32,5");
        digita(1, r, 3, "50");
    }
    dunor().OpzTA.SetValue(true);
    Metodo.AnalisiTutteCdC = true;
    ASSERT_TRUE(salva("primo.sol"));
    const std::vector<std::string> righe = righe_di(lavori() / "primo.sol");
    ASSERT_EQ(static_cast<int>(righe.size()), RigheProgettoSolaio(3));
    EXPECT_EQ(righe[6 + kCampoLuceSbalzoDes], "100,5");
    EXPECT_EQ(righe[35 + 12 + 0], " 32,5 ") << "the first support's width as typed, before any Applica";
    ASSERT_TRUE(riapri("primo.sol"));
    EXPECT_EQ(box(kCampoLuceSbalzoDes), "100,5");
    EXPECT_EQ(cella(1, 4, 1), "D1");
    EXPECT_EQ(cella(0, 2, 1), "450,5");
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("secondo.sol"));
    EXPECT_EQ(byte_di(lavori() / "secondo.sol"), byte_di(lavori() / "primo.sol"));
    // Read where the separator is ".", the same record; saved there, the same file in its notation.
    const DatiSolaio prima = w().dati();
    dunor().MNU_File_ChiudiMod.click();
    rt::set_decimal_separator('.');
    ui.set_decimal_separator('.');
    ui.answer_file_dialog((lavori() / "primo.sol").string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<Solaio*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(w().dati().LuceCampata, prima.LuceCampata);
    EXPECT_EQ(w().dati().BaseAppoggio, prima.BaseAppoggio);
    EXPECT_EQ(w().dati().LuceSbalzoDes, 100.5);
    EXPECT_EQ(box(kCampoLuceSbalzoDes), "100.5");
}

struct CasoFileGuasto {
    const char* nome;
    int riga;  // -1: the file cut to `taglio` lines
    const char* testo;
    int taglio = 0;
};

class FileGuasto : public FinestraSolaio, public ::testing::WithParamInterface<CasoFileGuasto> {};

// A project cut short or with a count out of bounds: the message, and the open project as it was.
TEST_P(FileGuasto, LeavesTheOpenProjectAsItWas) {
    apri_modulo();
    scrivi(kCampoNumCampate, "2");
    ASSERT_TRUE(salva("buono.sol"));
    std::vector<std::string> righe = righe_di(lavori() / "buono.sol");
    if (GetParam().riga < 0)
        righe.resize(static_cast<std::size_t>(GetParam().taglio));
    else
        righe[static_cast<std::size_t>(GetParam().riga)] = GetParam().testo;
    scrivi_righe(lavori() / "guasto.sol", righe);
    scrivi(kCampoAltezzaSolaio, "30");
    ui.answer_message(platform::vbNo);
    ui.answer_file_dialog((lavori() / "guasto.sol").string());
    dunor().MNU_File_Apri.click();
    EXPECT_EQ(messaggi().back(), "Il file selezionato non è valido.");
    ASSERT_NE(dynamic_cast<Solaio*>(Modulo.FormModulo), nullptr);
    EXPECT_EQ(Percorsi.NomeFile, "buono.sol");
    EXPECT_EQ(box(kCampoAltezzaSolaio), "30");
    EXPECT_EQ(w().dati().NumCampate, 2);
    EXPECT_EQ(w().GridSolaio.Rows(), 3);
}

INSTANTIATE_TEST_SUITE_P(Casi, FileGuasto,
                         ::testing::Values(CasoFileGuasto{"ventimila_campate", 21, "20000"},
                                           CasoFileGuasto{"zero_campate", 21, "0"},
                                           CasoFileGuasto{"dopo_le_campate", -1, "", 43},
                                           CasoFileGuasto{"tra_gli_appoggi", -1, "", 47},
                                           CasoFileGuasto{"nelle_opzioni", -1, "", 70}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A slab that passes every check, with both cantilevers, typed through the boxes and the grids.
class RunSolaio : public FinestraSolaio {
protected:
    void SetUp() override {
        FinestraSolaio::SetUp();
        apri_modulo();
        dunor().Op_Carichi1.SetValue(true);
        scrivi(kCampoNumCampate, "2");
        for (auto [b, t] : std::vector<std::pair<int, std::string>>{
                 {7, "120"}, {8, "20"}, {9, "350"}, {10, "400"}, {27, "100"},
                 {11, "100"}, {12, "20"}, {13, "350"}, {14, "400"}, {28, "100"}, {21, "15"}})
            scrivi(b, t);
        scheda(2);
        for (int r = 1; r <= 2; ++r) {
            digita(0, r, 1, "500");
            digita(0, r, 2, "296");
        }
        scheda(3);
        for (int r = 1; r <= 3; ++r) digita(1, r, 2, "30");
        scheda(0);
    }
};

TEST_F(RunSolaio, ACheckedSlabGoesOnToTheAnalysis) {
    const std::size_t prima = messaggi().size();
    EXPECT_EQ(esegui(), 1);
    EXPECT_EQ(messaggi().size(), prima);
}

// A box the project holds as "0" opens as "0", so a bare open and save writes the file back as it
// was, and the run takes it as a typed 0: a cantilever of length 0 is absent (its empty boxes are
// 0), a rib of width 0 is refused with the message a typed 0 gets.
TEST_F(RunSolaio, ABoxSavedAs0OpensAs0AndRunsAsATyped0) {
    for (int b : {7, 10, 21}) scrivi(b, "0");
    for (int b : {8, 9, 27}) scrivi(b, "");
    EXPECT_EQ(esegui(), 1) << (messaggi().empty() ? "" : messaggi().back());
    ASSERT_TRUE(salva("zeri.sol"));
    ASSERT_EQ(righe_di(lavori() / "zeri.sol")[6 + kCampoFasciaPiena], "0");
    ASSERT_TRUE(riapri("zeri.sol"));
    for (int b : {7, 10, 21}) EXPECT_EQ(box(b), "0") << "box " << b;
    EXPECT_EQ(esegui(), 1) << (messaggi().empty() ? "" : messaggi().back());
    ASSERT_TRUE(salva("zeri-di-nuovo.sol"));
    EXPECT_EQ(byte_di(lavori() / "zeri-di-nuovo.sol"), byte_di(lavori() / "zeri.sol"));

    // What a run says, from the messages after the first `prima`.
    const auto detto = [this](std::size_t prima) {
        const std::vector<std::string> m = messaggi();
        return std::vector<std::string>(m.begin() + static_cast<std::ptrdiff_t>(std::min(prima, m.size())), m.end());
    };
    scrivi(kCampoLarghezzaNervatura, "0");
    std::size_t prima = messaggi().size();
    esegui();
    const std::vector<std::string> battuto = detto(prima);
    ASSERT_FALSE(battuto.empty());
    EXPECT_EQ(w().Risultati(), nullptr);
    ASSERT_TRUE(salva("nervatura.sol"));
    ASSERT_TRUE(riapri("nervatura.sol"));
    prima = messaggi().size();
    esegui();
    EXPECT_EQ(detto(prima), battuto);
    EXPECT_EQ(w().Risultati(), nullptr);
}

struct CasoVerifica {
    const char* nome;
    int casella;
    const char* testo;
    std::vector<std::string> messaggi;
    int focus, scheda;
};

class VerificheRun : public RunSolaio, public ::testing::WithParamInterface<CasoVerifica> {};

TEST_P(VerificheRun, EachCheckShowsItsMessageAndFocusesItsBox) {
    const CasoVerifica& c = GetParam();
    w().TXT_Dati[c.casella].SetText(c.testo);
    const std::size_t prima = messaggi().size();
    EXPECT_EQ(esegui(), 0);
    const auto m = messaggi();
    ASSERT_EQ(m.size() - prima, c.messaggi.size());
    for (std::size_t k = 0; k < c.messaggi.size(); ++k) EXPECT_EQ(m[prima + k], c.messaggi[k]);
    EXPECT_TRUE(w().TXT_Dati[c.focus].focused()) << "box " << c.focus;
    EXPECT_EQ(w().SSTab1.Tab(), c.scheda);
    EXPECT_EQ(ui.messages().back().title, w().Caption());
}

const std::string kNo = ": Valore non ammesso.\r\n";
INSTANTIATE_TEST_SUITE_P(
    Casi, VerificheRun,
    ::testing::Values(
        CasoVerifica{"copriferro", 20, "1,5", {"Copriferro=1,5" + kNo + "Valore minimo: 2 cm"}, 20, 1},
        CasoVerifica{"omogeneizzazione", 0, "0", {"Coeff. omogen.=0" + kNo + "Valore consigliato: 15"}, 0, 0},
        CasoVerifica{"sbalzo_sinistro", 7, "14", {"Luce sbalzo sinistro=14" + kNo + "Valore minimo: 15 cm"}, 7, 1},
        CasoVerifica{"altezza_sbalzo_sinistro", 8, "7", {"Altezza sbalzo sinistro=7" + kNo + "Valore minimo: 8 cm"}, 8, 1},
        CasoVerifica{"sbalzo_destro", 11, "10", {"Luce sbalzo destro=10" + kNo + "Valore minimo: 15 cm"}, 11, 1},
        CasoVerifica{"altezza_sbalzo_destro", 12, "5", {"Altezza sbalzo destro=5" + kNo + "Valore minimo: 8 cm"}, 12, 1},
        // A refused depth ends the run: no depth-to-span question after it.
        CasoVerifica{"altezza_solaio", 16, "7,5", {"Altezza solaio=7,5" + kNo + "Valore minimo: 8 cm"}, 16, 1},
        CasoVerifica{"casella_vuota", 23, "", {"Campo dati vuoto non ammesso!"}, 23, 0},
        CasoVerifica{"altezza_sbalzo_vuota", 8, "", {"Campo dati vuoto non ammesso!"}, 8, 1}),
    [](const auto& i) { return std::string(i.param.nome); });

// An absent cantilever's empty boxes are 0 for the run and stay empty, as the project holds them:
// a run changes no file.
TEST_F(RunSolaio, AnAbsentCantileverIsZeroedAndASpanWithoutLengthNamesItself) {
    for (int b : {7, 8, 9, 10, 27}) w().TXT_Dati[b].SetText("");
    EXPECT_EQ(esegui(), 1);
    for (int b : {7, 8, 9, 10, 27}) EXPECT_EQ(box(b), "");
    scheda(2);
    w().GridSolaio.click_cell(2, 1);
    w().press_key(46);
    const std::size_t prima = messaggi().size();
    EXPECT_EQ(esegui(), 0);
    const auto m = messaggi();
    ASSERT_EQ(m.size(), prima + 2);
    EXPECT_EQ(m[prima], "Luce campata 2 non assegnata.\r\rValore non ammesso!");
    EXPECT_EQ(m[prima + 1], "Campo dati vuoto non ammesso!");
    EXPECT_EQ(w().SSTab1.Tab(), 2);
}

TEST_F(RunSolaio, TheDepthQuestionAnsweredBothWays) {
    scrivi(kCampoAltezzaSolaio, "20");
    scheda(2);
    digita(0, 2, 1, "700");
    ui.answer_message(platform::vbCancel);
    EXPECT_EQ(esegui(), 0);
    EXPECT_TRUE(messaggi().back().starts_with("Altezza del solaio < di 1/30 della luce della campata 2\r\n"));
    EXPECT_EQ(ui.messages().back().button_set(), platform::vbOKCancel);
    EXPECT_TRUE(w().TXT_Dati[kCampoAltezzaSolaio].focused());
    ui.answer_message(platform::vbOK);
    EXPECT_EQ(esegui(), 1);
    // Two failing values: both told in order, the focus on the depth, and no question after them.
    scrivi(kCampoCopriferro, "1");
    scrivi(kCampoAltezzaSolaio, "6");
    ui.answer_message(platform::vbOK);
    ui.answer_message(platform::vbOK);
    const std::size_t prima = messaggi().size();
    EXPECT_EQ(esegui(), 0);
    ASSERT_EQ(messaggi().size(), prima + 2);
    EXPECT_TRUE(messaggi().back().starts_with("Altezza solaio=6")) << messaggi().back();
    for (std::size_t k = prima; k < ui.messages().size(); ++k)
        EXPECT_NE(ui.messages()[k].button_set(), platform::vbOKCancel) << ui.messages()[k].text;
    EXPECT_TRUE(w().TXT_Dati[kCampoAltezzaSolaio].focused());
}

TEST_F(FinestraSolaio, NewProjectComesBackToTheDefaults) {
    apri_modulo();
    scrivi(kCampoAltezzaSolaio, "30");
    ui.answer_message(platform::vbNo);
    dunor().MNU_File_Nuovo.click();
    EXPECT_EQ(box(kCampoAltezzaSolaio), "24");
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
}


// Automatic loads: every geometric box recomputes G1 and G2 of the cantilevers' boxes and of
// every span; computed here for H 20, s 4, b 12, i 60 without finishes:
// (16·12·2500 + 4·60·2500 + 16·48·600) / 10000 = 154.08 kg/m per joist, ×100/60 = 256.8 kg/m².
TEST_F(FinestraSolaio, AutomaticLoadsFillTheCantileverBoxesAndEverySpan) {
    apri_modulo();
    OpzioniModulo.Intonaco = OpzioniModulo.Massetto = OpzioniModulo.Pavimento = OpzioniModulo.Tramezzi = false;
    Metodo.TipoCaricoFiniture = 2;
    scrivi(kCampoNumCampate, "2");
    scrivi(kCampoLuceSbalzoSin, "120");
    scrivi(kCampoAltezzaSbalzoSin, "20");
    for (auto [b, t] : std::vector<std::pair<int, std::string>>{{16, "20"}, {17, "4"}, {18, "12"}, {19, "60"}})
        scrivi(b, t);
    const double g1 = (16.0 * 12 * 2500 + 4.0 * 60 * 2500 + 16.0 * 48 * 600) / 10000 * 100 / 60;
    ASSERT_NEAR(g1, 256.8, 1e-9);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(cella(0, r, 2), "256,8") << "span " << r;
        EXPECT_NEAR(w().dati().CaricoG1[r], g1, 1e-9);
    }
    EXPECT_EQ(box(kCampoCaricoG1SbalzoSin), "256,8");
    EXPECT_EQ(box(kCampoCaricoG1SbalzoDes), "0") << "no right cantilever: its boxes read 0";
    EXPECT_EQ(box(kCampoCaricoG2SbalzoDes), "0");
    // A 4 cm screed of 2000 kg/m³ counted as structural: +80 on G1, G2 0 everywhere.
    OpzioniModulo.Massetto = true;
    OpzioniModulo.SpessMassetto = 4;
    OpzioniModulo.PSMassetto = 2000;
    Metodo.TipoCaricoFiniture = 1;
    scrivi(kCampoAltezzaSolaio, "20");
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(cella(0, r, 2), "336,8");
        EXPECT_EQ(cella(0, r, 3), "0,0");
        EXPECT_EQ(w().dati().CaricoG2[r], 0);
    }
    EXPECT_EQ(box(kCampoCaricoG2SbalzoSin), "0,0");
    // Typed G1 and G2 are overwritten, the variable load is left alone.
    dunor().Op_Carichi1.SetValue(true);
    scheda(2);
    digita(0, 1, 2, "500");
    digita(0, 1, 4, "200");
    dunor().Op_Carichi2.SetValue(true);
    EXPECT_EQ(cella(0, 1, 2), "336,8");
    EXPECT_EQ(w().dati().CaricoQ[1], 200);
}

// The preview on the main window: two spans of 400 and 500 without cantilevers take a scale of
// 960 by 720; the switch off leaves it blank.
TEST_F(FinestraSolaio, ThePreviewFollowsTheSlabAndItsSwitch) {
    apri_modulo();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scrivi(kCampoNumCampate, "2");
    scheda(2);
    digita(0, 1, 1, "400");
    digita(0, 2, 1, "500");
    EXPECT_DOUBLE_EQ(dunor().Picture3.scale_width(), 960);
    EXPECT_DOUBLE_EQ(dunor().Picture3.scale_height(), 720);
    EXPECT_FALSE(dunor().Picture3.ops().empty());
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    w().Anteprima();
    EXPECT_TRUE(dunor().Picture3.ops().empty());
}

}  // namespace
}  // namespace dunor
