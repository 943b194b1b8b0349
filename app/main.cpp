#include <cstdio>

#include "app/avvio.h"
#include "platform/qt/qt_backend.h"

// The program on the desktop: the Qt back end shows the windows.
int main(int argc, char** argv) {
    if (!platform::desktop_available()) {
        std::fprintf(stderr,
                     "Dunor: nessuno schermo disponibile (DISPLAY non impostato).\n"
                     "Per avviarlo senza schermo: xvfb-run -a scripts/run\n");
        return 1;
    }
    platform::QtBackend ui(argc, argv);
    return dunor::avvia_programma(ui);
}
