#pragma once
// The slab-opening window opened from "&Struttura" as a user opens it, headless, with what its
// tests share: the boxes read and written, the project saved and opened again from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "platform/ui/bars.h"
#include "modules/slab_opening/window/foro.h"
#include "tests/support/sessione_modulo.h"

namespace dunor {

class FinestraForo : public testing::SessioneModulo<Foro, kModuloForo> {
protected:
    void SetUp() override {
        SessioneModulo::SetUp();
        apri_modulo();
    }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    // Back to the input as a user goes back after a good run: the view's button released.
    void torna_ai_dati() {
        for (int i : {28, 29}) {
            platform::ToolbarButton& b = dunor().BarraStrum.Buttons(i);
            if (b.Enabled() && b.Value() == platform::tbrPressed) dunor().BarraStrum.click_button(i);
        }
    }
    // The run button, from the input.
    void elabora() {
        torna_ai_dati();
        dunor().cmdElabora.click();
    }
    void scrivi(int i, const std::string& testo) { w().TXT_Dati[i].SetText(testo); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Foro*>(Modulo.FormModulo) != nullptr;
    }
    // A file's lines without their "\r\n", and the first n of them written as a project file.
    static std::vector<std::string> righe(const std::string& testo) {
        std::vector<std::string> r;
        std::size_t p = 0;
        for (std::size_t q; (q = testo.find("\r\n", p)) != std::string::npos; p = q + 2) r.push_back(testo.substr(p, q - p));
        return r;
    }
    static void scrivi_file(const std::string& nome, const std::vector<std::string>& r, std::size_t n) {
        std::ofstream f(lavori() / nome, std::ios::binary);
        for (std::size_t k = 0; k < n && k < r.size(); ++k) f << r[k] << "\r\n";
    }
    static std::string contenuto(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

}  // namespace dunor
