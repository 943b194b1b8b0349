#pragma once
// The pile-cap window driven as a user drives it, headless. The main window does not reach
// module 8, so the session opens it as the main window opens a module: index 8, the extension
// ".plp", the window made by CreaFinestraPlintoPali and shown.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "modules/pile_cap/window/plinto_pali.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class SessionePlintoPali : public SessioneProgramma {
protected:
    void TearDown() override {
        chiudi();
        SessioneProgramma::TearDown();
    }
    void apri() {
        Modulo.IndiceModulo = kModuloPlintoPali;
        Percorsi.EstensioneModulo = RigaTabellaModuli(kModuloPlintoPali).estensione;
        Modulo.TitoloModulo[kModuloPlintoPali] = RigaTabellaModuli(kModuloPlintoPali).titolo;
        // The main window's panel as the spread footing has it: method, stresses, preview.
        for (platform::Control* c : {static_cast<platform::Control*>(&dunor().Frame_Op_Metodo),
                                     static_cast<platform::Control*>(&dunor().Frame_Op_Tensioni),
                                     static_cast<platform::Control*>(&dunor().Frame_Ante)})
            c->SetVisible(true);
        dunor().AbilitaOpzioni();
        finestra_ = CreaFinestraPlintoPali(dunor());
        Modulo.FormModulo = finestra_.get();
        finestra_->Show();
        Modulo.ModuloAperto = finestra_->loaded();
        Modulo.DatiModificati = false;
    }
    void chiudi() {
        if (!finestra_) return;
        finestra_->Chiudi();
        Modulo.FormModulo = nullptr;
        Modulo.ModuloAperto = false;
        finestra_.reset();
    }
    // The project `nome` of the working folder opened in a new window.
    void riapri(const std::string& nome) {
        chiudi();
        Percorsi.NomeFile = nome;
        Percorsi.PercorsoScelto = Percorsi.PercorsoLavori;
        apri();
    }
    PlintoPali& w() { return *finestra_; }
    // Back from a result screen to the input, as closing its view does.
    void ai_dati() {
        w().SSTab1.SetVisible(true);
        dunor().Picture2.SetVisible(true);
    }

    // Types into box i of window f as the user does: its tab, focus (which selects its text), the
    // keys; then Enter unless told otherwise.
    static void scrivi(FinestraPlinto& f, int i, const std::string& testo, bool invio = true) {
        static constexpr int kScheda[kNumCampiPlinto] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                         1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 0, 0, 0,
                                                         0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        if (f.SSTab1.Tab() != kScheda[i]) f.SSTab1.select_tab(kScheda[i]);
        auto& b = f.TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetSelText("");
        else
            f.type(testo);
        if (invio) f.press_key(13);
    }
    void scrivi(int i, const std::string& testo, bool invio = true) {
        if (!w().SSTab1.Visible()) ai_dati();
        scrivi(w(), i, testo, invio);
    }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    static std::vector<std::string> righe(const std::filesystem::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void scrivi_file(const std::filesystem::path& p, const std::vector<std::string>& v) {
        rt::TextFileWriter f(p);
        for (const auto& r : v) f.write_line(r);
        f.close();
    }

    std::unique_ptr<PlintoPali> finestra_;
};

}  // namespace dunor::testing
