#include "modules/stair_knee_beam/analysis/scalag_materiali.h"

#include "common/util/numeri_input.h"

namespace dunor {

int VoceAcciaioScalaG(double Fyk) {
    for (std::size_t k = 0; k < kAcciaiScalaG.size(); ++k)
        if (kAcciaiScalaG[k].Fyk == Fyk) return static_cast<int>(k);
    return -1;
}

int VoceClasseScalaG(double Rck) {
    for (std::size_t k = 0; k < kClassiScalaG.size(); ++k)
        if (kClassiScalaG[k].Rck == Rck) return static_cast<int>(k);
    return -1;
}

int NumDiametriScalaG(int voce) { return voce < 2 ? 11 : 13; }

DisposizioneMaterialiScalaG DisposizioneMaterialiScalaG_(bool sl) {
    if (sl) return {{0, 6, 54, 55}, {56, 57, 58}, {1, 2, 3, 4, 5}, 2755, 3400, 2285};
    return {{0, 1, 2, 3, 4}, {5, 58}, {6, 54, 55, 56, 57}, 3255, 3900, 1785};
}

std::vector<EtichetteUnitaScalaG> EtichetteUnitaScalaG_(bool si) {
    return {
        {{7, 8, 28, 46, 59, 60, 61}, si ? "[daN/m²]" : "[kg/m²]"},
        {{43, 45, 47, 48, 49, 50, 51, 52, 53, 62}, si ? "[daN/m]" : "[kg/m]"},
        {{0, 1, 2, 3, 4, 5, 6, 54, 55, 56, 57}, si ? "[daN/cm²]" : "[kg/cm²]"},
        {{9, 10}, si ? "[daN]" : "[kg]"},
        {{11, 12}, si ? "[daNm]" : "[kgm]"},
    };
}

std::array<double, 4> TensioniAutomaticheScalaG(double Rck) { return TensioniAmmissibiliDaRck(Rck); }

}  // namespace dunor
