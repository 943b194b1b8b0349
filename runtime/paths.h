#pragma once
// Where the program's Windows-style folders live: "C:\Dunor\" is $DUNOR_ROOT/Dunor/ (DUNOR_ROOT
// defaults to the user's home), and backslashes become slashes.
#include <filesystem>
#include <string_view>

namespace dunor::rt {

// $DUNOR_ROOT, else $HOME, else the home folder of the user's account; error 76 when none.
std::filesystem::path dunor_root();

// A path as the program writes it, on this system:
//   "C:\Dunor\Lavori\trave1.trc" -> $DUNOR_ROOT/Dunor/Lavori/trave1.trc (any drive letter)
//   "\Dunor\Dunor.log"           -> $DUNOR_ROOT/Dunor/Dunor.log
//   "Lavori\Doc"                 -> Lavori/Doc (relative stays relative)
//   "/home/x/progetto.trc"       -> unchanged (already a path of this system)
//   "/mnt/progetti\Doc\a.rtf"    -> /mnt/progetti/Doc/a.rtf (such a folder joined the program's way)
std::filesystem::path map_path(std::string_view program_path);

// The settings folder "C:\Dunor\".
std::filesystem::path settings_dir();

// The two forms of a path. The program and its files keep the form it writes ("C:\Dunor\Lavori"),
// so that settings and projects stay readable; the user is shown, and picks, folders of this
// system. These two are the only way from one form to the other.
//   shown_path("C:\Dunor\Lavori\a.trc")  -> "$DUNOR_ROOT/Dunor/Lavori/a.trc"
//   program_path("$DUNOR_ROOT/Dunor/Lavori") -> "C:\Dunor\Lavori" (inside the root)
//   program_path("/mnt/progetti")            -> "/mnt/progetti"    (elsewhere: as it is)
// program_path takes either form (a path the user typed as the program writes it stays so).
std::string shown_path(std::string_view program_path);
std::string program_path(std::string_view path);

}  // namespace dunor::rt
