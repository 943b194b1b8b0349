// Button 27 of the reinforcement toolbar: the re-check with the bars as they lie, the drawing and
// the report.
#include "common/risultati_modulo.h"
#include "modules/floor_slab/window/solaio_aggiorna_calcoli.h"

#include <utility>

#include "common/bars/impronta_armature.h"
#include "common/comandi.h"
#include "common/drawing/finestra_tavola.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

ContestoRelazioneSolaio ContestoRelazioneSolaioCorrente() {
    ContestoRelazioneSolaio c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloSolaio);
    c.NumSezCampata = OpzioniModulo.NumSezCampata;
    c.Tramezzi = OpzioniModulo.Tramezzi ? 1 : 0;
    c.Lateriz = OpzioniModulo.Lateriz;
    return c;
}

std::string MessaggioDisegnoNonPreparato(const std::string& causa) {
    return std::string(kMsgDisegnoNonPreparato) + "\r\n" + causa +
           "\r\n\r\nLa relazione di calcolo non \xC3\xA8 stata scritta.";
}

EsitoAggiornaCalcoliSolaio AggiornaCalcoliSolaio(platform::RichTextBox& box, const RisultatiSolaio& r,
                                                 const SolaioArmature& s, StatoArmature& a,
                                                 ContestoRelazioneSolaio contesto, const PreparaDisegniSolaio& prepara) {
    EsitoAggiornaCalcoliSolaio e;
    e.Riverifica = RiEseguiCalcoli(r, s, a);
    if (!e.Riverifica.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Riverifica.Messaggio);
        return e;
    }
    // The drawing's pass counts on a copy of the run: the report reads its totals.
    RisultatiSolaio disegno = r;
    disegno.Totali = {};
    rt::FailureWatch guasti;
    if (prepara) prepara(disegno, e.Riverifica);
    e.Totali = disegno.Totali;
    e.DisegnoPronto = e.Totali.Validi;
    if (!e.DisegnoPronto) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(MessaggioDisegnoNonPreparato(
            guasti.failed() ? rt::failure_text(guasti.failure()) : std::string(kDisegnoNonCompletato)));
        return e;
    }
    // The report prints the materials the design was computed with.
    contesto.MaterialiProgetto = r.MaterialiProgetto;
    contesto.Risultati = &r;
    contesto.Riverifica = &e.Riverifica;
    contesto.Armature = &a;
    contesto.Totali = e.Totali;
    e.Relazione = CreaFileRTF(box, contesto);
    RelazioneScritta(e.Relazione.FileRelazione);
    Relazione.FontMatematico = e.Relazione.Font.Matematico;
    return e;
}

void Solaio::AggiornaCalcoli() {
    const RisultatiSolaio* r = Risultati();
    if (!r || !armatura_.Pronta()) {
        platform::MsgBox("Rieseguire i calcoli prima di procedere.", platform::vbExclamation, Caption());
        return;
    }
    // Nothing of an earlier "Aggiorna Calcoli" stands while this one runs.
    invalida_tavola();
    // The report box and its rulers in their place on the window before the report is written
    // into them (its lines wrap at the box's width); the layout is in the window's pixels.
    rt::run_trapped("01-DR ", [&](int&) {
        const ReportLayout d = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [c, r] : {std::pair<platform::Control*, ReportRect>{&RTBox, d.RTBox}, {&PicTop, d.PicTop},
                                   {&PicLef, d.PicLef}})
            c->set_geometry_twips(r.Left * 15, r.Top * 15, r.Width * 15, r.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // Every bar's label brought up to date: the bar list reads its length there.
    for (int b = 1; b <= Armature.NumFerri; ++b) armatura_.AggiornaValori("Long", b);
    ContestoRelazioneSolaio c = ContestoRelazioneSolaioCorrente();
    c.TestoAcciaio = Combo1.Text();
    c.Righello = &PicLef;
    const EsitoAggiornaCalcoliSolaio e =
        AggiornaCalcoliSolaio(RTBox, *r, armatura_.solaio_armatura(), Armature, c,
                              [this](RisultatiSolaio& d, const RiverificaSolaio&) { PredisposizioneDisegni(d); });
    if (e.Riverifica.Riuscito && e.DisegnoPronto) {
        risultati_attivi_ = true;
        AttivaMenuRisultati();
    }
    // A report of this pass stands for the bars as they lie; a failed pass leaves none to mark.
    relazione_corrente_ = e.Riverifica.Riuscito && e.DisegnoPronto && e.Relazione.Salvata;
    relazione_superata_ = false;
    RTBox.SetBackColor(platform::vbWhite);
    platform::Screen::SetMousePointer(platform::vbDefault);
    MostraEsitoRelazione(e.Relazione, Caption());
    armatura_.RidisegnaFerri();
    // What the drawing and the report were made from: the bars as the editor holds them now.
    impronta_verifica_ = DisegnoPronto || relazione_corrente_ ? ImprontaArmature(Armature) : std::string();
}

}  // namespace dunor
