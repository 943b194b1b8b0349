#include "modules/inverted_beam/reinforcement/eliminazione_rov.h"

#include "common/bars/eliminazione_ferri.h"

namespace dunor {

bool EliminaSel(StatoArmature& a, EditorTraveRov& e) { return EliminaSelezione(a, e.ZonaFerro); }

}  // namespace dunor
