#pragma once
// The section checks of the footing from a set of bars: the run's own bars after the design,
// or the bars the user has edited. Limit states: ultimate bending, the shear resistance of each
// direction and of the punching perimeter, service stresses and crack widths; allowable
// stresses: the working stresses of each direction and the punching shear stress.
//
// Units: cm, kg, kg/cm², moments kgcm (handed to the section routines in kgm), bar areas cm².
#include <string>

#include "common/materials/stato_materiali.h"

namespace dunor {

struct IngressoVerifichePlinto {
    int MetodoCalcolo = 0;  // 1 limit states, else allowable stresses
    double Lx = 0, Ly = 0, H = 0, Copriferro = 0;
    double ax = 0, ay = 0;  // column sides
    double Cordolo = 0;     // kerb k, added to the X section's width in ultimate bending
    double N = 0;           // design column force
    double ForzaPunzonamento = 0;
    double PerimetroPunzonamento = 0;  // u
    double MomentoMaxX = 0, MomentoMaxY = 0;  // [kgcm]
    double TaglioMaxX = 0, TaglioMaxY = 0;
    double CoeffRara = 0, CoeffFrequente = 0, CoeffQP = 0;

    // The bars: bending bars laid, bending bars required, bent-up bars for shear.
    double AreaFerriX = 0, AreaFerriY = 0;
    double AreaFerriRichX = 0, AreaFerriRichY = 0;
    double AreaPiegatiTaglioX = 0, AreaPiegatiTaglioY = 0;
    std::string PiegatiTaglioX, PiegatiTaglioY;
};

struct VerifichePlinto {
    double kd = 1;  // 1.6 - d [m], at least 1
    // Limit states.
    double MomentoUltimoX = 0, MomentoUltimoY = 0;  // [kgm]
    double AsseNeutroX = 0, AsseNeutroY = 0;
    double RhoPunzonamento = 0;
    double VRd1Punzonamento = 0, VRd2Punzonamento = 0, VRd3Punzonamento = 0;
    double VRd1X = 0, VRd2X = 0, VRd3X = 0, VRd1Y = 0, VRd2Y = 0, VRd3Y = 0;
    double SigCRaraX = 0, SigSRaraX = 0, SigCQPX = 0, SigSQPX = 0;
    double MomFessQPX = 0, AperturaFessQPX = 0, MomFessFreqX = 0, AperturaFessFreqX = 0;
    double SigCRaraY = 0, SigSRaraY = 0, SigCQPY = 0, SigSQPY = 0;
    double MomFessQPY = 0, AperturaFessQPY = 0, MomFessFreqY = 0, AperturaFessFreqY = 0;
    // Allowable stresses.
    double SigmaCX = 0, SigmaSX = 0, TauX = 0, SigmaCY = 0, SigmaSY = 0, TauY = 0;
    double TauPunzonamento = 0;
};

// The concrete's shear resistance without shear bars over a width b at depth d [cm]:
// b d kd τRd (1.2 + 40 ρ), ρ the bar ratio limited to 0.02.
double VRd1Plinto(double b, double d, double kd, double tau_rd, double rho);

// The shear (or punching) check with shear reinforcement, ENV 1992-1-1 4.3.2 and 4.3.4: it fails
// when VEd exceeds VRd1 and also VRd3 or VRd2; below VRd1 no reinforcement is needed.
inline bool TaglioNonVerificato(double VEd, double VRd1, double VRd2, double VRd3) {
    return VEd > VRd1 && (VEd > VRd3 || VEd > VRd2);
}

VerifichePlinto VerificaPlinto(const IngressoVerifichePlinto& in, const MaterialiCalcolo& m);

}  // namespace dunor
