// The corner cantilever window as a user drives it, headless: opened from the menu with its
// defaults, boxes typed through their keys and Enter on each tab, the method, stress, load and
// unit switches, the material lists, the "..." of the loads, the project saved and read back,
// damaged files, the check before a run, and the preview.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_file.h"
#include "runtime/paths.h"
#include "tests/modules/corner_cantilever/sbalzo_ang_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoAng;

// A new project reads the ***SBALZOANG block: "Senza Nome", the three tabs, the corner of the
// defaults with its automatic stresses and loads (G1 of the 20 cm cantilever, G2 of the finishes
// of ***3), allowable stresses; nothing counts as modified.
TEST_F(FinestraSbalzoAng, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    // The working folder's "\Senza Nome", as the platform shows a path.
    EXPECT_EQ(w().Caption(), "SBALZO D'ANGOLO (" + rt::shown_path(Percorsi.PercorsoLavori + "\\Senza Nome") + ")");
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati Elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Sbalzo");
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Solaio");
    EXPECT_EQ(Modulo.NumCampi, 27);
    const std::array<std::pair<int, const char*>, 12> attesi = {{{kSaRck, "300"},
                                                                {kSaSigmaCAmm, "97,5"},
                                                                {kSaTauTorsione, "20,1"},
                                                                {kSaLuceSbalzo, "150"},
                                                                {kSaAltezzaSbalzo, "20"},
                                                                {kSaAltezzaTraveBordo, "50"},
                                                                {kSaAltezzaSolaio, "24"},
                                                                {kSaCopriferro, "2,5"},
                                                                {kSaCaricoPermStrutturale, "256,8"},
                                                                {kSaCaricoPermNonStrutturale, "147,0"},
                                                                {kSaCaricoAccidentale, "400"},
                                                                {kSaFyd, "3913,04"}}};
    for (const auto& [i, t] : attesi) EXPECT_EQ(box(i), t) << i;
    EXPECT_EQ(w().dati().LuceSbalzo, 150);
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_TRUE(dunor().OpzTA.Value());
    EXPECT_TRUE(dunor().Op_Tensioni2.Value());
    EXPECT_TRUE(dunor().Op_Carichi2.Value());
    // Allowable stresses: boxes 1 … 5 shown and locked grey, the design strengths hidden.
    EXPECT_TRUE(w().TXT_Dati[kSaTauTorsione].Visible());
    EXPECT_FALSE(w().TXT_Dati[kSaFcd].Visible());
    EXPECT_TRUE(w().TXT_Dati[kSaSigmaCAmm].Locked());
    EXPECT_EQ(w().TXT_Dati[kSaSigmaCAmm].BackColor(), kGrigioSbalzoAng);
    EXPECT_FALSE(w().TXT_Dati[kSaRck].Locked());
    EXPECT_FALSE(w().TXT_Dati[kSaCoeffOmog].Locked());
    // Automatic loads: G1 and G2 locked, Q typed, the "..." shown.
    EXPECT_TRUE(w().TXT_Dati[kSaCaricoPermStrutturale].Locked());
    EXPECT_TRUE(w().TXT_Dati[kSaCaricoPermNonStrutturale].Locked());
    EXPECT_FALSE(w().TXT_Dati[kSaCaricoAccidentale].Locked());
    EXPECT_TRUE(w().cmdCaricoPerm.Visible());
    EXPECT_EQ(w().cmdCaricoPerm.ToolTipText(), "Opzioni Peso Proprio");
    // The options of the block.
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(OpzioniModulo.AncorL, 15);
    EXPECT_EQ(OpzioniModulo.Cordolo, 15);
    EXPECT_TRUE(OpzioniModulo.Massetto);
    EXPECT_EQ(OpzioniModulo.SpessIntonaco, 1.5);
    EXPECT_EQ(OpzioniModulo.AltQuote, 2.5);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 2);
    EXPECT_EQ(Materiali.TipoAcciaio, "B450C");
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_FALSE(w().Calcolo.CalcoloEseguito());
    // The "Favorevole" boxes explain themselves under the pointer; a press on the tabs enables
    // the file commands.
    for (platform::CheckBox* c : {&w().chkFavorev_g, &w().chkFavorev_g2, &w().chkFavorev_q}) {
        c->MouseMove(0, 0, 5, 5);
        EXPECT_EQ(c->ToolTipText(), "selezionare se carico favorevole alle verifiche") << c->Name();
    }
    DisattivaMenuFile();
    ASSERT_FALSE(dunor().MNU_File_Salva.Enabled());
    w().SSTab1.MouseDown(1, 0, 100, 10);
    EXPECT_TRUE(dunor().MNU_File_Salva.Enabled());
}

