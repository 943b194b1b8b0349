// The slab window's own events: the scroll bars of the construction drawing kept along its
// picture when the window changes size, a command word left in the Tag carried out when the
// window becomes active again, the palette's buttons released when the mouse moves over the
// window, and the switch of the load patterns shown alike in the window and in the main window.
#include <string>

#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "modules/floor_slab/window/solaio.h"
#include "runtime/trap.h"

namespace dunor {

void Solaio::Form_Resize() {
    // Along the bottom and the right edge of the picture as it lies on the window.
    if (!Picture1.Visible()) return;
    const double l = Picture1.left_twips(), t = Picture1.top_twips();
    const double w = Picture1.width_twips(), h = Picture1.height_twips();
    const double hh = HScroll1.height_twips(), wv = VScroll1.width_twips();
    HScroll1.set_geometry_twips(l, t + h - hh, w - wv, hh);
    VScroll1.set_geometry_twips(l + w - wv, t, wv, h - hh);
}

void Solaio::collega_finestra() {
    Resize = [this, prima = Resize] {
        if (prima) prima();
        rt::run_trapped("01-F.R ", [&](int&) { Form_Resize(); });
    };
    Activate = [this, prima = Activate] {
        if (prima) prima();
        CosaFare();
    };
    MouseMove = [this](int, int, float, float) {
        for (int i = 1; i <= 8 && i <= Toolbar1.ButtonCount(); ++i)
            Toolbar1.Buttons(i).SetValue(platform::tbrUnpressed);
    };
    Check_CdC.Click = [this] {
        Metodo.AnalisiTutteCdC = Check_CdC.Value() == platform::vbChecked;
        // The main window's box of the same switch follows.
        if (platform::MdiForm* p = Modulo.FinestraPrincipale)
            if (auto* c = dynamic_cast<platform::CheckBox*>(p->find("Check_CdC")); c && c != &Check_CdC)
                c->SetValue(Check_CdC.Value());
        // Another set of load patterns: a run's results no longer stand for the input.
        if (risultati_) segui_interruttori();
    };
}

}  // namespace dunor
