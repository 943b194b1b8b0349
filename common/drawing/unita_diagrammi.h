#pragma once
// The units of the diagrams' scales and read-outs, one rule for every module: daN under "SI",
// kg otherwise.
#include <string>

#include "common/drawing/contesto_viste.h"

namespace dunor {

inline std::string UnitaMomentoDiagrammi(const ContestoViste& c) { return c.SI() ? "daN\xC2\xB7m" : "kg\xC2\xB7m"; }
inline std::string UnitaTaglioDiagrammi(const ContestoViste& c) { return c.SI() ? "daN" : "kg"; }

}  // namespace dunor
