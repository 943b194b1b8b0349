// The results, the report and the file commands across the real module windows, driven headless
// as a user drives them: a report belongs to the module and the run that wrote it, a failed run
// leaves nothing of the run before looking current, "Nuovo", "Apri" and "Chiudi Modulo" ask
// before typed data are lost, and a module is offered only the views it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/finestra_calcolo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/sections/window/sezioni.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/draw/report_picture.h"
#include "platform/headless/headless_backend.h"
#include "platform/pending_pictures.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/trap.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kSolaio = 1, kTraveCon = 2, kTraveRov = 6, kAcciaio = 15, kSezioni = 19;

class RisultatiModuli : public SessioneProgramma {
protected:
    static fs::path doc() { return lavori() / "Doc"; }
    template <class W>
    W& apri(int modulo) {
        dunor().MNU_Struttura[modulo].click();
        W* w = dynamic_cast<W*>(Modulo.FormModulo);
        if (!w) throw std::runtime_error("module " + std::to_string(modulo) + " did not open");
        return *w;
    }
    template <class W>
    W& finestra() {
        return dynamic_cast<W&>(*Modulo.FormModulo);
    }
    std::vector<std::string> messaggi_da(std::size_t da) const {
        std::vector<std::string> m;
        for (std::size_t i = da; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    bool contiene(const std::vector<std::string>& m, const std::string& testo) const {
        for (const std::string& s : m)
            if (s.find(testo) != std::string::npos) return true;
        return false;
    }
    // Types into box i of the open window's TXT_Dati as the user does (focus selects its text).
    void scrivi(platform::Form& w, int i, const std::string& testo) {
        auto& b = w.control<platform::TextBox>("TXT_Dati", i);
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetText("");
        else
            b.type(testo);
    }
    // Types into cell (r, c) of the inverted beam's grid page p, ended with Enter.
    void digita_rov(int p, int r, int c, const std::string& testo) {
        auto& w = finestra<TraveRov>();
        if (w.SSTab1.Tab() != p + 1) w.SSTab1.select_tab(p + 1);
        auto& g = w.GridTraRov[p];
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w.type(testo.substr(1));
        w.press_key(13);
    }
    void esegui() { dunor().cmdElabora.click(); }
    // From the reinforcement page the run ends on back to the input, as the user does.
    void torna_ai_dati() {
        if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    }

    // The result commands of the main window: the five items and their buttons (DXF, 28 … 31).
    struct StatoRisultati {
        bool Esporta, Diagrammi, Armatura, Relazione, Disegni;
        bool b5, b28, b29, b30, b31;
    };
    StatoRisultati risultati_attivi() {
        auto& d = dunor();
        auto b = [&](int i) { return d.BarraStrum.Buttons(i).Enabled(); };
        return {d.MNU_File_Esporta.Enabled(), d.MNU_Vista_Diagram.Enabled(), d.MNU_Vista_Arm.Enabled(),
                d.MNU_Vista_Relazione.Enabled(), d.MNU_Vista_Disegni.Enabled(), b(5), b(28), b(29), b(30), b(31)};
    }
    void nessun_risultato(const std::string& caso) {
        const StatoRisultati s = risultati_attivi();
        EXPECT_FALSE(s.Esporta) << caso;
        EXPECT_FALSE(s.Diagrammi) << caso;
        EXPECT_FALSE(s.Armatura) << caso;
        EXPECT_FALSE(s.Relazione) << caso;
        EXPECT_FALSE(s.Disegni) << caso;
        for (int i : {5, 28, 29, 30, 31}) EXPECT_FALSE(dunor().BarraStrum.Buttons(i).Enabled()) << caso << " " << i;
        EXPECT_EQ(Percorsi.FileRelazione, "") << caso;
    }

    // The open inverted beam run, its bars laid out, and "Aggiorna Calcoli": its report written
    // as the program's current one, `nome` in "\Doc".
    void calcola_rovescia(const std::string& nome) {
        auto& w = finestra<TraveRov>();
        esegui();
        ASSERT_TRUE(w.risultati().Riuscito) << w.risultati().Messaggio;
        w.BarraArmature.click_button(27);
        ASSERT_EQ(Percorsi.FileRelazione, nome);
        ASSERT_TRUE(fs::exists(doc() / Percorsi.FileRelazione));
        ASSERT_TRUE(dunor().MNU_Vista_Relazione.Enabled());
    }
    // The inverted beam of "Dunor.ini" opened and run with its report.
    void rovescia_con_relazione() {
        apri<TraveRov>(kTraveRov);
        calcola_rovescia("Senza Nome_trv.rtf");
    }
    // The steel member of "Dunor.ini" with a value in each box it asks for.
    void compila_acciaio() {
        auto& w = finestra<Acciaio>();
        w.SSTab1.select_tab(0);
        for (int i = 0; i < kNumCampiAcciaio; ++i)
            if (w.TXT_Dati[i].Enabled() && w.TXT_Dati[i].Text().empty()) scrivi(w, i, i == 0 ? "1" : "300");
    }
};

// A module's report pictures, painted finer for its report, are the module's: closed, it keeps none
// (their memory goes back); open again and run, its report has them painted again.
TEST_F(RisultatiModuli, AClosedModuleKeepsNoReportPicture) {
    const auto kept = [] {
        // The folder as a reader finds it: the editors' pictures waiting for one written first.
        platform::write_pending_pictures();
        std::vector<std::string> k;
        for (const auto& f : fs::directory_iterator(lavori() / "Img"))
            if (f.path().extension() == ".bmp" && platform::saved_report_picture(f.path().string())) k.push_back(f.path().filename().string());
        return k;
    };
    rovescia_con_relazione();
    const std::vector<std::string> prima = kept();
    ASSERT_FALSE(prima.empty());
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(kept(), std::vector<std::string>{});
    // Another module opened over one with its pictures: the same.
    rovescia_con_relazione();
    EXPECT_EQ(kept().size(), prima.size());
    Modulo.DatiModificati = false;
    apri<Solaio>(kSolaio);
    EXPECT_EQ(kept(), std::vector<std::string>{});
}

// Pins: the report name, its box and the caption were the program's, whatever module wrote them:
// the steel module renamed and showed the foundation beam's report, a continuous beam run before
// "Aggiorna Calcoli" showed it as its own, and the caption kept naming it after the module closed.
TEST_F(RisultatiModuli, AReportBelongsToTheModuleAndTheRunThatWroteIt) {
    rovescia_con_relazione();
    const std::string rovescia = rt::read_file(doc() / "Senza Nome_trv.rtf");
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(dunor().Caption(), "Relazione (Senza Nome_trv.rtf)");
    ASSERT_NE(finestra<TraveRov>().RTBox.Text().find("TRAVE ROVESCIA"), std::string::npos);

    // The steel module: no report of its own, none of another's.
    auto& acciaio = apri<Acciaio>(kAcciaio);
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_EQ(dunor().Caption(), "Dunor");
    EXPECT_NE(dunor().BarraStrum.Buttons(30).Value(), platform::tbrPressed);
    ui.answer_file_dialog((lavori() / "asta2.stl").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    EXPECT_FALSE(fs::exists(doc() / "asta2.rtf"));
    EXPECT_EQ(dunor().Caption(), "Dunor");
    // Its run offers its drawing only: no diagrams, bars or report to show.
    compila_acciaio();
    std::size_t prima = ui.messages().size();
    esegui();
    ASSERT_EQ(messaggi_da(prima), std::vector<std::string>{});
    const StatoRisultati s = risultati_attivi();
    EXPECT_TRUE(s.Disegni);
    EXPECT_TRUE(s.b31);
    EXPECT_FALSE(s.Diagrammi);
    EXPECT_FALSE(s.Armatura);
    EXPECT_FALSE(s.Relazione);
    EXPECT_FALSE(s.b28 || s.b29 || s.b30);
    EXPECT_TRUE(acciaio.SSTab1.Visible());
    EXPECT_EQ(Percorsi.FileRelazione, "");
    // The foundation beam's report is in its own file, untouched.
    EXPECT_EQ(rt::read_file(doc() / "Senza Nome_trv.rtf"), rovescia);

    // A continuous beam run: until "Aggiorna Calcoli" there is no report to show.
    Modulo.DatiModificati = false;
    auto& trave = apri<TraveCon>(kTraveCon);
    esegui();
    ASSERT_TRUE(trave.risultati().Riuscito) << trave.risultati().Messaggio;
    EXPECT_EQ(Percorsi.FileRelazione, "");
    prima = ui.messages().size();
    if (dunor().BarraStrum.Buttons(30).Enabled()) dunor().BarraStrum.click_button(30);
    if (dunor().MNU_Vista_Relazione.Enabled()) dunor().MNU_Vista_Relazione.click();
    for (const std::string& m : messaggi_da(prima)) EXPECT_EQ(m, trave.AvvisoRelazioneAssente());
    EXPECT_NE(dunor().BarraStrum.Buttons(30).Value(), platform::tbrPressed);
    EXPECT_FALSE(dunor().MNU_Vista_Relazione.Checked());
    EXPECT_EQ(trave.RTBox.Text(), "");
    EXPECT_EQ(dunor().Caption(), "Dunor");

    // Its own report, then the module closed: the caption names no report any more.
    trave.BarraArmature.click_button(27);
    ASSERT_EQ(Percorsi.FileRelazione, "Senza Nome_trc.rtf");
    torna_ai_dati();
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(dunor().Caption(), "Relazione (Senza Nome_trc.rtf)");
    EXPECT_NE(trave.RTBox.Text().find("TRAVE CONTINUA"), std::string::npos);
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(dunor().Caption(), "Dunor");
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

// Pins: opening a project or "Nuovo" kept the report of the project before as the current one.
TEST_F(RisultatiModuli, NuovoAndApriDropTheReportOfTheProjectBefore) {
    rovescia_con_relazione();
    ui.answer_file_dialog((lavori() / "prima.trv").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    ASSERT_EQ(Percorsi.FileRelazione, "prima.rtf");
    // "Apri" of the same project: read anew, without its report until "Aggiorna Calcoli".
    ui.answer_file_dialog((lavori() / "prima.trv").string());
    dunor().MNU_File_Apri.click();
    EXPECT_EQ(Percorsi.FileRelazione, "");
    nessun_risultato("Apri");
    EXPECT_TRUE(fs::exists(doc() / "prima.rtf"));

    calcola_rovescia("prima.rtf");
    torna_ai_dati();
    dunor().BarraStrum.click_button(30);
    ASSERT_EQ(dunor().Caption(), "Relazione (prima.rtf)");
    Modulo.DatiModificati = false;
    dunor().MNU_File_Nuovo.click();
    nessun_risultato("Nuovo");
    EXPECT_EQ(dunor().Caption(), "Dunor");
    EXPECT_NE(dunor().BarraStrum.Buttons(30).Value(), platform::tbrPressed);
    EXPECT_EQ(finestra<TraveRov>().RTBox.Text(), "");
    EXPECT_TRUE(finestra<TraveRov>().SSTab1.Visible());
}

// Pins: a failed run left the result commands, the report name and the report view of the run
// before, shown as current.
TEST_F(RisultatiModuli, AFailedRunOfTheInvertedBeamLeavesNothingOfTheRunBefore) {
    rovescia_con_relazione();
    auto& w = finestra<TraveRov>();
    const std::string scritta = rt::read_file(doc() / "Senza Nome_trv.rtf");
    torna_ai_dati();
    // A short first span under column loads the stirrups cannot carry.
    digita_rov(0, 2, 1, "150");
    for (int r = 1; r <= 2; ++r) digita_rov(1, r, 3, "900000");
    w.SSTab1.select_tab(0);
    const std::size_t prima = ui.messages().size();
    esegui();
    ASSERT_FALSE(w.risultati().Riuscito);
    EXPECT_TRUE(contiene(messaggi_da(prima), "Sezione insufficiente per verifica a taglio.")) << messaggi_da(prima).size();
    nessun_risultato("rovescia");
    EXPECT_EQ(w.RTBox.Text(), "");
    EXPECT_EQ(dunor().Caption(), "Dunor");
    // The earlier report's file stays as it was written, no longer the current one.
    EXPECT_EQ(rt::read_file(doc() / "Senza Nome_trv.rtf"), scritta);
}

// Every module with result commands: a run that fails at its input check, after a good run,
// leaves every result command off and no report.
TEST_F(RisultatiModuli, AFailedRunOfEveryModuleTurnsTheResultCommandsOff) {
    struct Caso {
        const char* nome;
        int modulo;
        std::function<void()> buon_calcolo;
        int casella;  // the box emptied for the failing run
    };
    const std::vector<Caso> casi = {
        {"trave continua", kTraveCon,
         [&] {
             esegui();
             ASSERT_TRUE(finestra<TraveCon>().risultati().Riuscito);
             finestra<TraveCon>().BarraArmature.click_button(27);
             ASSERT_FALSE(Percorsi.FileRelazione.empty());
             torna_ai_dati();
         },
         1},
        {"trave rovescia", kTraveRov,
         [&] {
             esegui();
             ASSERT_TRUE(finestra<TraveRov>().risultati().Riuscito);
             finestra<TraveRov>().BarraArmature.click_button(27);
             ASSERT_FALSE(Percorsi.FileRelazione.empty());
             torna_ai_dati();
         },
         1},
        {"acciaio", kAcciaio,
         [&] {
             compila_acciaio();
             esegui();
             ASSERT_TRUE(dunor().MNU_Vista_Disegni.Enabled());
         },
         5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        platform::Form& w = c.modulo == kTraveCon   ? static_cast<platform::Form&>(apri<TraveCon>(c.modulo))
                            : c.modulo == kTraveRov ? static_cast<platform::Form&>(apri<TraveRov>(c.modulo))
                                                    : static_cast<platform::Form&>(apri<Acciaio>(c.modulo));
        c.buon_calcolo();
        if (HasFatalFailure()) return;
        w.control<platform::TabControl>("SSTab1").select_tab(0);
        scrivi(w, c.casella, "");
        const std::size_t prima = ui.messages().size();
        esegui();
        EXPECT_FALSE(messaggi_da(prima).empty());
        nessun_risultato(c.nome);
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
}

// Pins: "Nuovo" asked only about the bars, and the typed data went without a question. "Nuovo",
// "Apri" and "Chiudi Modulo" ask as closing the program does; "Annulla" keeps everything, "No"
// goes on without saving.
TEST_F(RisultatiModuli, NuovoApriAndChiudiModuloAskBeforeTypedDataAreLost) {
    // A project of the module to open, so that "Apri" has one to read.
    apri<Acciaio>(kAcciaio);
    ui.answer_file_dialog((lavori() / "altra.stl").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();

    struct Modulo_ {
        const char* nome;
        int modulo;
        int casella;  // -1: the first box shown
        const char* valore;
    };
    const Modulo_ moduli[] = {{"solaio", kSolaio, 0, "7"},
                              {"trave continua", kTraveCon, 1, "33"},
                              {"trave rovescia", kTraveRov, 1, "33"},
                              {"acciaio", kAcciaio, 5, "4321"},
                              {"sezioni", kSezioni, -1, "33"}};
    const char* comandi[] = {"Nuovo", "Apri", "Chiudi Modulo"};
    for (const Modulo_& m : moduli)
        for (const char* comando : comandi) {
            const std::string caso = std::string(m.nome) + ", " + comando;
            SCOPED_TRACE(caso);
            dunor().MNU_Struttura[m.modulo].click();
            ASSERT_NE(Modulo.FormModulo, nullptr);
            platform::Form& w = *Modulo.FormModulo;
            if (m.modulo != kSezioni) w.control<platform::TabControl>("SSTab1").select_tab(0);
            int casella = m.casella;
            for (int i = 0; casella < 0; ++i)
                if (w.control<platform::TextBox>("TXT_Dati", i).usable()) casella = i;
            scrivi(w, casella, m.valore);
            ASSERT_TRUE(Modulo.DatiModificati);
            const auto comando_utente = [&] {
                if (std::string(comando) == "Nuovo") {
                    dunor().MNU_File_Nuovo.click();
                } else if (std::string(comando) == "Apri") {
                    ui.answer_file_dialog((lavori() / "altra.stl").string());
                    dunor().MNU_File_Apri.click();
                } else {
                    dunor().MNU_File_ChiudiMod.click();
                }
            };
            std::vector<std::string> domande;
            const auto risponde = [&](int risposta) {
                ui.answer_message([&domande, risposta](const platform::MessageBoxRequest& r) {
                    domande.push_back(r.text);
                    return risposta;
                });
            };
            // "Annulla": the typed value, the window and the project's state as they were.
            risponde(platform::vbCancel);
            comando_utente();
            ASSERT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: Senza Nome"});
            ASSERT_EQ(Modulo.FormModulo, &w);
            EXPECT_EQ(w.control<platform::TextBox>("TXT_Dati", casella).Text(), m.valore);
            EXPECT_TRUE(Modulo.DatiModificati);
            // "No": the command goes on, the typed value gone.
            domande.clear();
            risponde(platform::vbNo);
            comando_utente();
            EXPECT_EQ(domande, std::vector<std::string>{"Salvare le modifiche in: Senza Nome"});
            EXPECT_FALSE(Modulo.DatiModificati);
            // The window's default data in place of the typed value (the section's "Nuovo" keeps
            // its boxes and empties the outline).
            if (std::string(comando) == "Nuovo" && m.modulo != kSezioni) {
                EXPECT_NE(w.control<platform::TextBox>("TXT_Dati", casella).Text(), m.valore);
            }
            if (Modulo.ModuloAperto) {
                Modulo.DatiModificati = false;
                dunor().MNU_File_ChiudiMod.click();
            }
        }
}

// Pins: "Nuovo" kept the name of the project that was open, so that "Salva" wrote the default
// data over it.
TEST_F(RisultatiModuli, NuovoStartsAnUntitledProject) {
    auto& w = apri<TraveRov>(kTraveRov);
    ui.answer_file_dialog((lavori() / "progetto.trv").string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string salvato = rt::read_file(lavori() / "progetto.trv");
    dunor().MNU_File_Nuovo.click();
    EXPECT_EQ(Percorsi.NomeFile, kSenzaNome);
    EXPECT_EQ(Percorsi.NomeFileBase, "Senza Nome_trv");
    EXPECT_EQ(w.Caption().find("progetto.trv"), std::string::npos) << w.Caption();
    EXPECT_FALSE(Modulo.DatiModificati);
    ui.answer_file_dialog((lavori() / "nuovo.trv").string());
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_TRUE(fs::exists(lavori() / "nuovo.trv"));
    EXPECT_EQ(rt::read_file(lavori() / "progetto.trv"), salvato);
}

// Pins: in a window shrunk to a few pixels the construction sheet's set-up gave its picture a
// negative size (the scroll bar wider than the window's inside), and a window with no inside left
// the window a user scale of size 0: the set-up of the run, of "Aggiorna Calcoli" and of the sheet
// was trapped, and at 80 pixels the sheet was not drawn.
TEST_F(RisultatiModuli, TheSheetSetUpStandsInATinyWindow) {
    struct Caso {
        const char* nome;
        std::function<platform::Form&()> apri_finestra;
        std::function<void()> aggiorna;  // "Aggiorna Calcoli"
        const char* sigla;               // the sheet set-up's tag in the log
    };
    const std::vector<Caso> casi = {
        {"trave continua", [&]() -> platform::Form& { return apri<TraveCon>(kTraveCon); },
         [&] { finestra<TraveCon>().BarraArmature.click_button(27); }, "02-SV "},
        {"trave rovescia", [&]() -> platform::Form& { return apri<TraveRov>(kTraveRov); },
         [&] { finestra<TraveRov>().BarraArmature.click_button(27); }, "06-SVD "},
        {"solaio", [&]() -> platform::Form& { return apri<Solaio>(kSolaio); },
         [&] { finestra<Solaio>().BarraArmature.click_button(27); }, "01-SV "},
    };
    std::vector<std::string> registro;
    rt::set_log_sink([&](std::string_view r) { registro.emplace_back(r); });
    for (const Caso& c : casi) {
        for (const double lato : {80.0, 20.0, 0.0}) {  // pixels
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(lato));
            platform::Form& w = c.apri_finestra();
            w.resize(lato * 15, lato * 15);
            registro.clear();
            const std::size_t prima = ui.messages().size();
            esegui();
            c.aggiorna();
            torna_ai_dati();
            if (dunor().BarraStrum.Buttons(31).Enabled()) dunor().BarraStrum.click_button(31);
            for (const std::string& r : registro) EXPECT_NE(r.rfind(c.sigla, 0), 0u) << r;
            if (lato == 80) {
                for (const std::string& m : messaggi_da(prima))
                    EXPECT_EQ(m.find("non è disponibile"), std::string::npos) << m;
            }
            Modulo.DatiModificati = false;
            dunor().MNU_File_ChiudiMod.click();
        }
    }
}

}  // namespace
}  // namespace dunor::testing

namespace dunor::testing {
namespace {

// Pins: a report that could not follow "Salva come", a stale one refused at print and "Mostra
// Relazione" before any told the user to run "Aggiorna Calcoli", in windows that have no such
// command: their report is written by their run (the gravity wall's by its slope check). Each
// text names the window's own command; those of the windows that do re-check stay as they were.
TEST_F(RisultatiModuli, TheReportMessagesNameTheCommandThatWritesTheReport) {
    struct Caso {
        const char* nome;
        std::function<void()> apri;
        const char* comando;
    };
    const auto da_menu = [&](int m) { return [this, m] { dunor().MNU_Struttura[m].click(); }; };
    const Caso casi[] = {
        {"volta", da_menu(18), "Esegui"},
        {"telaio piano", da_menu(16), "Esegui"},
        {"trave reticolare", da_menu(14), "Esegui"},
        {"verifica sezioni", da_menu(kSezioni), "Esegui"},
        {"muro a gravit\xC3\xA0", [&] { dunor().MNU_Struttura_muro[1].click(); }, "Verifica Pendio"},
        {"muro a mensola", [&] { dunor().MNU_Struttura_muro[2].click(); }, "Aggiorna Calcoli"},
        {"trave continua", da_menu(kTraveCon), "Aggiorna Calcoli"},
        {"solaio", da_menu(kSolaio), "Aggiorna Calcoli"},
    };
    const std::string file = "C:\\Dunor\\Lavori\\Doc\\b.rtf";
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Modulo.DatiModificati = false;
        c.apri();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        FinestraCalcolo& w = *Modulo.FormModulo;
        const std::string comando = std::string("\"") + c.comando + "\"";
        const std::string seguita = MessaggioRelazioneNonSeguita(file, w.ComandoRelazione());
        EXPECT_EQ(seguita, "La relazione di calcolo non \xC3\xA8 stata scritta nel file:\r\n" + rt::shown_path(file) +
                               "\r\n\r\nEseguire " + comando + " per scriverla di nuovo.");
        const std::string superata = w.AvvisoRelazioneNonAggiornata(), assente = w.AvvisoRelazioneAssente();
        if (std::string(c.comando) == "Aggiorna Calcoli") {
            // The windows that re-check keep their words byte for byte.
            EXPECT_EQ(assente, "La relazione non \xC3\xA8 ancora disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.");
            EXPECT_EQ(superata, "La relazione non \xC3\xA8 aggiornata: eseguire \"Aggiorna Calcoli\" prima di stamparla.");
            continue;
        }
        for (const std::string& t : {superata, assente}) EXPECT_EQ(t.find("Aggiorna Calcoli"), std::string::npos) << t;
    }
}

// Pins: "Stampa Relazione" (File menu, Ctrl+R, the print button's entry) stayed on after "Nuovo"
// and opened the print dialog over an empty report box, and a report written by a run or by
// "Aggiorna Calcoli" was not printable until its view had been shown. The command is on exactly
// while the window has a report: greyed in a new window, on once the command that writes the
// report has run (a vault run again over its report shown writes a new one, still printable),
// greyed after "Nuovo".
TEST_F(RisultatiModuli, TheReportPrintIsOnOnlyWhileTheWindowHasAReport) {
    struct Caso {
        const char* nome;
        int modulo;
        bool riesame;  // its report waits for "Aggiorna Calcoli"
    };
    const Caso casi[] = {
        {"volta", 18, false},
        {"trave rovescia", kTraveRov, true},
        {"trave continua", kTraveCon, true},
    };
    const auto stampa = [&] {
        const bool voce = dunor().MNU_File_Stampa_Doc[1].Enabled();
        EXPECT_EQ(dunor().BarraStrum.Buttons(7).ButtonMenus(1).Enabled(), voce) << "the print button's entry";
        return voce;
    };
    const auto aggiorna_calcoli = [&](int modulo) {
        if (modulo == kTraveRov) return finestra<TraveRov>().BarraArmature.click_button(27);
        finestra<TraveCon>().BarraArmature.click_button(27);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Modulo.DatiModificati = false;
        dunor().MNU_Struttura[c.modulo].click();
        EXPECT_FALSE(stampa()) << "a new window";
        esegui();
        if (c.riesame) {
            EXPECT_FALSE(stampa()) << "the run, before \"Aggiorna Calcoli\"";
            aggiorna_calcoli(c.modulo);
        }
        ASSERT_FALSE(Percorsi.FileRelazione.empty());
        EXPECT_TRUE(stampa()) << "the report written";
        EXPECT_TRUE(dunor().BarraStrum.Buttons(7).Enabled());
        torna_ai_dati();
        dunor().BarraStrum.click_button(30);
        if (!c.riesame) {
            dunor().BarraStrum.click_button(27);
            EXPECT_TRUE(stampa()) << "run again with its report shown";
            EXPECT_FALSE(Modulo.FormModulo->control<platform::RichTextBox>("RTBox").Text().empty());
        }
        // It prints: the dialog, no message.
        const std::size_t messaggi = ui.messages().size(), dialoghi = ui.print_dialogs().size();
        ui.cancel_print_dialog();
        dunor().MNU_File_Stampa_Doc[1].click();
        EXPECT_EQ(ui.print_dialogs().size(), dialoghi + 1);
        EXPECT_EQ(ui.messages().size(), messaggi);
        Modulo.DatiModificati = false;
        dunor().MNU_File_Nuovo.click();
        EXPECT_FALSE(stampa()) << "after Nuovo";
    }
}

}  // namespace
}  // namespace dunor::testing
