// The footing's construction sheet on the window's drawing picture: the recording pass with its
// fit and bitmap, the DXF export and the print. The sheet is drawn from the bars the run laid
// out and the geometry the run used, frozen when the sheet is prepared.
#include <memory>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/drawing/dxf_trave.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/spread_footing/window/plinto.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"

namespace dunor {

void Plinto::Esegui_Dis_e_Dxf() {
    if (!Comandi.TavolaPronta) return;
    ultima_tavola_ = dunor::Esegui_Dis_e_Dxf(tavola_, Picture1);
}

bool Plinto::PredisposizioneDisegni() {
    // Only a completed design has bars to draw.
    if (!risultati_.Riuscito || !risultati_.Progetto.Riuscito) {
        Comandi.TavolaPronta = false;
        return false;
    }
    tavola_ = DatiTavolaPlintoDa(dati_, risultati_, Armature, Pagina.Ferri().NumFerriDirX);
    const auto& o = OpzioniModulo;
    if (o.FiMinRipart > 0) tavola_.FiMinRipart = static_cast<int>(o.FiMinRipart);
    if (o.AltTitolo > 0) tavola_.AltTitolo = o.AltTitolo;
    if (o.AltTesto > 0) tavola_.AltTesto = o.AltTesto;
    if (o.AltQuote > 0) tavola_.AltQuote = o.AltQuote;
    const bool visibile = Picture1.Visible();
    Picture1.SetVisible(false);
    Comandi.TavolaPronta = true;  // the pass draws only a sheet that stands
    Comandi.Zoom.livello = 0;     // the history of an older sheet does not apply
    const bool ok = dunor::PredisposizioneDisegni(*this, Picture1, [this] { SettaggioVistaDisegno(); });
    if (!ok) Comandi.TavolaPronta = false;
    impronta_tavola_ = ok ? ImprontaArmature(Armature) : std::string();
    Picture1.SetVisible(visibile);
    return ok;
}

bool Plinto::CreaFileDxf() {
    if (TavolaNonDisponibile("DXF")) return false;
    Disegno.DisegnoSuSchermo = false;
    const bool ok = CreaFileDXFTrave(*this, [this] { SettaggioVistaDisegno(); },
                                     [](const std::string& s) { ScriviBarraStato(s); });
    platform::Screen::SetMousePointer(platform::vbDefault);
    return ok;
}

void Plinto::StampaDisegno() {
    if (TavolaNonDisponibile("Stampa Disegno")) return;
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    try {
        UltimaStampaTavola = dunor::StampaDisegno(*this, *stampante);
    } catch (const std::exception& e) {
        // The cause goes to the log; the user is told the outcome.
        ScriviLogModulo(std::string("07-SD cl: 0\r\nErrore 5: ") + e.what());
        platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, Caption());
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

}  // namespace dunor
