#pragma once
// The plane frame's project body, the same in a ".tlp" file and in the "***TELPIA" block of
// "Dunor.ini": six switch lines, the fifteen box texts, then 21 + NP + NC + 6 NI NC + 4 NI +
// 5 NI NP data lines in all (NP column lines, NC bays, NI storeys), and the 18 option lines of
// the "***16" block of "Dunor.cfg". Numbers are written with the point and read with either
// separator.
#include "common/stato_opzioni.h"
#include "modules/plane_frame/analysis/telaio_dati.h"
#include "runtime/text_file.h"

namespace dunor {

// The module's own refusal of a project it cannot read.
inline constexpr const char* kMessaggioFileTelaioNonValido = "Il file che si sta tentando di aprire non è valido.";

inline constexpr int kRigheOpzioniTelaio = 18;

// The number of data lines for the counts.
int RigheCorpoTelaio(int pilastri, int impalcati);

// Writes the data lines; a load code never chosen (0 or empty) is written as 1 and becomes 1 in
// the record too.
void ScriviCorpoTelaio(rt::TextFileWriter& f, DatiTelaio& d);
// Reads the data lines into a fresh record. A file shorter than its counts require, or counts
// outside 2 … 51 column lines and 1 … 100 storeys, raise an rt::Error before anything is taken,
// so that the frame open stays as it was. `sep` is the user's separator, which the box texts take.
// A body whose written count of column lines does not end it where the file (or its block) ends,
// while exactly one other count does, is read with the arrays it holds and that count (a frame
// saved right after "Nuovo" by an earlier version).
DatiTelaio LeggiCorpoTelaio(rt::TextFileReader& f, char sep = '.');

// The 18 option lines, written from the working values; read whole (either separator on every
// line) into the stored ones, or refused with nothing changed.
void ScriviOpzioniTelaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniTelaio(rt::TextFileReader& f, StatoOpzioniModulo& o);
// The module's option defaults (the "***16" block of a fresh "Dunor.cfg").
void OpzioniInizialiTelaio(StatoOpzioniModulo& o);

}  // namespace dunor
