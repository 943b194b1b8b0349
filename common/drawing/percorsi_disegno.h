#pragma once
// The paths the drawing routines take from the program-wide paths (common/stato_percorsi.h),
// with the values of a program just started where the main window has not set them yet: the
// settings folder "C:\Dunor\", the working folder "C:\Dunor\Lavori". The program folder has no
// such value: reading the stroke font without it fails naming it.
#include <filesystem>
#include <string>

namespace dunor {

std::string percorso_programma();  // "Font.VET"
std::string percorso_config();     // "Data.dis" (the program folder is read only)
std::string percorso_lavori();     // its "\Doc" receives the DXF files
std::string nome_file_base();      // the project's name without extension

// A file inside a folder written either way ("C:\Dunor\" or "/home/x/Dunor"), on this system.
std::filesystem::path file_in(const std::string& folder, const std::string& name);
// The same join as the program writes it: a backslash for Windows-style folders, else a slash.
std::string join_program_path(const std::string& folder, const std::string& name);

}  // namespace dunor
