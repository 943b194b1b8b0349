#pragma once
// The record of one new bar or stirrup block of the continuous beam, built at the editor's
// pointer: every way of adding reinforcement (the layout, the palettes, the stirrup dialog) goes
// through LeggiFerro, and then changes only what it needs.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

inline constexpr const char* kTipiFerro[] = {"dir_inf", "dir_sup", "pie_inf", "pie_sup", "sup_inf",
                                             "inf_sup", "mol_sin", "mol_des", "dir_par"};
inline constexpr const char* kTipiBlocco[] = {"sinistra", "centro", "destra", "unico"};

bool TipoBlocco(std::string_view tipo);
bool TipoFerroBarra(std::string_view tipo);

// The text written in a label for a whole number of centimetres, millimetres or stirrups.
std::string TestoNumero(double v);

// Fills row a.NumFerri of Ferri (a bar kind) or row a.NumStaffe of Staffe (a block kind) — the
// caller has raised the count and checked it against the table — for span e.CampataCorrente at
// the pointer e.XCursore, e.YCursore, and selects it. A block runs from `inizio` to `fine`,
// offsets from the span's left support (by default the whole span). The zone code under the
// pointer goes to CodiciPosizione(0) and, for a bar, to CodiciPosizione(row).
void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo);
void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo,
                double inizio, double fine);

// The stirrup count of a block `lunghezza` long at spacing `passo`: the whole part of the ratio
// plus one, one for a spacing of 0 or less.
int NumeroStaffe(double lunghezza, double passo);

}  // namespace dunor
