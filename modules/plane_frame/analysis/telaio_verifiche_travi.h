#pragma once
// The checks of three sections of every designed beam (left end, right end, midspan) with the
// bars provided: ultimate bending, shear and cracking in limit states, the cracked-section
// stresses and the frame's largest ones in allowable stresses. No bar is changed.
#include "common/materials/stato_materiali.h"
#include "modules/plane_frame/analysis/telaio_risultati.h"

namespace dunor {

// The stirrups handed to the shear check are one two-legged stirrup of the frame's stirrup
// diameter at the spacing of that end; the ends' cracking check takes the signed end moment,
// so a hogging end has its top bars in tension.
void VerificaTraviTelaio(const MaterialiCalcolo& m, RisultatiTelaio& r);

}  // namespace dunor
