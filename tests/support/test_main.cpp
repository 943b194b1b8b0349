#include <gtest/gtest.h>

namespace dunor::testing {
void install_fresh_root_listener();
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    dunor::testing::install_fresh_root_listener();
    return RUN_ALL_TESTS();
}
