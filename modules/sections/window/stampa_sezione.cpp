#include "modules/sections/window/stampa_sezione.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "platform/draw/printer.h"

#include <exception>

namespace dunor::sez {

EsitoStampa StampaDisegnoSezione(platform::Printer& stampante, const platform::Surface& vista,
                                 const std::function<void(platform::Surface&)>& disegna) {
    const CambioBersaglio cambio;
    Disegno.DisegnoSuSchermo = true;
    Disegno.NoRegDis = true;  // nothing of the print reaches the display list
    EsitoStampa e;
    try {
        // One scale across and down, so the section keeps its proportions on paper, and all of
        // the view on the page wherever its corner lies.
        const double L = vista.scale_left(), T = vista.scale_top();
        ScalaStampaSuPagina(stampante, L, T, L + vista.scale_width(), T + vista.scale_height());
        stampante.set_line_width_mm(kSpessoreLineaStampaMm);
        if (disegna) disegna(stampante);
        const bool disegnato = stampante.document_started();
        e.Documento = stampante.end_doc();
        e.stampato = !e.Documento.empty();
        // A drawing that went nowhere was the user's choice (a file not replaced): nothing to say.
        if (!e.stampato && !disegnato) e.Errore = "Nessun disegno da stampare.";
    } catch (const std::exception& err) {
        e.Errore = err.what();
    }
    return e;
}

}  // namespace dunor::sez
