#pragma once
// The body of an inverted-beam project (".trv" after its version line, and the ***TRAVEROV
// block of "Dunor.ini"): the five switches, the 17 box texts, six values for every span and
// cantilever, seven for every column, one value a line; then the 14 module options, which also
// form the ***6 block of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/inverted_beam/analysis/trave_rov_dati.h"
#include "runtime/text_file.h"

namespace dunor {

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileTraveRovNonValido = "Il file che si sta tentando di aprire non è valido.";

// The number of lines ScriviCorpoTraveRov writes for n spans: 5 + 17 + 6 (n + 2) + 7 (n + 1).
int RigheCorpoTraveRov(int n);

// Writes the switches, the box texts and the arrays. A load code of 0 is written as 1, and
// becomes 1 in the record too, so that what is written and what is held agree.
void ScriviCorpoTraveRov(rt::TextFileWriter& f, DatiTraveRov& d);
// Reads what ScriviCorpoTraveRov writes into a new record, every line trimmed. A body that ends
// early, or whose number of spans is not a number or lies outside 1 … kMaxCampateRov, raises an
// rt::Error before anything is sized, so that the caller keeps the project it had. The box
// texts are kept as read (the count as its whole number, boxes 11 and 12 with two decimals).
DatiTraveRov LeggiCorpoTraveRov(rt::TextFileReader& f);

// The 14 module options: written from the working values, read into the stored ones ("2,5" and
// "2.5" are both 2.5). Read whole before anything changes: a short block leaves them as they
// were.
void ScriviOpzioniTraveRov(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniTraveRov(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
