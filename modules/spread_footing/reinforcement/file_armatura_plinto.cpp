#include "modules/spread_footing/reinforcement/file_armatura_plinto.h"

#include <memory>
#include <string>

namespace dunor {

FormatoArmature FormatoArmaturaPlinto(FerriPlinto& p) {
    FormatoArmature f = FormatoArmatureConStaffe(kRiga38Trave);
    auto letto = std::make_shared<int>(0);
    f.scrivi_coda = [&p](rt::TextFileWriter& w) { ScrittoreRiga{w}(p.NumFerriDirX); };
    f.leggi_coda = [letto](rt::TextFileReader& r, int num_ferri) {
        int n = 0;
        LettoreRiga{r}(n);
        // A split past the bars would put Y bars in the X view and count them as X.
        if (n < 0 || n > num_ferri)
            throw RigaArmatureNonValida{"I ferri in direzione X sono " + std::to_string(n) + ": possono essere da 0 a " +
                                        std::to_string(num_ferri) + "."};
        *letto = n;
    };
    f.applica_coda = [letto, &p] { p.NumFerriDirX = *letto; };
    return f;
}

void SalvaConfigFerriPlinto(rt::TextFileWriter& f, FerriPlinto& p) { ScriviCorpoArmature(f, FormatoArmaturaPlinto(p)); }

EsitoCaricaArmatura CaricaArmaturaPlinto(const std::filesystem::path& file, FerriPlinto& p) {
    return CaricaFileArmature(file, kNomeFinestraPlinto, FormatoArmaturaPlinto(p));
}

}  // namespace dunor
