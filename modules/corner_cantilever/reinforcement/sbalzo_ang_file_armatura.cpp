#include "modules/corner_cantilever/reinforcement/sbalzo_ang_file_armatura.h"

namespace dunor {

const std::vector<GruppoFerriSbalzo>& GruppiFerriSbalzoAng() {
    static const std::vector<GruppoFerriSbalzo> g = {{"dir_sup", 2}, {"dir_inf", 2}, {"mol_sin", 2}};
    return g;
}

void SalvaConfigFerriSbalzoAng(rt::TextFileWriter& f) { SalvaConfigFerriSbalzi(f, GruppiFerriSbalzoAng()); }

EsitoCaricaArmatura CaricaArmaturaSbalzoAng(const std::filesystem::path& file) {
    return CaricaArmaturaSbalzi(file, kNomeFinestraSbalzoAng, GruppiFerriSbalzoAng());
}

}  // namespace dunor
