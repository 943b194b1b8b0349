#pragma once
// The load factors of a cantilever's run and the combination ratios of its service checks, alike
// in the corner and the lateral cantilever. Loads per unit area (kg/m² or daN/m²).
#include <optional>

namespace dunor {

// The partial factors of G1, G2 and Q.
struct FattoriCaricoSbalzo {
    double G1 = 1, G2 = 1, Q = 1;
};

// Allowable stresses: every factor 1. Limit states: G1 1.3 and G2 1.5, or 1.0 and 0.8 when the
// permanent load is favourable to the checks; Q 1.5, or 0 when it is favourable.
FattoriCaricoSbalzo FattoriCaricoSbalzoDa(bool stati_limite, bool g_favorevole, bool q_favorevole);

// The ratios of the rare, frequent and quasi-permanent combinations to the design load: each a
// characteristic sum over qd.
struct RapportiCombinazioneSbalzo {
    double Rara = 0, Frequente = 0, QuasiPermanente = 0;
};

// (G1 + G2 + Q)/qd, (G1 + G2 + ψ1 Q)/qd, (G1 + G2 + ψ2 Q)/qd with the characteristic loads; none
// when qd is 0 (no load the checks can scale).
std::optional<RapportiCombinazioneSbalzo> RapportiCombinazioneSbalzoDa(double G1, double G2, double Q, double qd,
                                                                         double psi1, double psi2);

}  // namespace dunor
