// A user's report, headless: the beam typed in and run from the toolbar, the report written into
// the window's report box as the re-check writes it (lengths in metres, design values, the bars
// and stirrups as placed), then opened in the report view from toolbar button 30.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"
#include "modules/continuous_beam/window/trave_con_impostazioni.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"
#include "modules/sections/window/sezioni.h"
#include "platform/ui/services.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

class RelazioneVista : public TraveDigitataProva {
protected:
    // Three spans of 5 m, 30 × 50, G1 1500 kg/m, by the method chosen.
    void scrivi_ed_esegui() {
        scrivi_caselle();
        for (int r = 2; r <= 4; ++r) campata(r, "500");
        for (int r = 1; r <= 4; ++r) cella(1, r, 2, "30");
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    }
    // The bars and stirrups the editor would leave, the pictures of the views and the report.
    EsitoRelazione scrivi_relazione(const RisultatiTrave& r) {
        Armature.Ferri.Dimensiona(10, 8);
        Armature.Staffe.Dimensiona(4);
        Armature.NumFerri = Armature.NumStaffe = 0;
        const int f = AggiungiFerro();
        Armature.Ferri.TipoFerro(f) = "dir_inf";
        Armature.Ferri.NumFerriGruppo(f) = 3;
        Armature.Ferri.Diametro(f) = 16;
        Armature.Ferri.TestoFerro(f) = "3\xC3\xB8" "16   L=1540";
        const int s = AggiungiStaffa();
        Armature.Staffe.FiBloc(s) = 8;
        Armature.Staffe.BracBloc(s) = 2;
        Armature.Staffe.PasBloc(s) = 20;
        Armature.Staffe.LunghezzaStaffa(s) = 150;
        Armature.Staffe.TestoBlocco(s) = "75 \xC3\xB8" "8/20";
        Armature.PesoTotaleFerri = 120;
        const auto img = rt::map_path(Percorsi.PercorsoLavori + "\\Img");
        std::filesystem::create_directories(img);
        std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori + "\\Doc"));
        for (const char* suff : {"_CdC.bmp", "_DiagMom.bmp", "_DiagTag.bmp"})
            platform::Image(40, 20).save_bmp((img / (Percorsi.NomeFileBase + suff)).string());
        ContestoRelazione c = ContestoRelazioneTrave();
        c.MaterialiProgetto = r.MaterialiProgetto;
        c.Risultati = &r;
        c.Armature = &Armature;
        c.NumSezCampata = 5;
        c.TestoAcciaio = "B450C";
        // As the re-check does: the result commands on, then the report.
        AttivaMenuRisultati();
        const EsitoRelazione e = CreaFileRTF(trave().RTBox, c);
        Percorsi.FileRelazione = e.FileRelazione;
        MostraEsitoRelazione(e, trave().Caption());
        return e;
    }
};

TEST_F(RelazioneVista, EachMethodsReportOpensFromTheToolbar) {
    scrivi_ed_esegui();
    ASSERT_EQ(trave().risultati().Parametri.MetodoCalcolo, 0);
    // The limit-state run of the same input (the window's own run takes the method of its data).
    DatiTrave d = trave().dati();
    d.MetodoCalcolo = 1;
    const MaterialiCalcolo m = MaterialiCorrenti(d);
    AggiornaMaterialiDiLavoro(d);
    const RisultatiTrave sl = AnalizzaTrave(d, m, OpzioniCorrenti());
    ASSERT_TRUE(sl.Riuscito) << sl.Messaggio;
    for (const RisultatiTrave* r : {&trave().risultati(), &sl}) {
        const bool limite = r->Parametri.MetodoCalcolo == 1;
        ASSERT_TRUE(platform::Clipboard::SetText("appunti dell'utente"));
        const EsitoRelazione e = scrivi_relazione(*r);
        ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi[0]);
        trave().RTBox.SetText("");
        dunor().BarraStrum.click_button(30);
        const std::string t = trave().RTBox.Text();
        EXPECT_NE(t.find("RELAZIONE DI CALCOLO"), std::string::npos) << limite;
        EXPECT_NE(t.find(limite ? "col metodo semiprobabilistico agli Stati Limite." : "Tensioni Ammissibili."),
                  std::string::npos)
            << limite;
        EXPECT_NE(t.find("4.  COMPUTO MATERIALI"), std::string::npos);
        EXPECT_EQ(platform::Clipboard::GetText().value_or(""), "appunti dell'utente");
        dunor().BarraStrum.click_button(30);  // closes the view
    }
}

