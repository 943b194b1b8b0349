#include "tests/support/percorsi_prova.h"

namespace dunor_prova {
const char* cartella_dati() { return DUNOR_PROVA_DATI; }
const char* cartella_fixtures() { return DUNOR_PROVA_FIXTURES; }
const char* cartella_sorgenti() { return DUNOR_PROVA_SORGENTI; }
}  // namespace dunor_prova
