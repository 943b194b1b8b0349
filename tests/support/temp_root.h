#pragma once
#include <filesystem>

namespace dunor::testing {

// The DUNOR_ROOT of the running test: a fresh temporary folder made before each test
// and removed after it (kept when the test failed, so it can be looked at).
std::filesystem::path temp_root();

}  // namespace dunor::testing
