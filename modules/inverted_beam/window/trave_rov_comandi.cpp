// The inverted-beam window's command words (CosaFare): the project, printing and export of the
// construction drawing, the views shown and hidden, the drawing view's scroll, zoom and pan, and
// the quick edits of the selected bar or block; the scroll bars of the drawing view.
#include <string>

#include "common/drawing/mouse_disegno.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void TraveRov::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void TraveRov::collega_comandi() {
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) { Invia(p); });
}

void TraveRov::CosaFare() {
    const std::string parola = Tag();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    trappa("06-CF, case " + parola, [&] {
        if (parola == "Nuovo") AzzeraValori();
    });
    platform::Screen::SetMousePointer(platform::vbDefault);
    SetTag("");
}

}  // namespace dunor