// Right after a run no report has been written yet: "Mostra Relazione" says what to do first
// and opens no empty report window, from the toolbar and from the menu; after "Aggiorna
// Calcoli" the report opens.
TEST_F(RelazioneVista, BeforeAnyReportTheViewSaysWhatToDoFirst) {
    scrivi_ed_esegui();
    ASSERT_TRUE(Percorsi.FileRelazione.empty());
    const std::string titolo = dunor().Caption();
    const bool schede = trave().SSTab1.Visible();
    platform::ToolbarButton& tasto = dunor().BarraStrum.Buttons(30);
    for (int via = 0; via < 2; ++via) {
        SCOPED_TRACE(via == 0 ? "toolbar" : "menu");
        const std::size_t prima = ui.messages().size();
        if (via == 0)
            dunor().BarraStrum.click_button(30);
        else
            dunor().MNU_Vista_Relazione.click();
        ASSERT_EQ(ui.messages().size(), prima + 1);
        EXPECT_EQ(ui.messages().back().text,
                  "La relazione non è ancora disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.");
        EXPECT_FALSE(trave().RTBox.Visible());
        EXPECT_EQ(dunor().Caption(), titolo);
        EXPECT_EQ(trave().SSTab1.Visible(), schede);
        EXPECT_EQ(tasto.Value(), platform::tbrUnpressed);
        EXPECT_EQ(tasto.ToolTipText(), "Mostra Relazione");
        EXPECT_FALSE(dunor().MNU_Vista_Relazione.Checked());
    }

    trave().BarraArmature.click_button(27);
    ASSERT_FALSE(Percorsi.FileRelazione.empty());
    const std::size_t prima = ui.messages().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(ui.messages().size(), prima);
    EXPECT_TRUE(trave().RTBox.Visible());
    EXPECT_EQ(tasto.Value(), platform::tbrPressed);
    EXPECT_NE(trave().RTBox.Text().find("RELAZIONE DI CALCOLO"), std::string::npos);
    EXPECT_EQ(dunor().Caption().rfind("Relazione (" + Percorsi.FileRelazione + ")", 0), 0u) << dunor().Caption();
}

// The files of the working folder's "Doc" and "Img" whose names begin with `inizio`, with
// their bytes.
std::map<std::string, std::string> file_di(const std::filesystem::path& lavori, const std::string& inizio) {
    std::map<std::string, std::string> m;
    for (const char* sotto : {"Doc", "Img"}) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(lavori / sotto, ec))
            if (e.path().filename().string().starts_with(inizio))
                m[std::string(sotto) + "/" + e.path().filename().string()] = rt::read_file(e.path());
    }
    return m;
}

