// The events of the window's report box: an edit marks the report to be written again, the
// right button opens the main window's text menu where there is something to copy or paste, and
// a report that no longer stands for the bars or the run is shown marked as not current.
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {
constexpr const char* kRelazioneNonAggiornata = " - NON AGGIORNATA";
}  // namespace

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

void TraveCon::SegnalaRelazioneSuperata() {
    RisultatiCorrenti();
    viste_.ControllaArmatureCambiate();
    if (!viste_.RelazioneSuperata() || RTBox.Text().empty()) return;
    // Readable, never taken for current: a tinted page, the caption and a message.
    RTBox.SetBackColor(platform::RGB(255, 236, 200));
    if (platform::MdiForm* p = Modulo.FinestraPrincipale; p && p->Caption().find(kRelazioneNonAggiornata) == std::string::npos)
        p->SetCaption(p->Caption() + kRelazioneNonAggiornata);
    if (risultati_superati_)
        platform::MsgBox(AvvisoRelazioneNonAggiornata(), platform::vbExclamation, Caption());
    else
        platform::MsgBox("La relazione non è aggiornata: è stata scritta prima delle ultime modifiche alle armature o "
                         "prima dell'ultimo calcolo. Eseguire \"Aggiorna Calcoli\" per aggiornarla.",
                         platform::vbExclamation, Caption());
}

}  // namespace dunor
