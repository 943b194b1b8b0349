#include "common/cantilevers/staffe_contrappeso.h"

#include <cmath>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/util/vettori.h"
#include "runtime/text.h"

namespace dunor {

std::string MessaggioNessunDiametro(const std::string& membro) {
    std::string m = kNessunDiametroSbalzo;
    if (!membro.empty()) m += " (" + membro + ")";
    return m;
}

StaffeContrappeso ProgettaStaffeContrappeso(const IngressoStaffeContrappeso& in) {
    StaffeContrappeso r;
    const double d = in.AltezzaUtile;
    r.AreaStaffeNec = 100 * std::fabs(in.Taglio) / (in.SigmaFe * 0.9 * d);
    if (r.AreaStaffeNec < in.AreaMinima) r.AreaStaffeNec = in.AreaMinima;
    if (!std::isfinite(r.AreaStaffeNec) || in.Bracci <= 0) {
        r.Messaggio = MessaggioNessunDiametro(in.Membro);
        return r;
    }
    // The diameters of the passes (d0 the least) and the spacing each pass found.
    std::vector<int> diametri{in.FiMinStaf};
    std::vector<double> passi;
    int fi = in.FiMinStaf, ripetizioni = 0;
    double s = 0;
    for (;;) {
        if (fi > kDiametroMassimoSbalzo) {
            r.Messaggio = MessaggioNessunDiametro(in.Membro);
            return r;
        }
        r.StaffeAlMetro = r.AreaStaffeNec / (in.Bracci * AreaFerro(fi));
        s = 100 / r.StaffeAlMetro;
        if (s > 0.8 * d) s = std::nearbyint(0.8 * d);
        if (s > 30) s = 30;
        if (s > 12.0 * in.FiPrincipale / 10) s = std::nearbyint(12.0 * in.FiPrincipale / 10);
        if (s >= in.PassoMinStaf) break;
        // One more pass: j is its number, from 1.
        if (!passi.empty() && s == passi.back()) ++ripetizioni;
        passi.push_back(s);
        fi += 2;
        diametri.push_back(fi);
        const std::size_t j = passi.size();
        if (ripetizioni == 3) {
            // The caps hold the spacing: the diameter that first gave it.
            fi = diametri[j - 4];
            r.StaffeAlMetro = r.AreaStaffeNec / (in.Bracci * AreaFerro(fi));
            break;
        }
    }
    r.Riuscito = true;
    r.Diametro = fi;
    r.Passo = static_cast<int>(std::trunc(s));
    r.TestoDiametro = std::string(rt::kDiameterSign) + std::to_string(fi);
    r.Testo = r.TestoDiametro + "/" + std::to_string(r.Passo) + " cm";
    r.Uncino = ArrotondaEccesso(0.3 * fi);
    if (r.Uncino < in.AncorUncino) r.Uncino = in.AncorUncino;
    return r;
}

}  // namespace dunor
