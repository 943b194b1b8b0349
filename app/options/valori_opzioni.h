#pragma once
// The module options exist twice in the program-wide state (common/stato_opzioni.h): the stored
// value (Opz…), what "Dunor.cfg", a project file or the options dialog put there, and the working
// value, what the calculations, the bar layouts and the drawings read. Agg_Parametri makes the
// stored values of the open module its working values; the options of other modules are never
// in memory.
#include <vector>

#include "common/stato_opzioni.h"

namespace dunor {

// The working values that module `modulo` takes from its stored values; empty for a module that
// has none (13, 14, 19, 20) or an index outside 1 … 20.
const std::vector<OpzioneModulo>& VociModulo(int modulo);

// Copies, for the module IndiceModulo, its stored values into their working values. Diameters,
// the stirrup spacing and the number of divisions become whole numbers (nearest, halves to
// even: 12.5 gives 12, 13.5 gives 14); the rest are plain copies. A value outside its bounds is
// copied as it stands (whole where it is whole), so that a save writes back what the project
// held; the runs refuse it (OpzioneNonAmmessa, common/util/limiti_opzioni.h). Touches no
// control: callable while the options dialog is closed.
void Agg_Parametri();

}  // namespace dunor
