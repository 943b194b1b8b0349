#pragma once
// The body of a stair project (".scr" after its version line, and the ***SCALAR block of
// "Dunor.ini"): the six switches, the nine "Favorevole" boxes, the 47 box texts and the 38
// seismic slots, one value a line; then the 25 module options, which also form the ***9 block
// of "Dunor.cfg".
#include "common/stato_opzioni.h"
#include "modules/stair_slab/analysis/scala_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoScala = 6 + kNumFavorevoliScala + kNumCampiScala + ScambioSismico::kSlot;  // 100
inline constexpr int kRigheOpzioniScala = 25;

inline constexpr const char* kMessaggioFileScalaNonValido = "Il file che si sta tentando di aprire non è valido.";

// The seismic slots that hold texts (the record's table in common/records/scambio_sismico.h):
// longitude, latitude, nominal life, damping, behaviour factors, period, municipality, use class.
bool SlotSismicoTesto(int slot);

// Writes the switches, the "Favorevole" boxes, the box texts as they stand and the slots (an
// empty slot as an empty line, a number in plain form).
void ScriviCorpoScala(rt::TextFileWriter& f, const DatiScala& d);
// Reads what ScriviCorpoScala writes into a new record, every line trimmed, the box texts with
// their decimal separator made the user's `sep` and their values taken ("18,5" is 18.5 under
// either separator). A body that ends early, a switch or check-box line that is not 0 or 1, or a
// number slot whose line is not a number in either notation raises an rt::Error naming the file
// and the line, so that the caller keeps the project it had.
DatiScala LeggiCorpoScala(rt::TextFileReader& f, char sep);

// The 25 module options: written from the working values, read whole into the stored ones (and
// TipoCaricoFiniture, which has no stored value, into `tipo_carico_finiture`); a short block
// leaves everything as it was and raises.
void ScriviOpzioniScala(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniScala(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

}  // namespace dunor
