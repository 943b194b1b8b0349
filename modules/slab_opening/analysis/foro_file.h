#pragma once
// The body of a slab-opening project (".for" after its version line, and the ***FORO block of
// "Dunor.ini"): 60 lines, one value a line: the five switches, three zeros in the places of the
// favourable-load boxes, the stiffness string (with a trailing "5" for a double rib), three
// check boxes, the texts of boxes 0 … 46 and the rim beams' material code. Then the 25 module
// options, which also form the ***5 block of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoForo = 60;
inline constexpr int kRigheOpzioniForo = 25;

// Writes the 60 body lines.
void ScriviCorpoForo(rt::TextFileWriter& f, const DatiForo& d);
// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileForoNonValido = "Il file che si sta tentando di aprire non è valido.";

// Reads the body into d. A file with fewer lines than the body raises error 62 (past the end of
// the file) before anything is taken from it: d stays as it was. The vertex offsets read empty
// become "0", the favourable-load boxes are cleared, and the box values, the block width, the
// stiffness options and the material follow from what was read. Box texts are kept as stored
// but for a number's separator, which becomes the user's (a text with two is kept as it is).
// Returns the number of body lines read.
int LeggiCorpoForo(rt::TextFileReader& f, DatiForo& d);

// The 25 module options: written from the working values (and the program's
// TipoCaricoFiniture), read into the stored ones (TipoCaricoFiniture straight into the working
// value). Read whole before anything changes: a short block raises an rt::Error and leaves both
// as they were.
void ScriviOpzioniForo(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniForo(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

}  // namespace dunor
