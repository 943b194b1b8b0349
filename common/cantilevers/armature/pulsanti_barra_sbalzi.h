#pragma once
// What each button of both cantilevers' reinforcement toolbar does with the selection.
#include <string_view>

#include "common/bars/barra_armature.h"

namespace dunor {

// Button `indice` with a selection of kind `sel` ("Long", "Staf", anything else for none): 1 load,
// 2 save, 8 and 9 the block's alignments, 10 for a bar "Long_CentraAppog" when `centra` (the bar
// lies on a support) and "Long_AllineaAssiPil" otherwise, 15 and 16 the diameter of a bar or of a
// block, 18 and 19 the block's spacing, 21 "Long_Elimina" and 26 "Long_Duplica" whatever is
// selected (the dispatcher decides), 28 the checks again; every other button nothing.
EffettoPulsante EffettoPulsanteBarraSbalzi(int indice, std::string_view sel, bool centra);

}  // namespace dunor
