#pragma once
// A three-span slab with both cantilevers typed into the window as a user does, headless, with
// the run's button and the command words at hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "modules/floor_slab/analysis/solaio_input.h"
#include "modules/floor_slab/window/solaio.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class SolaioTreCampate : public SessioneModulo<Solaio, 1> {
protected:
    void SetUp() override {
        SessioneModulo::SetUp();
        apri_modulo();
        dunor().Op_Carichi1.SetValue(true);  // loads typed by hand
        scrivi(kCampoNumCampate, "3");
        for (auto [b, t] : std::vector<std::pair<int, std::string>>{
                 {7, "120"}, {8, "20"}, {9, "350"}, {10, "400"}, {27, "100"},
                 {11, "100"}, {12, "20"}, {13, "350"}, {14, "400"}, {28, "100"}, {21, "15"}})
            scrivi(b, t);
        w().SSTab1.select_tab(2);
        const char* luci[] = {"450", "520", "380"};
        for (int r = 1; r <= 3; ++r) {
            digita(0, r, 1, luci[r - 1]);
            digita(0, r, 2, "296");
            digita(0, r, 3, "150");
            digita(0, r, 4, "200");
        }
        w().SSTab1.select_tab(3);
        for (int r = 1; r <= 4; ++r) digita(1, r, 2, "30");
        w().SSTab1.select_tab(0);
    }
    void digita(int k, int r, int c, const std::string& testo) {
        auto& g = w().Griglia(k);
        g.click_cell(r, c);
        g.type(testo.substr(0, 1));
        if (testo.size() > 1) w().type(testo.substr(1));
        w().press_key(13);
    }
    void scrivi(int i, const std::string& testo) {
        if (w().SSTab1.Tab() != SchedaCasellaSolaio(i)) w().SSTab1.select_tab(SchedaCasellaSolaio(i));
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        w().type(testo);
    }
    void pulsante_27() { dunor().BarraStrum.click_button(27); }
    // From a result face back to the input, as the user does: the face's button released.
    void torna_ai_dati() {
        if (dunor().BarraStrum.Buttons(29).Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    }
    void invia(const std::string& parola) {
        w().SetTag(parola);
        w().CosaFare();
    }
    std::filesystem::path progetto() { return lavori() / "solaio3.sol"; }
    std::vector<std::string> messaggi_da(std::size_t prima) const {
        const auto m = messaggi();
        return {m.begin() + static_cast<long>(prima), m.end()};
    }
};

}  // namespace dunor::testing
