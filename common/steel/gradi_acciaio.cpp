#include "common/steel/gradi_acciaio.h"

#include <cmath>

namespace dunor {

namespace {

constexpr GradoAcciaio kGradi[kNumGradiAcciaio] = {
    {"Acciaio Fe 360", "Lam36.acc", 1600, 2350},
    {"Acciaio Fe 430", "Lam43.acc", 1900, 2750},
    {"Acciaio Fe 510", "Lam51.acc", 2400, 3550},
};

}  // namespace

const GradoAcciaio& GradoAcciaioIndice(int indice) {
    return kGradi[indice >= 0 && indice < kNumGradiAcciaio ? indice : 0];
}

std::string ClasseGradoAcciaio(int indice) {
    const std::string d = GradoAcciaioIndice(indice).Didascalia;
    const std::string prefisso = "Acciaio ";
    return d.starts_with(prefisso) ? d.substr(prefisso.size()) : d;
}

double TensioneAmmTangGrado(int indice) { return GradoAcciaioIndice(indice).SigmaAmm / std::sqrt(3.0); }

}  // namespace dunor
