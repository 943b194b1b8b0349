#pragma once
// The body of a floor-slab project (".sol" after its version line, and the ***SOLAIO block of
// "Dunor.ini"): the five switches, the 29 box texts, four lines a span and three a support, one
// value a line; then the 27 module options, which also form the ***1 block of "Dunor.cfg".
#include <string>
#include <string_view>

#include "common/stato_opzioni.h"
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "runtime/text_file.h"

namespace dunor {

// A number of the body or of the options: the trimmed line with either decimal separator, else
// its leading number, else 0 (a project written where the separator is "," reads the same where
// it is ".").
double NumeroSolaio(std::string_view riga);

// The text a box shows for the line `riga` of a file that reads as v: the plain number in the
// user's notation; a zero as the line writes it ("0", "0,0" in the user's notation), so that a
// bare save writes the file back as it was; empty for an empty line or one that is no number.
std::string TestoCasellaSolaio(std::string_view riga, double v);

// Writes the switches, the box texts as they stand, the spans and the supports.
void ScriviCorpoSolaio(rt::TextFileWriter& f, const DatiSolaio& d);
// Reads what ScriviCorpoSolaio writes into a new record: the switches, the box values (and the
// texts the boxes show for them), the spans and the supports. A body that ends before its last
// support, or whose number of spans is not 1 … kMaxCampateSolaio, raises an rt::Error before
// anything of the caller changes.
DatiSolaio LeggiCorpoSolaio(rt::TextFileReader& f);

// The 27 module options: written from the working values (and the program's TipoCaricoFiniture),
// read into the stored ones (TipoCaricoFiniture straight into the working value). A block that
// ends early, or a whole-number option beyond the 16-bit range, raises an rt::Error and leaves
// both as they were.
void ScriviOpzioniSolaio(rt::TextFileWriter& f, const StatoOpzioniModulo& o, int tipo_carico_finiture);
void LeggiOpzioniSolaio(rt::TextFileReader& f, StatoOpzioniModulo& o, int& tipo_carico_finiture);

// Lines of a project of n spans: version, switches, boxes, spans, supports, options.
inline constexpr int RigheProgettoSolaio(int n) { return 1 + 5 + kNumCampiSolaio + 4 * n + 3 * (n + 1) + 27; }

}  // namespace dunor
