#include "modules/stair_slab/reinforcement/file_armatura_scala.h"

#include <string>

#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"
#include "runtime/text.h"

namespace dunor {

FormatoArmature FormatoArmaturaScala() {
    FormatoArmature fm;
    fm.senza_staffe = true;
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) {
        ScriviRigaFerro(f, t, i, kRiga38Trave, true);
    };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerroScala(LettoreRiga{f}, t, i);
        const std::string tipo = rt::trim(t.TipoFerro(i).str());
        if (!TipoFerroScala(tipo))
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " è di un tipo (\"" + tipo +
                                        "\") che la scala non conosce."};
        const int n = t.NumFerriGruppo(i);
        if (n < 1 || n > kMaxFerriGruppoScala)
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " ha un gruppo di " + std::to_string(n) +
                                        " ferri: un gruppo ne conta da 1 a " + std::to_string(kMaxFerriGruppoScala) + "."};
        LeggiVerticiFerro(f, t, i);  // refuses a count beyond the table's vertices before reading one
    };
    return fm;
}

void SalvaConfigFerriScala(rt::TextFileWriter& f, const StatoArmature& a) { ScriviCorpoArmature(f, FormatoArmaturaScala(), a); }

EsitoCaricaArmatura CaricaArmaturaScala(const std::filesystem::path& file) {
    EsitoCaricaArmatura esito = CaricaFileArmature(file, kNomeFinestraScala, FormatoArmaturaScala());
    if (!esito.caricato) return esito;
    auto& f = Armature.Ferri;
    const int gruppo = static_cast<int>(f.YSezioneFerro.ubound(2));
    for (int i = 1; i <= Armature.NumFerri; ++i)
        for (int k = 0; k <= gruppo; ++k) f.YSezioneFerro(i, k) = 999;
    return esito;
}

}  // namespace dunor
