#pragma once
// The wall window driven as a user drives it, headless: the program started from the shipped
// folder, the kind chosen from the wall menu, boxes and cells typed through their keys.
#include <filesystem>
#include <string>
#include <vector>

#include "app/dunor.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/window/muro.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text_file.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class FinestraMuro : public SessioneProgramma {
protected:
    Muro& w() { return dynamic_cast<Muro&>(*Modulo.FormModulo); }
    // Kind 1 "Muro a gravità", 2 "Muro a mensola", 3 "Muro di cantina".
    void apri(int tipo) {
        dunor().MNU_Struttura_muro[tipo].click();
        ASSERT_NE(dynamic_cast<Muro*>(Modulo.FormModulo), nullptr);
    }
    void scheda(int t) {
        if (w().SSTab1.Tab() != t) w().SSTab1.select_tab(t);
    }
    // Types into box i as the user does: its tab, focus (which selects its text), the keys, then
    // Enter, which leaves the box for the next one of the tab.
    void scrivi(int i, const std::string& testo, int tab) {
        scheda(tab);
        auto& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty())
            b.SetText("");
        else
            w().type(testo);
        w().press_key(13);
    }
    // Types into cell (r, c) of a grid on tab `tab`: the first key opens the editor, the others
    // go to it; then Enter as the user ends the value.
    void digita(platform::Grid& g, int tab, int r, int c, const std::string& testo) {
        scheda(tab);
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w().type(testo.substr(1));
        w().press_key(13);
    }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    bool salva(const std::string& nome) {
        ui.answer_file_dialog((lavori() / nome).string());
        return dunor().MNU_File_SalvaCome_Click();
    }
    bool riapri(const std::string& nome) {
        Modulo.DatiModificati = false;
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog((lavori() / nome).string());
        dunor().MNU_File_Apri.click();
        return dynamic_cast<Muro*>(Modulo.FormModulo) != nullptr;
    }
    static std::filesystem::path ini() { return rt::map_path(Percorsi.PercorsoConfig + "Dunor.ini"); }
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
