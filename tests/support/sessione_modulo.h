#pragma once
// A module window driven headless as a user drives it: the program started from the shipped
// folder with the Italian separator, the module opened from "&Struttura", the messages read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/stato.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "platform/ui/bars.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {

// The program started headless, its messages read back: the part every session shares,
// whichever module (or modules) it opens.
class SessioneProgramma : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        Main();
        rt::set_decimal_separator(',');
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_log_sink({});
        rt::set_decimal_separator('.');
    }

    Dunor& dunor() { return *programma().dunor; }
    // "Aggiorna Calcoli" of the open window's bar toolbar, where it has one and it is enabled,
    // from the reinforcement view where the toolbar shows (and back).
    void aggiorna_calcoli() {
        auto* b = Modulo.FormModulo ? dynamic_cast<platform::Toolbar*>(Modulo.FormModulo->find("BarraArmature")) : nullptr;
        if (!b) return;
        platform::ToolbarButton& armatura = dunor().BarraStrum.Buttons(29);
        if (!b->shown() && armatura.Enabled() && armatura.Value() != platform::tbrPressed)
            dunor().BarraStrum.click_button(29);
        if (b->shown())
            for (int i = 1; i <= b->ButtonCount(); ++i)
                if (b->Buttons(i).ToolTipText() == "Aggiorna Calcoli" && b->Buttons(i).Enabled()) {
                    b->click_button(i);
                    break;
                }
        if (armatura.Value() == platform::tbrPressed) dunor().BarraStrum.click_button(29);
    }
    static std::filesystem::path lavori() { return temp_root() / "Dunor" / "Lavori"; }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> m;
        for (const auto& r : ui.messages()) m.push_back(r.text);
        return m;
    }

    platform::HeadlessBackend ui;
};

// One module's window, opened from "&Struttura".
template <class Finestra, int NumeroModulo>
class SessioneModulo : public SessioneProgramma {
protected:
    Finestra& w() { return dynamic_cast<Finestra&>(*Modulo.FormModulo); }
    void apri_modulo() {
        dunor().MNU_Struttura[NumeroModulo].click();
        ASSERT_NE(dynamic_cast<Finestra*>(Modulo.FormModulo), nullptr);
    }
    // A command word handed to the window's dispatcher, as the main window and the toolbars do.
    void invia(const std::string& parola) {
        w().SetTag(parola);
        w().CosaFare();
    }
};

}  // namespace dunor::testing
