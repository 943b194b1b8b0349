#pragma once
// The paths the drawing routines need. They belong to the program-wide paths (the program
// folder, the settings folder, the working folder, the project's base name), which the main
// window keeps; it hands them over here once, as functions, so that a later Open or Save As is
// seen at once. Until it does, they are those of a program just started: the settings folder
// "C:\Dunor\", the working folder "C:\Dunor\Lavori", the project "Senza Nome", and no program
// folder (reading the stroke font then fails naming it).
#include <filesystem>
#include <functional>
#include <string>

namespace dunor {

struct PercorsiDisegno {
    std::function<std::string()> PercorsoProgramma = {};  // "Font.VET"
    std::function<std::string()> PercorsoConfig = {};     // "Data.dis" (the program folder is read only)
    std::function<std::string()> PercorsoLavori = {};     // its "\Doc" receives the DXF files
    std::function<std::string()> NomeFileBase = {};       // the project's name without extension
};

// Each function left empty keeps its default.
void ImpostaPercorsiDisegno(PercorsiDisegno percorsi);

std::string percorso_programma();
std::string percorso_config();
std::string percorso_lavori();
std::string nome_file_base();

// A file inside a folder written either way ("C:\Dunor\" or "/home/x/Dunor"), on this system.
std::filesystem::path file_in(const std::string& folder, const std::string& name);
// The same join as the program writes it: a backslash for Windows-style folders, else a slash.
std::string join_program_path(const std::string& folder, const std::string& name);

}  // namespace dunor
