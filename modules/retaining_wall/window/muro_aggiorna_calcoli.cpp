#include "modules/retaining_wall/window/muro_aggiorna_calcoli.h"

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/reinforcement/pagina_armatura.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/retaining_wall/window/muro_relazione.h"
#include "platform/ui/services.h"

namespace dunor {

EsitoAggiornaCalcoliMuro AggiornaCalcoliMuro(const RisultatiMuro& progetto, bool pendio_verificato,
                                             const StatoArmature& armature,
                                             const MaterialiCalcolo& m, const FessureMuro& precedenti,
                                             const std::function<bool(const RisultatiMuro&)>& prepara_disegni) {
    EsitoAggiornaCalcoliMuro e;
    auto fallito = [&](std::string messaggio) {
        e.Risultati.Riuscito = false;
        e.Messaggio = std::move(messaggio);
        Percorsi.FileRelazione.clear();
        return e;
    };
    if (!progetto.Riuscito || !pendio_verificato) return fallito(std::string(kPendioNonVerificato));
    // The materials are the working ones of now: a steel the section checks cannot take ends here.
    if (!EMuroGravita(progetto.Calcolo.Muro))
        if (std::string no = ControllaAcciaioSLU(m, progetto.Calcolo.Muro.MetodoCalcolo); !no.empty())
            return fallito(std::move(no));
    e.Risultati = progetto;
    e.Riverifica = RiEseguiCalcoliMuro(e.Risultati, armature, m, precedenti);
    if (!e.Riverifica.Messaggio.empty()) return fallito(e.Riverifica.Messaggio);
    e.Risultati.Riuscito = true;
    if (prepara_disegni) e.Disegno = prepara_disegni(e.Risultati);
    return e;
}

void Muro::AggiornaCalcoli() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const MaterialiCalcolo m = CalcolaMateriali(Materiali);
    // The distribution texts as the editor holds them.
    RisultatiMuro progetto = risultati_;
    const auto& t = Armatura.Coda.TestiRipartitori;
    progetto.TestoRipartitori1 = t[0];
    progetto.TestoRipartitori2 = t[1];
    progetto.TestoRipartitoriFond = t[2];
    progetto.TestoRipartitoriDente = t[3];
    const bool pendio = risultati_.PendioVerificato || RisultatiStabilita.PendioVerificato;
    EsitoAggiornaCalcoliMuro e = AggiornaCalcoliMuro(progetto, pendio, Armature, m, Fessure);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.Risultati.Riuscito) {
        // Nothing of an earlier re-check stands either, nor its report.
        RisultatiVerifica.Riuscito = false;
        RTBox.SetText("");
        platform::MsgBox(e.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    RisultatiVerifica = std::move(e.Risultati);
    Fessure = e.Riverifica.Fessure;
    Riverifica = e.Riverifica;
    PredisposizioneDisegni();  // the sheet again, with the bars and distribution texts as they now are
    // Then the report, whose bar tables count the ties the sheet drew.
    if (RelazioneDopo(OccasioneRelazioneMuro::AggiornaCalcoli, dati_)) ScriviRelazioneMuro(*this, RisultatiVerifica);
}

}  // namespace dunor
