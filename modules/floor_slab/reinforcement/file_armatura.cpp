#include "modules/floor_slab/reinforcement/file_armatura.h"

#include <string>

#include "modules/floor_slab/reinforcement/comandi_solaio.h"

namespace dunor {

FormatoArmature FormatoArmaturaSolaio() {
    FormatoArmature fm;
    fm.senza_staffe = true;
    fm.scrivi_ferro = [](rt::TextFileWriter& f, const FerriLongTab& t, int i) { ScriviRigaFerro(f, t, i); };
    fm.leggi_ferro = [](rt::TextFileReader& f, FerriLongTab& t, int i) {
        RigaFerro(LettoreRiga{f}, t, i);
        // A slab bar is straight, bent once or bent twice; its group fills the section's slots.
        const int nv = t.NumVertici(i);
        if (nv != 2 && nv != 4 && nv != 6)
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " ha " + std::to_string(nv) +
                                        " vertici: un ferro del solaio ne ha 2, 4 o 6."};
        const int n = t.NumFerriGruppo(i);
        if (n < 1 || n > kMaxFerriGruppoSolaio)
            throw RigaArmatureNonValida{"Il ferro " + std::to_string(i) + " ha un gruppo di " + std::to_string(n) +
                                        " ferri: un gruppo ne conta da 1 a " + std::to_string(kMaxFerriGruppoSolaio) + "."};
        LeggiVerticiFerro(f, t, i);
    };
    return fm;
}

void SalvaConfigFerri(rt::TextFileWriter& f, const StatoArmature& a) { ScriviCorpoArmature(f, FormatoArmaturaSolaio(), a); }

EsitoCaricaArmatura CaricaArmaturaSolaio(const std::filesystem::path& file, EditorSolaio& e) {
    EsitoCaricaArmatura esito = CaricaFileArmature(file, kNomeFinestraSolaio, FormatoArmaturaSolaio());
    if (!esito.caricato) return esito;
    for (std::size_t k = 1; k < e.CodicePosFerro.size(); ++k) e.CodicePosFerro[k].clear();
    // No loaded bar has a place in the section until the pointer finds one.
    auto& f = Armature.Ferri;
    for (int i = 1; i <= Armature.NumFerri; ++i)
        for (int k = 0; k <= kMaxFerriGruppoSolaio; ++k) f.YSezioneFerro(i, k) = 999;
    return esito;
}

}  // namespace dunor