// The key filter of every box: digits, one separator (either key gives the user's), no letter,
// no minus (said on the status bar); the record follows the box at once.
TEST_F(FinestraSbalzoAng, TastiDelleCaselle) {
    apri();
    scrivi(kSaLuceSbalzo, "1a8.5,", false);
    EXPECT_EQ(box(kSaLuceSbalzo), "18,5");
    EXPECT_EQ(w().dati().LuceSbalzo, 18.5);
    EXPECT_TRUE(Modulo.DatiModificati);
    w().type("-");
    EXPECT_EQ(box(kSaLuceSbalzo), "18,5") << "the minus deletes nothing";
    EXPECT_EQ(dunor().StatusBar1.Panels(4).Text(), "Valore negativo non ammesso in questa casella.");
    for (int i : {kSaRck, kSaCoeffOmog, kSaAltezzaPilastro, kSaFasciaPiena, kSaCaricoAccidentale}) {
        scrivi(i, "-5", false);
        EXPECT_EQ(box(i), "5") << i;
    }
    // A lone separator, an emptied box: 0 in the record, the text kept.
    scrivi(kSaCopriferro, ",", false);
    EXPECT_EQ(box(kSaCopriferro), ",");
    EXPECT_EQ(w().dati().Copriferro, 0);
    scrivi(kSaCopriferro, "");
    EXPECT_EQ(w().dati().Copriferro, 0);
    EXPECT_EQ(w().dati().TestoDati[kSaCopriferro], "");
}

// Enter walks the tab shown: 0 … 6, 7 … 12, 13 … 26, passing over the boxes that cannot take the
// focus; from the design strengths of the limit states the walk stops at 25.
TEST_F(FinestraSbalzoAng, InvioSuOgniScheda) {
    apri();
    const auto invio = [this](int da) {
        scheda(SchedaCasellaSbalzoAng(da));
        w().TXT_Dati[da].SetFocus();
        w().press_key(13);
        return a_fuoco();
    };
    EXPECT_EQ(invio(kSaRck), kSaSigmaCAmm);
    EXPECT_EQ(invio(kSaCoeffOmog), kSaRck);
    EXPECT_EQ(invio(kSaLuceSbalzo), kSaAltezzaSbalzo);
    EXPECT_EQ(invio(kSaAltezzaPilastro), kSaLuceSbalzo);
    EXPECT_EQ(invio(kSaFasciaPiena), kSaCaricoPermStrutturale);
    EXPECT_EQ(invio(kSaCaricoAccidentale), kSaCaricoPermNonStrutturale) << "21 … 25 lie on the first tab";
    EXPECT_EQ(invio(kSaCaricoPermNonStrutturale), kSaAltezzaSolaio);
    dunor().OpzSL.click();
    EXPECT_EQ(invio(kSaRck), kSaCoeffOmog) << "1 … 5 hidden";
    EXPECT_EQ(invio(kSaFcd), kSaTauRd);
    EXPECT_EQ(invio(kSaFyd), kSaFyd) << "26 lies on another tab";
}

