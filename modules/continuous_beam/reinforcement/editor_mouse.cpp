#include "modules/continuous_beam/reinforcement/editor_mouse.h"

#include "common/bars/scambio_staffe.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "modules/continuous_beam/reinforcement/proposte_staffe.h"

namespace dunor {

ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorTrave& e, const TraveArmature& t) {
    return ContestoEditorTrave(a, e, t);
}

}  // namespace dunor
