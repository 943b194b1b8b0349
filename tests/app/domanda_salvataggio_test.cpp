// The question before unsaved data are lost, answered "Sì" and then "Annulla" in the Save As
// dialog it opens: the action that asked is cancelled, whatever it was and whichever window
// asked, and the project stays open as it was, with no message of its own. The main window's
// dialog has served a print dialog first (which answers its Annulla as an error of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/tab_control.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTraveCon = 2, kSbalzoAng = 3, kSbalzoLat = 4, kPlinto = 7, kAcciaio = 15, kVolta = 18;

class DomandaSalvataggio : public SessioneProgramma {
protected:
    // The thin vault writes its report at its run: shown and sent to the printer, whose dialog
    // the user cancels.
    void stampa_annullata() {
        dunor().MNU_Struttura[kVolta].click();
        ASSERT_TRUE(Modulo.ModuloAperto);
        dunor().cmdElabora.click();
        ASSERT_FALSE(Percorsi.FileRelazione.empty());
        dunor().MNU_Vista_Relazione.click();
        ui.cancel_print_dialog();
        dunor().MNU_File_Stampa_Doc[1].click();
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ASSERT_FALSE(Modulo.ModuloAperto);
    }
    // The first box the user can type into, on the first page where the window has pages.
    int prima_casella(platform::Form& w) {
        if (auto* s = dynamic_cast<platform::TabControl*>(w.find("SSTab1"))) s->select_tab(0);
        for (int i = 0; i < 60; ++i)
            if (auto* b = dynamic_cast<platform::TextBox*>(w.find("TXT_Dati", i)); b && b->usable()) return i;
        return -1;
    }
};

TEST_F(DomandaSalvataggio, AnnullaNelSalvaComeAnnullaLAzioneCheHaChiesto) {
    stampa_annullata();
    if (HasFatalFailure()) return;
    // A project to open for "Apri".
    const fs::path altro = lavori() / "altro.stl";
    dunor().MNU_Struttura[kAcciaio].click();
    ui.answer_file_dialog(altro.string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();

    struct Finestra {
        const char* nome;
        int modulo;
    };
    // Two windows of each kind the frame hosts: a module's own, the cantilevers' shared one,
    // and the footing's sheet window (the pile cap, its other, is not offered); the continuous
    // beam asks about its bars as well.
    const Finestra finestre[] = {{"volta", kVolta},         {"acciaio", kAcciaio},     {"trave continua", kTraveCon},
                                 {"sbalzo d'angolo", kSbalzoAng}, {"sbalzo laterale", kSbalzoLat}, {"plinto", kPlinto}};
    struct Azione {
        const char* nome;
        std::function<void()> esegui;
        bool apre = false;  // its own open dialog comes before the question
    };
    const Azione azioni[] = {
        {"Nuovo", [&] { dunor().MNU_File_Nuovo.click(); }},
        {"Apri", [&] { dunor().MNU_File_Apri.click(); }, true},
        {"Chiudi Modulo", [&] { dunor().MNU_File_ChiudiMod.click(); }},
        {"altro modulo dal menu", [&] { dunor().MNU_Struttura[Modulo.IndiceModulo == kVolta ? kAcciaio : kVolta].click(); }},
        {"altro modulo dalla barra",
         [&] { dunor().BarraModuli.click_button(Modulo.IndiceModulo == kVolta ? kAcciaio : kVolta); }},
        {"Esci", [&] { dunor().MNU_File_Uscita.click(); }},
    };
    for (const Finestra& f : finestre) {
        dunor().MNU_Struttura[f.modulo].click();
        ASSERT_TRUE(Modulo.ModuloAperto) << f.nome;
        platform::Form& w = *Modulo.FormModulo;
        const int casella = prima_casella(w);
        ASSERT_GE(casella, 0) << f.nome;
        auto& box = w.control<platform::TextBox>("TXT_Dati", casella);
        for (const Azione& a : azioni) {
            SCOPED_TRACE(std::string(f.nome) + ", " + a.nome);
            box.SetFocus();
            box.SetText("");
            box.type("7");
            ASSERT_TRUE(Modulo.DatiModificati);
            const std::size_t prima = ui.messages().size();
            ui.answer_message(platform::vbYes);
            if (a.apre) ui.answer_file_dialog(altro.string());
            ui.cancel_file_dialog();
            a.esegui();
            ASSERT_EQ(ui.messages().size(), prima + 1);
            EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche in: Senza Nome");
            EXPECT_TRUE(Modulo.ModuloAperto);
            ASSERT_EQ(Modulo.FormModulo, &w);
            EXPECT_EQ(Modulo.IndiceModulo, f.modulo);
            EXPECT_EQ(box.Text(), "7");
            EXPECT_TRUE(Modulo.DatiModificati);
            EXPECT_EQ(Percorsi.NomeFile, kSenzaNome);
            EXPECT_FALSE(fs::exists(lavori() / (std::string("Senza Nome") + Percorsi.EstensioneModulo)));
        }
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
    }
    ui.verify_script_used();
}

}  // namespace
}  // namespace dunor::testing
