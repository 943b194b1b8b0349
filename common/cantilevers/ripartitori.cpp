#include "common/cantilevers/ripartitori.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/cantilevers/staffe_contrappeso.h"
#include "runtime/text.h"

namespace dunor {

Ripartitori ProgettaRipartitori(const IngressoRipartitori& in) {
    Ripartitori r;
    r.MomentoStriscia = in.CaricoCalcolo * std::pow(in.Luce / 100, 2) / 2 * in.Interasse / 100;
    r.AreaStriscia = 100 * r.MomentoStriscia / (in.SigmaFe * 0.9 * in.AltezzaUtile);
    const double per_metro = 0.2 * r.AreaStriscia * 100 / in.Interasse;  // [cm²/m]
    for (int fi = in.FiMinRipart; fi <= kDiametroMassimoSbalzo; fi += 2) {
        double s = 100 * AreaFerro(fi) / per_metro;
        // No steel asked for (or none computable): the widest spacing.
        s = std::isfinite(s) && s < 1e6 ? std::nearbyint(s) : 30;
        s -= std::fmod(s, 5.0);
        if (s > 30) s = 30;
        if (s < 15) continue;
        r.Riuscito = true;
        r.Passo = static_cast<int>(s);
        r.Diametro = fi;
        r.Testo = std::string(rt::kDiameterSign) + std::to_string(fi) + "/" + std::to_string(r.Passo) + " cm";
        return r;
    }
    r.Messaggio = MessaggioNessunDiametro(in.Membro);
    return r;
}

}  // namespace dunor
