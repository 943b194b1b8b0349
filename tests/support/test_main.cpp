#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dunor::testing {
void install_fresh_root_listener();
}

namespace {

// scripts/test runs the desktop tests in parallel on a pool of virtual screens, one for each
// parallel job, listed in DUNOR_SCHERMI (":12 :13 …"). Tests that shared a screen would take each
// other's keyboard focus and activation, so a test program takes a screen that no other program
// holds (a lock per screen, held until the program ends) and waits while every one is taken.
// Without the variable the program keeps the DISPLAY it was given.
void prendi_schermo() {
    const char* elenco = std::getenv("DUNOR_SCHERMI");
    if (elenco == nullptr || *elenco == '\0') return;
    std::vector<std::string> schermi;
    std::istringstream s(elenco);
    for (std::string d; s >> d;) schermi.push_back(d);
    if (schermi.empty()) return;
    bool detto = false;
    for (;;) {
        for (const std::string& d : schermi) {
            std::string nome = "dunor-schermo-";
            for (char c : d) nome += (c == ':' || c == '/') ? '_' : c;
            const std::string blocco = (std::filesystem::temp_directory_path() / (nome + ".lock")).string();
            const int fd = ::open(blocco.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
            if (fd < 0) continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                ::setenv("DISPLAY", d.c_str(), 1);
                return;  // the descriptor stays open: the lock lasts as long as the program
            }
            ::close(fd);
        }
        if (!detto) {
            std::fprintf(stderr, "Every virtual screen of DUNOR_SCHERMI is taken: waiting for one.\n");
            detto = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    prendi_schermo();
    dunor::testing::install_fresh_root_listener();
    return RUN_ALL_TESTS();
}
