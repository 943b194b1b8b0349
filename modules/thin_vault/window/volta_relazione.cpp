// The calculation report after a run: written from the run's results into the report box and its
// file, made the program's current report only when it was saved.
#include "common/report/cornice_relazione.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/thin_vault/report/volta_relazione.h"
#include "modules/thin_vault/window/volta.h"

namespace dunor {

void Volta4f::DisponiRelazione() {
    const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
    for (const auto& [c, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                               {&PicLef, l.PicLef}})
        c->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
}

void Volta4f::ScriviRelazione() {
    // The lines wrap at the box's width: the box in its place before the report is written.
    DisponiRelazione();
    ContestoRelazioneVolta c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloVolta);
    c.Righello = &PicLef;
    c.Dati = &dati_;
    relazione_ = CreaFileRTF_TA(RTBox, c, risultati_);
    RelazioneScritta(relazione_.Salvata ? relazione_.FileRelazione : std::string());
    // Writing the report (also into the box shown by a run made over it) is no edit of the user's
    // to save back.
    Relazione.RelazioneDaRigenerare = false;
    MostraEsitoRelazione(relazione_, Caption());
}

}  // namespace dunor
