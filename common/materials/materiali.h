#pragma once
// Material constants of the open project, computed from its few inputs and the limit-state
// coefficients into the materials group (common/materials/stato_materiali.h).
#include "common/materials/stato_materiali.h"

namespace dunor {

// Recomputes every derived constant of Materiali from Rck, Fyk, TipoAcciaio, FiAderenza,
// OpzLegameAcciaio and the limit-state coefficients. A coefficient whose flag in
// Materiali.Impostati is false (or that holds 0) gets the default of the current class, grade
// and law; one set by the user or "Dunor.cfg" is kept. Callable any number of times.
// Writing a coefficient from outside marks it as the user's own even without setting its flag
// (any value other than the default last computed), so a reader that writes back a default it
// only displayed, rounded, should leave the coefficient alone instead.
// On an input it cannot work with (negative strength, non-positive partial factor) it sets
// Materiali.Valido to false, names the value in Materiali.Errore and leaves the strengths 0.
void CalcolaMateriali();

// Gives the editable limit-state coefficients back to their defaults: sets them (and EpsYd)
// to 0 and their flags to "default"; the next CalcolaMateriali fills them.
void AzzeraCoefficientiSL();

}  // namespace dunor
