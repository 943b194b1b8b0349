// "Aggiorna Calcoli" of the columns window: the report of the last run over the bars as they
// stand, made the program's current report.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "modules/columns/report/pilastri_relazione_sl.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

inline constexpr const char* kArmatureModificatePilastri =
    "Armature o sezioni modificate dopo il calcolo: la relazione non \xC3\xA8 stata creata.\r\n"
    "Ripetere il calcolo per verificare la pilastrata con le armature e le sezioni correnti.";

std::string Pilastri::impronta() {
    std::string t = ImprontaArmature(Armature);
    for (int i = 1; i <= risultati_.NumPiani; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t += "|" + rt::number_text(risultati_.BaseSez[k]) + "x" + rt::number_text(risultati_.AltezzaSez[k]);
    }
    return t;
}

bool Pilastri::RelazioneNonAggiornata() {
    return !ultima_relazione_.Salvata || !risultati_.Riuscito || impronta() != impronta_relazione_;
}

void Pilastri::AggiornaCalcoli() {
    if (!risultati_.Riuscito) return;
    ultima_relazione_ = EsitoRelazione{};
    // The run's checks stand for the bars and sections it laid out only: a report over others
    // would print numbers that are not theirs.
    if (impronta() != impronta_calcolo_) {
        Percorsi.FileRelazione.clear();
        ultima_relazione_.Messaggi.push_back(kArmatureModificatePilastri);
        platform::MsgBox(kArmatureModificatePilastri, platform::vbExclamation, Caption());
        return;
    }
    // The box and its rulers in their place before the report is written: its lines wrap at the
    // box's width.
    rt::run_trapped("11-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [k, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ContestoRelazionePilastri c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloPilastri);
    c.Righello = &PicLef;
    c.Dati = &dati_calcolo_;
    c.Stato = &risultati_;
    c.Materiali = &materiali_calcolo_;
    c.Armature = &Armature;
    c.Telaio = &PaginaArmatura.Telaio();
    c.Legature = LegatureDaSezioni(PaginaArmatura.Sezioni(), risultati_.NumPiani);
    ultima_relazione_ = CreaFileRTFPilastri(RTBox, c);
    platform::Screen::SetMousePointer(platform::vbDefault);
    Percorsi.FileRelazione = ultima_relazione_.FileRelazione;
    if (ultima_relazione_.Salvata) {
        impronta_relazione_ = impronta_calcolo_;
        Relazione.FontMatematico = ultima_relazione_.Font.Matematico;
        AttivaMenuRisultati();
    }
    // Writing the report is no edit of the user's to save back.
    Relazione.RelazioneDaRigenerare = false;
    MostraEsitoRelazione(ultima_relazione_, Caption());
}

}  // namespace dunor
