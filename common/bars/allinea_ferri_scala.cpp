#include "common/bars/allinea_ferri_scala.h"

#include <cmath>
#include <string>

#include "runtime/text.h"

namespace dunor {

bool AllineaAssiFerroScala(FerriLongTab& f, int i, const GeometriaAllineaScala& g, std::string_view zona_) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const std::string_view zona = zona_.substr(0, 2);
    const double O = g.O, L = g.L, c = g.Copriferro;
    const bool molla = k == "mol_sin" || k == "mol_des";
    const int rif = molla ? 2 : 1;
    const double prima = f.XVertice(i, rif);
    auto X = [&](int v) -> double& { return f.XVertice(i, v); };
    if (k == "app_sup" || k == "app_inf") {
        const double Ga = k == "app_sup" ? g.GinocchioSx1 : g.GinocchioSx2;
        const double Gb = k == "app_sup" ? g.GinocchioDx1 : g.GinocchioDx2;
        if (zona == "C0" || zona == "A1") {
            X(1) = O - g.SporgenzaSx + c;
            X(2) = O + Ga;
        } else if (zona == "C2" || zona == "A2") {
            X(1) = O + Gb;
            X(2) = O + L + g.SporgenzaDx - c;
        } else {
            return false;
        }
    } else if (k == "sup_pos") {
        X(1) = O + g.GinocchioSx1, X(2) = O + g.GinocchioDx1, X(3) = O + L;
    } else if (k == "inf_neg") {
        X(1) = O + g.GinocchioSx2, X(2) = O + g.GinocchioDx2, X(3) = O + L;
    } else if (k == "inf_pos") {
        X(1) = O, X(2) = O + g.GinocchioSx2, X(3) = O + g.GinocchioDx2;
    } else if (k == "sup_neg") {
        X(1) = O, X(2) = O + g.GinocchioSx1, X(3) = O + g.GinocchioDx1;
    } else if (k == "pie_pos" || k == "pie_neg") {
        const double s = std::sin(g.AngoloRampa);
        const double d = s != 0 ? g.DistanzaArmature / s : 0;
        X(1) = O, X(2) = O + g.GinocchioSx1 + d, X(3) = O + g.GinocchioDx1 + d, X(4) = O + L;
    } else if (molla) {
        const double x2 = k == "mol_sin" ? O + c : O + L - c;
        X(1) = X(1) + (x2 - X(2));
        X(2) = X(3) = x2;
        X(4) = k == "mol_sin" ? O + L : O;
    } else if (k == "dir_par") {
        X(1) = O, X(2) = O + L;
    } else {
        return false;
    }
    const double d = f.XVertice(i, rif) - prima;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
    return true;
}

bool AllineaRampaFerroScala(FerriLongTab& f, int i, const GeometriaAllineaScala& g) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const double Dz = g.Dislivello;
    auto Y = [&](int v) -> double& { return f.YVertice(i, v); };
    if (k == "app_sup" || k == "app_inf") {
        Y(2) = Y(1);
    } else if (k == "sup_pos" || k == "inf_neg") {
        const double prima = Y(3);
        Y(2) = Y(1) + Dz, Y(3) = Y(2);
        f.YEtichettaFi(i) = f.YEtichettaFi(i) + (Y(3) - prima);
        f.YEtichettaPos(i) = f.YEtichettaPos(i) + (Y(3) - prima);
    } else if (k == "inf_pos" || k == "sup_neg") {
        Y(2) = Y(1), Y(3) = Y(2) + Dz;
    } else if (k == "pie_pos" || k == "pie_neg") {
        const double prima = Y(4);
        Y(2) = Y(1), Y(3) = Y(2) + Dz, Y(4) = Y(3);
        if (k == "pie_neg") f.YEtichettaFi(i) = f.YEtichettaFi(i) + (Y(4) - prima);
    } else if (k == "mol_sin" || k == "mol_des") {
        Y(2) = Y(1), Y(3) = Y(2) - g.DistanzaArmature, Y(4) = Y(3);
    } else {
        return false;
    }
    return true;
}

}  // namespace dunor
