// Quitting the program on the desktop, each way a user quits it: "&Esci" clicked in the File
// menu, its shortcut Ctrl+X, the window's close box; with no module and with a changed project
// open, answering the save question each way. The program runs in a process of its own
// (quit_driver, started as app/main.cpp starts the program), so the exit code is the one the
// system reports: a crash on the way out is a signal, not a pass.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_root.h"

extern char** environ;

namespace {

struct Uscita {
    const char* nome;
    const char* modo;      // menu, shortcut, closebox
    bool modulo;           // a changed project is open
    const char* risposta;  // to the save question
};

void PrintTo(const Uscita& u, std::ostream* os) { *os << u.nome; }

class DesktopQuit : public ::testing::TestWithParam<Uscita> {};

struct Esito {
    int status = -1;
    std::string output;
};

Esito run_driver(const Uscita& u) {
    const std::string log = (dunor::testing::temp_root() / "driver.log").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<std::string> args = {DUNOR_QUIT_DRIVER, u.modo, u.modulo ? "1" : "0", u.risposta};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The driver inherits this test's fresh DUNOR_ROOT and display; the program's data folder.
    // (Not set with setenv here: the toolkit's threads are running and may be reading the
    // environment.)
    std::vector<std::string> ambiente;
    for (char** v = environ; *v; ++v)
        if (std::string(*v).rfind("DUNOR_PROGRAM_DIR=", 0) != 0) ambiente.emplace_back(*v);
    ambiente.push_back(std::string("DUNOR_PROGRAM_DIR=") + DUNOR_DATA_DIR);
    std::vector<char*> envp;
    for (auto& v : ambiente) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    Esito e;
    if (posix_spawn(&pid, DUNOR_QUIT_DRIVER, &fa, nullptr, argv.data(), envp.data()) != 0) {
        e.output = "the driver could not be started";
        return e;
    }
    posix_spawn_file_actions_destroy(&fa);
    waitpid(pid, &e.status, 0);
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    e.output = ss.str();
    return e;
}

TEST_P(DesktopQuit, EndsTheProgramWithExitCodeZero) {
    const Uscita& u = GetParam();
    const Esito e = run_driver(u);
    ASSERT_FALSE(WIFSIGNALED(e.status)) << u.nome << ": the program died of signal " << WTERMSIG(e.status) << "\n"
                                        << e.output;
    ASSERT_TRUE(WIFEXITED(e.status)) << u.nome << "\n" << e.output;
    EXPECT_EQ(WEXITSTATUS(e.status), 0) << u.nome << "\n" << e.output;
}

const Uscita kUscite[] = {
    {"EsciSenzaModulo", "menu", false, "no"},
    {"CtrlXSenzaModulo", "shortcut", false, "no"},
    {"ChiusuraSenzaModulo", "closebox", false, "no"},
    {"EsciSalvaSi", "menu", true, "si"},
    {"EsciSalvaNo", "menu", true, "no"},
    {"EsciAnnullaPoiNo", "menu", true, "annulla"},
    {"CtrlXSalvaSi", "shortcut", true, "si"},
    {"CtrlXSalvaNo", "shortcut", true, "no"},
    {"CtrlXAnnullaPoiNo", "shortcut", true, "annulla"},
    {"ChiusuraSalvaSi", "closebox", true, "si"},
    {"ChiusuraSalvaNo", "closebox", true, "no"},
    {"ChiusuraAnnullaPoiNo", "closebox", true, "annulla"},
};

INSTANTIATE_TEST_SUITE_P(OgniModo, DesktopQuit, ::testing::ValuesIn(kUscite),
                         [](const ::testing::TestParamInfo<Uscita>& i) { return std::string(i.param.nome); });

}  // namespace
