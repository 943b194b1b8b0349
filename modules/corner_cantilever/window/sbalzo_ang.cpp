#include "modules/corner_cantilever/window/sbalzo_ang.h"

namespace dunor {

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

}  // namespace dunor