// The method and the units change no box text; the stress mode locks and unlocks, and the
// automatic stresses follow Rck; the load mode shows the "..." and locks G1 and G2.
TEST_F(FinestraSbalzoAng, MetodoTensioniCarichiEUnita) {
    apri();
    const auto testi = [this] {
        std::array<std::string, kNumCampiSbalzoAng> t;
        for (int i = 0; i < kNumCampiSbalzoAng; ++i) t[i] = box(i);
        return t;
    };
    const auto prima = testi();
    EXPECT_EQ(w().frm_Cls.height_twips(), 3255);
    EXPECT_EQ(w().frm_Fe.top_twips(), 3900);
    EXPECT_EQ(w().TXT_Dati[kSaTauTorsione].top_twips(), 300 + 490 * 5);
    dunor().OpzSL.click();
    EXPECT_EQ(w().frm_Cls.height_twips(), 2755);
    EXPECT_EQ(w().frm_Fe.top_twips(), 3400);
    EXPECT_EQ(w().frm_Fe.height_twips(), 2285);
    EXPECT_FALSE(w().TXT_Dati[kSaSigmaCAmm].Visible());
    EXPECT_TRUE(w().TXT_Dati[kSaFctd].Visible());
    EXPECT_EQ(w().TXT_Dati[kSaFctd].top_twips(), 300 + 490 * 4);
    EXPECT_EQ(w().TXT_Dati[kSaCoeffOmog].top_twips(), 300 + 490 * 3);
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    for (int u : {1, 2, 26}) EXPECT_EQ(w().LB_UniMis[u].Caption(), "[daN/m²]") << u;
    for (int u : {3, 8, 21, 25}) EXPECT_EQ(w().LB_UniMis[u].Caption(), "[daN/cm²]") << u;
    EXPECT_EQ(w().LB_UniMis[9].Caption(), "[cm]");
    EXPECT_EQ(Unita.UMForza, "[daN");
    dunor().OpzTA.click();
    Unita.SistemaUniMis = "ST";
    w().AggiornaUniMis();
    EXPECT_EQ(w().LB_UniMis[2].Caption(), "[kg/m²]") << "the unit of box 20";
    EXPECT_EQ(testi(), prima);

    // Automatic stresses: Rck 100 and 250.
    scrivi(kSaRck, "100");
    const std::array<const char*, 4> cento = {"47,5", "3,33", "12,57", "13,82"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(box(kCaselleTensioniSbalzoAng[k]), cento[k]) << k;
    scrivi(kSaRck, "250");
    const std::array<const char*, 4> duecentocinquanta = {"85", "5,33", "16,85", "18,53"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(box(kCaselleTensioniSbalzoAng[k]), duecentocinquanta[k]) << k;
    EXPECT_EQ(box(kSaSigmaFeAmm), "2600") << "not a stress of the concrete";
    EXPECT_EQ(w().dati().TauTorsione, 18.53);
    // Typed stresses: unlocked; Rck no longer writes them.
    dunor().Op_Tensioni1.click();
    EXPECT_FALSE(w().TXT_Dati[kSaTauC1].Locked());
    EXPECT_EQ(w().TXT_Dati[kSaTauC1].BackColor(), platform::vbWindowBackground);
    scrivi(kSaTauC1, "15");
    scrivi(kSaRck, "300");
    EXPECT_EQ(box(kSaTauC1), "15");

    // Typed loads: unlocked, no "..."; the build-up no longer writes them.
    dunor().Op_Carichi1.click();
    EXPECT_FALSE(w().cmdCaricoPerm.Visible());
    EXPECT_FALSE(w().TXT_Dati[kSaCaricoPermStrutturale].Locked());
    scrivi(kSaCaricoPermStrutturale, "310");
    scrivi(kSaSpessoreSoletta, "6");
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "310");
    // Automatic again: the loads of the build-up at once. H 20, s 6: 2500·10·14 + 2500·50·6 +
    // 600·40·14 = 1,436,000 / 10000 = 143.6 a joist, 287.2 a m².
    dunor().Op_Carichi2.click();
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "287,2");
    // The floor's depth is not the cantilever's: no new loads; the cantilever's depth is (H 24:
    // 2500·10·18 + 2500·50·6 + 600·40·18 = 163.2 a joist).
    scrivi(kSaAltezzaSolaio, "30");
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "287,2");
    scrivi(kSaAltezzaSbalzo, "24");
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "326,4");
}

