// The report box of the wall window: every change (the writers', the view's load, the user's)
// sets the edited flag, which the main window clears after it loads the file; the text menu
// shows only when the selection can be cut or copied or there is rich text to paste.
#include "modules/retaining_wall/window/eventi_relazione.h"

#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

void CollegaEventiRelazioneMuro(platform::Form& finestra, platform::RichTextBox& box) {
    box.Change = [] { rt::run_trapped("12-RTB.C ", [&](int&) { Relazione.RelazioneDaRigenerare = true; }); };
    box.MouseUp = [&finestra, &box](int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
        rt::run_trapped("12-RTB.MU ", [&](int&) {
            if (Button != platform::vbRightButton) return;
            if (box.SelText().empty() && !platform::Clipboard::GetFormat(platform::vbCFRTF)) return;
            if (!Modulo.FinestraPrincipale) return;
            // At the mouse: the box's mouse events keep the window's last mouse position.
            finestra.PopupMenu(Modulo.FinestraPrincipale->control<platform::Menu>("PopUpText"));
        });
    };
}

}  // namespace dunor
