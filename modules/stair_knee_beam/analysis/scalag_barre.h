#pragma once
// The knee beam's bar strings as the design leaves them, with the abscissae that bound their
// zones.
#include <string>

namespace dunor {

// The knee beam's bar strings chosen by the design, with the bounds of their zones [cm from the
// left support axis].
struct BarreGinocchioScalaG {
    std::string ArmFerMolS, ArmFerSup, ArmFerAppS, ArmFerInfAppS, ArmFerInf, ArmFerSag, ArmFerAppD, ArmFerInfAppD,
        ArmFerMolD;
    double AscissaGinocchioSx1 = 0, AscissaGinocchioSx2 = 0, AscissaGinocchioDx1 = 0, AscissaGinocchioDx2 = 0;
    double AscissaIncrocioSx = 0, AscissaIncrocioDx = 0;
    double AngoloRampa = 0;         // [rad]
    double DistanzaArmature = 0;    // [cm]
    double DislivelloPianerottoli = 0;
};

}  // namespace dunor
