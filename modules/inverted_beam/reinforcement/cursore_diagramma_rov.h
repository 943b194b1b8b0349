#pragma once
// The inverted beam's cursor on PicArm5 while the pointer moves over the bar editor: the cursor
// line always, the concrete's two shear limits of the span under the cursor only on the shear
// view under allowable stresses (common/drawing/cursore_diagramma.h draws them).
#include <string>

#include "common/drawing/cursore_diagramma.h"
#include "common/drawing/diagrammi_resistenti.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// 0.9 × AltezzaUtile(campata) × BaseAnima(campata) × τ, kg; 0 for a span the beam has not.
double TaglioCalcestruzzoRov(const TraveRovArmature& t, int campata, double tau);

// The cursor at XCursore over span `campata` (MetodoCalcolo 0 allowable stresses).
CursoreDiagramma CursoreDiagrammaRov(const TraveRovArmature& t, const StatoPicArm5& s, double XCursore, int campata,
                                     int MetodoCalcolo, double TauC0, double TauC1, const std::string& FontMatematico);

}  // namespace dunor
