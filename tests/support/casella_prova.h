// A control reached as the user reaches it: the tab that holds it brought to the front, and a
// text box typed over.
#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/tab_control.h"

namespace dunor::testing {

// The nearest tab page around `c` brought to the front of its tab control (as the user clicks its
// tab before the control); `c` itself back.
template <class Controllo>
Controllo& InPrimoPiano(Controllo& c) {
    for (platform::Container* p = &c.parent(); p; p = p->outer())
        if (auto* pagina = dynamic_cast<platform::TabPage*>(p)) {
            if (pagina->owner().Tab() != pagina->index()) pagina->owner().select_tab(pagina->index());
            break;
        }
    return c;
}

// Box `t` typed over with `testo` as the user does: the focus, its whole text selected, the keys.
inline void ScriviSopra(platform::TextBox& t, const std::string& testo) {
    t.SetFocus();
    t.SetSelStart(0);
    t.SetSelLength(static_cast<int>(t.Text().size()));
    t.type(testo);
}

}  // namespace dunor::testing
