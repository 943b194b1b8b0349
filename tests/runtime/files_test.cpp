#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/runtime/support.h"
#include "tests/support/temp_root.h"

namespace dunor::rt {
namespace {

using testing::error_number;
using testing::contents;

namespace fs = std::filesystem;

// Only the named entries: no temporary file left beside them.
std::size_t entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Synced or left to the system's cache, a save gives the same file, mode and folder.
TEST(ReplaceFile, WritesNewAndReplacesOldWithoutLeftovers) {
    for (const Sync sync : {Sync::Durable, Sync::Cached}) {
        const fs::path root = dunor::testing::temp_root() / (sync == Sync::Durable ? "durevole" : "cache");
        fs::create_directories(root);
        const fs::path f = root / "Dunor.cfg";
        replace_file(f, "first\r\n", sync);
        EXPECT_EQ(contents(f), "first\r\n");
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        replace_file(f, "second\r\n", sync);
        EXPECT_EQ(contents(f), "second\r\n");
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(entries(root), 1u);
        EXPECT_EQ(read_file(f), "second\r\n");
    }
}

// A disk that fills up during the save: the old file stays whole and the error is reported.
// The names in a folder, sorted.
std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(folder)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// A save killed half-way (here by the system, as the file grows past the limit the child set
// itself) leaves its temporary file; the next save of that file, or the next start, removes it.
// Only the program's own temporaries of that file go: a save still running holds its lock and
// keeps its file, and nothing else in the folder is touched.
TEST(ReplaceFile, TheTemporaryOfAKilledSaveGoesAtTheNextSaveOrStart) {
    const fs::path root = dunor::testing::temp_root();
    const fs::path f = root / "trave1.trc";
    replace_file(f, "old contents\r\n");
    auto killed_save = [&] {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit small{4096, 4096}, no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
            ::setrlimit(RLIMIT_FSIZE, &small);
            std::signal(SIGXFSZ, SIG_DFL);
            try {
                replace_file(f, std::string(100000, 'x'));
            } catch (...) {
            }
            ::_exit(0);  // not reached: the write past the limit kills the child
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    };
    killed_save();
    ASSERT_EQ(names(root).size(), 2u) << "the killed save left no temporary file";
    const std::string leftover = names(root)[0];
    EXPECT_TRUE(leftover.starts_with(".trave1.trc.")) << leftover;
    EXPECT_EQ(contents(f), "old contents\r\n");

    // Beside it: names that only look alike, another file's temporary, and the temporary of a
    // save that is still running (its lock held here).
    const std::vector<std::string> others = {".trave1.trc.abc12", ".trave1.trc.abc1234", ".trave1.trc.ab-123",
                                             "trave1.trc.abc123", ".trave2.trc.abc123", ".trave1.trc.Attivo"};
    for (const std::string& n : others) replace_file(root / n, "keep\r\n");
    const int held = ::open((root / ".trave1.trc.Attivo").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    replace_file(f, "new contents\r\n");
    EXPECT_EQ(contents(f), "new contents\r\n");
    std::vector<std::string> expected = others;
    expected.push_back("trave1.trc");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(root), expected);

    // The start: the lock gone with its save, that file is a leftover too; and so is what the
    // next killed save leaves.
    ::close(held);
    remove_stale_temporaries(f);
    expected.erase(std::find(expected.begin(), expected.end(), ".trave1.trc.Attivo"));
    EXPECT_EQ(names(root), expected);
    killed_save();
    EXPECT_EQ(names(root).size(), expected.size() + 1);
    remove_stale_temporaries(f);
    EXPECT_EQ(names(root), expected);
    EXPECT_EQ(contents(f), "new contents\r\n");
    // A file with no folder, or a folder that is not there, is no failure.
    remove_stale_temporaries(root / "assente" / "x.trc");
}

TEST(ReplaceFile, DiskFullKeepsTheOldFile) {
    const fs::path f = dunor::testing::temp_root() / "progetto.trc";
    replace_file(f, "old contents\r\n");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int number = error_number([&] { replace_file(f, std::string(100000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(number, kDiskFull);
    EXPECT_EQ(contents(f), "old contents\r\n");
    EXPECT_EQ(entries(dunor::testing::temp_root()), 1u);
}

TEST(ReplaceFile, FailuresNameTheirCause) {
    const fs::path root = dunor::testing::temp_root();
    EXPECT_EQ(error_number([&] { replace_file(root / "missing" / "x.trc", "a"); }), kPathNotFound);
    EXPECT_FALSE(fs::exists(root / "missing"));
    fs::create_directory(root / "Lavori");
    EXPECT_EQ(error_number([&] { replace_file(root / "Lavori", "a"); }), kAccessError);  // a folder
    EXPECT_TRUE(fs::is_directory(root / "Lavori"));
    EXPECT_EQ(entries(root), 1u);
    EXPECT_EQ(error_number([&] { replace_file("", "a"); }), kBadFileName);
    EXPECT_EQ(error_number([&] { replace_file(root / "a\x01.trc", "a"); }), kBadFileName);
    EXPECT_EQ(error_number([&] { read_file(root / "nessuno.trc"); }), kFileNotFound);
    EXPECT_EQ(error_number([&] { read_file(root / "missing" / "nessuno.trc"); }), kPathNotFound);
    EXPECT_EQ(error_number([&] { read_file(root / "Lavori"); }), kAccessError);
    try {
        read_file(root / "nessuno.trc");
    } catch (const Error& e) {
        EXPECT_NE(e.detail().find("nessuno.trc"), std::string::npos) << e.detail();
        EXPECT_EQ(e.description(), "Impossibile trovare il file");
    }
}

// The user's write protection holds: a read-only file is not replaced, not even by the
// administrator, and nothing is left beside it.
TEST(ReplaceFile, ReadOnlyFileIsRefusedAndKept) {
    const fs::path root = dunor::testing::temp_root();
    const fs::path f = root / "trave1.trc";
    replace_file(f, "old contents\r\n");
    fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(error_number([&] { replace_file(f, "new contents\r\n"); }), kAccessError);
    EXPECT_EQ(contents(f), "old contents\r\n");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(entries(root), 1u);
    // Made writable again, it is replaced as any other.
    fs::permissions(f, fs::perms::owner_write, fs::perm_options::add);
    replace_file(f, "new contents\r\n");
    EXPECT_EQ(contents(f), "new contents\r\n");
}

// A file reached through a symbolic link (or a chain of them, relative or absolute) is saved
// into the link's target: the link stays a link, and the target gets the new contents, its mode
// and no leftovers beside it.
TEST(ReplaceFile, LinkIsSavedThroughToItsTarget) {
    const fs::path root = dunor::testing::temp_root();
    fs::create_directories(root / "Archivio");
    fs::create_directories(root / "Lavori");
    const fs::path target = root / "Archivio" / "vero.trc";
    replace_file(target, "old\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(fs::path("..") / "Archivio" / "vero.trc", root / "Lavori" / "relativo.trc");
    fs::create_symlink(root / "Lavori" / "relativo.trc", root / "Lavori" / "trave1.trc");  // a link to the link
    replace_file(root / "Lavori" / "trave1.trc", "new\r\n");
    EXPECT_TRUE(fs::is_symlink(root / "Lavori" / "trave1.trc"));
    EXPECT_TRUE(fs::is_symlink(root / "Lavori" / "relativo.trc"));
    EXPECT_EQ(fs::read_symlink(root / "Lavori" / "relativo.trc"), fs::path("..") / "Archivio" / "vero.trc");
    EXPECT_EQ(contents(target), "new\r\n");
    EXPECT_EQ(read_file(root / "Lavori" / "trave1.trc"), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(root / "Archivio"), 1u);
    EXPECT_EQ(entries(root / "Lavori"), 2u);
    // Left to the system's cache (the target swapped with its new file), the same.
    replace_file(root / "Lavori" / "trave1.trc", "cached\r\n", Sync::Cached);
    EXPECT_TRUE(fs::is_symlink(root / "Lavori" / "trave1.trc"));
    EXPECT_EQ(contents(target), "cached\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(root / "Archivio"), 1u);
    EXPECT_EQ(entries(root / "Lavori"), 2u);

    // A read-only target is refused through its link too.
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_EQ(error_number([&] { replace_file(root / "Lavori" / "trave1.trc", "again\r\n"); }), kAccessError);
    EXPECT_EQ(error_number([&] { replace_file(root / "Lavori" / "trave1.trc", "again\r\n", Sync::Cached); }), kAccessError);
    EXPECT_EQ(contents(target), "cached\r\n");
    // A link whose target is not there yet creates it; links that go round in a circle fail
    // and write nothing.
    fs::create_symlink("nuovo.trc", root / "Archivio" / "verso_nuovo.trc");
    replace_file(root / "Archivio" / "verso_nuovo.trc", "first\r\n");
    EXPECT_EQ(contents(root / "Archivio" / "nuovo.trc"), "first\r\n");
    EXPECT_TRUE(fs::is_symlink(root / "Archivio" / "verso_nuovo.trc"));
    fs::create_symlink("giro_b", root / "Lavori" / "giro_a");
    fs::create_symlink("giro_a", root / "Lavori" / "giro_b");
    EXPECT_NE(error_number([&] { replace_file(root / "Lavori" / "giro_a", "x"); }), 0);
    EXPECT_EQ(entries(root / "Lavori"), 4u);
}

TEST(Paths, WindowsFoldersMapOntoTheRoot) {
    const fs::path root = dunor::testing::temp_root();
    const struct {
        const char* program;
        fs::path expected;
    } cases[] = {
        {"C:\\Dunor\\Lavori\\trave1.trc", root / "Dunor" / "Lavori" / "trave1.trc"},
        {"c:/Dunor/Lavori", root / "Dunor" / "Lavori"},
        {"D:\\Progetti\\muro.mur", root / "Progetti" / "muro.mur"},
        {"\\Dunor\\Dunor.log", root / "Dunor" / "Dunor.log"},
        {"Lavori\\Doc", fs::path("Lavori") / "Doc"},
        {"/home/ing/progetto.trc", "/home/ing/progetto.trc"},
        // A folder of this system with the program's "\Doc\" and name after it.
        {"/home/ing/progetti\\Doc\\trave1.rtf", "/home/ing/progetti/Doc/trave1.rtf"},
    };
    for (const auto& c : cases) EXPECT_EQ(map_path(c.program), c.expected) << c.program;
    EXPECT_EQ((settings_dir() / "Dunor.log").string(), (root / "Dunor" / "Dunor.log").string());
}

// The user is shown this system's folders; what the program writes keeps its own form inside the
// root, and a folder elsewhere stays as this system names it.
TEST(Paths, ShownAndProgramFormsGoBothWays) {
    const fs::path root = std::getenv("DUNOR_ROOT");
    fs::create_directories(root / "Dunor" / "Lavori");
    EXPECT_EQ(shown_path("C:\\Dunor\\Lavori\\a.trc"), (root / "Dunor" / "Lavori" / "a.trc").string());
    EXPECT_EQ(shown_path("/mnt/progetti"), "/mnt/progetti");
    EXPECT_EQ(shown_path(""), "");
    EXPECT_EQ(program_path((root / "Dunor" / "Lavori").string()), "C:\\Dunor\\Lavori");
    EXPECT_EQ(program_path((root / "Dunor" / "Lavori" / "Nuova").string()), "C:\\Dunor\\Lavori\\Nuova");
    EXPECT_EQ(program_path(root.string()), "C:\\");
    EXPECT_EQ(program_path("C:\\Dunor\\Lavori\\"), "C:\\Dunor\\Lavori");  // typed in the program's form
    EXPECT_EQ(program_path("/mnt/progetti"), "/mnt/progetti");
    EXPECT_EQ(program_path((root / ".." / "altrove").string()), (root / ".." / "altrove").string());
    EXPECT_EQ(program_path("Lavori\\Doc"), "Lavori\\Doc");  // relative stays as it is
    for (const char* p : {"C:\\Dunor\\Lavori", "C:\\Dunor\\Lavori\\Nuova"})
        EXPECT_EQ(program_path(shown_path(p)), p) << p;
}

TEST(Paths, RootDefaultsToHome) {
    const std::string root = std::getenv("DUNOR_ROOT");
    const char* home = std::getenv("HOME");
    const std::string saved_home = home ? home : "";
    ::setenv("HOME", "/home/ingegnere", 1);
    ::unsetenv("DUNOR_ROOT");
    EXPECT_EQ(dunor_root(), "/home/ingegnere");
    ::setenv("DUNOR_ROOT", "", 1);
    EXPECT_EQ(dunor_root(), "/home/ingegnere");
    ::setenv("DUNOR_ROOT", root.c_str(), 1);
    if (home) ::setenv("HOME", saved_home.c_str(), 1); else ::unsetenv("HOME");
    EXPECT_EQ(dunor_root(), root);
}

}  // namespace
}  // namespace dunor::rt
