#include "modules/columns/reinforcement/pilastri_file_armatura.h"

#include <string>

namespace dunor {

FormatoArmature FormatoArmaturaPilastri() {
    FormatoArmature fm = FormatoArmatureConStaffe(&FerriLongTab::RiservaFerro1);
    fm.leggi_staffa = [corpo = fm.leggi_staffa](rt::TextFileReader& f, StaffeTab& t, int j) {
        corpo(f, t, j);
        // A block's count divides its length by its spacing.
        if (!(t.PasBloc(j) > 0))
            throw RigaArmatureNonValida{"Il gruppo di staffe " + std::to_string(j) +
                                        " ha passo nullo: armatura non caricata."};
    };
    return fm;
}

void SalvaConfigFerriPilastri(rt::TextFileWriter& f) { ScriviCorpoArmature(f, FormatoArmaturaPilastri()); }

EsitoCaricaArmatura CaricaArmaturaPilastri(const std::filesystem::path& file) {
    return CaricaFileArmature(file, kNomeFinestraPilastri, FormatoArmaturaPilastri());
}

}  // namespace dunor
