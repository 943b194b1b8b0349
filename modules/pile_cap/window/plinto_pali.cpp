#include "modules/pile_cap/window/plinto_pali.h"

#include "dialogs/frm_ferri_long.h"

namespace dunor {

PlintoPali::PlintoPali(platform::MdiForm& principale) : FinestraPlintoTavola(principale, kProfiloPlintoPali) {
    DialogoFerro = MostraFrmFerriLong;
}

std::unique_ptr<PlintoPali> CreaFinestraPlintoPali(platform::MdiForm& principale) {
    return std::make_unique<PlintoPali>(principale);
}

}  // namespace dunor
