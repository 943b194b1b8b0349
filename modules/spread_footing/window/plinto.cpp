#include "modules/spread_footing/window/plinto.h"

#include "dialogs/frm_ferri_long.h"

namespace dunor {

Plinto::Plinto(platform::MdiForm& principale) : FinestraPlintoTavola(principale, kProfiloPlintoDiretto) {
    DialogoFerro = MostraFrmFerriLong;
    // Button 28 of the reinforcement toolbar: the re-check of the bars as they stand.
    Comandi.Viste.RiEseguiCalcoli = [this] { AggiornaCalcoli(); };
}

}  // namespace dunor
