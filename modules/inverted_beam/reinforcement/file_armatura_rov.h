#pragma once
// The inverted beam's reinforcement file ".arm": after the main window's two header lines ("DUNOR "
// and the version, then "TraveRov"), the shared body of a beam with stirrup blocks, the bar's
// line 38 holding ValoreAus3 (RiservaFerro3); and the menu of the reinforcement toolbar's
// button 5.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/bars/file_armature.h"
#include "runtime/text_file.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraTraveRov = "TraveRov";

// The beam's rows: 46 bar lines (38: RiservaFerro3) and the vertices, 50 block lines and the
// four corners.
FormatoArmature FormatoArmaturaRov();

// The body of the tables in use (Armature), to a file the caller opened after line 2 and keeps
// open.
void SalvaConfigFerriRov(rt::TextFileWriter& f);

// Loads the file into Armature. A missing file, or one of another window, gives
// kArmaturaNonTrovata; a file without the "*Fe*" line changes nothing and says nothing; a count
// beyond the tables' room (sized by the run), a bar of more than 6 vertices, a block of other
// than 4 corners, a value that does not convert or a file that ends early give the shared
// reader's message. On failure the tables, the counts and the selection stay as they were; on
// success nothing is selected.
EsitoCaricaArmatura CaricaArmaturaRov(const std::filesystem::path& file);

// Button 5's menu: which view PicArm5 shows (TraveRov.VistaPicArm5, by its value Mod 3: 0 the
// resisting moment, 1 the resisting shear, 2 the stirrup schedule) and the tooltip button 6 takes.
struct VoceFinestraGrafici {
    int vista = 0;
    const char* suggerimento = "";
};
// "Momento Resistente" 3, "Taglio Resistente" 1, "Distinta Staffe" 2; none for another text.
std::optional<VoceFinestraGrafici> VoceGraficiRov(std::string_view voce);

}  // namespace dunor
