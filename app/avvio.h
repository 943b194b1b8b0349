#pragma once
// The start-up of the program: the start-up routine Main, the splash window, the about box and
// the entry that a back end's main calls.
#include <memory>
#include <string>

#include "platform/ui/backend.h"

namespace dunor {

class Dunor;
class frmSplash;
class FormInfo;

// The windows of the running program; they live from Main to the end of the run.
struct Programma {
    Programma();
    ~Programma();
    std::unique_ptr<Dunor> dunor;
    std::unique_ptr<frmSplash> splash;
    std::unique_ptr<FormInfo> info;
};

// The running program's windows (made at the first call); programma_avviato() says whether
// they exist yet.
Programma& programma();
bool programma_avviato();

// The start-up routine: prepares the settings folder on the first start (the folder and the
// shipped "Dunor.cfg" and "Dunor.ini" when missing), opens "Dunor.out", sets the constants and
// shows the splash window, which brings up the main window.
void Main();
// Ends the run: every window unloaded, "Dunor.out" closed, the windows destroyed.
void TerminaProgramma();
// Closes "Dunor.out" (the end of the run).
void ChiudiFileUscita();

// The program folder: where the shipped data files are.
std::string CartellaProgramma();
void ImpostaCartellaProgramma(std::string cartella);

// The about box, modal.
void MostraInformazioni();

// The whole program on a back end: Main, then the back end's event loop until no window is
// left. The desktop back end's main calls it.
int avvia_programma(platform::Backend& backend);

}  // namespace dunor
