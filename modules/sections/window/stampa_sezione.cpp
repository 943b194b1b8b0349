#include "modules/sections/window/stampa_sezione.h"

#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "platform/draw/printer.h"

#include <exception>

namespace dunor::sez {

ScalaStampa ScalaStampaSezione(double L, double T, double W, double H) {
    if (L + W >= (T + H) / 1.75) return {L, T, L + W, 1.75 * (L + W)};
    return {L, T, (T + H) / 1.75, T + H};
}

EsitoStampa StampaDisegnoSezione(platform::Printer& stampante, const platform::Surface& vista,
                                 const std::function<void(platform::Surface&)>& disegna) {
    const ScalaStampa s = ScalaStampaSezione(vista.scale_left(), vista.scale_top(), vista.scale_width(), vista.scale_height());
    const CambioBersaglio cambio;
    Disegno.DisegnoSuSchermo = true;
    Disegno.NoRegDis = true;  // nothing of the print reaches the display list
    EsitoStampa e;
    try {
        stampante.scale(s.x1, s.y1, s.x2, s.y2);
        if (disegna) disegna(stampante);
        e.Documento = stampante.end_doc();
        e.stampato = !e.Documento.empty();
        if (!e.stampato) e.Errore = "Nessun disegno da stampare.";
    } catch (const std::exception& err) {
        e.Errore = err.what();
    }
    return e;
}

}  // namespace dunor::sez