// An unsaved beam's report and pictures carry the module's name, so that the unsaved section's
// report, written next, replaces none of them.
TEST_F(RelazioneVista, TheUnsavedSectionsReportLeavesTheUnsavedBeamsFilesAlone) {
    scrivi_ed_esegui();
    trave().BarraArmature.click_button(27);
    ASSERT_EQ(Percorsi.FileRelazione, "Senza Nome_trc.rtf");
    // The construction drawing shown and closed: its picture is "Img\<name>.bmp".
    dunor().BarraStrum.click_button(31);
    dunor().BarraStrum.click_button(31);
    const std::map<std::string, std::string> trave_prima = file_di(lavori(), "Senza Nome");
    ASSERT_TRUE(trave_prima.contains("Doc/Senza Nome_trc.rtf"));
    ASSERT_TRUE(trave_prima.contains("Img/Senza Nome_trc.bmp")) << ::testing::PrintToString(trave_prima);
    for (const auto& voce : trave_prima) EXPECT_TRUE(voce.first.substr(4).starts_with("Senza Nome_trc")) << voce.first;

    // The section opened unsaved (its project question answered No), checked, its report written.
    ui.answer_message(platform::vbNo);
    scegli_modulo(kModuloSezioniFinestra);
    auto& sez = dynamic_cast<Sezioni&>(*Modulo.FormModulo);
    sez.Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    sez.TXT_Dati[10].SetText("");
    sez.TXT_Dati[10].type("30000");
    sez.Esegui();
    ASSERT_TRUE(sez.UltimaRelazione.Salvata);
    EXPECT_EQ(sez.UltimaRelazione.FileRelazione, "Senza Nome_sez.rtf");
    EXPECT_TRUE(std::filesystem::is_regular_file(lavori() / "Doc" / "Senza Nome_sez.rtf"));
    EXPECT_TRUE(std::filesystem::is_regular_file(lavori() / "Img" / "Senza Nome_sez.bmp"));
    // Every file of the beam as it was.
    for (const auto& [nome, bytes] : trave_prima) EXPECT_EQ(file_di(lavori(), "Senza Nome_trc")[nome], bytes) << nome;
}

