#pragma once
// Deleting and duplicating the selected bar of the footing: the X bars stay records
// 1 … NumFerriDirX and every record keeps the position number of its row.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/plinto/reinforcement/plinto_ferri.h"

namespace dunor {

// The selected bar ("Long", FerroSel 1 … NumFerri) deleted: the rows after it move up one place,
// the X count falls when it was an X bar, no other record changes. Nothing stays selected. True
// when a bar went.
bool EliminaSelPlinto(StatoArmature& a, FerriPlinto& p);

// The selected bar (FerroSel 1 … NumFerri) duplicated: the copy is the next record in the bar's
// place, the bars of its view from the first one up to the bar itself move 50 down, the X count
// rises for an X bar; nothing stays selected. A full table refuses it: the message, nothing
// changed. Empty when done or when nothing was selected.
std::string DuplicaSelPlinto(StatoArmature& a, FerriPlinto& p);

}  // namespace dunor
