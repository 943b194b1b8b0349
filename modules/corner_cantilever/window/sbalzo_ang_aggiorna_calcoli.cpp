// "Aggiorna Calcoli": the window hands the bar tables and the run's results to the re-check,
// enables the result commands, saves the report's pictures and writes the report of the run's
// method; what was written, and what was not, is told in Italian.
#include <string>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

bool SbalzoAng::AggiornaCalcoli() {
    riverifica_.reset();
    InvalidaTavola();
    // Refused over a run the input has left: the report of that run stays, marked and refused at
    // its printout with the window's word, as every window keeps a report its data left behind.
    if (!Calcolo.Corrente()) {
        platform::MsgBox(Calcolo.Superato() ? kRisultatiSuperatiSbalzo : kRiverificaSenzaCalcolo, platform::vbExclamation,
                         Caption());
        return false;
    }
    // The report of the bars as they were stands no more until this re-check writes one.
    relazione_ = {};
    ScartaRelazione();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    riverifica_ = RiEseguiCalcoliSbalzoAng(Armature, risultati_);
    if (!riverifica_->Riuscito) {
        const std::string m = riverifica_->Messaggio;
        riverifica_.reset();
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(m, platform::vbExclamation, Caption());
        return false;
    }
    AttivaMenuRisultati();

    // The pictures the report takes; one that cannot be written is said, the report goes on
    // without it and names it.
    const std::string immagini = PaginaArmatura.ScriviImmagini(ContestoVisteCorrente());
    // The construction sheet of these bars, recorded for the drawing view, the print and the DXF.
    PredisposizioneDisegni();

    rt::run_trapped("03-DR ", [&](int&) { DisponiRelazioneSbalzi(*this, *this); });
    ContestoRelazioneSbalzoAng c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloSbalzoAng);
    c.Righello = &PicLef;
    c.Dati = &dati_;
    c.Riverifica = &*riverifica_;
    c.Armature = &Armature;
    c.TestoAcciaio = Combo1.Text();
    relazione_ = CreaFileRTF_SbalzoAng(RTBox, c);
    const EsitoRelazione& e = relazione_.Esito;
    RelazioneScritta(e.FileRelazione);
    if (e.Salvata) Relazione.FontMatematico = e.Font.Matematico;
    // Writing the report is no edit of the user's to save back.
    Relazione.RelazioneDaRigenerare = false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!immagini.empty()) platform::MsgBox(immagini, platform::vbExclamation, Caption());
    MostraEsitoRelazione(e, Caption());
    return e.Salvata;
}

}  // namespace dunor
