#pragma once
// The body of a lateral cantilever project (".slt" after its version line, and the ***SBALZOLAT
// block of "Dunor.ini"): the load and stress switches, the cantilever's type (line 3), the
// method, the three "Favorevole" boxes and the 26 box texts, one value a line; then the 23 module
// options in this window's own order (the three finish flags first), which also form the ***4
// block of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoSbalzoLat = 7 + kNumCampiSbalzoLat;  // 33
inline constexpr int kRigheOpzioniSbalzoLat = 23;

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileSbalzoLatNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the switches, the type, the "Favorevole" boxes and the box texts exactly as they stand.
void ScriviCorpoSbalzoLat(rt::TextFileWriter& f, const DatiSbalzoLat& d);
// Reads what ScriviCorpoSbalzoLat writes into a new record, every line trimmed, the box texts
// with their decimal separator made the user's `sep` ("172,5" and "172.5" both 172.5, "0" kept)
// and their values taken. A body that ends early, or a switch, type or "Favorevole" line that is
// not 0 or 1, raises an rt::Error naming the file and the line before anything is taken, so that
// the caller keeps the project it had.
DatiSbalzoLat LeggiCorpoSbalzoLat(rt::TextFileReader& f, char sep);

// The 23 module options: written from the working values, read whole into the stored ones (and
// TipoCaricoFiniture into `tipo_carico_finiture`), every line with either separator; a short
// block leaves everything as it was and raises.
void ScriviOpzioniSbalzoLat(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniSbalzoLat(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

}  // namespace dunor
