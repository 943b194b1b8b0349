// Results and reports after an edit, across the real module windows driven headless: every
// module with a report run on its shipped project (with "Aggiorna Calcoli" or the slope check
// where they write the report), then a box edited as the user types it. The report view shows
// the report of the run on a tinted page, " - NON AGGIORNATA" after the caption and the message
// that the data were edited; "Stampa Relazione" prints nothing; the result panels of the section
// window and of steel member buckling show no number of the run before.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/sections/window/frm_risult.h"
#include "modules/sections/window/sezioni.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "platform/ui/bars.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/support/progetto_nodo.h"
#include "tests/app/catena_moduli.h"
#include "tests/support/sessione_modulo.h"
#include "tests/support/casella_prova.h"

namespace dunor::testing {
namespace {

constexpr const char* kDatiModificati =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";
// What the caption of a report gains while it does not stand for the data.
constexpr const char* kNonAggiornata = " - NON AGGIORNATA";

class RelazioniSuperate : public CatenaModuli {
protected:
    std::vector<std::string> da(std::size_t i) const {
        std::vector<std::string> m;
        for (; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    static bool contiene(const std::vector<std::string>& m, const std::string& t) {
        for (const std::string& s : m)
            if (s == t) return true;
        return false;
    }
    // Box `nome`(i) typed over with `testo` as the user does, its tab brought to the front.
    void scrivi(const char* nome, int i, const std::string& testo) {
        auto& t = w().control<platform::TextBox>(nome, i);
        InPrimoPiano(t);
        ScriviSopra(t, testo);
    }
    // Whether the user sees box `t`: it and every frame around it shown.
    static bool in_vista(const platform::TextBox& t) {
        if (!t.Visible()) return false;
        for (const platform::Container* p = &t.parent(); p; p = p->outer())
            if (const auto* c = dynamic_cast<const platform::Control*>(p); c && !c->Visible()) return false;
        return true;
    }
    // The homogenisation coefficient, 15 in every shipped project, typed as 16; a window without
    // it in view (the gravity wall has no bars) has its first box moved by one.
    void coefficiente_16() {
        platform::TextBox* primo = nullptr;
        int i_primo = -1;
        for (int i = 0; i < 80; ++i) {
            auto* t = dynamic_cast<platform::TextBox*>(w().find("TXT_Dati", i));
            if (!t || !t->Enabled() || !in_vista(*t)) continue;
            if (t->Text() == "15") return scrivi("TXT_Dati", i, "16");
            if (!primo && rt::to_number(t->Text(), rt::decimal_separator()) > 0) primo = t, i_primo = i;
        }
        ASSERT_NE(primo, nullptr) << w().Name() << ": no box to edit";
        scrivi("TXT_Dati", i_primo, rt::number_text(rt::to_number(primo->Text(), rt::decimal_separator()) + 1));
    }
    // Every module with a report: how it opens on its shipped project, how its report is
    // written, and a box edited.
    struct Caso {
        const char* nome;
        std::function<void()> apri;
        std::function<void()> calcola;
        std::function<void()> modifica;
    };
    std::vector<Caso> casi() {
        const auto menu = [this](int m) { return da_menu(m); };
        const auto muro = [this](int tipo) { return da_menu_muro(tipo); };
        const std::function<void()> corsa = esegui_e_aggiorna();
        const std::function<void()> coefficiente = [this] { coefficiente_16(); };
        return {
            {"solaio", menu(1), corsa, coefficiente},
            {"trave continua", menu(2), corsa, coefficiente},
            {"sbalzo d'angolo", menu(3), corsa, coefficiente},
            {"sbalzo laterale", menu(4), corsa, coefficiente},
            {"foro", menu(5), corsa, coefficiente},
            {"trave rovescia", menu(6), corsa, coefficiente},
            {"plinto", menu(7), corsa, coefficiente},
            {"scala a soletta", menu(9), corsa, coefficiente},
            {"scala a ginocchio", menu(10), corsa, coefficiente},
            {"pilastri", menu(11), corsa, coefficiente},
            {"muro a gravit\xC3\xA0", muro(1), [this] { calcola_muro(false); }, coefficiente},
            {"muro a mensola", muro(2), [this] { calcola_muro(true); }, coefficiente},
            {"trave reticolare", menu(14),
             [this] {
                 // The shed truss solved by its own button.
                 auto& e = dynamic_cast<ElemAcc&>(w());
                 e.SSTab2.select_tab(0);
                 e.cmdTralic.click();
             },
             [this] { scrivi("txt_Shed", 5, "1100"); }},
            {"telaio piano", menu(16), corsa, coefficiente},
            {"volta", menu(18), corsa, coefficiente},
        };
    }
    // The case's module opened on its shipped project and its report written.
    void apri_e_calcola(const Caso& c) {
        chiudi_modulo();
        c.apri();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        c.calcola();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(Percorsi.FileRelazione.empty()) << "no report written" << ::testing::PrintToString(messaggi());
    }
    void invia_sezioni(const std::string& parola) {
        w().SetTag(parola);
        w().CosaFare();
    }
    platform::RichTextBox& rtbox() { return w().control<platform::RichTextBox>("RTBox"); }
    // "Opzioni Modulo" confirmed with the least main bar diameter moved by 2 mm within its
    // bounds (5 … 30).
    void cambia_opzioni() {
        const int m = Modulo.IndiceModulo;
        ui.on_modal("Opzioni", [m](platform::Form& f) {
            auto& t = f.control<platform::TextBox>("txtFiMinPrinc", m);
            InPrimoPiano(t);
            const double fi = rt::to_number(t.Text(), rt::decimal_separator());
            ScriviSopra(t, rt::number_text(fi < 20 ? fi + 2 : fi - 2));
            f.control<platform::CommandButton>("cmd_OK").click();
        });
        rispondi(2);
        dunor().MNU_Opz_Modulo.click();
    }
    bool relazione_segnata() {
        return rtbox().BackColor() != platform::vbWhite ||
               dunor().Caption().find(kNonAggiornata) != std::string::npos;
    }
    // The report view from the toolbar or from "&Vista": what it told.
    std::vector<std::string> mostra_relazione(bool dal_menu) {
        const std::size_t n = ui.messages().size();
        if (dal_menu)
            dunor().MNU_Vista_Relazione.click();
        else
            dunor().BarraStrum.click_button(30);
        return da(n);
    }
    void chiudi_relazione(bool dal_menu) {
        ui.answer_message(risposta);
        if (dal_menu)
            dunor().MNU_Vista_Relazione.click();
        else
            dunor().BarraStrum.click_button(30);
    }
};

// Pins: the thin vault (and every module but the continuous beam, the floor slab and the stair)
// showed the report of the run before an edit as current and printed it, while the box held the
// new value.
TEST_F(RelazioniSuperate, AfterAnEditTheReportIsShownMarkedAndNotPrinted) {
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        apri_e_calcola(c);
        if (HasFatalFailure()) return;
        // The report of the run stands: shown as it is, printed.
        std::vector<std::string> detto = mostra_relazione(false);
        EXPECT_FALSE(relazione_segnata()) << ::testing::PrintToString(detto);
        EXPECT_FALSE(contiene(detto, kDatiModificati));
        EXPECT_FALSE(rtbox().Text().empty());
        const std::size_t stampe = ui.print_dialogs().size();
        ui.cancel_print_dialog();
        dunor().MNU_File_Stampa_Doc[1].click();
        EXPECT_EQ(ui.print_dialogs().size(), stampe + 1) << "the current report is not printed";
        chiudi_relazione(false);

        torna_ai_dati();
        c.modifica();
        // A window may withdraw its report's view with its other results until the next run.
        if (!dunor().MNU_Vista_Relazione.Enabled()) {
            EXPECT_FALSE(dunor().BarraStrum.Buttons(30).Enabled());
            const std::size_t dialoghi = ui.print_dialogs().size();
            if (dunor().MNU_File_Stampa_Doc[1].Enabled()) dunor().MNU_File_Stampa_Doc[1].click();
            EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "a report left behind by an edit is printed";
            continue;
        }
        detto = mostra_relazione(true);
        EXPECT_EQ(rtbox().BackColor(), platform::RGB(255, 236, 200));
        EXPECT_NE(dunor().Caption().find(kNonAggiornata), std::string::npos) << dunor().Caption();
        EXPECT_TRUE(contiene(detto, kDatiModificati)) << ::testing::PrintToString(detto);
        EXPECT_FALSE(rtbox().Text().empty()) << "the report stays readable";
        // Its printout: refused with a word, no print dialog.
        const std::size_t n = ui.messages().size(), dialoghi = ui.print_dialogs().size();
        dunor().MNU_File_Stampa_Doc[1].click();
        EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "a report left behind by an edit is printed";
        EXPECT_EQ(ui.messages().size(), n + 1);
        chiudi_relazione(true);
    }
    chiudi_modulo();
}

// Pins: after "Carico uniforme" 300 -> 900 the thin vault's sheet came with no mark and its DXF held
// the 300 kg/m² design ("25x45", "3ø12"); the columns, the inverted beam, the spread footing, the
// knee-beam stair, the plane frame did the same from File > Esporta, and "Stampa Disegno" printed
// the sheet of the run before the edit. Each module with a sheet: the sheet of the run shown,
// exported and printed; after a box edited it is withdrawn or refused with the window's message,
// nothing written by the export or the print; a new run gives it back.
TEST_F(RelazioniSuperate, AfterAnEditTheSheetIsNeitherShownNorExportedNorPrinted) {
    std::vector<Caso> tavole = casi();
    tavole.push_back({"instabilit\xC3\xA0 acciaio", [this] { dunor().MNU_Struttura[15].click(); },
                      [this] {
                          scrivi("TXT_Dati", 4, "400");
                          scrivi("TXT_Dati", 5, "4000");
                          auto& a = dynamic_cast<Acciaio&>(w());
                          a.SSTab1.select_tab(2);
                          for (int i = 0; i < a.ListProfilati.ListCount(); ++i)
                              if (rt::trim(a.ListProfilati.List(i)) == "L 60x6") a.ListProfilati.choose(i);
                          esegui();
                      },
                      [this] { scrivi("TXT_Dati", 5, "4500"); }});
    namespace fs = std::filesystem;
    // The steel joint of the pictures, read as a project; the front beam taken away.
    tavole.push_back({"nodo acciaio",
                      [this] {
                          const fs::path file = lavori() / "nodo.acc";
                          ScriviProgettoNodo(file);
                          ui.answer_file_dialog(file.string());
                          dunor().MNU_File_Apri.click();
                      },
                      [this] { esegui(); },
                      [this] { dynamic_cast<ElemAcc&>(w()).chkTraveAnt.SetValue(platform::vbUnchecked); }});
    const fs::path pdf_doc = lavori() / "Doc";
    // The sheet's printout as "Stampa Disegno" writes it without a printer: the PDF of the
    // drawing in "Doc", removed first so that only this printout can make it.
    const auto stampa = [&] {
        const fs::path pdf = pdf_doc / (Percorsi.NomeFileBase + " - Disegno.pdf");
        fs::remove(pdf);
        rispondi(2);
        dunor().MNU_File_Stampa_Doc[2].click();
        return fs::exists(pdf);
    };
    int con_tavola = 0;
    for (const Caso& c : tavole) {
        SCOPED_TRACE(c.nome);
        chiudi_modulo();
        c.apri();
        ASSERT_NE(Modulo.FormModulo, nullptr);
        c.calcola();
        if (HasFatalFailure()) return;
        if (!VisteDisponibili(w()).Esecutivi) continue;  // the truss: its sheet is the joint's
        ++con_tavola;
        torna_ai_dati();
        // The sheet of the run: shown, exported, printed.
        std::size_t n = ui.messages().size();
        ASSERT_TRUE(dunor().BarraStrum.Buttons(31).Enabled());
        dunor().BarraStrum.click_button(31);
        EXPECT_EQ(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed) << ::testing::PrintToString(da(n));
        EXPECT_FALSE(contiene(da(n), kDatiModificati));
        Disegno.PercorsoDXF.clear();
        rispondi(2);
        dunor().MNU_File_Esporta.click();
        const fs::path dxf = rt::map_path(Disegno.PercorsoDXF);
        ASSERT_FALSE(Disegno.PercorsoDXF.empty()) << "no DXF of the sheet" << ::testing::PrintToString(da(n));
        EXPECT_TRUE(fs::exists(dxf)) << dxf;
        // A sheet that its module offers for printing (the buckled member's is not).
        const bool stampabile = dunor().MNU_File_Stampa_Doc[2].Enabled();
        if (stampabile) {
            EXPECT_TRUE(stampa()) << "the sheet of the run is not printed" << ::testing::PrintToString(da(n));
        }
        torna_ai_dati();

        c.modifica();
        fs::remove(dxf);
        const auto rifiutato = [&](const char* comando, const std::function<void()>& clic) {
            SCOPED_TRACE(comando);
            const std::size_t m = ui.messages().size();
            rispondi(2);
            clic();
            EXPECT_EQ(da(m), std::vector<std::string>{kDatiModificati});
        };
        if (dunor().BarraStrum.Buttons(31).Enabled()) {
            rifiutato("toolbar", [&] { dunor().BarraStrum.click_button(31); });
            EXPECT_NE(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed);
            rifiutato("menu", [&] { dunor().MNU_Vista_Disegni.click(); });
            EXPECT_FALSE(dunor().MNU_Vista_Disegni.Checked());
        }
        if (dunor().MNU_File_Esporta.Enabled()) rifiutato("Esporta", [&] { dunor().MNU_File_Esporta.click(); });
        if (dunor().BarraStrum.Buttons(5).Enabled()) rifiutato("DXF button", [&] { dunor().BarraStrum.click_button(5); });
        EXPECT_FALSE(fs::exists(dxf)) << "the DXF of the run before the edit is written";
        if (dunor().MNU_File_Stampa_Doc[2].Enabled()) {
            const std::size_t m = ui.messages().size();
            EXPECT_FALSE(stampa()) << "the sheet of the run before the edit is printed";
            EXPECT_EQ(da(m), std::vector<std::string>{kDatiModificati});
        }

        // The next run's sheet is current again.
        c.calcola();
        torna_ai_dati();
        n = ui.messages().size();
        ASSERT_TRUE(dunor().BarraStrum.Buttons(31).Enabled());
        dunor().BarraStrum.click_button(31);
        EXPECT_EQ(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed) << ::testing::PrintToString(da(n));
        EXPECT_FALSE(contiene(da(n), kDatiModificati));
        torna_ai_dati();
    }
    EXPECT_EQ(con_tavola, 16);
    chiudi_modulo();
}

// Pins: after a box edited, "Aggiorna Calcoli" of the inverted beam, the spread footing and the
// columns checked the bars again over the run before and wrote its report as current (the
// columns' with the storeys of that run, the footing's with the boxes as they now stand). Each
// module: the re-check after an edit writes no report that looks current; one that refuses says
// why; the next run's re-check writes a current report again.
TEST_F(RelazioniSuperate, AfterAnEditTheRecheckWritesNoReportThatLooksCurrent) {
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        apri_e_calcola(c);
        if (HasFatalFailure()) return;
        torna_ai_dati();
        c.modifica();
        const std::size_t n = ui.messages().size();
        rispondi(6);
        aggiorna_calcoli();
        const std::vector<std::string> detto = da(n);
        EXPECT_TRUE(Percorsi.FileRelazione.empty() || w().RelazioneNonAggiornata())
            << "a report of the run before the edit looks current" << ::testing::PrintToString(detto);
        for (const std::string& m : detto)
            EXPECT_TRUE(m == kDatiModificati || m == "Aggiorna Calcoli: eseguire prima il calcolo con i dati attuali.")
                << "the re-check went on over the run before: " << m;
        torna_ai_dati();
        c.calcola();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Percorsi.FileRelazione.empty());
        EXPECT_FALSE(w().RelazioneNonAggiornata()) << "the next run's report is not current";
        torna_ai_dati();
    }
    chiudi_modulo();
}

// Pins: after a box edited, the knee-beam stair's refused "Aggiorna Calcoli" ("… eseguire prima il
// calcolo con i dati attuali.") dropped its report and greyed "Stampa Relazione": Ctrl+R then did
// nothing and said nothing. Each module: after the refused re-check, Ctrl+R from the box just typed
// and the File menu's item both give the window's word for a report its data left behind, and
// nothing goes to the print dialog.
TEST_F(RelazioniSuperate, AfterARefusedRecheckCtrlRSaysWhyTheReportIsNotPrinted) {
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        apri_e_calcola(c);
        if (HasFatalFailure()) return;
        torna_ai_dati();
        c.modifica();
        platform::Control* casella = w().ActiveControl();
        rispondi(6);
        aggiorna_calcoli();
        torna_ai_dati();
        EXPECT_TRUE(dunor().MNU_File_Stampa_Doc[1].Enabled()) << "a report left behind greyed without a word";
        EXPECT_TRUE(w().RelazioneNonAggiornata());
        const std::string avviso = w().AvvisoRelazioneNonAggiornata();
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta == 0 ? "Ctrl+R" : "Stampa Relazione");
            const std::size_t n = ui.messages().size(), dialoghi = ui.print_dialogs().size();
            if (volta == 0 && casella)
                casella->press_key(platform::vbKeyA + 'R' - 'A', platform::vbCtrlMask);
            else if (dunor().MNU_File_Stampa_Doc[1].Enabled())
                dunor().MNU_File_Stampa_Doc[1].click();
            EXPECT_EQ(da(n), std::vector<std::string>{avviso});
            EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "a report left behind by an edit is printed";
        }
    }
    chiudi_modulo();
}

