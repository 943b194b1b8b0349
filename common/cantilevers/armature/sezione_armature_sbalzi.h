#pragma once
// What both cantilevers' pages put alike into the counterweight member's section and stirrup
// views (common/drawing/sezione_contrappeso.h) from the bar tables: a record's bars cut in the
// section, and the stirrup block's label.
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/sezione_contrappeso.h"

namespace dunor {

// The dots of record i's bars where the section places them (a place at 999 is none; no more
// places than the table holds), the selected record's marked.
void PuntiFerroSezioneContrappeso(SezioneContrappeso& s, const StatoArmature& a, int i);

// Block 1's diameter, spacing and developed length for the stirrup's label; nothing without a
// block.
void StaffaSezioneContrappeso(SezioneContrappeso& s, const StatoArmature& a);

}  // namespace dunor
