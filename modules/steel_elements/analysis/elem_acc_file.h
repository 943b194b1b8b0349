#pragma once
// The body of a steel-elements project (".acc" after its version line, and the ***ELEMACC block
// of "Dunor.ini"): 69 lines, the joint (nine check boxes, five profile names, 26 option lines,
// nine box texts), the steel class and the nineteen truss box texts; then the 14 module options,
// which also form the ***14 block of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoElemAcc = 69;
inline constexpr int kRigheOpzioniElemAcc = 14;

void ScriviCorpoElemAcc(rt::TextFileWriter& f, const DatiElemAcc& d);
// Reads the 69 lines into a new record, starting from the joint as a window without data shows
// it (DatiElemAccIniziali): the check boxes 0 or 1; an option line a number (empty is 0), which
// when not 0 selects its option in its group, so that of two lines of a group the later wins and
// an extension none of whose four lines holds one takes its fifth option; the box texts with
// their separator made `sep`; the class 0, 1 or 2. A body whose lines and options are not all
// there (69 + 14), or any line refused, raises an rt::Error before anything of the caller changes.
DatiElemAcc LeggiCorpoElemAcc(rt::TextFileReader& f, char sep);

// The 14 options, which the module does not use: read into the stored values, whole, and written
// from them, so that a project saved gives back the options it was read with. A block that ends
// early raises an rt::Error and leaves the options as they were.
void ScriviOpzioniElemAcc(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniElemAcc(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
