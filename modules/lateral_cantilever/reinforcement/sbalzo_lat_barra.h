#pragma once
// What each button of the lateral cantilever's reinforcement toolbar does with the selection.
#include <string>
#include <string_view>

namespace dunor {

enum class AzioneBarraSbalzoLat {
    Nessuna,          // separators, 3, 5, 6, 12, 13, 22 … 24, a word for another selection
    Carica,           // 1: the file saved last
    Salva,            // 2
    Parola,           // a command word for the window's dispatcher
    AggiornaCalcoli,  // 28
};
struct EffettoPulsanteSbalzoLat {
    AzioneBarraSbalzoLat azione = AzioneBarraSbalzoLat::Nessuna;
    std::string parola;
};

// Button `indice` with a selection of kind `tipo` ("Long", "Staf", or "" for none in use): 8 and
// 9 the block's alignments, 10 "Long_CentraAppog" for any bar, 15 and 16 the diameter of a bar or
// of a block, 18 and 19 the block's spacing, 21 "Long_Elimina" and 26 "Long_Duplica" whatever is
// selected (the dispatcher decides).
EffettoPulsanteSbalzoLat EffettoPulsanteBarraSbalzoLat(int indice, std::string_view tipo);

}  // namespace dunor
