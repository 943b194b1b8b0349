#pragma once
// Duplicating and deleting the selected bar of the corner cantilever, within the limits of each
// group: the slab's fan 3 to 15 bars (two a U-bar record, the last record a single bar), each
// layer of the counterweight beam 2 to 16 bars. The counts are those of the table's rows.
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The rows of each group in the table: the beam's top and bottom bars, the U-bar records, and the
// fan's bars counted one by one (two a record, less one).
struct ConteggiFerriSbalzoAng {
    int Superiori = 0, Inferiori = 0, Molle = 0;
    int FerriSbalzo() const { return Molle > 0 ? 2 * Molle - 1 : 0; }
};
ConteggiFerriSbalzoAng ContaFerriSbalzoAng(const StatoArmature& a);

// Which group an edit changed the count of: the caller lays that one again and leaves the other.
enum class GruppoModificato { Nessuno, Trave, Ventaglio };

// The selected bar ("Long", FerroSel within the table's bars) copied into the row after it: the
// rows after it move one place on, those of its own view (the beam's, or the slab's) 50 lower,
// each keeping its position number; the new last row takes the number of its row, and a copy of
// the last U-bar record makes the old last one a group of 2. Refused, changing nothing (counts
// included), when nothing or a block is selected, when the group is full (15 fan bars, 16 bars
// a layer) or the table has no room. Nothing stays selected after a copy.
GruppoModificato DuplicaSelSbalzoAng(StatoArmature& a);

// The selected bar deleted: the rows after it move up one place, each keeping its position
// number; a deleted last U-bar record makes the new last one a single bar. Refused, changing
// nothing, when nothing or a block is selected or the group is at its least (3 fan bars, 2 bars
// a layer). Nothing stays selected after a deletion.
GruppoModificato EliminaSelSbalzoAng(StatoArmature& a);

}  // namespace dunor
