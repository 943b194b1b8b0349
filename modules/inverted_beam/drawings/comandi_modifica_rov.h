#pragma once
// The inverted beam's quick edit words ("Long_…", "Staf_…") on its bar records: the shared rules
// (common/bars/comandi_modifica.h) with the beam's geometry, its diameters and a group of at most
// 20 bars (the largest count the bar dialog and the section view take).
#include <functional>
#include <string_view>

#include "common/bars/comandi_modifica.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

inline constexpr int kMaxFerriGruppoRov = 20;

// The shared geometry from the editor's beam record.
GeometriaModifica GeometriaModificaRov(const TraveRovArmature& t);

// The limits from the diameter table of `a` (entries 1 … NumDiametri) and PassoMinStaf.
LimitiModifica LimitiModificaRov(const StatoArmature& a, double PassoMinStaf);

// Runs the word in span e.CampataCorrente with the popup at x_popup; `EliminaSel` deletes the
// selection (the editor's). The changed item's values follow through AggiornaValori.
EsitoModifica EseguiModificaRov(StatoArmature& a, const EditorTraveRov& e, const TraveRovArmature& t,
                                std::string_view parola, double x_popup, double PassoMinStaf,
                                const std::function<bool()>& EliminaSel);

}  // namespace dunor
