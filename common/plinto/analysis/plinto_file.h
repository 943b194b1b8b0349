#pragma once
// The body of a footing project (after its version line, and the window's block of "Dunor.ini"):
// the fifteen switches, the seventeen "Favorevole" boxes and the fifty box texts, one value a
// line; then the eleven module options, which also form the module's block of "Dunor.cfg". The
// two modules on this record write the same lines; they differ only in what 1 means on the
// X-side line of the column offset (`lato`).
#include "common/stato_opzioni.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_profilo.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr int kRigheCorpoPlinto = 15 + kNumFavorevoliPlinto + kNumCampiPlinto;  // 82
inline constexpr int kRigheOpzioniPlinto = 11;

// What a project file that cannot be read tells the user.
inline constexpr const char* kMessaggioFilePlintoNonValido = "Il file che si sta tentando di aprire non è valido.";

// Writes the switches, the "Favorevole" boxes and the box texts exactly as they stand.
void ScriviCorpoPlinto(rt::TextFileWriter& f, const DatiPlinto& d, LatoEccXNelFile lato = LatoEccXNelFile::UnoSinistra);
// Reads what ScriviCorpoPlinto writes into a new record, every line trimmed, the box texts with
// their decimal separator made the user's `sep` and their values taken. A body that ends early,
// or a switch or check-box line that is not 0, 1 or 2 (2 only for a check box), raises an
// rt::Error naming the file and the line, so that the caller keeps the project it had.
DatiPlinto LeggiCorpoPlinto(rt::TextFileReader& f, char sep, LatoEccXNelFile lato = LatoEccXNelFile::UnoSinistra);

// The eleven module options: written from the working values one a line, read into the stored
// ones ("2,5" and "2.5" are both 2.5). Read whole before anything changes: a short block leaves
// them as they were and raises.
void ScriviOpzioniPlinto(rt::TextFileWriter& f, const StatoOpzioniModulo& o);
void LeggiOpzioniPlinto(rt::TextFileReader& f, StatoOpzioniModulo& o);

}  // namespace dunor
