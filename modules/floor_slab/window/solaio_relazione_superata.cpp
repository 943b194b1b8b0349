// The drawing and the report of the last "Aggiorna Calcoli" while they stand for the bars and the
// run: a bar edited takes the drawing away and marks the report as not current, and so does a run
// whose results no longer stand for the input; such a report is shown marked and not printed.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {
constexpr const char* kRelazioneNonAggiornata = " - NON AGGIORNATA";
constexpr const char* kArmatureModificate = "Armature modificate: eseguire \"Aggiorna Calcoli\"";
}  // namespace

void Solaio::collega_relazione() {
    armatura_.DopoRidisegno = [this] { ControllaArmatureCambiate(); };
}

void Solaio::segui_interruttori() {
    AcquisisciInterruttori();
    segui_risultati();
}

void Solaio::ControllaArmatureCambiate() {
    if (impronta_verifica_.empty() || ImprontaArmature(Armature) == impronta_verifica_) return;
    invalida_tavola();
    Picture1.cls();
    armature_cambiate_ = true;
    ScriviBarraStato(kArmatureModificate);
}

bool Solaio::RelazioneNonAggiornata() {
    if (risultati_) segui_interruttori();
    ControllaArmatureCambiate();
    return relazione_superata_;
}

void Solaio::SegnalaRelazioneSuperata() {
    if (!RelazioneNonAggiornata() || RTBox.Text().empty()) return;
    // Readable, never taken for current: a tinted page, the caption and a message.
    RTBox.SetBackColor(platform::RGB(255, 236, 200));
    if (platform::MdiForm* p = Modulo.FinestraPrincipale; p && p->Caption().find(kRelazioneNonAggiornata) == std::string::npos)
        p->SetCaption(p->Caption() + kRelazioneNonAggiornata);
    if (risultati_ && !Risultati())
        platform::MsgBox(AvvisoRelazioneNonAggiornata(), platform::vbExclamation, Caption());
    else
        platform::MsgBox("La relazione non è aggiornata: è stata scritta prima delle ultime modifiche alle armature o "
                         "prima dell'ultimo calcolo. Eseguire \"Aggiorna Calcoli\" per aggiornarla.",
                         platform::vbExclamation, Caption());
}

}  // namespace dunor
