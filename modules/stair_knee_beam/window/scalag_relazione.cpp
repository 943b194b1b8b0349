// The knee-beam stair's calculation report in the window: written into RTBox after "Aggiorna
// Calcoli" from the run, the re-check and the program's materials, saved in "\Doc", its outcome
// told; the report view opens the file it saved.
#include <utility>

#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

ContestoRelazioneSG ScalaG::ContestoRelazione() {
    ContestoRelazioneSG c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(Modulo.IndiceModulo);
    c.Righello = &PicLef;
    c.Dati = &dati_calcolo_;
    c.Risultati = &Risultati;
    c.Sezioni = Riesame ? &Riesame->Sezioni : nullptr;
    c.Riesame = Riesame ? &*Riesame : nullptr;
    c.Armature = &Armature;
    c.Misure = MisureTavola();
    c.MaterialiRun = PaginaArmatura.Parametri.Materiali;
    if (c.MaterialiRun.PesoSpecAcciaio <= 0) c.MaterialiRun.PesoSpecAcciaio = Materiali.PesoSpecAcciaio;
    if (c.MaterialiRun.PesoSpecCls <= 0) c.MaterialiRun.PesoSpecCls = Materiali.PesoSpecCls;
    c.TestoAcciaio = Combo1.Text();
    if (OpzioniModulo.Lateriz > 0) c.Lateriz = OpzioniModulo.Lateriz;
    if (OpzioniModulo.NumSezCampata > 1) c.NumSezCampata = OpzioniModulo.NumSezCampata;
    // The criteria the design ran with, not the options as they may stand now.
    c.VincoliMf = Risultati.Progetto.Opzioni.VincoliMf;
    c.VincoliMt = Risultati.Progetto.Opzioni.VincoliMt;
    return c;
}

bool ScalaG::ScriviRelazione() {
    // The box and its rulers in their place before the report is written: its lines wrap at the
    // box's width.
    rt::run_trapped("10-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [k, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const bool sl = Risultati.Calcolo.MetodoCalcolo == 1;
    if (sl)
        UltimaRelazione = CreaFileRTF_SL_SG(RTBox, ContestoRelazione());
    else
        UltimaRelazioneTA = CreaFileRTF_TA_SG(RTBox, ContestoRelazione());
    const EsitoRelazione& e = sl ? UltimaRelazione.Esito : UltimaRelazioneTA.Esito;
    RelazioneScritta(e.FileRelazione);
    if (e.Salvata) Relazione.FontMatematico = e.Font.Matematico;
    // Writing the report is no edit of the user's to save back.
    Relazione.RelazioneDaRigenerare = false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    MostraEsitoRelazione(e, Caption());
    return e.Salvata;
}

}  // namespace dunor
