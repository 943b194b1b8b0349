// What the shared bar routines need of the stair: the signed level difference of its landings.
#include "modules/stair_slab/reinforcement/scala_ferri.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/stato_vista.h"
#include "runtime/errors.h"

namespace dunor {
namespace {

TEST(ScalaFerri, IlDislivelloHaUnSegno) {
    ImpostaDislivelloScala(-160);
    EXPECT_EQ(Vista.DislivelloScala, -160);
    ImpostaDislivelloScala(175.5);
    EXPECT_EQ(Vista.DislivelloScala, 175.5);
    EXPECT_THROW(ImpostaDislivelloScala(0), rt::Error);
    EXPECT_THROW(ImpostaDislivelloScala(std::nan("")), rt::Error);
    EXPECT_EQ(Vista.DislivelloScala, 175.5);
}

}  // namespace
}  // namespace dunor