// The lists: the class from Rck, the notice of the classes that call for tests, the grade's
// stress, Fyk and fyd; a value no entry has leaves the list without a selection and runs nothing.
TEST_F(FinestraSbalzoAng, ListeDeiMateriali) {
    apri();
    auto& avviso = dunor().LB_avvisoCLS;
    w().Combo2.choose(10);  // C50/60
    EXPECT_EQ(box(kSaRck), "600");
    EXPECT_TRUE(avviso.Visible());
    EXPECT_EQ(box(kSaSigmaCAmm), "172,5") << "automatic stresses";
    w().Combo2.choose(9);  // C45/55
    EXPECT_FALSE(avviso.Visible());
    w().Combo2.choose(10);
    w().Combo1.choose(2);  // Fe B38k
    EXPECT_EQ(box(kSaSigmaFeAmm), "2200");
    EXPECT_EQ(box(kSaFyk), "3750");
    EXPECT_EQ(box(kSaFyd), "3260,87");
    EXPECT_EQ(Materiali.TipoAcciaio, "FeB38k");
    EXPECT_EQ(Armature.NumDiametri, 13);
    w().Combo1.choose(1);
    EXPECT_EQ(Armature.NumDiametri, 11);
    // Rck 320: no class, and the notice as it was.
    scrivi(kSaRck, "320");
    w().AttivaCombo();
    w().AttivaCombo();
    EXPECT_EQ(w().Combo2.ListCount(), 16) << "emptied before it is filled";
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_TRUE(avviso.Visible());
    EXPECT_EQ(box(kSaRck), "320");
}

// The "..." beside the loads opens the options on "Peso Proprio"; closed with the screed taken
// off, G2 follows: 147 - 2000·0.04 = 67.
TEST_F(FinestraSbalzoAng, PesoProprioDalPulsante) {
    apri();
    bool pagina = false;
    ui.on_modal("Opzioni", [&](platform::Form& d) {
        pagina = Modulo.PaginaOpzioni == "Peso Proprio";
        d.control<platform::CheckBox>("chkMasset", kModuloSbalzoAng).click();
        d.control<platform::CommandButton>("cmd_OK").click();
    });
    scheda(2);
    w().cmdCaricoPerm.click();
    EXPECT_TRUE(pagina);
    EXPECT_FALSE(OpzioniModulo.Massetto);
    EXPECT_EQ(box(kSaCaricoPermNonStrutturale), "67,0");
    EXPECT_EQ(w().dati().CaricoPermNonStrutturale, 67);
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "256,8");
}

// Fault pinned: after a run, loads typed or computed anew re-laid the bars from the new input
// while the design stayed the old one's. Now any change of the input after a run marks its
// results superseded, the bars untouched, until the next run; a new project drops them.
TEST_F(FinestraSbalzoAng, ModificheDopoIlCalcoloSuperanoIRisultati) {
    apri();
    const auto superato_da = [this](const char* come, const std::function<void()>& cambia) {
        w().Calcolo.Eseguito();  // what a run leaves
        ASSERT_TRUE(w().Calcolo.Corrente()) << come;
        cambia();
        EXPECT_TRUE(w().Calcolo.Superato()) << come;
        EXPECT_FALSE(w().Calcolo.Corrente()) << come;
    };
    superato_da("topping", [this] { scrivi(kSaSpessoreSoletta, "6"); });
    EXPECT_EQ(box(kSaCaricoPermStrutturale), "287,2") << "the loads follow the input, not the bars";
    superato_da("variable load", [this] { scrivi(kSaCaricoAccidentale, "500"); });
    superato_da("favourable Q", [this] { w().chkFavorev_q.click(); });
    superato_da("method", [this] { dunor().OpzSL.click(); });
    // The units relabel, they change no input.
    w().Calcolo.Eseguito();
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    EXPECT_TRUE(w().Calcolo.Corrente());
    Modulo.DatiModificati = false;
    dunor().MNU_File_Nuovo_Click();
    EXPECT_FALSE(w().Calcolo.CalcoloEseguito());
}

