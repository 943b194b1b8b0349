#pragma once
// The selected bar of the lateral cantilever duplicated or deleted in the bar table, within the
// limits of its group: each layer of the counterweight joist keeps 2 to 16 bars, the strip of the
// cantilever 2 or 3 records. The rows keep their order (joist top bars, bottom bars, the strip's
// bars), every row after the selected one moves one place on (or back); a duplicated joist bar
// moves the joist rows after it 25 down, a duplicated strip bar the strip rows after it 55 down.
// Nothing else is laid out again.
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The counts the window keeps of its groups.
struct ConteggiFerriSbalzoLat {
    int NumFerriSupTrave = 0, NumFerriInfTrave = 0, NumFerriTravetto = 0;
};

// The counts of the tables as they stand: the leading "dir_sup" rows, the "dir_inf" rows after
// them, the rows after those.
ConteggiFerriSbalzoLat ConteggiFerriSbalzoLatDa(const StatoArmature& a);

// Duplicates bar FerroSel: its copy right after it, the group's count one more. True when the
// table changed; then nothing is selected. A selection that is no bar in use, a full group, or a
// full table changes nothing.
bool DuplicaSelSbalzoLat(StatoArmature& a, ConteggiFerriSbalzoLat& n);

// Deletes bar FerroSel, the group's count one less. True when the table changed; then nothing is
// selected. A selection that is no bar in use or a group at its least changes nothing.
bool EliminaSelSbalzoLat(StatoArmature& a, ConteggiFerriSbalzoLat& n);

}  // namespace dunor
