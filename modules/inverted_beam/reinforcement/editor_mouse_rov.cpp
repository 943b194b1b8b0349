#include "modules/inverted_beam/reinforcement/editor_mouse_rov.h"

#include "common/bars/scambio_staffe.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/eliminazione_rov.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "modules/inverted_beam/reinforcement/scambio_staffe_rov.h"

namespace dunor {

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t) {
    return ContestoEditorTrave(a, e, t);
}

}  // namespace dunor
