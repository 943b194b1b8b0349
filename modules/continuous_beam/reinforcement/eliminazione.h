#pragma once
// Deleting reinforcement: the selected bar or block, or every bar, every block, or both.
#include "common/bars/eliminazione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// Deletes the selected bar ("Long", 1 … NumFerri) or block ("Staf", 1 … NumStaffe): the rows
// after it move up one place and take its position number, the bars' zone codes with them.
// Any other selection deletes nothing. Nothing stays selected after a deletion. True when an
// item was deleted.
bool EliminaSel(StatoArmature& a, EditorTrave& e);

}  // namespace dunor
