// The program on screens of two sizes, each a virtual screen of its own (Xvfb, the display's
// number read from its -displayfd): screen_session runs there as the user's whole session
// (every dialog of both modules opened and dismissed with Escape, the geometry of the windows
// against the screen, then File > Esci and "No"). Here: its exit code, as the system reports it,
// and the time from the "No" to the process's end.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_root.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* fa) {
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    std::vector<std::string> e = env;
    std::vector<char*> envp;
    for (auto& x : e) envp.push_back(x.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, a[0].c_str(), fa, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// A virtual screen of that size, until it goes out of scope.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::string& size) {
        int p[2];
        if (pipe(p) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, p[0]);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(p[1]), "-screen", "0", size + "x24", "-nolisten", "tcp"},
                     env, &fa);
        posix_spawn_file_actions_destroy(&fa);
        close(p[1]);
        // The server writes its display's number once it takes connections.
        std::string number;
        pollfd pfd{p[0], POLLIN, 0};
        const auto until = Clock::now() + std::chrono::seconds(20);
        char c = 0;
        while (pid_ > 0 && Clock::now() < until && poll(&pfd, 1, 500) >= 0) {
            if (!(pfd.revents & (POLLIN | POLLHUP))) continue;
            if (read(p[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(p[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualScreen() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int st = 0;
        waitpid(pid_, &st, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct Outcome {
    bool started = false;
    bool in_time = false;
    int status = -1;
    Clock::time_point ended{};
    std::string output;
};

Outcome run_session(const std::string& display) {
    Outcome r;
    const std::string log = (dunor::testing::temp_root() / "session.log").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("XAUTHORITY=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            v.rfind("DUNOR_PROGRAM_DIR=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back(std::string("DUNOR_PROGRAM_DIR=") + DUNOR_DATA_DIR);  // the program's data folder
    const pid_t pid = spawn({DUNOR_SCREEN_SESSION}, env, &fa);
    posix_spawn_file_actions_destroy(&fa);
    if (pid <= 0) return r;
    r.started = true;
    const auto until = Clock::now() + std::chrono::seconds(280);
    while (Clock::now() < until) {
        if (waitpid(pid, &r.status, WNOHANG) == pid) {
            r.ended = Clock::now();
            r.in_time = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!r.in_time) {
        kill(pid, SIGKILL);
        waitpid(pid, &r.status, 0);
    }
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

// The steady clock's reading that the session wrote after `tag`, when it wrote one.
bool stamp(const std::string& output, const std::string& tag, Clock::time_point& at) {
    const std::size_t p = output.find(tag + " ");
    if (p == std::string::npos) return false;
    at = Clock::time_point(Clock::duration(std::stoll(output.substr(p + tag.size() + 1))));
    return true;
}

class DesktopScreenSizes : public ::testing::TestWithParam<const char*> {};

TEST_P(DesktopScreenSizes, DialogsCentredEscapeClosesThemAndQuittingEndsTheProcess) {
    VirtualScreen screen(GetParam());
    ASSERT_FALSE(screen.display().empty()) << "no virtual screen of " << GetParam() << " (Xvfb)";
    const Outcome r = run_session(screen.display());
    ASSERT_TRUE(r.started) << "screen_session could not be started";
    ASSERT_TRUE(r.in_time) << "the session did not end\n" << r.output;
    ASSERT_FALSE(WIFSIGNALED(r.status)) << "the session died of signal " << WTERMSIG(r.status) << "\n" << r.output;
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 0) << r.output;
    Clock::time_point no{};
    ASSERT_TRUE(stamp(r.output, "no-clicked", no)) << "the save question was not answered\n" << r.output;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(r.ended - no).count();
    EXPECT_LT(ms, 1000) << "the process ended " << ms << " ms after the No";
    std::printf("%s: the process ended %lld ms after the No\n", GetParam(), static_cast<long long>(ms));
}

INSTANTIATE_TEST_SUITE_P(Schermi, DesktopScreenSizes, ::testing::Values("1280x800", "1600x1000"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return "Schermo" + std::string(i.param).replace(4, 1, "per");
                         });

}  // namespace
