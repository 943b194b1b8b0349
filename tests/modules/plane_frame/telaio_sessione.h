#pragma once
// The plane-frame window opened headless from the menu, and what a user does in it: a box typed
// through its keys, a cell typed through the grid and its editor, a tab brought forward.
#include <string>

#include "modules/plane_frame/window/telaio.h"
#include "tests/support/sessione_modulo.h"

namespace dunor::testing {

class SessioneTelaio : public SessioneModulo<TelPia, kModuloTelaio> {
protected:
    void scheda(int t) {
        if (w().SSTab1.Tab() != t) w().SSTab1.select_tab(t);
    }
    void scrivi(int i, const std::string& testo) {
        scheda(0);
        auto& b = w().TXT_Dati[i];
        b.SetFocus();
        b.SetSelStart(0);
        b.SetSelLength(static_cast<int>(b.Text().size()));
        if (testo.empty()) b.SetSelText("");
        else w().type(testo);
        w().press_key(13);
    }
    std::string box(int i) { return w().TXT_Dati[i].Text(); }
    // Types `testo` into cell (r, c) of page p through the grid and its editor.
    void cella(int p, int r, int c, const std::string& testo) {
        scheda(p + 1);
        platform::Grid& g = w().GridTelaio[p];
        g.SetFocus();
        g.SetRow(r);
        g.SetCol(c);
        w().type(testo);
        w().press_key(13);
    }
    std::string testo(int p, int r, int c) { return w().GridTelaio[p].TextMatrix(r, c); }
};

}  // namespace dunor::testing
