#pragma once
// The three structural steel grades of the allowable-stress method, as both steel modules take
// them: the caption, the allowable normal stress σamm, the yield stress fy and the ω table of the
// buckling check [kg/cm²].
#include <string>

namespace dunor {

inline constexpr int kNumGradiAcciaio = 3;

struct GradoAcciaio {
    const char* Didascalia;  // "Acciaio Fe 360"
    const char* FileOmega;   // "Lam36.acc"
    double SigmaAmm;         // [kg/cm²]
    double Fy;               // [kg/cm²]
};

// Grade 0 … 2 (Fe 360, Fe 430, Fe 510); any other index is taken as 0.
const GradoAcciaio& GradoAcciaioIndice(int indice);
// The grade's short name, the caption without "Acciaio ": "Fe 360".
std::string ClasseGradoAcciaio(int indice);
// The allowable shear stress of the grade, σamm/√3 [kg/cm²].
double TensioneAmmTangGrado(int indice);

}  // namespace dunor
