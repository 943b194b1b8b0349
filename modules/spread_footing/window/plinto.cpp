#include "modules/spread_footing/window/plinto.h"

#include "dialogs/frm_ferri_long.h"

namespace dunor {

Plinto::Plinto(platform::MdiForm& principale) : FinestraPlintoTavola(principale, kProfiloPlintoDiretto) {
    DialogoFerro = MostraFrmFerriLong;
}

}  // namespace dunor
