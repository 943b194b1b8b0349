#include "modules/stair_knee_beam/reinforcement/scalag_file_armatura.h"

namespace dunor {

FormatoArmature FormatoArmaturaSG() {
    FormatoArmature fm = FormatoArmatureConStaffe(kRiga38Trave);
    // The stair's 47 lines a bar: MostraIndicatore after MostraPos.
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) {
        ScriviRigaFerro(f, t, i, kRiga38Trave, true);
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerro(LettoreRiga{f}, t, i, kRiga38Trave, true);
        LeggiVerticiFerro(f, t, i);
    };
    return fm;
}

void SalvaConfigFerriSG(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaSG()); }

EsitoCaricaArmatura CaricaArmaturaSG(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraScalaG, FormatoArmaturaSG());
}

}  // namespace dunor
