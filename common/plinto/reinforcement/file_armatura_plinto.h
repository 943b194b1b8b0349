#pragma once
// The footing's reinforcement file ".arm": after the main window's two header lines ("DUNOR " and
// the version, then "PlintoDir"), the shared body of bars and stirrup blocks (46 bar lines and the
// vertices, 50 block lines and the corners), then one last line: NumFerriDirX, the number of X
// bars, which are the first records.
#include <filesystem>
#include <string_view>

#include "common/bars/file_armature.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraPlinto = "PlintoDir";

// The footing's rows and its last line; a read takes the X count into p only when the whole file
// was read, and refuses a count outside 0 … the file's NumFerri, and a bar that counts fewer than
// none or more than lie side by side across the footing of p (NumeroMassimoFerriPlinto).
FormatoArmature FormatoArmaturaPlinto(FerriPlinto& p);

// The body of the tables in use (Armature) and p's X count, to a file the caller opened after
// line 2 and keeps open.
void SalvaConfigFerriPlinto(rt::TextFileWriter& f, FerriPlinto& p);

// Loads the file of the window `nome_finestra` (line 2: the spread footing's "PlintoDir", the
// pile cap's "PlintoPali") into Armature and p.NumFerriDirX. A missing file, or one of another window,
// gives kArmaturaNonTrovata; a file without "*Fe*" changes nothing and says nothing; counts beyond
// the tables, a bar of more than 8 vertices, an X count outside the bars, a bar's count below 0
// or past what the footing's width holds, a value that does not convert or a file cut short give
// the reader's message. On failure the tables, the X count and
// the selection stay as they were; on success nothing is selected.
EsitoCaricaArmatura CaricaArmaturaPlinto(const std::filesystem::path& file, FerriPlinto& p,
                                         std::string_view nome_finestra = kNomeFinestraPlinto);

}  // namespace dunor
