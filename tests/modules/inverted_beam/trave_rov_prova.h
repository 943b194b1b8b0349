#pragma once
// The inverted-beam window driven as a user drives it, headless: the program started from the
// shipped folder, the module opened from "&Struttura", boxes and cells typed through their keys.
#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class FinestraTraveRov : public SessioneModulo<TraveRov, 6> {
protected:
    void scheda(int t) { w().SSTab1.select_tab(t); }
    // Types into cell (r, c) of grid page p: the first key opens the editor, the others go to it;
    // then Enter as the user ends the value.
    void digita(int p, int r, int c, const std::string& testo, bool invio = true) {
        if (w().SSTab1.Tab() != p + 1) scheda(p + 1);
        auto& g = w().GridTraRov[p];
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w().type(testo.substr(1));
        if (invio) w().press_key(13);
    }
    // Types into box i as the user does: focus (which selects its text), then the keys.
    void scrivi(int i, const std::string& testo) {
        if (w().SSTab1.Tab() != 0) scheda(0);
        auto& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetText("");
        else
            w().type(testo);
    }
    // The messages from the last segna() on (from the start without one).
    void segna() { segno_ = ui.messages().size(); }
    std::vector<platform::MessageBoxRequest> richieste() const {
        return {ui.messages().begin() + static_cast<std::ptrdiff_t>(segno_), ui.messages().end()};
    }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> m;
        for (const auto& r : richieste()) m.push_back(r.text);
        return m;
    }
    std::size_t segno_ = 0;
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    std::string cella(int p, int r, int c) { return w().GridTraRov[p].TextMatrix(r, c); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    // Closes the module and opens it again on the shipped beam of "Dunor.ini".
    bool riapri_default() {
        if (Modulo.FormModulo) {
            Modulo.DatiModificati = false;
            dunor().MNU_File_ChiudiMod.click();
        }
        apri_modulo();
        return dynamic_cast<TraveRov*>(Modulo.FormModulo) != nullptr;
    }
    bool riapri(const std::string& nome) {
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<TraveRov*>(Modulo.FormModulo) != nullptr;
    }
};

}  // namespace dunor::testing
