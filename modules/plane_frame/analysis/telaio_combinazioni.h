#pragma once
// The partial factors of the method and the ratios of the service combinations to the design
// one, over the run's copy of the frame. By allowable stresses every load is taken at its
// characteristic value. By limit states a permanent load (code 1) takes γG = 1.3 (1.0 when
// favourable) and a variable one (codes 2 … 13) γQ = 1.5 (0 when favourable); a storey force of
// a variable code enters as the accompanying action, γQ ψ0. A column's weight is permanent.
#include <array>

#include "modules/plane_frame/analysis/telaio_calcolo.h"

namespace dunor {

inline constexpr double kGammaGTelaio = 1.3, kGammaQTelaio = 1.5;

// ψ0, ψ1, ψ2 by load code 1 … 13 (element 0 unused; code 1 has 1, 1, 1).
struct CoefficientiPsi {
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
};

// The factor of a load of code `codice` (1 permanent) by the method (1 limit states).
double FattoreCaricoTelaio(int metodo, int codice, bool favorevole);

// The sums of the loads per metre (t/m) that the ratios come from.
struct SommeCombinazioni {
    double Rara = 0, Frequente = 0, QuasiPermanente = 0, Calcolo = 0;
};

struct RapportiCombinazione {
    SommeCombinazioni Somme;
    // Each sum over the design one; 0 when the design sum is 0 (no design load to scale).
    double CoeffRara = 0, CoeffQP = 0, CoeffFrequente = 0;
};

// Factors every load of t in place (beam loads, storey forces, column weights, node moments),
// forms CaricoTotTrave of the factored loads, and returns the four sums and the three ratios.
RapportiCombinazione CombinaCarichiTelaio(TelaioCalcolo& t, const CoefficientiPsi& psi);

}  // namespace dunor
