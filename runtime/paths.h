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
std::filesystem::path map_path(std::string_view program_path);

// The settings folder "C:\Dunor\".
std::filesystem::path settings_dir();

}  // namespace dunor::rt
