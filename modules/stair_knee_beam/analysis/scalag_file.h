#pragma once
// The body of a knee-beam stair project (".scg" after its version line, and the ***SCALAG block
// of "Dunor.ini"): the nine switches, the nine "Favor." boxes and the 65 box texts, one value a
// line (83 lines); then the 33 module options, which also form the ***10 block of "Dunor.cfg".
// Numbers are written with the point and read with either separator.
#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoScalaG = 9 + kNumFavorevoliScalaG + kNumCampiScalaG;  // 83
inline constexpr int kRigheOpzioniScalaG = 33;

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileScalaGNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the switches, the "Favor." boxes and the box texts as they stand (a number's separator
// as the point).
void ScriviCorpoScalaG(rt::TextFileWriter& f, const DatiScalaG& d);
// Reads what ScriviCorpoScalaG writes into a new record, every line trimmed, the box texts with
// their decimal separator made the user's `sep` and their values taken (box 47's line is read and
// dropped: that box is computed). A body that ends early, or a switch or check-box line that is
// not 0, 1 (or 2 for a check box), raises an rt::Error naming the file and the line: the caller
// keeps what it had.
DatiScalaG LeggiCorpoScalaG(rt::TextFileReader& f, char sep);

// The 33 module options: written from the working values (and the program's
// TipoCaricoFiniture) with the point, read with either separator into the stored values
// (TipoCaricoFiniture straight into the working value). Read whole before anything changes: a
// short or bad block leaves them as they were and raises.
void ScriviOpzioniScalaG(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniScalaG(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

}  // namespace dunor
