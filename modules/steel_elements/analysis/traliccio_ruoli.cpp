#include "modules/steel_elements/analysis/traliccio_ruoli.h"

#include <cmath>

#include "modules/steel_elements/analysis/elem_acc_dati.h"

namespace dunor {

std::vector<RuoloAsta> RuoliAsteTraliccio(int tipo, const ValoriTraliccio& v) {
    const FiguraTraliccio f = GeometriaTraliccio(tipo, v);
    if (!f.valida()) return {};
    // A support without height is where the top chord of the shed or English truss ends.
    const bool sin_in_cima = (tipo == kShed || tipo == kInglese) && v.Altezza1 == 0;
    const bool des_in_cima = (tipo == kShed && v.Altezza2 == 0) || (tipo == kInglese && v.Altezza1 == 0);
    const auto in_cima = [&](int nodo) {
        return f.Nodi[nodo].y > 0 || (nodo == f.AppoggioSin && sin_in_cima) || (nodo == f.AppoggioDes && des_in_cima);
    };
    const double tolleranza = 1e-9 * (f.Luce > 0 ? f.Luce : 1);
    std::vector<RuoloAsta> r(f.Aste.size(), RuoloAsta::Diagonale);
    for (int i = 1; i <= f.NumAste(); ++i) {
        const PuntoTraliccio& p = f.Nodi[f.Aste[i].Da];
        const PuntoTraliccio& q = f.Nodi[f.Aste[i].A];
        if (std::fabs(p.x - q.x) <= tolleranza)
            r[i] = RuoloAsta::Verticale;
        else if (in_cima(f.Aste[i].Da) && in_cima(f.Aste[i].A))
            r[i] = RuoloAsta::CorrenteSuperiore;
        else if (p.y == 0 && q.y == 0)
            r[i] = RuoloAsta::CorrenteInferiore;
    }
    return r;
}

std::vector<int> AsteDelRuolo(const std::vector<RuoloAsta>& ruoli, RuoloAsta r) {
    std::vector<int> aste;
    for (std::size_t i = 1; i < ruoli.size(); ++i)
        if (ruoli[i] == r) aste.push_back(static_cast<int>(i));
    return aste;
}

}  // namespace dunor
