#include "modules/steel_buckling/drawings/dxf_acciaio.h"

#include "common/drawing/dxf.h"
#include "common/drawing/stato_disegno.h"
#include "platform/draw/printer.h"

namespace dunor {

void DisegnoAcciaio(platform::Surface& pic) {
    Disegno.PicDisegno = &pic;
    pic.cls();
    Disegno.ColoreTesto = 2;
    // A printout is the drawing's sheet, blank: one page, so that the user gets the page asked for.
    if (Disegno.StampaInCorso && Disegno.Stampante && !Disegno.Stampante->document_started()) Disegno.Stampante->new_page();
}

bool CreaFileDxfAcciaio(FinestraDisegno& finestra, const std::function<void(const std::string&)>& barra_stato) {
    return CreaFileDXF(finestra, barra_stato);
}

}  // namespace dunor
