#pragma once
// A calculation window that stands in for the continuous beam in the desktop tests until the
// module is built: a label and a text box, whose typing marks the project as changed.
#include "common/stato_modulo.h"
#include "platform/ui/ui.h"
#include "tests/support/finestra_vuota.h"

namespace platform::testing {

class FinestraProva final : public dunor::testing::FinestraVuota {
public:
    explicit FinestraProva(MdiForm& principale) : FinestraVuota(principale, "TraveCon", 2) {
        SetCaption("Trave continua - Senza Nome");
        Move(0, 0, 9000, 6000);
        lblCampata.SetCaption("Luce campata (cm)");
        lblCampata.Move(240, 240, 1800, 300);
        TXT_Dati.Move(2160, 240, 1200, 300);
        TXT_Dati.Change = [] { dunor::Modulo.DatiModificati = true; };
    }

    Label lblCampata{*this, "lblCampata"};
    TextBox TXT_Dati{*this, "TXT_Dati"};
};

}  // namespace platform::testing
