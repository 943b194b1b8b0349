#include "modules/continuous_beam/reinforcement/file_armatura.h"

namespace dunor {

FormatoArmature FormatoArmaturaTrave() { return FormatoArmatureConStaffe(kRiga38Trave); }

void SalvaConfigFerri(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaTrave()); }

EsitoCaricaArmatura CaricaArmaturaTrave(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraTrave, FormatoArmaturaTrave());
}

}  // namespace dunor
