#pragma once
// The wall's reinforcement file ".arm": after the main window's two header lines ("DUNOR " and
// the version, then the wall kind), the shared body of bars (52 lines a bar, then its vertices),
// the stirrup count, and the wall's own lines: the size of the foundation group and the four
// distribution-bar texts.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraMuro = "Muro";

// What the file keeps of the wall beside the bar table.
struct CodaArmaturaMuro {
    int NumFerriFondazione = 0;
    // Lower stem, upper stem, foundation, spur: "1+1ø8/25 cm", or empty.
    std::array<std::string, 4> TestiRipartitori;
};

// A distribution text the editor can re-check: empty, or count "+" count, ø, diameter, "/",
// spacing and " cm".
bool TestoRipartitoriValido(std::string_view testo);

// The wall's rows and lines after the body; `coda` is written from, and read into only when the
// whole file was read.
FormatoArmature FormatoArmaturaMuro(CodaArmaturaMuro& coda);

// The body of the tables in use (Armature) and of `coda`, to a file the caller opened after line 2.
void SalvaConfigFerriMuro(rt::TextFileWriter& f, const CodaArmaturaMuro& coda);

// Loads the file into Armature and `coda`. Line 2 must be `tipo_muro` or "Muro", else
// kArmaturaNonTrovata; a file without "*Fe*" changes nothing and says nothing; more bars than
// the table holds, a bar of other than 2 … 8 vertices, a value that does not convert, a
// foundation group larger than the bars or a distribution text of another form give the
// shared reader's message. On failure the bars, the counts and `coda` stay as they were.
EsitoCaricaArmatura CaricaArmaturaMuro(const std::filesystem::path& file, std::string_view tipo_muro,
                                       CodaArmaturaMuro& coda);

}  // namespace dunor
