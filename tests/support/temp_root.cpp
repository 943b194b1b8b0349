#include "tests/support/temp_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace dunor::testing {
namespace {

std::filesystem::path g_root;

class FreshRootListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dunor-test-XXXXXX").string();
        if (char* made = ::mkdtemp(tmpl.data())) {
            g_root = made;
            ::setenv("DUNOR_ROOT", made, 1);
        } else {
            std::abort();  // no temporary folder: no test can run safely against the user's home
        }
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (info.result() != nullptr && !info.result()->Failed()) {
            std::error_code ec;
            std::filesystem::remove_all(g_root, ec);
        }
    }
};

}  // namespace

std::filesystem::path temp_root() { return g_root; }

void install_fresh_root_listener() {
    // Each test's root replaces the variable while the toolkit's threads may be reading the
    // environment: replacing an existing variable leaves the environment's array where it is,
    // whereas adding one may move it under a reader. So the variable exists before any thread.
    if (std::getenv("DUNOR_ROOT") == nullptr) ::setenv("DUNOR_ROOT", std::filesystem::temp_directory_path().c_str(), 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRootListener);
}

}  // namespace dunor::testing
