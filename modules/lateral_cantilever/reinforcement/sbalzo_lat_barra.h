#pragma once
// What each button of the lateral cantilever's reinforcement toolbar does with the selection.
#include <string_view>

#include "common/bars/barra_armature.h"

namespace dunor {

// Button `indice` with a selection of kind `tipo` ("Long", "Staf", or "" for none in use), as both
// cantilevers' toolbars have it (common/cantilevers/armature/pulsanti_barra_sbalzi.h), with 10
// "Long_CentraAppog" for any bar.
EffettoPulsante EffettoPulsanteBarraSbalzoLat(int indice, std::string_view tipo);

}  // namespace dunor
