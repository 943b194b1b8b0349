#include "modules/continuous_beam/reinforcement/eliminazione.h"

#include "common/bars/eliminazione_ferri.h"

namespace dunor {

bool EliminaSel(StatoArmature& a, EditorTrave& e) { return EliminaSelezione(a, e.CodiciPosizione); }

}  // namespace dunor
