// The run's analysis and the drawing commands of the slab window: the analysis on its own copy
// of the checked input; a failed run shows its message and leaves no results.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/comandi.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/window/solaio.h"
#include "platform/ui/services.h"

namespace dunor {

void Solaio::AvviaAnalisi() {
    ++AnalisiAvviate;
    risultati_.reset();
    invalida_tavola();
    segui_risultati();
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    // The run's own records: the working materials and stresses are never changed by it. The
    // slab's bar table always has the 13 diameters up to 30 mm.
    const MaterialiCalcolo materiali = MaterialiSolaio(dati_, Materiali);
    const OpzioniSolaio opzioni = OpzioniSolaioDa(OpzioniModulo, 13, Unita.Psi1, Unita.Psi2, Metodo.InserisciArmature);
    RisultatiSolaio r = AnalizzaSolaio(dati_, materiali, opzioni);
    if (!r.Riuscito) {
        // Nothing of an earlier run stays on show: back on the input.
        if (armatura_.Pronta()) {
            armatura_.Svuota();
            for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm5, &PicArm6, &VScroll6})
                c->SetVisible(false);
            SSTab1.SetVisible(true);
            Check_CdC.SetVisible(true);
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
        platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    dati_analisi_ = dati_;
    risultati_ = std::move(r);
    // The run ends on the reinforcement face.
    mostra_risultati();
}

const RisultatiSolaio* Solaio::Risultati() const {
    if (!risultati_ || !(dati_ == dati_analisi_)) return nullptr;
    return &*risultati_;
}

void Solaio::non_disponibile(const std::string& cosa) {
    platform::MsgBox(cosa + ": funzione non ancora disponibile in questa versione.", platform::vbInformation,
                     Caption());
}

}  // namespace dunor
