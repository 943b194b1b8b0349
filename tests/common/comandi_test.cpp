#include <gtest/gtest.h>

#include "common/comandi.h"

namespace dunor {
namespace {

TEST(TestoBarraStato, DropsTheHBeforeWOrUAtPositionEleven) {
    struct Caso {
        const char* testo;
        const char* mostrato;
    };
    const Caso casi[] = {
        {"Profilato HWE 300", "Profilato WE 300"},
        {"0123456789HU", "0123456789U"},
        {"0123456789HX", "0123456789HX"},
        {"0123456789H", "0123456789H"},
        {"corto", "corto"},
        {"", ""},
        {"àèìòùàèìòùHW", "àèìòùàèìòùW"},  // characters, not bytes
    };
    for (const Caso& c : casi) EXPECT_EQ(TestoBarraStato(c.testo), c.mostrato) << c.testo;
}

TEST(Comandi, WithoutAMainWindowTheyDoNothing) {
    AttivaMenuFile();
    DisattivaZoom();
    AttivaStampa(0);
    ScriviBarraStato("x");
    EXPECT_EQ(PulsanteBarraStrum(1), nullptr);
}

}  // namespace
}  // namespace dunor
