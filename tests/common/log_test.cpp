#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/log.h"
#include "runtime/files.h"
#include "runtime/trap.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

class Log : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoConfig = "C:\\Dunor\\";
        ui.set_now({2024, 3, 5, 14, 7, 9, 0});
    }
    void TearDown() override { rt::set_log_sink({}); }
    static std::filesystem::path cartella() { return testing::temp_root() / "Dunor"; }
    platform::HeadlessBackend ui;
};

TEST_F(Log, WithoutTheSettingsFolderNothingIsWrittenAndNothingFails) {
    ScriviLog(2, "riga");
    ScriviLogModulo("riga");
    EXPECT_FALSE(DiagnosticaAttiva());
    EXPECT_FALSE(std::filesystem::exists(cartella()));
}

TEST_F(Log, DiagnosticLinesHaveTheirTimeAndLevel) {
    std::filesystem::create_directories(cartella());
    ScriviLog(1, "uno");
    ScriviLog(4, "quattro");
    ScriviLog(7, "sette");
    EXPECT_EQ(rt::read_file(cartella() / "app.log"),
              "2024-03-05 14:07:09 [DEBUG] uno\r\n2024-03-05 14:07:09 [ERROR] quattro\r\n2024-03-05 14:07:09 [] sette\r\n");
    EXPECT_EQ(NomeLivelloLog(3), "WARN");
    EXPECT_EQ(NomeLivelloLog(0), "");
}

TEST_F(Log, DiagnosticModeFollowsTheFlagFile) {
    std::filesystem::create_directories(cartella());
    InizializzaLog();
    EXPECT_EQ(Modulo.LivelloLog, 4);
    EXPECT_FALSE(std::filesystem::exists(cartella() / "app.log"));
    std::ofstream(cartella() / "debug.flag") << "";
    InizializzaLog();
    EXPECT_EQ(Modulo.LivelloLog, 1);
    EXPECT_EQ(rt::read_file(cartella() / "app.log"), "2024-03-05 14:07:09 [INFO] MODALITA DIAGNOSTICA ATTIVA\r\n");
}

// A trapped error of a calculation routine takes two lines of "Dunor.log"; a tag that ends
// with a blank keeps it.
TEST_F(Log, TrappedErrorsGoToTheProgramLog) {
    std::filesystem::create_directories(cartella());
    CollegaLogErrori();
    const bool ok = rt::run_trapped("05-cCP.C ", [](int& cl) {
        cl = 12;
        rt::raise(rt::kDivisionByZero, "span 0");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(rt::read_file(cartella() / "Dunor.log"), "05-cCP.C  cl: 12\r\nErrore 11: Divisione per zero\r\n");
}

TEST_F(Log, ModuleLogLinesAreAppendedInWindowsCharacters) {
    std::filesystem::create_directories(cartella());
    ScriviLogModulo("Modulo aperto: \t\tMURO A GRAVITÀ");
    ScriviLogModulo("seconda");
    EXPECT_EQ(rt::read_file(cartella() / "Dunor.log"), "Modulo aperto: \t\tMURO A GRAVIT\xC0\r\nseconda\r\n");
}

}  // namespace
}  // namespace dunor
