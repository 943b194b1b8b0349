#pragma once
// The body of a wall project (".mur" after its kind and version lines, and the kind's block of
// "Dunor.ini"): the 22 options, the 54 box texts, three lines a ground-profile side, each layer
// (nine values, its count of lower-boundary sides N and N + 1 vertices), the static and the
// seismic partial coefficients (35 lines each), the 38 seismic site values and five horizontal
// coefficients, one value a line; then the eleven module options, which also form the ***12
// block of "Dunor.cfg". Numbers are read with either decimal separator.
#include <string>

#include "common/stato_opzioni.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "runtime/text_file.h"

namespace dunor {

// The lines ScriviCorpoMuro writes for the record (without the module options):
// 22 + 54 + 3·sides + Σ(10 + 2(N + 1)) + 35 + 35 + 38 + 5.
int RigheCorpoMuro(const DatiMuro& d);
inline constexpr int kRigheOpzioniMuro = 11;

void ScriviCorpoMuro(rt::TextFileWriter& f, const DatiMuro& d);
// Reads what ScriviCorpoMuro writes into a new record of the kind `tipo`, whole or not at all:
// a body that ends early, a layer or side count that is no whole number ≥ 1 or asks for more
// lines than the file holds, or a lower boundary of more than kMaxLatiProfiloInf sides raises an
// rt::Error before anything is sized by it. The vertical coefficients are half the horizontal
// ones whatever the file holds; the derived values, βm and the founding layer are set.
DatiMuro LeggiCorpoMuro(rt::TextFileReader& f, const std::string& tipo);

// The shape of the wall's bar ends (1 … 4 of the shared bar-end shapes): the wall draws its
// own, whatever line 10 of its options holds.
inline constexpr int kTipoEstremiMuro = 3;

// The eleven module options: written from the working values, with line 10 (the bar-end shape)
// as a block read held it, else kTipoEstremiMuro; read whole into the stored values before
// anything changes. The working bar-end shape is kTipoEstremiMuro after either.
void ScriviOpzioniMuro(rt::TextFileWriter& f, StatoOpzioniModulo& o);
void LeggiOpzioniMuro(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
