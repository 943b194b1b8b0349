// "Aggiorna Calcoli" of the columns window: the report of the last run over the bars as they
// stand, made the program's current report.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_percorsi.h"
#include "modules/columns/report/pilastri_relazione_sl.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"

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
        AttivaMenuRisultati();
    }
    MostraEsitoRelazione(ultima_relazione_, Caption());
}

}  // namespace dunor
