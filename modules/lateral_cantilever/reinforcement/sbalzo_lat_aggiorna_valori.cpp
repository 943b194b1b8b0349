#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_aggiorna_valori.h"

#include <string>

#include "common/bars/disposizione_ferri.h"
#include "common/cantilevers/armature/armature_contrappeso.h"
#include "runtime/text.h"

namespace dunor {

void AggiornaValoriSbalzoLat(StatoArmature& a, std::string_view tipo, int i) {
    if (tipo == "dir_sup" || tipo == "dir_inf" || tipo == "inf_sup" || tipo == "pie_inf") {
        if (i < 1 || i > a.Ferri.Capacita()) return;
        LunghezzaEtichettaFerro(a.Ferri, i);
        return;
    }
    if (tipo == "sinistra" || tipo == "centro" || tipo == "destra" || tipo == "unico") {
        StaffeTab& s = a.Staffe;
        if (i < 1 || i > s.Capacita()) return;
        s.Lbloc(i) = s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1);
        const int n = NumeroStaffe(s.Lbloc(i), s.PasBloc(i));
        s.TestoBlocco(i) = std::to_string(n) + " " + std::string(rt::kDiameterSign) + std::to_string(s.FiBloc(i)) + "/" +
                           TestoNumero(s.PasBloc(i)) + "\"";
    }
}

}  // namespace dunor
