#pragma once
// The stirrup blocks proposed when a stirrup kind is dropped on a span, before the stirrup
// dialog opens on them.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

struct BloccoProposto {
    std::string tipo;           // "unico", "sinistra", "centro", "destra"
    double inizio = 0, fine = 0;  // from the span's left support
    double passo = 0;
    double prima = 0;           // DistPrimaStaffa
};

// The clearances of span c at its ends: the cover in a cantilever, else half the support.
double LiberoSinistro(const TraveArmature& t, int c);
double LiberoDestro(const TraveArmature& t, int c);

// The proposal of a request ("uniforme", "sin_centro", "centro_des", "sin_des") for span c;
// empty for any other word.
std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveArmature& t, int c);

// The first-stirrup distances of the blocks of a request, from their lengths and spacings (the
// spacings may be the ones the dialog returned): an end block's first stirrup on the support
// side's face, a middle block's stirrups centred between its neighbours' nearest ones, a single
// block's centred in it. A spacing of 0 or less counts one stirrup.
void PrimeStaffe(std::string_view richiesta, std::vector<BloccoProposto>& blocchi);

// Adds the blocks of the proposal to Staffe through LeggiFerro, with their spacings and first
// stirrups. False, with nothing added, when the table cannot hold them all.
bool InserisciProposta(StatoArmature& a, EditorTrave& e, const TraveArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata);

inline constexpr std::string_view kBlocchiEsauriti = "Non è possibile inserire ulteriori blocchi di staffe";

}  // namespace dunor
