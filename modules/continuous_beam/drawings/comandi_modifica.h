#pragma once
// The continuous beam's quick edit commands on the selected bar ("Long_…") or stirrup block
// ("Staf_…"): the shared rules (common/bars/comandi_modifica.h) on the beam's geometry.
#include <string_view>

#include "common/bars/comandi_modifica.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// Runs the edit word on the selection. x_rilascio is the abscissa of the last release over a
// span (where the popup was opened); the span is e.CampataCorrente.
EsitoModifica EseguiModifica(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view parola,
                             double x_rilascio, const LimitiModifica& limiti);

}  // namespace dunor
