#pragma once
// The body of a reinforcement file ".arm", after the two header lines the main window writes:
//
//   *Fe*
//   NumFerri
//   the members of bar 1, one a line … of bar NumFerri
//   NumStaffe
//   the members of block 1 … of block NumStaffe
//
// Which members and in which order is each module's own format: the module gives one writer and
// one reader of a row. Reading never trusts the file: the counts are checked against the tables,
// every row is read into a copy, and the tables change only when the whole body was read.
#include <functional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "runtime/text_file.h"

namespace dunor {

struct FormatoArmature {
    std::function<void(rt::TextFileWriter&, const FerriLongTab&, int riga)> scrivi_ferro;
    std::function<void(rt::TextFileWriter&, const StaffeTab&, int riga)> scrivi_staffa;
    std::function<void(rt::TextFileReader&, FerriLongTab&, int riga)> leggi_ferro;
    std::function<void(rt::TextFileReader&, StaffeTab&, int riga)> leggi_staffa;
    // Bar rows kept free at the end of the table (the wall's four distribution-bar labels).
    int riserva = 0;
};

inline constexpr std::string_view kInizioFerri = "*Fe*";

// Writes the body of the tables in use (Armature).
void ScriviCorpoArmature(rt::TextFileWriter& f, const FormatoArmature& formato);

// The outcome of reading a body: on failure the Italian message for the user; the tables, the
// counts and the selection are then as they were.
struct EsitoLetturaArmature {
    bool ok = false;
    std::string messaggio;
};

// Reads a body into Armature. On success NumFerri and NumStaffe are the file's, every row's
// position number is its row and nothing is selected. A count that is not a whole number from 0
// to the table's room, a bar whose vertex count does not fit its polyline, a value that is not
// a number, or a file that ends early, fails with its message.
EsitoLetturaArmature LeggiCorpoArmature(rt::TextFileReader& f, const FormatoArmature& formato);

}  // namespace dunor
