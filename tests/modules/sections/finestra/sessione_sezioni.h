#pragma once
// The section window opened headless as a user has it, with what the report tests type and read:
// a box of the actions typed over, "Risultati" of the section toolbar, the messages since a point.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/sections/window/sezioni.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

// The outcome line of a report whose checks are not all met.
inline constexpr const char* kNonSoddisfatte = "Una o più verifiche non sono soddisfatte!";

// A whole file, as bytes.
inline std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class SessioneSezioni : public SessioneModulo<Sezioni, 19> {
protected:
    void SetUp() override {
        SessioneModulo::SetUp();
        prima_di_aprire();
        apri_modulo();
    }
    // Settings a fixture wants in place before the module opens.
    virtual void prima_di_aprire() {}
    void scrivi(int i, const std::string& t) {
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        w().TXT_Dati[i].type(t);
    }
    void risultati() {
        for (int i = 1; i <= w().Toolbar1.ButtonCount(); ++i)
            if (w().Toolbar1.Buttons(i).ToolTipText() == "Risultati") return w().Toolbar1.click_button(i);
        FAIL() << "no Risultati button";
    }
    std::vector<std::string> messaggi_da(std::size_t da) const {
        std::vector<std::string> m;
        for (std::size_t i = da; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
};

}  // namespace dunor::testing
