#include "modules/plane_frame/analysis/telaio_carichi.h"

#include <cmath>

namespace dunor {

namespace {
double taglia_decimo(double v) { return std::floor(10 * v + 1e-9) / 10; }
}  // namespace

double PesoProprioTrave(double b, double h, double peso_specifico) {
    return taglia_decimo(peso_specifico * h * b / 10000);
}

double PesoProprioPilastro(double luce, double b, double h, double peso_specifico) {
    return taglia_decimo(peso_specifico * luce * b * h / 1000000);
}

bool CarichiAutomaticiTravi(DatiTelaio& d, double peso_specifico, bool muratura, double inc_muratura) {
    if (d.ModoCarichi != 1) return false;
    bool cambiato = false;
    for (int i = 1; i <= d.NumImpalcati; ++i)
        for (int j = 1; j <= d.NumCampate; ++j) {
            double w = PesoProprioTrave(V(d.BaseTrave[i][j]), V(d.AltezzaTrave[i][j]), peso_specifico);
            if (muratura) w += inc_muratura;
            if (!(w > 0)) continue;
            if (d.CaricoPermTrave[i][j] != w) cambiato = true;
            d.CaricoPermTrave[i][j] = w;
        }
    FormaCaricoTotale(d);
    return cambiato;
}

TabellaCalcolo PesiPilastri(const DatiTelaio& d, double peso_specifico) {
    TabellaCalcolo p(static_cast<std::size_t>(d.NumImpalcati) + 1,
                     std::vector<double>(static_cast<std::size_t>(d.NumPilastri) + 1, 0.0));
    for (int i = 1; i <= d.NumImpalcati; ++i)
        for (int j = 1; j <= d.NumPilastri; ++j)
            p[i][j] = PesoProprioPilastro(V(d.LuceRitto[i]), V(d.BaseRitto[i][j]), V(d.AltezzaRitto[i][j]),
                                          peso_specifico);
    return p;
}

}  // namespace dunor
