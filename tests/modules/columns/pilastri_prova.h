#pragma once
// The columns window driven as a user drives it, headless: the program started from the shipped
// folder, the module opened from "&Struttura", boxes typed through their keys.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/columns/window/pilastri.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class FinestraPilastri : public SessioneModulo<Pilastri, kModuloPilastri> {
protected:
    void apri() { apri_modulo(); }
    // The reinforcement view a run opened closed again by its button, as the user does to reach
    // the data.
    void alla_maschera() {
        if (!w().SSTab1.Visible() && dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed)
            dunor().BarraStrum.click_button(29);
    }
    // The data tabs, as the user finds them after a run.
    void scheda(int t) {
        alla_maschera();
        if (w().SSTab1.Tab() != t) w().SSTab1.select_tab(t);
    }
    // Types into box i as the user does: its tab, focus (which selects its text), the keys; then
    // Enter unless told otherwise.
    void scrivi(int i, const std::string& testo, bool invio = true) {
        scheda(SchedaCasellaPilastri(i));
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
    // The stack of the window tests typed in: `piani` storeys, first 400, typical 320, G1 25000,
    // G2 10000, Q 12000 kg on the defaults.
    void scrivi_pilastrata(const std::string& piani = "6") {
        for (const auto& [i, t] : std::vector<std::pair<int, std::string>>{{kPiNumPiani, piani},
                                                                            {kPiQuotaPrimoPiano, "400"},
                                                                            {kPiInterpiano, "320"},
                                                                            {kPiCaricoStrutturale, "25000"},
                                                                            {kPiCaricoNonStrutturale, "10000"},
                                                                            {kPiCaricoVariabile, "12000"}})
            scrivi(i, t);
    }
    // The box that has the focus, -1 when none.
    int con_fuoco() {
        for (int i = 0; i < kNumCampiPilastri; ++i)
            if (w().TXT_Dati[i].focused()) return i;
        return -1;
    }
    void esegui() { dunor().BarraStrum.click_button(27); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Pilastri*>(Modulo.FormModulo) != nullptr;
    }
    // A file's bytes as they stand.
    static std::string leggi(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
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
};

}  // namespace dunor::testing