// Options confirmed while the sheet of the run is on show: the sheet goes, and it is refused
// (its export too) until the next run.
TEST_F(RelazioniSuperate, OptionsConfirmedTakeTheSheetOnShowAway) {
    int con_tavola = 0;
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        apri_e_calcola(c);
        if (HasFatalFailure()) return;
        if (!VisteDisponibili(w()).Esecutivi || !dunor().MNU_Opz_Modulo.Enabled()) continue;
        torna_ai_dati();
        dunor().BarraStrum.click_button(31);
        ASSERT_EQ(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed);
        ASSERT_TRUE(w().control<platform::Control>("Picture1").Visible());
        ++con_tavola;
        cambia_opzioni();
        EXPECT_NE(dunor().BarraStrum.Buttons(31).Value(), platform::tbrPressed);
        EXPECT_FALSE(dunor().MNU_Vista_Disegni.Checked());
        EXPECT_FALSE(w().control<platform::Control>("Picture1").Visible()) << "the sheet stays on show";
        if (dunor().MNU_File_Esporta.Enabled()) {
            const std::size_t n = ui.messages().size();
            Disegno.PercorsoDXF.clear();
            dunor().MNU_File_Esporta.click();
            EXPECT_EQ(da(n), std::vector<std::string>{kDatiModificati});
            EXPECT_TRUE(Disegno.PercorsoDXF.empty());
        }
        torna_ai_dati();
    }
    EXPECT_GT(con_tavola, 10);
    chiudi_modulo();
}

