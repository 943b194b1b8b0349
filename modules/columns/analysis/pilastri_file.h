#pragma once
// The body of a columns project (".pil" after its version line, and the ***PILASTRI block of
// "Dunor.ini"), one value a line:
//
//   2, 3     ModoTensioni, MetodoCalcolo (0 or 1)
//   4        FiloFisso (0 … 2)
//   5        MetodoCarichiVar (1 … 4)
//   6 … 8    the "Favorevole" boxes of G1, G2 and Q (0 or 1)
//   9 … 28   the texts of boxes 0 … 19, as the boxes hold them
//   29 … 39  the eleven module options, which also form the ***11 block of "Dunor.cfg":
//            StafZonaTrave, FiMinPrinc, FiMinStaf, PassoMinStaf, AncorDiritto, AncorL,
//            AncorUncino, AncStaf, AltTitolo, AltTesto, AltQuote
#include "common/stato_opzioni.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoPilastri = 7 + kNumCampiPilastri;  // lines 2 … 28
inline constexpr int kRigheOpzioniPilastri = 11;                   // lines 29 … 39

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFilePilastriNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the switches, the "Favorevole" boxes and the box texts exactly as they stand.
void ScriviCorpoPilastri(rt::TextFileWriter& f, const DatiPilastri& d);
// Reads what ScriviCorpoPilastri writes into a new record, with the box texts' decimal separator
// made the user's `sep`, their kept texts and their values taken. Raises an rt::Error naming the
// file and the line, before anything is taken, when fewer than the body's and the options' 38
// lines follow; and on a switch outside its values (the method and the stress mode 0 or 1, the
// fixed line 0 … 2, the rule 1 … 4, a "Favorevole" box 0 or 1) or a box text that is no number
// (an empty box, or one holding only its separator, is one the window writes).
DatiPilastri LeggiCorpoPilastri(rt::TextFileReader& f, char sep);

// The eleven module options: written from the working values one a line, read into the stored
// ones ("2,5" and "2.5" are both 2.5). Read whole before anything changes: a short block, or a
// line that is no number, leaves them as they were and raises.
void ScriviOpzioniPilastri(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniPilastri(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
