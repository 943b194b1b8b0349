#include "common/plinto/reinforcement/file_armatura_plinto.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace dunor {

FormatoArmature FormatoArmaturaPlinto(FerriPlinto& p) {
    FormatoArmature f = FormatoArmatureConStaffe(kRiga38Trave);
    auto letto = std::make_shared<int>(0);
    // Each bar's count and diameter as read, checked once the split tells its direction.
    auto conti = std::make_shared<std::vector<std::pair<int, int>>>();
    f.leggi_ferro = [leggi = f.leggi_ferro, conti](rt::TextFileReader& r, FerriLongTab& t, int i) {
        leggi(r, t, i);
        conti->resize(std::max(conti->size(), static_cast<std::size_t>(i)));
        (*conti)[static_cast<std::size_t>(i - 1)] = {t.NumFerriGruppo(i), t.Diametro(i)};
    };
    f.scrivi_coda = [&p](rt::TextFileWriter& w) { ScrittoreRiga{w}(p.NumFerriDirX); };
    f.leggi_coda = [letto, conti, &p](rt::TextFileReader& r, int num_ferri) {
        int n = 0;
        LettoreRiga{r}(n);
        // A split past the bars would put Y bars in the X view and count them as X.
        if (n < 0 || n > num_ferri)
            throw RigaArmatureNonValida{"I ferri in direzione X sono " + std::to_string(n) + ": possono essere da 0 a " +
                                        std::to_string(num_ferri) + "."};
        // A count no footing's width holds would be laid out bar by bar on the sheet.
        for (int i = 1; i <= num_ferri && static_cast<std::size_t>(i) <= conti->size(); ++i) {
            const auto [numero, fi] = (*conti)[static_cast<std::size_t>(i - 1)];
            const std::string ferro = "Il ferro " + std::to_string(i) + " conta " + std::to_string(numero) + " ferri";
            if (numero < 0) throw RigaArmatureNonValida{ferro + ": il numero non può essere negativo."};
            const long massimo = NumeroMassimoFerriPlinto(p, i <= n, fi);
            if (numero > massimo)
                throw RigaArmatureNonValida{ferro + " " + std::string(rt::kDiameterSign) + std::to_string(fi) +
                                            ": nella larghezza del plinto ne stanno affiancati al massimo " +
                                            std::to_string(massimo) + "."};
        }
        *letto = n;
    };
    f.applica_coda = [letto, &p] { p.NumFerriDirX = *letto; };
    return f;
}

void SalvaConfigFerriPlinto(rt::TextFileWriter& f, FerriPlinto& p) { ScriviCorpoArmature(f, FormatoArmaturaPlinto(p)); }

EsitoCaricaArmatura CaricaArmaturaPlinto(const std::filesystem::path& file, FerriPlinto& p,
                                         std::string_view nome_finestra) {
    return CaricaFileArmature(file, nome_finestra, FormatoArmaturaPlinto(p));
}

}  // namespace dunor
