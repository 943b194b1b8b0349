#pragma once
// The ultimate bearing capacity of the footing's soil by Vesic's formula:
//   qlim = c Nc Sc psi_c Ic + qD Nq Sq psi_q Iq + u + 1/2 B' gammaB Ngamma Sgamma psi_gamma Igamma
// with the rigidity index and the compressibility factors, and for an inclined load the fixed
// point V = L' B' qlim(H = V tan delta).
#include <filesystem>
#include <string>

#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// Rigidity index Ir of the soil under a footing of effective width B' [cm]: sand and drained
// clay from the effective stress at D + B'/2, undrained clay from Eo/3; 0 for another soil.
double IndiceRigidezza(const TerrenoPlinto& t, double B);

// A friction angle below this [°] is a soil without friction: the input's 0 reaches the run
// as 0.00001.
inline constexpr double kFiNullo = 0.001;

// Compressibility factor of the cohesion of a soil without friction below the critical rigidity
// index: 0.32 + 0.12 B'/L' + 0.60 log10 Ir within [0, 1], the limit of the frictional form as
// phi goes to 0 (Vesic 1973); 1 without a rigidity index (Ir 0: no modulus given).
double PsiCoesioneSenzaAttrito(double r, double Ir);

// Critical rigidity index 1/2 exp[(3.30 - 0.45 B'/L') / tan(45 - phi/2)].
double IndiceRigidezzaCritico(double Fi, double r);

// The bearing capacity on the effective footing B' x L' (B' <= L') under the vertical load N
// and the horizontal load H at the angle theta [°] from L'. The tables of the compressibility
// factors are read from `cartella`. `messaggio` receives the Italian reason when the load
// cannot be borne (H not below N); the result is then not to be read.
PortanzaPlinto CapacitaPortante(const TerrenoPlinto& t, double B, double L, double N, double H,
                                double theta, const std::filesystem::path& cartella,
                                std::string& messaggio);

}  // namespace dunor
