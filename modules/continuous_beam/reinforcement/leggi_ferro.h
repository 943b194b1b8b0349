#pragma once
// The record of one new bar or stirrup block of the continuous beam, built at the editor's
// pointer: every way of adding reinforcement (the layout, the palettes, the stirrup dialog) goes
// through LeggiFerro, and then changes only what it needs.
#include <string>
#include <string_view>

#include "common/bars/disposizione_ferri.h"  // the kinds, TestoNumero, NumeroStaffe
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// Fills row a.NumFerri of Ferri (a bar kind) or row a.NumStaffe of Staffe (a block kind) — the
// caller has raised the count and checked it against the table — for span e.CampataCorrente at
// the pointer e.XCursore, e.YCursore, and selects it. A block runs from `inizio` to `fine`,
// offsets from the span's left support (by default the whole span). The zone code under the
// pointer goes to CodiciPosizione(0) and, for a bar, to CodiciPosizione(row).
void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo);
void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo,
                double inizio, double fine);

}  // namespace dunor
