#pragma once
// "Sezioni Tipo" from the main window's menu, as a user answers the dialog: the shape k, its
// boxes typed, then OK (or Annulla).
#include <string>
#include <utility>
#include <vector>

#include "app/dunor.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "platform/headless/headless_backend.h"

namespace dunor::testing {

inline void ScegliSezioneTipo(platform::HeadlessBackend& ui, Dunor& dunor, int k,
                              std::vector<std::pair<int, std::string>> caselle, bool ok = true) {
    ui.on_modal("frmSezTipo", [k, caselle, ok](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmSezTipo&>(f);
        d.cmbSez.choose(k);
        for (const auto& [i, t] : caselle) {
            d.txtSez[i].SetFocus();
            d.txtSez[i].SetSelStart(0);
            d.txtSez[i].SetSelLength(static_cast<int>(d.txtSez[i].Text().size()));
            d.txtSez[i].type(t);
        }
        (ok ? d.cmdOK : d.cmdAnnulla).click();
    });
    dunor.MNU_SezTipo.click();
}

}  // namespace dunor::testing
