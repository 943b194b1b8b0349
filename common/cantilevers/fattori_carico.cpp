#include "common/cantilevers/fattori_carico.h"

namespace dunor {

FattoriCaricoSbalzo FattoriCaricoSbalzoDa(bool stati_limite, bool g_favorevole, bool q_favorevole) {
    if (!stati_limite) return {};
    FattoriCaricoSbalzo f;
    f.G1 = g_favorevole ? 1.0 : 1.3;
    f.G2 = g_favorevole ? 0.8 : 1.5;
    f.Q = q_favorevole ? 0.0 : 1.5;
    return f;
}

std::optional<RapportiCombinazioneSbalzo> RapportiCombinazioneSbalzoDa(double G1, double G2, double Q, double qd,
                                                                         double psi1, double psi2) {
    if (qd == 0) return std::nullopt;
    return RapportiCombinazioneSbalzo{(G1 + G2 + Q) / qd, (G1 + G2 + psi1 * Q) / qd, (G1 + G2 + psi2 * Q) / qd};
}

}  // namespace dunor
