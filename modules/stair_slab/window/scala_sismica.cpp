// The stair's seismic buttons: "..." beside box 45 computes the period, "..." beside box 46
// opens the seismic site dialog on the vertical design spectrum.
#include "common/materials/materiali.h"
#include "common/records/scambio_sismico.h"
#include "common/stato_modulo.h"
#include "dialogs/sismica/dati_sismici.h"
#include "modules/stair_slab/analysis/scala_periodo.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/services.h"
#include "runtime/format.h"

namespace dunor {

namespace {
// The kind of spectrum of slot 30: the design spectrum of the vertical component.
constexpr int kSpettroVerticale = 5;
}  // namespace

void ScalaR::TempoVibrazione() {
    const MaterialiCalcolo m = CalcolaMateriali(ValoriMaterialiModulo(dati_, static_cast<const DatiMateriali&>(Materiali)));
    const PeriodoScala p = dunor::TempoVibrazione(dati_, m.Valido ? m.Ecm : 0);
    if (!p.ok) {
        platform::MsgBox(p.messaggio, platform::vbExclamation, Caption());
        return;
    }
    scrivi_casella(kScPeriodoProprio, rt::format_number(p.T1, "0.00000"));
}

void ScalaR::cmdTempoVibr_Click() { TempoVibrazione(); }

void ScalaR::cmdDatiSism_Click() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ValoriSismici = dati_.ValoriSismici;
    ValoriSismici(30) = static_cast<double>(kSpettroVerticale);
    ValoriSismici(29) = dati_.PeriodoProprio;
    const bool ok = ApriDatiSismici("");
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!ok) return;  // "Annulla": nothing changes
    dati_.ValoriSismici = ValoriSismici;
    scrivi_casella(kScPeriodoProprio, rt::format_number(ValoriSismici(29).numero(), "0.00000"));
    scrivi_casella(kScAccelerazioneSpettrale, rt::format_number(ValoriSismici(33).numero(), "0.00000"));
    // After the box's own change, which clears it.
    dati_.SitoDaDatiSismici = true;
    Modulo.DatiModificati = true;
}

}  // namespace dunor
