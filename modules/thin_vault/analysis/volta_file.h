#pragma once
// The body of a thin vault project (".vlt" after its version line, and the ***VOLTA4F block of
// "Dunor.ini"), one value a line:
//
//   1         ModoTensioni (0 or 1)
//   2 … 14    the texts of boxes 0 … 12, numbers with the point, other texts as they stand
//   15 … 25   the eleven module options, which also form the ***18 block of "Dunor.cfg":
//             FiMinPrinc, FiMinPar, FiMinRipart, FiMinStaf, PassoMinStaf, AncorDiritto, AncorL,
//             AncorUncino, AltTitolo, AltTesto, AltQuote
#include "common/stato_opzioni.h"
#include "modules/thin_vault/analysis/volta_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoVolta = 1 + kNumCampiVolta;  // lines 1 … 14
inline constexpr int kRigheOpzioniVolta = 11;                // lines 15 … 25

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFileVoltaNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the stress mode and the box texts, each number with the point.
void ScriviCorpoVolta(rt::TextFileWriter& f, const DatiVolta& d);
// Reads what ScriviCorpoVolta writes into a new record, the box texts' separator made the user's
// `sep` and their values taken. Raises an rt::Error, before anything is taken, when fewer than the
// body's and the options' 25 lines follow, and on a stress mode other than 0 or 1.
DatiVolta LeggiCorpoVolta(rt::TextFileReader& f, char sep);

// The eleven module options: written from the working values one a line with the point, read
// into the stored ones with either separator ("2,5" and "2.5" are both 2.5). Read whole before
// anything changes: a short block, or a line that is no number, leaves them as they were and
// raises.
void ScriviOpzioniVolta(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniVolta(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
