#pragma once
// What a calculation window calls on the main window besides its controls (which it finds by
// name on Modulo.FinestraPrincipale: the left panel, Picture2, Picture3, the status bar, the
// toolbar BarraStrum, the menus and the popup menus). The module windows cannot reach app/, so
// the main window offers these here.
#include <memory>
#include <string>

#include "platform/draw/printer.h"

namespace dunor {

class ServiziPrincipale {
public:
    virtual ~ServiziPrincipale() = default;
    // Hides and disables the left panel's options (the steel-elements window closing itself).
    virtual void DisattivaControlli() = 0;
    // The "&Esecutivi" command of "&Vista": shows the construction drawings (or closes them
    // when they are shown), as the menu item does.
    virtual void MNU_Vista_Disegni_Click() = 0;
    // The options dialog on the open module's page, on the tab that PaginaOpzioni names
    // ("Modulo" its first, "Peso Proprio" its load tab); TastoTab is not used.
    virtual void SceltaOpzioni(int TastoTab) = 0;
    // The printer that "Stampa Disegno" prints on (StampaDisegno): the one last chosen in the
    // print dialog, or a PDF named for the project and the drawing ("<progetto> - Disegno.pdf")
    // in the working folder's "Doc" while none was chosen, or beside the file the dialog chose
    // last. A file that exists is replaced only when the user says so.
    virtual std::unique_ptr<platform::Printer> StampanteDisegno() = 0;
    // The printer a report goes to right after the print dialog: the printer or the file chosen
    // there, or "<documento>.pdf" in "Doc" while none was chosen.
    virtual std::unique_ptr<platform::Printer> StampanteRelazione(const std::string& documento) = 0;
};

// The main window's services; nullptr while there is no main window.
ServiziPrincipale* Principale();

}  // namespace dunor
