#pragma once
// Where the tests find the checkout's files and the helper programs they start. Every test
// file sees this header (the test support forces it in), but only percorsi_prova.cpp and
// programmi_prova.cpp are compiled with the actual paths: no other object depends on where the
// checkout or its build folder stands, so one compiler cache serves every clone alike.

namespace dunor_prova {
const char* cartella_dati();       // data/ of the checkout (the program folder)
const char* cartella_fixtures();   // tests/fixtures/
const char* cartella_sorgenti();   // the checkout itself
const char* programma_quit_driver();    // tests/platform/qt: the program started and quit
const char* programma_screen_session(); // tests/platform/qt: a session on a screen of its own
}  // namespace dunor_prova

#define DUNOR_DATA_DIR (::dunor_prova::cartella_dati())
#define DUNOR_FIXTURES_DIR (::dunor_prova::cartella_fixtures())
#define DUNOR_SOURCE_DIR (::dunor_prova::cartella_sorgenti())
#define DUNOR_QUIT_DRIVER (::dunor_prova::programma_quit_driver())
#define DUNOR_SCREEN_SESSION (::dunor_prova::programma_screen_session())