// After "Salva come" the report follows the project: its file under the new name in the new
// folder, the position line of the file and of the open view, the view's caption.
TEST_F(RelazioneVista, AfterSaveAsTheReportAndItsViewFollowTheProject) {
    scrivi_ed_esegui();
    trave().BarraArmature.click_button(27);
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(dunor().Caption().rfind("Relazione (Senza Nome_trc.rtf)", 0), 0u) << dunor().Caption();
    const std::string prima = "Posizione file:\t" + (lavori() / "Senza Nome").string() + "\r\n";
    ASSERT_NE(trave().RTBox.Text().find(prima), std::string::npos) << trave().RTBox.Text();

    const std::filesystem::path altrove = temp_root() / "progetti";
    std::filesystem::create_directories(altrove);
    ui.answer_file_dialog((altrove / "trave1.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_EQ(Percorsi.FileRelazione, "trave1.rtf");
    EXPECT_EQ(dunor().Caption().rfind("Relazione (trave1.rtf)", 0), 0u) << dunor().Caption();
    const std::string dopo = "Posizione file:\t" + (altrove / "trave1.trc").string() + "\r\n";
    EXPECT_NE(trave().RTBox.Text().find(dopo), std::string::npos) << trave().RTBox.Text();
    EXPECT_EQ(trave().RTBox.Text().find(prima), std::string::npos);
    platform::RichDocument d;
    ASSERT_TRUE(d.load_file((altrove / "Doc" / "trave1.rtf").string()));
    EXPECT_EQ(d.text(), trave().RTBox.Text());
    // The new line is no edit of the user's: closing the view asks nothing.
    const std::size_t m = ui.messages().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(ui.messages().size(), m);
    EXPECT_EQ(dunor().BarraStrum.Buttons(30).Value(), platform::tbrUnpressed);
    // Shown again from the project's folder.
    dunor().BarraStrum.click_button(30);
    EXPECT_NE(trave().RTBox.Text().find(dopo), std::string::npos);
}

// Pins: "Salva come" after an edit wrote the re-check's report under the new name, as if it
// held the data saved. A report goes with the project only while nothing was edited since the
// re-check that wrote it; otherwise it stays with the project it was written for, the new one
// has none, and the report view says so instead of opening.
TEST_F(RelazioneVista, AfterAnEditSaveAsLeavesTheReportWithItsProject) {
    scrivi_ed_esegui();
    trave().BarraArmature.click_button(27);
    ASSERT_EQ(Percorsi.FileRelazione, "Senza Nome_trc.rtf");
    const std::filesystem::path doc = lavori() / "Doc";
    const std::string prima = rt::read_file(doc / "Senza Nome_trc.rtf");
    // With the view open, a module option changed in its dialog: the view closes at the save.
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(dunor().BarraStrum.Buttons(30).Value(), platform::tbrPressed);
    ui.on_modal("Opzioni", [](platform::Form& f) {
        auto& t = f.control<platform::TextBox>("txtFiMinPrinc", 2);
        t.SetFocus();
        t.SetSelStart(0);
        t.SetSelLength(static_cast<int>(t.Text().size()));
        t.type(t.Text() == "16" ? "14" : "16");
        f.control<platform::CommandButton>("cmd_OK").click();
    });
    dunor().BarraStrum.click_button(20);
    ui.answer_file_dialog((lavori() / "trave2.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_FALSE(std::filesystem::exists(doc / "trave2.rtf"));
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_EQ(dunor().BarraStrum.Buttons(30).Value(), platform::tbrUnpressed);
    EXPECT_EQ(dunor().Caption(), "Dunor");
    EXPECT_EQ(rt::read_file(doc / "Senza Nome_trc.rtf"), prima) << "the old report stays as it was";
    const std::size_t m = ui.messages().size();
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(ui.messages().size(), m + 1);
    EXPECT_EQ(ui.messages().back().text, trave().AvvisoRelazioneAssente());
    EXPECT_NE(dunor().BarraStrum.Buttons(30).Value(), platform::tbrPressed);

    // Run again: the new report follows a save with nothing edited, then not one after a switch
    // of the left panel, nor after a box typed.
    dunor().BarraStrum.click_button(27);
    ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
    trave().BarraArmature.click_button(27);
    ASSERT_EQ(Percorsi.FileRelazione, "trave2.rtf");
    ui.answer_file_dialog((lavori() / "trave3.trc").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_EQ(Percorsi.FileRelazione, "trave3.rtf");
    platform::RichDocument d;
    ASSERT_TRUE(d.load_file((doc / "trave3.rtf").string()));
    EXPECT_NE(d.text().find("Posizione file:\t" + (lavori() / "trave3.trc").string() + "\r\n"), std::string::npos);
    if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    const struct {
        const char* nome;
        std::function<void()> modifica;
    } modifiche[] = {
        {"the method switch", [&] { dunor().OpzSL.click(); }},
        {"the cover typed", [&] { casella(1, "4"); }},
    };
    for (const auto& m : modifiche) {
        SCOPED_TRACE(m.nome);
        dunor().OpzTA.click();
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        trave().BarraArmature.click_button(27);
        const std::string relazione = Percorsi.FileRelazione;
        ASSERT_FALSE(relazione.empty());
        if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
        m.modifica();
        const std::string nuovo = std::string("trave_") + (m.nome[4] == 'm' ? "m" : "c");
        ui.answer_file_dialog((lavori() / (nuovo + ".trc")).string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
        EXPECT_FALSE(std::filesystem::exists(doc / (nuovo + ".rtf")));
        EXPECT_EQ(Percorsi.FileRelazione, "");
        EXPECT_TRUE(std::filesystem::exists(doc / relazione));
    }
}

TEST_F(RelazioneVista, AFailingBeamWarnsOnce) {
    scrivi_ed_esegui();
    // The allowable concrete stress far below the beam's: every stress check fails.
    RisultatiTrave r = trave().risultati();
    r.MaterialiProgetto.SigmaCAmm = 1;
    r.MaterialiProgetto.SigmaFeAmm = 1;
    const std::size_t prima = ui.messages().size();
    const EsitoRelazione e = scrivi_relazione(r);
    EXPECT_EQ(e.Fallimenti, 4);
    int avvisi = 0;
    for (std::size_t k = prima; k < ui.messages().size(); ++k)
        avvisi += ui.messages()[k].text == "Una o più verifiche non sono soddisfatte!" ? 1 : 0;
    EXPECT_EQ(avvisi, 1);
}

}  // namespace
}  // namespace dunor::testing
