#pragma once
// The body of a continuous-beam project (".trc" after its version line, and the ***TRAVECON
// block of "Dunor.ini"): the switches, the 14 box texts, the spans, supports, load counts and
// load rows, one value a line; then the 21 module options, which also form the ***2 block of
// "Dunor.cfg".
#include <string_view>

#include "common/stato_opzioni.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "runtime/text_file.h"

namespace dunor {

// A number of the body: the trimmed line as a number with either decimal separator ("2,5" and
// "2.5" are both 2.5 wherever they are read), else its leading number ("12 cm" is 12), else 0.
double NumeroTrave(std::string_view riga);

// Writes the switches, the boxes and the arrays. A load code of 0 is taken as 1, in memory too,
// so that what is written and what is held agree.
void ScriviCorpoTrave(rt::TextFileWriter& f, DatiTrave& d);
// Reads what ScriviCorpoTrave writes into a new record. A body that ends early, or whose number
// of spans (1 … kMaxCampate) or load counts (0 … kMaxCarichiCampata) is out of bounds, raises
// an rt::Error, so that the caller keeps the project it had. The counts of an index of length 0
// are taken as 0 and its rows are not in the file.
DatiTrave LeggiCorpoTrave(rt::TextFileReader& f);

// The 21 module options: written from the working values, read into the stored ones. An option
// that the calculations hold as a 16-bit whole number (the diameters, the spacing, the bar-end
// shape, the divisions) raises error 6 beyond that range, and the options are left as they were.
void ScriviOpzioniTrave(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniTrave(rt::TextFileReader& f, StatoOpzioniModulo& o);

// The text a box shows for a value (the plain number in the user's notation).
std::string TestoValore(double v);

}  // namespace dunor
