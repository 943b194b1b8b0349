#pragma once
// The body of a corner cantilever project (".sba" after its version line, and the ***SBALZOANG
// block of "Dunor.ini"): the three switches, the three "Favorevole" boxes and the 27 box texts,
// one value a line; then the 23 module options, which also form the ***3 block of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoSbalzoAng = 6 + kNumCampiSbalzoAng;  // 33
inline constexpr int kRigheOpzioniSbalzoAng = 23;

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileSbalzoAngNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the switches, the "Favorevole" boxes and the box texts exactly as they stand.
void ScriviCorpoSbalzoAng(rt::TextFileWriter& f, const DatiSbalzoAng& d);
// Reads what ScriviCorpoSbalzoAng writes into a new record, every line trimmed, the box texts
// with their decimal separator made the user's `sep` ("18,5" and "18.5" both 18.5, "0" kept)
// and their values taken. A body that ends early, or a switch or "Favorevole" line that is not
// 0 or 1, raises an rt::Error naming the file and the line before anything is taken, so that
// the caller keeps the project it had.
DatiSbalzoAng LeggiCorpoSbalzoAng(rt::TextFileReader& f, char sep);

// The 23 module options: written from the working values, read whole into the stored ones (and
// TipoCaricoFiniture, which has no stored value, into `tipo_carico_finiture`), every line with
// either separator; a short block leaves everything as it was and raises.
void ScriviOpzioniSbalzoAng(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniSbalzoAng(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

}  // namespace dunor
