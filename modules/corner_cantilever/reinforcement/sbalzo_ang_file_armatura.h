#pragma once
// The corner cantilever's reinforcement file ".arm": line 2 "SbalzoAng", then the cantilevers'
// body, its rows the counterweight beam's top bars, its bottom bars and the slab's U-bars, at
// least two of each.
#include <filesystem>
#include <string_view>
#include <vector>

#include "common/cantilevers/armature/file_armatura_sbalzi.h"

namespace dunor {

inline constexpr std::string_view kNomeFinestraSbalzoAng = "SbalzoAng";

const std::vector<GruppoFerriSbalzo>& GruppiFerriSbalzoAng();

// The body of the tables in use (Armature) into a file the caller opened after line 2.
void SalvaConfigFerriSbalzoAng(rt::TextFileWriter& f);

// The file into Armature (see CaricaArmaturaSbalzi).
EsitoCaricaArmatura CaricaArmaturaSbalzoAng(const std::filesystem::path& file);

}  // namespace dunor
