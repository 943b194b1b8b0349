#include <cstdio>

#include "dunor_version.h"

// The desktop back end starts the program through dunor::avvia_programma (app/avvio.h) once it
// exists; until then the program only tells its version.
int main() {
    std::printf("Dunor - Versione: %s\n", dunor::kVersionText);
    return 0;
}
