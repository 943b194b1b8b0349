#pragma once
// The thin-vault window driven as a user drives it, headless: the program started from the
// shipped folder, the module opened from "&Struttura", boxes typed through their keys.
#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/thin_vault/window/volta.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class FinestraVolta : public SessioneModulo<Volta4f, kModuloVolta> {
protected:
    void apri() { apri_modulo(); }
    void scheda(int t) {
        if (w().SSTab1.Tab() != t) w().SSTab1.select_tab(t);
    }
    // Types into box i as the user does: its tab, focus (which selects its text), the keys; then
    // Enter unless told otherwise.
    void scrivi(int i, const std::string& testo, bool invio = true) {
        scheda(SchedaCasellaVolta(i));
        auto& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetSelText("");
        else
            w().type(testo);
        if (invio) w().press_key(13);
    }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    // The box that has the focus, -1 when none.
    int con_fuoco() {
        for (int i = 0; i < kNumCampiVolta; ++i)
            if (w().TXT_Dati[i].focused()) return i;
        return -1;
    }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Volta4f*>(Modulo.FormModulo) != nullptr;
    }
    static std::vector<std::string> righe(const std::filesystem::path& p) {
        std::vector<std::string> v;
        rt::TextFileReader f(p);
        while (!f.at_end()) v.push_back(f.read_line());
        return v;
    }
    static void scrivi_file(const std::filesystem::path& p, const std::vector<std::string>& v, std::size_t n) {
        rt::TextFileWriter f(p);
        for (std::size_t k = 0; k < n && k < v.size(); ++k) f.write_line(v[k]);
        f.close();
    }
    // Whether message m was shown since the first `da` messages.
    bool detto(const std::string& m, std::size_t da = 0) const {
        const std::vector<std::string> tutti = messaggi();
        for (std::size_t k = da; k < tutti.size(); ++k)
            if (tutti[k] == m) return true;
        return false;
    }
};

}  // namespace dunor::testing
