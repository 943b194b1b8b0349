#include "modules/plane_frame/analysis/telaio_combinazioni.h"

#include <cstddef>

namespace dunor {

double FattoreCaricoTelaio(int metodo, int codice, bool favorevole) {
    if (metodo != 1) return 1;
    if (codice == 1) return favorevole ? 1.0 : kGammaGTelaio;
    return favorevole ? 0.0 : kGammaQTelaio;
}

RapportiCombinazione CombinaCarichiTelaio(TelaioCalcolo& t, const CoefficientiPsi& psi) {
    RapportiCombinazione r;
    SommeCombinazioni& s = r.Somme;
    // A code outside 1 … 13 (refused by the input checks) throws rather than read past the tables.
    const auto k = [](int c) { return static_cast<std::size_t>(c < 0 ? 99 : c); };
    for (int i = 1; i <= t.NumImpalcati; ++i) {
        // Beams: the permanent part takes γG, the variable part the factor of its code.
        for (int j = 1; j <= t.NumCampate; ++j) {
            const int c = t.CodiceCaricoTrave[i][j];
            const bool fav = t.FavorevoleTrave[i][j];
            double& G = t.CaricoPermTrave[i][j];
            double& Q = t.CaricoVarTrave[i][j];
            s.Rara += G + Q;
            s.QuasiPermanente += G + psi.Psi2.at(k(c)) * Q;
            s.Frequente += G + psi.Psi1.at(k(c)) * Q;
            G *= FattoreCaricoTelaio(t.MetodoCalcolo, 1, fav);
            Q *= FattoreCaricoTelaio(t.MetodoCalcolo, c, fav);
            s.Calcolo += G + Q;
        }
        // The storey force, per metre of storey height.
        const double H = t.LuceRitto[i];
        {
            const int c = t.CodiceForzaOrizz[i];
            double& F = t.ForzaOrizzontale[i];
            s.Rara += psi.Psi0.at(k(c)) * F / H;
            s.QuasiPermanente += psi.Psi2.at(k(c)) * F / H;
            s.Frequente += psi.Psi2.at(k(c)) * F / H;
            if (t.MetodoCalcolo == 1) F *= FattoreCaricoTelaio(1, c, t.FavorevoleForzaOrizz[i]) * psi.Psi0.at(k(c));
            s.Calcolo += F / H;
        }
        // Column weights: permanent, favourable as the beam of the bay that starts at the line
        // (the last line's column counts as unfavourable).
        for (int j = 1; j <= t.NumPilastri; ++j) {
            const bool fav = j < t.NumPilastri && t.FavorevoleTrave[i][j];
            double& P = t.PesoPilastro[i][j];
            s.Rara += P / H;
            s.QuasiPermanente += P / H;
            s.Frequente += P / H;
            P *= FattoreCaricoTelaio(t.MetodoCalcolo, 1, fav);
            s.Calcolo += P / H;
        }
        for (int j = 1; j <= t.NumPilastri; ++j)
            t.MomentoNodo[i][j] *=
                FattoreCaricoTelaio(t.MetodoCalcolo, t.CodiceMomentoNodo[i][j], t.FavorevoleMomentoNodo[i][j]);
    }
    for (int i = 1; i <= t.NumImpalcati; ++i)
        for (int j = 1; j <= t.NumCampate; ++j) t.CaricoTotTrave[i][j] = t.CaricoPermTrave[i][j] + t.CaricoVarTrave[i][j];
    if (s.Calcolo != 0) {
        r.CoeffRara = s.Rara / s.Calcolo;
        r.CoeffQP = s.QuasiPermanente / s.Calcolo;
        r.CoeffFrequente = s.Frequente / s.Calcolo;
    }
    return r;
}

}  // namespace dunor
