// "Aggiorna Calcoli" of the columns window: the stack checked again with the bars as they stand,
// the detailing rules broken in one message, the report of the run's method over the re-check,
// made the program's current report.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"
#include "modules/columns/report/pilastri_relazione_sl.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

std::string Pilastri::impronta() {
    std::string t = ImprontaArmature(Armature);
    for (int i = 1; i <= risultati_.NumPiani; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t += "|" + rt::number_text(risultati_.BaseSez[k]) + "x" + rt::number_text(risultati_.AltezzaSez[k]);
    }
    return t;
}

bool Pilastri::RelazioneNonAggiornata() {
    // A box, option or switch edited since stands for other results than the report's too.
    return !ultima_relazione_.Salvata || !risultati_.Riuscito || impronta() != impronta_relazione_ ||
           RelazioneSuperataDaModifiche();
}

void Pilastri::AggiornaCalcoli() {
    if (!risultati_.Riuscito) return;
    if (RifiutaCalcoloSuperato(*this)) return;
    ultima_relazione_ = EsitoRelazione{};
    impronta_relazione_.clear();
    // The box and its rulers in their place before the report is written: its lines wrap at the
    // box's width.
    rt::run_trapped("11-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [k, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    // The stack checked again with the bars and sections as they stand, over the run's loads.
    EsitoRiesamePilastri r =
        RiEseguiCalcoli(risultati_, Armature, PaginaArmatura.Telaio(), dati_calcolo_, materiali_calcolo_);
    verifica_ = std::move(r.Stato);
    rilievi_ = std::move(r.Rilievi);
    if (!verifica_.Riuscito) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        Percorsi.FileRelazione.clear();
        return;
    }
    // Every rule broken, of every storey, in one message.
    if (!rilievi_.empty()) platform::MsgBox(MessaggioRilieviPilastri(rilievi_), platform::vbExclamation, Caption());
    // The construction drawing before the report: its bitmap is the report's picture.
    PredisposizioneDisegni();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ContestoRelazionePilastri c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloPilastri);
    c.Righello = &PicLef;
    c.Dati = &dati_calcolo_;
    c.Stato = &verifica_;
    for (const RilievoPilastri& x : rilievi_) c.Rilievi.push_back(x.Testo);
    c.Materiali = &materiali_calcolo_;
    c.Armature = &Armature;
    c.Telaio = &PaginaArmatura.Telaio();
    c.Legature = LegatureDaSezioni(PaginaArmatura.Sezioni(), verifica_.NumPiani);
    ultima_relazione_ = CreaFileRTFPilastri(RTBox, c);
    platform::Screen::SetMousePointer(platform::vbDefault);
    RelazioneScritta(ultima_relazione_.FileRelazione);
    if (ultima_relazione_.Salvata) {
        impronta_relazione_ = impronta();
        Relazione.FontMatematico = ultima_relazione_.Font.Matematico;
        AttivaMenuRisultati();
    }
    // Writing the report is no edit of the user's to save back.
    Relazione.RelazioneDaRigenerare = false;
    MostraEsitoRelazione(ultima_relazione_, Caption());
}

}  // namespace dunor
