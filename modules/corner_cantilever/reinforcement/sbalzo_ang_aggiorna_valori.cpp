#include "modules/corner_cantilever/reinforcement/sbalzo_ang_aggiorna_valori.h"

#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/cantilevers/armature/armature_contrappeso.h"
#include "runtime/text.h"

namespace dunor {

double AggiornaValoriSbalzoAng(StatoArmature& a, std::string_view tipo_in, int i) {
    const std::string tipo = rt::trim(tipo_in);
    if (tipo == "dir_sup" || tipo == "dir_inf" || tipo == "mol_sin") {
        if (i < 1 || i > a.Ferri.Capacita()) return 0;
        return LunghezzaEtichettaFerro(a.Ferri, i);
    }
    if (tipo != "sinistra" && tipo != "centro" && tipo != "destra" && tipo != "unico") return 0;
    StaffeTab& s = a.Staffe;
    if (i < 1 || i > s.Capacita()) return 0;
    s.Lbloc(i) = s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1);
    const int n = NumeroStaffe(s.Lbloc(i), s.PasBloc(i));
    s.TestoBlocco(i) = std::to_string(n) + " " + std::string(rt::kDiameterSign) + std::to_string(s.FiBloc(i)) + "/" +
                       TestoNumero(s.PasBloc(i)) + "\"";
    return n;
}

}  // namespace dunor
