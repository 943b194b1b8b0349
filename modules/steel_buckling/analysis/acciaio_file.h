#pragma once
// The body of a steel member buckling project (".stl" after its version line, and the
// ***ACCIAIO block of "Dunor.ini"): the six box texts, the grade, the composition and the
// connection type, one a line; then the 14 module options, which also form the ***15 block of
// "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/steel_buckling/analysis/acciaio_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoAcciaio = 9;
inline constexpr int kRigheOpzioniAcciaio = 14;

void ScriviCorpoAcciaio(rt::TextFileWriter& f, const DatiAcciaio& d);
// Reads the nine lines into a new record: the box texts trimmed, the three choices as whole
// numbers. A body that ends early, or a grade, composition or type outside its range, raises an
// rt::Error before anything of the caller changes.
DatiAcciaio LeggiCorpoAcciaio(rt::TextFileReader& f);

// The 14 options: written from the working values, read into the stored ones (the thicknesses
// and unit weights with either decimal separator). A block that ends early raises an rt::Error
// and leaves the options as they were.
void ScriviOpzioniAcciaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniAcciaio(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
