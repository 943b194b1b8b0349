#include "modules/spread_footing/window/plinto.h"

namespace dunor {

Plinto::Plinto(platform::MdiForm& principale) : FinestraPlintoRisultati(principale, kProfiloPlintoDiretto) {
    Pagina.CollegaScorrimento(HScroll1, VScroll1, Picture1);
    collega_comandi();
    collega_editor();
}

}  // namespace dunor