// While "Nuovo" empties the boxes the load analysis does nothing; once they are empty the
// automatic loads show what an open of the emptied project shows, so that a save of it reads
// back as written.
TEST_F(FinestraSbalzoAng, NuovoSvuotaSenzaAnalisiDeiCarichi) {
    apri();
    ASSERT_EQ(Metodo.ModoCarichi, 1);
    invia("Nuovo");
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) {
        const bool carico = i == kSaCaricoPermStrutturale || i == kSaCaricoPermNonStrutturale;
        EXPECT_EQ(box(i), carico ? "0,0" : "") << i;
    }
    EXPECT_EQ(w().Tag(), "");
}

// Saved, closed, reopened: every box text ("0" included), switch, "Favorevole" box and option as
// it was, and the file written again byte for byte; a box of "0" runs the check.
TEST_F(FinestraSbalzoAng, SalvaERiapriIdentico) {
    apri();
    dunor().Op_Tensioni1.click();
    dunor().Op_Carichi1.click();
    scrivi(kSaFasciaPiena, "0");        // no solid band
    scrivi(kSaCaricoAccidentale, "0");  // no variable load
    scrivi(kSaCopriferro, "0,5");
    scrivi(kSaLuceSbalzo, "182,5");
    scrivi(kSaCaricoPermNonStrutturale, "");
    scrivi(kSaSigmaCAmm, "85,5");
    scheda(2);
    w().chkFavorev_g2.click();
    w().chkFavorev_q.click();
    dunor().OpzSL.click();
    OpzioniModulo.AltTitolo = 3.5;
    OpzioniModulo.PSPavimento = 2200;
    Metodo.TipoCaricoFiniture = 1;
    const DatiSbalzoAng prima = w().dati();
    ASSERT_TRUE(salva("a.sba"));
    const auto file1 = righe(lavori() / "a.sba");
    ASSERT_EQ(file1.size(), 1u + kRigheCorpoSbalzoAng + kRigheOpzioniSbalzoAng);
    EXPECT_EQ(file1[7 + kSaFasciaPiena], "0");
    ASSERT_TRUE(riapri("a.sba"));
    EXPECT_EQ(Percorsi.NomeFile, "a.sba");
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(box(kSaFasciaPiena), "0");
    EXPECT_EQ(box(kSaCaricoAccidentale), "0");
    EXPECT_EQ(box(kSaCopriferro), "0,5");
    EXPECT_EQ(w().chkFavorev_g.Value(), platform::vbUnchecked);
    EXPECT_EQ(w().chkFavorev_g2.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFavorev_q.Value(), platform::vbChecked);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_EQ(Metodo.ModoTensioni, 0);
    EXPECT_EQ(Metodo.ModoCarichi, 0);
    EXPECT_EQ(OpzioniModulo.OpzAltTitolo, 3.5);
    EXPECT_EQ(OpzioniModulo.PSPavimento, 2200);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 1);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("b.sba"));
    EXPECT_EQ(righe(lavori() / "b.sba"), file1);
    // The zeros are values: the run's checks let them through (box 26 may be empty) and it
    // designs the corner.
    const std::size_t n = messaggi().size();
    w().Esegui();
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_TRUE(w().Risultati().Riuscito);
}

// Fault pinned: a project saved under "," opened under "." computed a span of "18,5" as 18.
TEST_F(FinestraSbalzoAng, ProgettoDiUnAltroSeparatore) {
    apri();
    scrivi(kSaLuceSbalzo, "18,5");
    ASSERT_TRUE(salva("v.sba"));
    dunor().MNU_File_ChiudiMod.click();
    ui.set_decimal_separator('.');
    rt::set_decimal_separator('.');
    ASSERT_TRUE(apri_file("v.sba"));
    EXPECT_EQ(box(kSaLuceSbalzo), "18.5");
    EXPECT_EQ(box(kSaCopriferro), "2.5");
    EXPECT_EQ(w().dati().LuceSbalzo, 18.5);
    EXPECT_EQ(w().dati().Fyd, 3913.04);
    EXPECT_EQ(OpzioniModulo.SpessIntonaco, 1.5);
}

