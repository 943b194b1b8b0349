// The frame's report after a good run: the report of the run's method written into the report
// box and "\Doc", made the program's current report only when it was saved, and no longer current
// once the data differ from those the run read.
#include <string>

#include "common/comandi.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/plane_frame/report/telaio_relazione_sl.h"
#include "modules/plane_frame/report/telaio_relazione_ta.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/ui/services.h"

namespace dunor {

void TelPia::disponi_relazione() {
    const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
    for (const auto& [c, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                               {&PicLef, l.PicLef}})
        c->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
}

void TelPia::scrivi_relazione(const MaterialiCalcolo& m) {
    ultima_relazione_ = EsitoRelazione{};
    Percorsi.FileRelazione.clear();
    if (!risultati_.Riuscito) return;
    disponi_relazione();
    ContestoRelazioneTelaio c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloTelaio);
    c.Righello = &PicLef;
    // A unit never chosen is the system's own force unit: no label may lose it.
    if (c.UMForza.empty()) c.UMForza = c.SistemaUniMis == "SI" ? "[daN" : "[kg";
    c.Risultati = &risultati_;
    c.Dati = &dati_;
    c.Computo = &foglio_.Computo;
    // The materials of the run, with the values the frame's own boxes and lists hold.
    c.MaterialiRun = m;
    c.MaterialiRun.ClasseCls = dati_.ClasseCls;
    c.MaterialiRun.TipoAcciaio = dati_.TipoAcciaio;
    c.MaterialiRun.TauTorsione = dati_.TauTorsione;
    c.TestoAcciaio = Combo1.Text();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ultima_relazione_ = risultati_.Telaio.MetodoCalcolo == 1 ? CreaFileRTF_SL_Telaio(RTBox, c).Esito
                                                             : CreaFileRTF_TA_Telaio(RTBox, c).Esito;
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (ultima_relazione_.Salvata) {
        RelazioneScritta(ultima_relazione_.FileRelazione);
        dati_relazione_ = dati_;
        Relazione.FontMatematico = ultima_relazione_.Font.Matematico;
        AttivaMenuRisultati();
    }
    // Writing the report is no edit of the user's to save back.
    Relazione.RelazioneDaRigenerare = false;
    MostraEsitoRelazione(ultima_relazione_, Caption());
}

bool TelPia::RelazioneNonAggiornata() {
    // The options confirmed since the run are no part of the data compared.
    return !ultima_relazione_.Salvata || !risultati_.Riuscito || !(dati_ == dati_relazione_) ||
           OpzioniConfermateDopoRelazione();
}

std::string TelPia::AvvisoRelazioneNonAggiornata() {
    return "La relazione non \xC3\xA8 aggiornata: i dati sono cambiati dopo il calcolo. Eseguire di nuovo il calcolo "
           "prima di stamparla.";
}

std::string TelPia::AvvisoRelazioneAssente() {
    return "La relazione non \xC3\xA8 ancora disponibile: eseguire il calcolo.";
}

}  // namespace dunor
