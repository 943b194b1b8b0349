// The corner window's dispatcher: the words of the main window, of the page's toolbar and popups
// and of its own events (the views, the sheet's drawing, zoom, print and DXF words, the report
// view, the re-check, the bars' and blocks' quick edits); a word it does not answer goes to the
// cantilevers' window, which clears the tag.
#include <initializer_list>

#include "common/drawing/finestra_tavola.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"

namespace dunor {

void SbalzoAng::CosaFare() {
    const std::string parola = Tag();
    if (parola == "Chiudi Armatura") {
        SetTag("");
        PaginaArmatura.Nascondi();
        SSTab1.SetVisible(true);
        return;
    }
    // The main window hides every view before it shows one: the report with its rulers, the
    // construction sheet with its scroll bars.
    if (parola == "Nascondi Controlli") {
        SetTag("");
        PaginaArmatura.Nascondi();
        for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &PicTop, &PicLef, &Picture1,
                                                                              &HScroll1, &VScroll1})
            c->SetVisible(false);
        return;
    }
    // The sheet's words; without a current sheet "Disegno", "DXF" and "Stampa Disegno" say why.
    if (ParolaTavola(parola)) {
        SetTag("");
        ComandoTavola(parola);
        return;
    }
    if (parola == "Chiudi Vista") {
        SetTag("");
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
        SSTab1.SetVisible(true);
        return;
    }
    // This window has no diagrams.
    if (parola == "Mostra Diagrammi" || parola == "Chiudi Diagrammi") {
        SetTag("");
        return;
    }
    if (parola == "Mostra Relazione" || parola == "Apri Relazione" || parola == "Chiudi Relazione") {
        SetTag("");
        const bool mostra = parola != "Chiudi Relazione";
        PicTop.SetVisible(mostra);
        PicLef.SetVisible(mostra);
        if (!mostra) SSTab1.SetVisible(true);
        return;
    }
    if (parola == "Aggiorna Calcoli") {
        SetTag("");
        AggiornaCalcoli();
        return;
    }
    if (parola == "Mostra Armatura") {
        SetTag("");
        if (Calcolo.CalcoloEseguito()) PaginaArmatura.Mostra();
        return;
    }
    if (ComandoModificaFerri(parola)) return;
    FinestraSbalzo::CosaFare();
}

}  // namespace dunor
