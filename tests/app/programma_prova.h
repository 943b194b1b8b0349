#pragma once
// The program started headless in the test's fresh DUNOR_ROOT, and what a test reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/headless/headless_backend.h"
#include "tests/app/finestra_prova.h"
#include "tests/support/temp_root.h"

namespace dunor::testing {

class ProgrammaProva : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        cartella_programma_prova();
        chiamate().clear();
        rt::set_decimal_separator('.');
        ui.accept_ok_only_messages(true);
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_log_sink({});
    }

    // The test windows stand in for the modules' own: the program folder they start from is the
    // shipped one without the modules' blocks of "Dunor.ini" and "Dunor.cfg", which belong to
    // the real windows' data.
    static void cartella_programma_prova() {
        const std::filesystem::path fornita = DUNOR_DATA_DIR;
        const std::filesystem::path cartella = temp_root() / "programma";
        std::filesystem::create_directories(cartella);
        for (const auto& voce : std::filesystem::directory_iterator(fornita)) {
            const std::string nome = voce.path().filename().string();
            if (nome == "Dunor.ini" || nome == "Dunor.cfg") {
                std::string bytes = rt::read_file(voce.path());
                const std::size_t blocco = bytes.find("\r\n***");
                if (blocco != std::string::npos) bytes.resize(blocco + 2);
                rt::replace_file(cartella / nome, bytes);
            } else if (!std::filesystem::exists(cartella / nome)) {
                std::filesystem::create_symlink(voce.path(), cartella / nome);
            }
        }
        ImpostaCartellaProgramma(cartella.string());
    }

    // Starts the program and lets the splash's two seconds pass.
    void avvia() { Main(); }
    Dunor& dunor() { return *programma().dunor; }
    FinestraBase& finestra() { return dynamic_cast<FinestraBase&>(*Modulo.FormModulo); }

    static std::filesystem::path cartella_config() { return temp_root() / "Dunor"; }
    static std::filesystem::path lavori() { return cartella_config() / "Lavori"; }

    // The lines of a text file of the program, in our UTF-8.
    static std::vector<std::string> righe(const std::filesystem::path& file) {
        rt::TextFileReader f(file);
        std::vector<std::string> r;
        while (!f.at_end()) r.push_back(f.read_line());
        return r;
    }
    static void scrivi(const std::filesystem::path& file, const std::vector<std::string>& righe) {
        std::string bytes;
        for (const std::string& r : righe) bytes += rt::utf8_to_cp1252(r) + "\r\n";
        std::filesystem::create_directories(file.parent_path());
        rt::replace_file(file, bytes);
    }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> m;
        for (const auto& r : ui.messages()) m.push_back(r.text);
        return m;
    }

    // The user opens a module from the "&Struttura" menu.
    void scegli_modulo(int i) { dunor().MNU_Struttura[i].click(); }
    // The user types into the first box: the project changes.
    void modifica(const std::string& luce) {
        finestra().TXT_Dati[0].SetText("");
        finestra().TXT_Dati[0].type(luce);
        finestra().prendi_dati();
    }

    platform::HeadlessBackend ui;
};

}  // namespace dunor::testing
