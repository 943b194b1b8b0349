#pragma once
// A cantilever window (W, module kModulo, kNumCampi boxes, each on the tab SchedaCasella gives)
// driven as a user drives it, headless: the program started from the shipped folder, the module
// opened from "&Struttura", boxes typed through their keys. Both cantilevers' window tests take it.
#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

template <class W, int kModulo, int kNumCampi, int (*SchedaCasella)(int)>
class SessioneSbalzo : public SessioneModulo<W, kModulo> {
protected:
    using SessioneModulo<W, kModulo>::w;
    using SessioneModulo<W, kModulo>::dunor;
    using SessioneModulo<W, kModulo>::lavori;
    using SessioneModulo<W, kModulo>::ui;

    void apri() { this->apri_modulo(); }
    // The reinforcement page of a run closed first, as the user does to edit the input.
    void scheda(int t) {
        if (!w().SSTab1.Visible()) {
            w().SetTag("Chiudi Armatura");
            w().CosaFare();
        }
        if (w().SSTab1.Tab() != t) w().SSTab1.select_tab(t);
    }
    // Types into box i as the user does: its tab, focus (which selects its text), the keys; then
    // Enter unless told otherwise.
    void scrivi(int i, const std::string& testo, bool invio = true) {
        scheda(SchedaCasella(i));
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
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        return apri_file(nome);
    }
    bool apri_file(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<W*>(Modulo.FormModulo) != nullptr;
    }
    // The box that has the focus, -1 for none.
    int a_fuoco() {
        for (int i = 0; i < kNumCampi; ++i)
            if (w().TXT_Dati[i].focused()) return i;
        return -1;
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
