// The events of the window's report box: an edit marks the report to be written again, the
// right button opens the main window's text menu where there is something to copy or paste, and
// a report that no longer stands for the bars or the run is shown marked as not current
// (common/risultati_modulo.h) with the window's word.
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

void TraveCon::collega_eventi_relazione() {
    RTBox.Change = [this] { rt::run_trapped("02-RTB.C ", [&](int&) { RTBox_Change(); }); };
    RTBox.MouseUp = [this](int b, int s, float x, float y) {
        rt::run_trapped("02-RTB.MU ", [&](int&) { RTBox_MouseUp(b, s, x, y); });
    };
}

void TraveCon::RTBox_Change() { Relazione.RelazioneDaRigenerare = true; }

void TraveCon::RTBox_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Button != platform::vbRightButton) return;
    if (RTBox.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
    if (!Modulo.FinestraPrincipale) return;
    // At the mouse: the box's mouse events keep the window's last mouse position.
    PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
}

bool TraveCon::RelazioneNonAggiornata() {
    RisultatiCorrenti();
    viste_.ControllaArmatureCambiate();
    return viste_.RelazioneSuperata();
}

std::string TraveCon::AvvisoRelazioneSuperata() {
    if (risultati_superati_) return kRisultatiSuperati;
    return FinestraCalcolo::AvvisoRelazioneSuperata();
}

}  // namespace dunor
