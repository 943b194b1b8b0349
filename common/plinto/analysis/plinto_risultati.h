#pragma once
// What a run of the footing gives: the run's copy in design values, the combinations, the
// resultant, every factor of the bearing formula, the soil pressures and the values of the soil
// checks. When Riuscito is false, Messaggio says why (Italian) and nothing else is to be read.
#include <string>

#include "common/plinto/analysis/plinto_calcolo.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "common/plinto/analysis/plinto_verifiche.h"

namespace dunor {

// Ratios of the characteristic vertical forces to the design one.
struct CombinazioniPlinto {
    double Nk = 0, Nqp = 0, Nfr = 0;  // rare, quasi-permanent, frequent [kg]
    double Nd = 0;                    // design column force [kg]
    double CoeffRara = 0, CoeffQP = 0, CoeffFrequente = 0;
};

// The resultant on the base and the effective footing it leaves.
struct RisultantePlinto {
    double N = 0;              // design column force plus the design weights [kg]
    double Hx = 0, Hy = 0;     // design horizontal totals [kg]
    double H = 0;              // their vector sum
    double MxBase = 0, MyBase = 0;  // moments at the base about the footing's centre [kgcm]
    double eX = 0, eY = 0;     // eccentricities about the footing's centre [cm]
    double eXm = 0, eYm = 0;   // about the blinding's centre (the contact plane) [cm]
    // For the footing's own design: the column actions alone, about the footing's centre at its
    // underside [cm].
    double eXProgetto = 0, eYProgetto = 0;
    // Effective sides: B' the smaller, L' the larger of Lmx - 2|eXm|, Lmy - 2|eYm|.
    double BEfficace = 0, LEfficace = 0;
    bool LLungoX = true;       // L' runs along X
    double Theta = 0;          // angle of H from L' [°]
};

// The bearing capacity and every factor of its formula.
struct PortanzaPlinto {
    bool Calcolata = false;  // false when box 26 gives the allowable pressure (T.A.)
    double Nq = 0, Nc = 0, Ngamma = 0;
    double Sq = 1, Sc = 1, Sgamma = 1;
    double Iq = 1, Ic = 1, Igamma = 1;
    double PsiQ = 1, PsiC = 1, PsiGamma = 1;
    double Ir = 0, IrCrit = 0;
    double qD = 0;        // effective overburden at the foundation level [kg/cm²]
    double u = 0;         // water pressure at the foundation level [kg/cm²]
    double GammaB = 0;    // unit weight of the Ngamma term [kg/cm³]
    double m = 0;         // exponent of the inclination factors
    double TanDelta = 0;  // H / N
    double QLimite = 0;   // ultimate bearing capacity [kg/cm²]
    double V = 0;         // vertical capacity L' B' qlim with the inclination [kg]
    int Dimezzamenti = 0; // halvings of the inclination's fixed point
};

// Soil pressures on the contact plane Lmx x Lmy.
struct PressioniPlinto {
    // Each direction on its own: 1 the plus end ("Destra", "Alto"), 2 the minus end.
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    double MaxX = 0, MaxY = 0;
    // The largest pressure under both moments at once (corner of the trapezoid or of the
    // no-tension plane p = A + B x + C y, x and y about the blinding's centre).
    double Massima = 0;
    bool Parzializzata = false;  // part of the base is lifted
    double A = 0, B = 0, C = 0;
};

struct RisultatiPlinto {
    bool Riuscito = false;
    std::string Messaggio;

    PlintoCalcolo Calcolo;
    // The materials the run used: a re-check of its bars works with the same.
    MaterialiCalcolo MaterialiProgetto;
    CombinazioniPlinto Combinazioni;
    RisultantePlinto Risultante;
    PortanzaPlinto Portanza;
    PressioniPlinto Pressioni;

    // Allowable stresses: the largest pressure against qlim / FS (or box 26).
    double TensioneRifTerreno = 0;
    bool VerificaTA = false;
    // Limit states: Ed = N / (B' L') against Rd = qlim / gammaR.
    double GammaR = 0;
    double Ed = 0, Rd = 0;
    bool VerificaSL = false;

    // The footing's own design: actions at the column faces, bending, shear and punching bars.
    // Its own Riuscito and Messaggio: the soil results above stand when the design cannot be
    // made, and nothing of Progetto or Verifiche is to be read then.
    ProgettoPlinto Progetto;
    // The section checks of the designed bars.
    VerifichePlinto Verifiche;
};

}  // namespace dunor
