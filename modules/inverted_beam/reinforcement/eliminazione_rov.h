#pragma once
// Deleting the selected bar or stirrup block of the inverted beam (EliminaSel).
#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// Deletes the selected bar ("Long", FerroSel within 1 … NumFerri) or block ("Staf", StaffaSel
// within 1 … NumStaffe): the whole rows after it move up one place (their looks with them) and
// take the position number of their new row, the bars' zone codes with the bars. Any other
// selection, or an index outside the table, deletes nothing. Nothing stays selected after a
// deletion. True when an item was deleted.
bool EliminaSel(StatoArmature& a, EditorTraveRov& e);

}  // namespace dunor
