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
#include "common/stato_modulo.h"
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
