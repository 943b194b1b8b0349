// The corner window's dispatcher: the words of the main window, of the page's toolbar and popups
// and of its own events (the views, the sheet's drawing, zoom, print and DXF words, the re-check,
// the bars' and blocks' quick edits); a word it does not answer goes to the cantilevers' window,
// which clears the tag.
#include "common/cantilevers/finestra/viste_sbalzi.h"
#include "common/drawing/finestra_tavola.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"

namespace dunor {

void SbalzoAng::CosaFare() {
    const std::string parola = Tag();
    // The views: the reinforcement page, the report, the drawing view's close.
    if (ParolaVistaSbalzi(parola)) {
        SetTag("");
        // The report box stays where the re-check laid it out; a report closed under the drawing
        // view brings the input back as any other.
        ComandoVistaSbalzi(parola, VisteSbalziDi(*this));
        return;
    }
    // The sheet's words; without a current sheet "Disegno", "DXF" and "Stampa Disegno" say why.
    if (ParolaTavola(parola)) {
        SetTag("");
        ComandoTavola(parola);
        return;
    }
    if (parola == "Aggiorna Calcoli") {
        SetTag("");
        AggiornaCalcoli();
        return;
    }
    if (ComandoModificaFerri(parola)) return;
    FinestraSbalzo::CosaFare();
}

}  // namespace dunor
