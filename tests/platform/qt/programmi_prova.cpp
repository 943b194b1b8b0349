#include "tests/support/percorsi_prova.h"

namespace dunor_prova {
const char* programma_quit_driver() { return DUNOR_PROVA_QUIT_DRIVER; }
const char* programma_screen_session() { return DUNOR_PROVA_SCREEN_SESSION; }
}  // namespace dunor_prova
