#pragma once
// The stirrup blocks proposed when a stirrup kind is dropped on a span, before the stirrup
// dialog opens on them.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/scambio_staffe.h"  // BloccoProposto, PrimeStaffe, kBlocchiEsauriti
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// The clearances of span c at its ends: the cover in a cantilever, else half the support.
double LiberoSinistro(const TraveArmature& t, int c);
double LiberoDestro(const TraveArmature& t, int c);

// The proposal of a request ("uniforme", "sin_centro", "centro_des", "sin_des") for span c;
// empty for any other word.
std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveArmature& t, int c);

// Adds the blocks of the proposal to Staffe through LeggiFerro, with their spacings and first
// stirrups. False, with nothing added, when the table cannot hold them all.
bool InserisciProposta(StatoArmature& a, EditorTrave& e, const TraveArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata);

}  // namespace dunor
