#include "modules/retaining_wall/reinforcement/editor_ripartitori.h"

#include <cmath>

namespace dunor {

int ZonaRipartitoriDa(double y, double h, double H, double hc, double Ls, int prima) {
    const double m = kMargineSezione;
    const double L = -h / 2 - (H + hc + Ls + 4 * m) / 2 + Ls + 0.5 * m;
    if (y >= std::fabs(L)) return 4;
    if (y >= std::fabs(L + hc)) return 3;
    if (y > std::fabs(L + 2 * hc + 0.4 * H)) return 1;
    if (y > 0) return 2;
    return prima;
}

bool SelezioneEtichettaRipartitori(std::string_view s) {
    return s == "LabRip1" || s == "LabRip2" || s == "LabRipFond" || s == "LabRipDent";
}

std::span<const int> PulsantiAttiviSelezione(std::string_view s) {
    static constexpr int ferro[] = {3, 10, 12, 13, 15, 16, 21, 26};
    static constexpr int etichetta[] = {15, 16, 18, 19};
    if (s == "Long") return ferro;
    if (SelezioneEtichettaRipartitori(s)) return etichetta;
    return {};
}

std::span<const VocePopupMuro> PopupFerroMuro() {
    static constexpr VocePopupMuro voci[] = {
        {"PU_Long_AllineaAssiPil", false, nullptr},
        {"PU_Long_CentraAppog", true, "Centra..."},
        {"PU_Long_AumentaNum", true, "Aumenta numero ferri"},
        {"PU_Long_DiminuisceNum", true, "Riduci numero ferri"},
        {"PU_Long_AumentaFi", true, "Aumenta diametro ferro"},
        {"PU_Long_DiminuisceFi", true, "Riduci diametro ferro"},
        {"PU_Long_Modifica", true, "Proprietà"},
        {"PU_Long_Copia", true, "Duplica ferro"},
        {"PU_Long_Elimina", true, "Elimina ferro"},
        {"PU_Long_separa1", true, "-"},
        {"PU_Long_separa2", true, "-"},
        {"PU_Long_separa3", true, "-"},
        {"PU_Long_separa4", true, "-"},
        {"PU_Long_separa5", true, "-"},
    };
    return voci;
}

std::span<const VocePopupMuro> PopupRipartitoriMuro() {
    static constexpr VocePopupMuro voci[] = {
        {"PU_Long_AllineaAssiPil", false, nullptr},
        {"PU_Long_CentraAppog", false, nullptr},
        {"PU_Long_AumentaNum", false, nullptr},
        {"PU_Long_DiminuisceNum", false, nullptr},
        {"PU_Long_AumentaFi", true, nullptr},
        {"PU_Long_DiminuisceFi", true, nullptr},
        {"PU_Long_Modifica", false, nullptr},
        {"PU_Long_Copia", false, nullptr},
        {"PU_Long_Elimina", false, nullptr},
        {"PU_Long_AumentaPasso", true, "Aumenta passo ripartitori"},
        {"PU_Long_RiduciPasso", true, "Riduci passo ripartitori"},
        {"PU_Long_separa1", false, nullptr},
        {"PU_Long_separa2", true, nullptr},
        {"PU_Long_separa3", false, nullptr},
        {"PU_Long_separa4", false, nullptr},
        {"PU_Long_separa5", true, nullptr},
    };
    return voci;
}

}  // namespace dunor
