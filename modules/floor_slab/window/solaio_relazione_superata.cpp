// The drawing and the report of the last "Aggiorna Calcoli" while they stand for the bars and the
// run: a bar edited takes the drawing away and marks the report as not current, and so does a run
// whose results no longer stand for the input; such a report is shown marked (common/risultati_modulo.h)
// and not printed.
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {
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
    // The options confirmed since are no part of what the run's results are compared with.
    return relazione_superata_ || OpzioniConfermateDopoRelazione();
}

std::string Solaio::AvvisoRelazioneSuperata() {
    if (risultati_ && !Risultati()) return kRisultatiSuperati;
    return FinestraCalcolo::AvvisoRelazioneSuperata();
}

}  // namespace dunor
