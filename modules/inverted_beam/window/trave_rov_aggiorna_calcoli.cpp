#include "common/risultati_modulo.h"
#include "modules/inverted_beam/window/trave_rov_aggiorna_calcoli.h"

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"

namespace dunor {

ContestoRelazioneRov ContestoRelazioneTraveRov() {
    ContestoRelazioneRov c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(6);
    return c;
}

EsitoAggiornaCalcoliRov AggiornaCalcoliRov(platform::RichTextBox& box, const RisultatiTraveRov& progetto,
                                           const TraveRovArmature& trave, StatoArmature& armature,
                                           ContestoRelazioneRov contesto,
                                           const std::function<bool(const RisultatiTraveRov&)>& prepara_disegni) {
    EsitoAggiornaCalcoliRov e;
    e.Risultati = RiEseguiCalcoli(progetto, trave, armature);
    if (!e.Risultati.Riuscito) {
        Percorsi.FileRelazione.clear();
        e.Relazione.Messaggi.push_back(e.Risultati.Messaggio);
        return e;
    }
    armature.PesoTotaleFerri = 0;
    if (prepara_disegni) e.Tavola = prepara_disegni(e.Risultati);
    // The report reads the sizes in metres.
    RisultatiTraveRov inMetri = e.Risultati;
    TrasformaInMetri(inMetri.Trave);
    contesto.Risultati = &inMetri;
    contesto.Verifiche = &inMetri.Verifiche;
    contesto.Armature = &armature;
    contesto.PesoTotaleFerri = armature.PesoTotaleFerri;
    e.Relazione = CreaFileRTF(box, contesto);
    RelazioneScritta(e.Relazione.FileRelazione);
    return e;
}

// ---- the window's command ---------------------------------------------------------------------


void TraveRov::AggiornaCalcoli() {
    if (!risultati_.Riuscito) return;
    if (RifiutaCalcoloSuperato(*this)) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    InvalidaTavola();
    // The editor's frame the bars lie in: the reinforcement page's, else the layout's own.
    if (PaginaArmatura.trave_armatura) {
        trave_verifica_ = *PaginaArmatura.trave_armatura;
    } else {
        trave_verifica_ = TraveRovArmatureDa(risultati_, OpzioniArmatureRov{});
        TelaioPicArm6(trave_verifica_);
    }
    ContestoRelazioneRov c = ContestoRelazioneTraveRov();
    c.TestoAcciaio = Combo1.Text();
    const EsitoAggiornaCalcoliRov e =
        AggiornaCalcoliRov(RTBox, risultati_, trave_verifica_, Armature, c, [this](const RisultatiTraveRov& r) {
            risultati_verifica_ = r;
            impronta_tavola_ = ImprontaArmature(Armature);
            return PredisposizioneDisegni();
        });
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The sheet's pass drew the stirrup schedule on PicArm5 to copy it: the picture goes back to
    // the view the user chose, with the bars as they now are.
    disegna_grafici();
    if (!e.Risultati.Riuscito) {
        // Nothing of the re-check stands: no sheet, no report.
        InvalidaTavola();
        RTBox.SetText("");
        platform::MsgBox(e.Risultati.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    risultati_verifica_ = e.Risultati;
    AttivaMenuRisultati();
    MostraEsitoRelazione(e.Relazione, Caption());
}

}  // namespace dunor
