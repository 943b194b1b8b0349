#pragma once
// The files the main window writes for the open calculation window:
//
//   project "<name>.<ext>" in PercorsoLavori     reinforcement "<NomeFileBase>.arm"
//     [wall kind]       (module 12 only)           "DUNOR " version
//     "DUNOR " version                             wall kind (12) or the window's Name
//     ScritturaDati                                SalvaConfigFerri (not module 19)
//     SalvaConfigModulo
//
// and the window's block of "Dunor.ini" ("***" and the key, then ScritturaDati and
// SalvaConfigModulo), appended when the file has none. Every file is replaced atomically: a
// failed write leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace dunor {

// CosaSalva "Dati": the project file FileDaSalvare in PercorsoLavori, or the defaults block when
// FileDaSalvare ends in ".ini"; "Armatura": the reinforcement file of the project. True when
// written; false after a message when it could not be. After a write the window's caption shows
// the project, and a leftover "Temp.ini" is deleted.
bool SalvaFile(std::string_view FileDaSalvare, std::string_view CosaSalva);
// The project file of the open window at `file` (any folder). Raises the rt::Error on failure.
void ScriviProgetto(const std::filesystem::path& file);
// The message of a file that could not be written.
std::string MessaggioScritturaFallita(std::string_view nome, int numero, std::string_view descrizione);
// A file of a folder as the program shows it: "C:\Dunor\Lavori\trave1.trc" for the program's
// own folders, "/home/ing/progetti/trave1.trc" for a folder of this system chosen in a dialog.
std::string NelPercorso(std::string_view cartella, std::string_view nome);
// The caption of the open window after a save: its title, " (", the folder, "\", the file, ")".
void AggiornaCaptionFinestra();

}  // namespace dunor