// A grade or class no entry has: the project's boxes stay as stored, the lists without a
// selection.
TEST_F(FinestraSbalzoAng, MaterialiSenzaVoceNelleListe) {
    apri();
    dunor().Op_Tensioni1.click();
    ASSERT_TRUE(salva("m.sba"));
    auto r = righe(lavori() / "m.sba");
    r[7 + kSaFyk] = "4000";
    r[7 + kSaRck] = "320";
    r[7 + kSaSigmaFeAmm] = "2100";
    scrivi_file(lavori() / "m.sba", r);
    ASSERT_TRUE(riapri("m.sba"));
    EXPECT_EQ(w().Combo1.ListIndex(), -1);
    EXPECT_EQ(w().Combo2.ListIndex(), -1);
    EXPECT_EQ(box(kSaFyk), "4000");
    EXPECT_EQ(box(kSaSigmaFeAmm), "2100");
    EXPECT_EQ(w().dati().Rck, 320);
}

// Fault pinned: a file cut short opened half-filled with the values of the project before, and a
// check-box line "7" went through. Each is told, and the project open before stays as it was.
TEST_F(FinestraSbalzoAng, FileDanneggiatoRifiutatoProgettoIntatto) {
    apri();
    scrivi(kSaLuceSbalzo, "160");
    ASSERT_TRUE(salva("buono.sba"));
    const auto r = righe(lavori() / "buono.sba");
    std::vector<std::pair<std::string, std::vector<std::string>>> guasti;
    for (std::size_t n : {3u, 21u, 34u, 50u}) {
        auto corto = r;
        corto.resize(n);
        guasti.push_back({"corto" + std::to_string(n) + ".sba", corto});
    }
    auto sette = r;
    sette[4] = "7";
    guasti.push_back({"sette.sba", sette});
    for (const auto& [nome, righe_file] : guasti) {
        scrivi_file(lavori() / nome, righe_file);
        const std::size_t prima = messaggi().size();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << nome;
        EXPECT_EQ(messaggi().back(), kMessaggioFileSbalzoAngNonValido) << nome;
        ASSERT_NE(dynamic_cast<SbalzoAng*>(Modulo.FormModulo), nullptr) << nome;
        EXPECT_EQ(box(kSaLuceSbalzo), "160") << nome;
        EXPECT_EQ(w().dati().LuceSbalzo, 160) << nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.sba") << nome;
        EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12) << nome;
    }
}

// The check before a run: the first empty box but G2 stops it with the message under the
// window's caption, its tab shown and the focus on it.
TEST_F(FinestraSbalzoAng, CampoVuotoFermaIlCalcolo) {
    apri();
    scrivi(kSaAltezzaPilastro, "");
    scheda(2);
    w().Esegui();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "Campo dati vuoto non ammesso!");
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    EXPECT_EQ(w().SSTab1.Tab(), 1);
    EXPECT_EQ(a_fuoco(), kSaAltezzaPilastro);
}

// The preview: drawn with the mark of the box having the focus, none for a material; with the
// preview off only cleared.
TEST_F(FinestraSbalzoAng, AnteprimaPerCasella) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scheda(1);
    w().TXT_Dati[kSaLuceSbalzo].SetFocus();
    ASSERT_TRUE(w().UltimaAnteprima().disegnata);
    EXPECT_EQ(w().UltimaAnteprima().evidenziati.size(), 3u);
    scrivi(kSaBaseTraveBordo, "40", false);
    EXPECT_EQ(w().UltimaAnteprima().E, 150 - 20 + 40);
    EXPECT_EQ(w().UltimaAnteprima().evidenziati.size(), 2u);
    scheda(0);
    w().TXT_Dati[kSaTauC0].SetFocus();
    EXPECT_TRUE(w().UltimaAnteprima().disegnata);
    EXPECT_TRUE(w().UltimaAnteprima().evidenziati.empty());
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    const int disegnate = w().AnteprimeDisegnate;
    scrivi(kSaLuceSbalzo, "170");
    EXPECT_EQ(w().AnteprimeDisegnate, disegnate);
    EXPECT_FALSE(w().UltimaAnteprima().disegnata);
}

}  // namespace
}  // namespace dunor
