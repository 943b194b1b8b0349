#include "modules/corner_cantilever/window/sbalzo_ang.h"

#include "platform/ui/services.h"

namespace dunor {

namespace {

constexpr const char* kCalcoloNonDisponibile =
    "Il calcolo dello sbalzo d'angolo non è ancora disponibile in questa versione.";

}  // namespace

SbalzoAng::SbalzoAng(platform::MdiForm& principale) : FinestraSbalzo(principale, "SbalzoAng") {
    SetCaption("Sbalzo d'angolo");
    SSTab1.set_geometry_twips(70, 100, 11800, 6900);
    const char* schede[kSchedeSbalzoAng] = {"Dati Elastici", "Sbalzo", "Solaio"};
    for (int t = 0; t < kSchedeSbalzoAng; ++t) SSTab1.SetTabCaption(t, schede[t]);
    crea_caselle();
    NascondiVisteRisultati();
    collega_eventi_comuni();
    DatiIniziali();
}

void SbalzoAng::Esegui() {
    if (casella_vuota()) return;
    platform::MsgBox(kCalcoloNonDisponibile, platform::vbInformation, Caption());
}

}  // namespace dunor
