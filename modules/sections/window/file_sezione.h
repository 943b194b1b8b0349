#pragma once
// The body of the ".sez" project file and of the "***SEZIONI" block of Dunor.ini: one value a
// line, reader and writer agreeing line for line. After the box lines the writer adds the
// profile constants the checks read (area, plastic moduli, torsion and warping constants …),
// under the line kMarcaCostanti, so that a profile reopens with its constants whatever its
// family; a file without them reads as before.
#include "modules/sections/window/dati_sezione.h"
#include "runtime/text_file.h"

namespace dunor::sez {

inline constexpr const char* kMarcaCostanti = "Costanti profilo";

void ScriviFileSezione(const DatiSezione& d, rt::TextFileWriter& f);

// Reads the body positioned after its header line. A file that ends early, or a count of bars,
// vertices or plates beyond the lines the file has left, raises error 62 (before anything is
// sized by it); a whole-number line that is not a number error 13; a value beyond its field (a
// 16-bit whole number, a single) error 6. The open is then refused and the window keeps what
// it had.
DatiSezione LeggiFileSezione(rt::TextFileReader& f);

}  // namespace dunor::sez