// Pins: an options change confirmed in "Opzioni Modulo" left the report on show as current, and
// the report printable, where the window compared only its data with the run's.
TEST_F(RelazioniSuperate, OptionsConfirmedMarkTheReportOnShow) {
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        apri_e_calcola(c);
        if (HasFatalFailure()) return;
        if (!dunor().MNU_Opz_Modulo.Enabled()) continue;  // the truss's run takes no module options
        mostra_relazione(false);
        ASSERT_FALSE(relazione_segnata());
        cambia_opzioni();
        EXPECT_EQ(rtbox().BackColor(), platform::RGB(255, 236, 200));
        EXPECT_NE(dunor().Caption().find(kNonAggiornata), std::string::npos) << dunor().Caption();
        const std::size_t dialoghi = ui.print_dialogs().size();
        dunor().MNU_File_Stampa_Doc[1].click();
        EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "a report left behind by the options is printed";
        chiudi_relazione(false);
    }
    chiudi_modulo();
}

// Pins: the section window's results panel kept σc 33.70 and σf 444.85 of "Momento Y" 5000 beside
// the 8000 typed after the run, with no mark, and its report ("Risultati") was shown and printed
// as current. Steel member buckling's panel, which an edit already emptied, with it. And the
// status line kept saying that the data were edited beside the results of the run after the edit.
TEST_F(RelazioniSuperate, AfterAnEditNoResultPanelShowsTheRunBefore) {
    struct Caso {
        const char* nome;
        int modulo;
        std::function<void()> calcola;
        std::function<void()> modifica;
        std::function<std::vector<std::string>()> pannello;  // the computed numbers it shows
    };
    const auto caselle = [](platform::ControlArray<platform::TextBox>& c, int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            if (!c[i].Text().empty()) v.push_back(c[i].Text());
        return v;
    };
    const Caso casi[] = {
        {"instabilit\xC3\xA0 acciaio", 15,
         [this] {
             scrivi("TXT_Dati", 4, "400");
             scrivi("TXT_Dati", 5, "4000");
             auto& a = dynamic_cast<Acciaio&>(w());
             a.SSTab1.select_tab(2);
             for (int i = 0; i < a.ListProfilati.ListCount(); ++i)
                 if (rt::trim(a.ListProfilati.List(i)) == "L 60x6") a.ListProfilati.choose(i);
         },
         [this] { scrivi("TXT_Dati", 5, "4500"); },
         [this, caselle] { return caselle(dynamic_cast<Acciaio&>(w()).txtRis, 5); }},
        {"verifica sezioni", 19,
         [this] {
             dunor().MNU_Verif_TA_PressoFlessione.click();
             scrivi("TXT_Dati", 10, "5000");
             dunor().BarraStrum.click_button(27);
         },
         [this] { scrivi("TXT_Dati", 10, "8000"); },
         [this] {
             std::vector<std::string> v;
             sez::PannelloRisultati& p = dynamic_cast<Sezioni&>(w()).Risultati();
             for (int i = 0; i < sez::kNumCaselleRis; ++i)
                 if (p.txtRis(i).Visible() && !p.txtRis(i).Text().empty()) v.push_back(p.txtRis(i).Text());
             return v;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        chiudi_modulo();
        dunor().MNU_Struttura[c.modulo].click();
        c.calcola();
        ASSERT_FALSE(c.pannello().empty()) << "the run shows no result";
        c.modifica();
        EXPECT_EQ(c.pannello(), std::vector<std::string>{}) << "a number of the run before the edit";
    }
    // The section's report of the run (the last case), in its window "Risultati": marked and not printed after
    // the edit; the next run's is current again.
    auto& sezione = dynamic_cast<Sezioni&>(w());
    platform::Panel& riga_stato = dunor().StatusBar1.Panels(4);
    EXPECT_EQ(riga_stato.Text(), kDatiModificati);
    std::size_t n = ui.messages().size();
    invia_sezioni("Risultati");
    sez::FrmRisult& r = sezione.frmRisult();
    EXPECT_EQ(r.RTBox.BackColor(), platform::RGB(255, 236, 200));
    EXPECT_EQ(r.Caption(), std::string("Risultati Sezione") + kNonAggiornata);
    EXPECT_EQ(da(n), std::vector<std::string>{kDatiModificati});
    n = ui.messages().size();
    const std::size_t dialoghi = ui.print_dialogs().size();
    r.Toolbar1.click_button(5);
    EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "the report of the run before the edit is printed";
    EXPECT_EQ(da(n), std::vector<std::string>{kDatiModificati});
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(casi[1].pannello().empty());
    EXPECT_NE(riga_stato.Text(), kDatiModificati) << "beside the results of the run after the edit";
    invia_sezioni("Risultati");
    EXPECT_EQ(r.RTBox.BackColor(), platform::vbWhite);
    EXPECT_EQ(r.Caption(), "Risultati Sezione");
    ui.cancel_print_dialog();
    r.Toolbar1.click_button(5);
    EXPECT_EQ(ui.print_dialogs().size(), dialoghi + 1);
    chiudi_modulo();
}

// Pins: after an edit withdrew the truss's report with its solution, "Stampa Relazione" was greyed
// and Ctrl+R said nothing, where every other window refuses its report with the word that the data
// were edited.
TEST_F(RelazioniSuperate, TheTrussesReportWithdrawnByAnEditIsRefusedWithTheSameWord) {
    const auto ctrl_r = [](platform::Control& c) { c.press_key(platform::vbKeyA + 'R' - 'A', platform::vbCtrlMask); };
    struct Modifica {
        const char* nome;
        std::function<platform::Control&(ElemAcc&)> fai;  // the control the caret is left in
    };
    const Modifica modifiche[] = {
        {"una casella",
         [this](ElemAcc& e) -> platform::Control& {
             scrivi("txt_Shed", 5, "1100");
             return e.txt_Shed[5];
         }},
        {"la classe dell'acciaio",
         [](ElemAcc& e) -> platform::Control& {
             e.cmbAcciaio.choose(e.cmbAcciaio.ListIndex() == 0 ? 1 : 0);
             return e.cmbAcciaio;
         }},
    };
    for (const Modifica& m : modifiche) {
        SCOPED_TRACE(m.nome);
        chiudi_modulo();
        dunor().MNU_Struttura[14].click();
        auto& e = dynamic_cast<ElemAcc&>(w());
        e.SSTab2.select_tab(0);
        e.cmdTralic.click();
        ASSERT_TRUE(dunor().MNU_File_Stampa_Doc[1].Enabled());
        platform::Control& c = m.fai(e);
        EXPECT_FALSE(dunor().MNU_Vista_Relazione.Enabled()) << "withdrawn with its solution";
        // Twice: the command stays there until the next run.
        for (int volta = 0; volta < 2; ++volta) {
            const std::size_t n = ui.messages().size(), dialoghi = ui.print_dialogs().size();
            ctrl_r(c);
            EXPECT_EQ(da(n), std::vector<std::string>{kDatiModificati}) << volta;
            EXPECT_EQ(ui.print_dialogs().size(), dialoghi) << "a withdrawn report printed";
        }
        // The next run's report prints, with no word.
        e.cmdTralic.click();
        const std::size_t n = ui.messages().size(), dialoghi = ui.print_dialogs().size();
        ui.cancel_print_dialog();
        ctrl_r(c);
        EXPECT_EQ(ui.print_dialogs().size(), dialoghi + 1);
        EXPECT_EQ(da(n), std::vector<std::string>{});
    }
    chiudi_modulo();
}

}  // namespace
}  // namespace dunor::testing

