// The lateral cantilever window as a user drives it, headless: opened from the menu with its
// defaults, the type ticked and cleared with automatic loads, the method's layout, Enter, the
// checks before a run, the project saved and read back under either separator, damaged files,
// and the preview.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_file.h"
#include "runtime/paths.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_prova.h"

namespace dunor {
namespace {

using testing::FinestraSbalzoLat;

// A new project reads the ***SBALZOLAT block: the three tabs, a solid cantilever 18 deep with a
// step of 4, its automatic loads (G1 of the solid slab, G2 of the finishes of ***4), T.A.
TEST_F(FinestraSbalzoLat, DalMenuConIValoriPredefiniti) {
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(w().Caption(), "SBALZO LATERALE (" + rt::shown_path(Percorsi.PercorsoLavori + "\\Senza Nome") + ")");
    ASSERT_EQ(w().SSTab1.Tabs(), 3);
    EXPECT_EQ(w().SSTab1.TabCaption(0), "Dati elastici");
    EXPECT_EQ(w().SSTab1.TabCaption(1), "Sbalzo");
    EXPECT_EQ(w().SSTab1.TabCaption(2), "Solaio adiacente");
    EXPECT_EQ(Modulo.NumCampi, 26);
    const std::array<std::pair<int, const char*>, 10> attesi = {{{kSlRck, "300"},
                                                                {kSlLuceSbalzo, "150"},
                                                                {kSlAltezzaSbalzo, "18"},
                                                                {kSlAltezzaTraveBordo, "50"},
                                                                {kSlFasciaPiena, "25"},
                                                                {kSlCaricoG1, "450,00"},
                                                                {kSlCaricoQ, "400"},
                                                                {kSlAltezzaGradino, "4"},
                                                                {kSlCaricoG2, "147,00"},
                                                                {kSlFyd, "3913,04"}}};
    for (const auto& [i, t] : attesi) EXPECT_EQ(box(i), t) << i;
    EXPECT_EQ(w().chkTipoSol.Value(), platform::vbUnchecked);
    EXPECT_EQ(w().chkTipoSol.Caption(), "Sbalzo tipo alleggerito");
    EXPECT_EQ(w().dati().SbalzoAlleggerito, 0);
    EXPECT_EQ(w().Combo2.Text(), "C25/30");
    EXPECT_EQ(w().Combo1.Text(), "B450C");
    EXPECT_EQ(Metodo.MetodoCalcolo, 0);
    EXPECT_TRUE(w().TXT_Dati[kSlCaricoG1].Locked());
    EXPECT_TRUE(w().TXT_Dati[kSlCaricoG2].Locked());
    EXPECT_EQ(OpzioniModulo.Lateriz, 25);
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 12);
    EXPECT_EQ(Metodo.TipoCaricoFiniture, 2);
    EXPECT_FALSE(Modulo.DatiModificati);
    EXPECT_EQ(w().RTBox.SelFontName(), "Verdana");
    EXPECT_EQ(w().RTBox.SelFontSize(), 10);
    w().chkFavorev_q.MouseMove(0, 0, 5, 5);
    EXPECT_EQ(w().chkFavorev_q.ToolTipText(), "selezionare solo se carico favorevole alle verifiche");
    // The defaults are plausible: the run's checks let them through.
    const std::size_t n = messaggi().size();
    w().Esegui();
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
}

// Ticking "Sbalzo tipo alleggerito" with automatic loads recomputes box 17 at once (blocks of
// 600 in place of concrete), clearing it gives the solid load back; both mark the project
// modified. With typed loads the box stays as typed.
TEST_F(FinestraSbalzoLat, TipoDiSbalzoECarichiAutomatici) {
    apri();
    scrivi(kSlAltezzaSbalzo, "24");
    EXPECT_EQ(box(kSlCaricoG1), "600,00");
    scheda(1);
    Modulo.DatiModificati = false;
    w().chkTipoSol.click();
    EXPECT_EQ(w().dati().SbalzoAlleggerito, 1);
    EXPECT_EQ(box(kSlCaricoG1), "296,00");
    EXPECT_EQ(w().dati().CaricoG1, 296);
    EXPECT_TRUE(Modulo.DatiModificati);
    w().chkTipoSol.click();
    EXPECT_EQ(box(kSlCaricoG1), "600,00");
    dunor().Op_Carichi1.click();
    EXPECT_FALSE(w().TXT_Dati[kSlCaricoG1].Locked());
    scrivi(kSlCaricoG1, "512");
    w().chkTipoSol.click();
    EXPECT_EQ(box(kSlCaricoG1), "512");
    EXPECT_EQ(w().dati().SbalzoAlleggerito, 1);
}

// The method lays the material frames out lower than the corner window's; the step box is
// never hidden, locked or relabelled.
TEST_F(FinestraSbalzoLat, MetodoEUnita) {
    apri();
    EXPECT_EQ(w().frm_Cls.height_twips(), 3255);
    EXPECT_EQ(w().frm_Fe.top_twips(), 4000);
    EXPECT_EQ(w().frm_Fe.height_twips(), 1785);
    EXPECT_EQ(w().Combo2.top_twips(), 360);
    EXPECT_EQ(w().TXT_Dati[kSlTauTorsione].top_twips(), 360 + 490 * 5);
    EXPECT_EQ(w().LB_Voce[8].top_twips(), 430 + 490 * 5);
    dunor().OpzSL.click();
    EXPECT_EQ(w().frm_Cls.height_twips(), 2755);
    EXPECT_EQ(w().frm_Fe.top_twips(), 3400);
    EXPECT_EQ(w().frm_Fe.height_twips(), 2285);
    for (int i : {19, 20, 21, 22, 23}) EXPECT_TRUE(w().TXT_Dati[i].Visible()) << i;
    for (int i : {1, 2, 3, 4, 5}) EXPECT_FALSE(w().TXT_Dati[i].Visible()) << i;
    EXPECT_EQ(w().TXT_Dati[kSlFctd].top_twips(), 360 + 490 * 4);
    EXPECT_EQ(w().TXT_Dati[kSlCoeffOmog].top_twips(), 360 + 490 * 3);
    EXPECT_EQ(box(kSlFcd), "141,10");
    EXPECT_EQ(box(kSlFyk), "4500");
    for (int i : {19, 20, 21, 22, 23}) EXPECT_TRUE(w().TXT_Dati[i].Locked()) << i;
    EXPECT_TRUE(w().TXT_Dati[kSlAltezzaGradino].Visible());
    EXPECT_FALSE(w().TXT_Dati[kSlAltezzaGradino].Locked());
    Unita.SistemaUniMis = "SI";
    w().AggiornaUniMis();
    for (int u : {1, 2, 25}) EXPECT_EQ(w().LB_UniMis[u].Caption(), "[daN/m²]") << u;
    for (int u : {3, 8, 19, 23}) EXPECT_EQ(w().LB_UniMis[u].Caption(), "[daN/cm²]") << u;
    EXPECT_EQ(w().LB_UniMis[24].Caption(), "[cm]");
    EXPECT_EQ(w().LB_Voce[25].Caption(), "Altezza gradino:");
    EXPECT_EQ(w().LB_Voce[24].Caption(), "Tipo di acciaio:");
    Unita.SistemaUniMis = "ST";
}

// The keys and Enter: letters and "-" refused, either separator the user's; Enter runs round a
// tab and stays in box 25.
TEST_F(FinestraSbalzoLat, TastiEInvio) {
    apri();
    scrivi(kSlAltezzaGradino, "2a.5-", false);
    EXPECT_EQ(box(kSlAltezzaGradino), "2,5");
    EXPECT_EQ(w().dati().AltezzaGradino, 2.5);
    w().press_key(13);
    EXPECT_EQ(a_fuoco(), kSlCaricoG2);
    w().press_key(13);
    EXPECT_EQ(a_fuoco(), kSlCaricoG2);
    scrivi(kSlAltezzaSbalzo, "20", false);
    w().press_key(13);
    EXPECT_EQ(a_fuoco(), kSlLuceSbalzo);
    scrivi(kSlFasciaPiena, "30", false);
    w().press_key(13);
    EXPECT_EQ(a_fuoco(), kSlBaseTraveBordo);
}

// VerificaDati before a run, as the user meets it: each message under the caption, the focus on
// its box; the solid band's question goes on with Yes and stops with No on box 16.
TEST_F(FinestraSbalzoLat, VerificheDiPlausibilita) {
    apri();
    scrivi(kSlFasciaPiena, "0");
    ui.answer_message(platform::vbYes);
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Fascia piena=0: Valore non ammesso.\nProcedere comunque?");
    EXPECT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    ui.answer_message(platform::vbNo);
    scheda(0);
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Fascia piena=0: Valore non ammesso.\nProcedere comunque?");
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    EXPECT_EQ(w().SSTab1.Tab(), 2);
    EXPECT_EQ(a_fuoco(), kSlFasciaPiena);
    scrivi(kSlFasciaPiena, "25");
    struct Caso {
        int casella;
        const char* testo;
        const char* messaggio;
        int scheda;
    };
    for (const Caso& c : {Caso{kSlCopriferro, "1,5", "Copriferro=1,5: Valore non ammesso.\nValore minimo: 2", 2},
                          Caso{kSlCoeffOmog, "0", "Coeff. omogen.=0: Valore non ammesso.\nValore consigliato: 15", 0},
                          Caso{kSlAltezzaGradino, "35",
                               "Il Gradino deve essere compreso tra 0 e 32 cm\n Valore digitato non ammesso.", 1}}) {
        const std::string prima = box(c.casella);
        scrivi(c.casella, c.testo);
        scheda(c.scheda == 2 ? 0 : 2);
        w().Esegui();
        EXPECT_EQ(messaggi().back(), c.messaggio);
        EXPECT_EQ(w().SSTab1.Tab(), c.scheda) << c.casella;
        EXPECT_EQ(a_fuoco(), c.casella);
        scrivi(c.casella, prima);
    }
    // Beam 50, cantilever 20, step 35: the bound named is 30.
    scrivi(kSlAltezzaSbalzo, "20");
    scrivi(kSlAltezzaGradino, "35");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Il Gradino deve essere compreso tra 0 e 30 cm\n Valore digitato non ammesso.");
    // Fault pinned: "30,5" was checked as 30 and let through.
    scrivi(kSlAltezzaGradino, "30,5");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Il Gradino deve essere compreso tra 0 e 30 cm\n Valore digitato non ammesso.");
    // An empty box 25 stops the run too.
    scrivi(kSlAltezzaGradino, "4");
    dunor().Op_Carichi1.click();
    scrivi(kSlCaricoG2, "");
    w().Esegui();
    EXPECT_EQ(messaggi().back(), "Campo dati vuoto non ammesso!");
    EXPECT_EQ(a_fuoco(), kSlCaricoG2);
}

// Saved, closed and reopened: every box, the type, the switches and the options, byte for
// byte. Fault pinned: with no finishes box 25 reads "0,00"; it came back empty and stopped
// every run.
TEST_F(FinestraSbalzoLat, SalvaERiapriIdentico) {
    apri();
    OpzioniModulo.Intonaco = OpzioniModulo.Massetto = OpzioniModulo.Pavimento = false;
    w().AnalisiCarichi("");
    EXPECT_EQ(box(kSlCaricoG2), "0,00");
    scheda(1);
    w().chkTipoSol.click();
    w().chkFavorev_g2.click();
    scrivi(kSlLuceSbalzo, "172,5");
    scrivi(kSlAltezzaGradino, "2,5");
    dunor().OpzSL.click();
    const DatiSbalzoLat prima = w().dati();
    ASSERT_TRUE(salva("a.slt"));
    const auto file1 = righe(lavori() / "a.slt");
    ASSERT_EQ(file1.size(), 1u + kRigheCorpoSbalzoLat + kRigheOpzioniSbalzoLat);
    EXPECT_EQ(file1[3], " 1 ") << "the type on line 3";
    EXPECT_EQ(file1[4], " 1 ") << "then the method";
    EXPECT_EQ(file1[34], " 0 ") << "the options begin with the finish flags";
    EXPECT_EQ(file1[8 + kSlCaricoG2], "0,00");
    ASSERT_TRUE(riapri("a.slt"));
    EXPECT_EQ(w().dati().TestoDati, prima.TestoDati);
    EXPECT_EQ(box(kSlCaricoG2), "0,00");
    EXPECT_EQ(w().chkTipoSol.Value(), platform::vbChecked);
    EXPECT_EQ(w().chkFavorev_g2.Value(), platform::vbChecked);
    EXPECT_EQ(Metodo.MetodoCalcolo, 1);
    EXPECT_FALSE(OpzioniModulo.Intonaco);
    EXPECT_FALSE(Modulo.DatiModificati);
    ASSERT_TRUE(salva("b.slt"));
    EXPECT_EQ(righe(lavori() / "b.slt"), file1);
    const std::size_t n = messaggi().size();
    w().Esegui();
    EXPECT_EQ(messaggi().size(), n);
    EXPECT_TRUE(w().Risultati().Riuscito) << w().Risultati().Messaggio;
    // Written under ",", read under ".": 172.5, never 172.
    dunor().MNU_File_ChiudiMod.click();
    ui.set_decimal_separator('.');
    rt::set_decimal_separator('.');
    ASSERT_TRUE(apri_file("a.slt"));
    EXPECT_EQ(box(kSlLuceSbalzo), "172.5");
    EXPECT_EQ(w().dati().LuceSbalzo, 172.5);
    EXPECT_EQ(w().dati().AltezzaGradino, 2.5);
}

// Fault pinned: a ".slt" whose line 5 holds 7 left a half-read window that ignored every edit,
// and a cut body ended the load silently. Each is told; the project open before stays, working.
TEST_F(FinestraSbalzoLat, FileDanneggiatoRifiutatoFinestraFunzionante) {
    apri();
    scrivi(kSlLuceSbalzo, "160");
    ASSERT_TRUE(salva("buono.slt"));
    const auto r = righe(lavori() / "buono.slt");
    std::vector<std::pair<std::string, std::vector<std::string>>> guasti;
    for (std::size_t n : {2u, 4u, 21u, 34u, 50u}) {
        auto corto = r;
        corto.resize(n);
        guasti.push_back({"corto" + std::to_string(n) + ".slt", corto});
    }
    for (std::size_t riga : {3u, 5u}) {
        auto sette = r;
        sette[riga] = "7";
        guasti.push_back({"sette" + std::to_string(riga) + ".slt", sette});
    }
    for (const auto& [nome, righe_file] : guasti) {
        scrivi_file(lavori() / nome, righe_file);
        const std::size_t prima = messaggi().size();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(messaggi().size(), prima + 1) << nome;
        EXPECT_EQ(messaggi().back(), kMessaggioFileSbalzoLatNonValido) << nome;
        ASSERT_NE(dynamic_cast<SbalzoLat*>(Modulo.FormModulo), nullptr) << nome;
        EXPECT_EQ(box(kSlLuceSbalzo), "160") << nome;
        EXPECT_EQ(Percorsi.NomeFile, "buono.slt") << nome;
    }
    // The window still takes edits and runs on what it shows.
    scrivi(kSlLuceSbalzo, "170");
    EXPECT_EQ(w().dati().LuceSbalzo, 170);
    EXPECT_TRUE(Modulo.DatiModificati);
    scrivi(kSlAltezzaSbalzo, "24");
    EXPECT_EQ(box(kSlCaricoG1), "600,00");
    // Opened with no window before: the message, no half-read window; the module then opens
    // from the menu with its defaults, working.
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_FALSE(apri_file("sette5.slt"));
    EXPECT_EQ(messaggi().back(), kMessaggioFileSbalzoLatNonValido);
    apri();
    EXPECT_EQ(Percorsi.NomeFile, "Senza Nome");
    EXPECT_EQ(box(kSlLuceSbalzo), "150");
    scrivi(kSlLuceSbalzo, "180");
    EXPECT_EQ(w().dati().LuceSbalzo, 180);
    EXPECT_TRUE(Modulo.DatiModificati);
}

// The preview follows the box in focus; off, it is only cleared.
TEST_F(FinestraSbalzoLat, AnteprimaPerCasella) {
    apri();
    dunor().CheckAnte.SetValue(platform::vbChecked);
    scheda(1);
    w().TXT_Dati[kSlAltezzaGradino].SetFocus();
    ASSERT_TRUE(w().UltimaAnteprima().disegnata);
    EXPECT_EQ(w().UltimaAnteprima().evidenziati.size(), 1u);
    scrivi(kSlLuceSbalzo, "200", false);
    EXPECT_EQ(w().UltimaAnteprima().W, 200 + 15 + 25 + 175);
    EXPECT_EQ(w().UltimaAnteprima().evidenziati.size(), 2u);
    dunor().CheckAnte.SetValue(platform::vbUnchecked);
    scrivi(kSlLuceSbalzo, "170");
    EXPECT_FALSE(w().UltimaAnteprima().disegnata);
}

}  // namespace
}  // namespace dunor
