#include "modules/stair_knee_beam/reinforcement/scalag_stringhe.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/text.h"

namespace dunor {

namespace {

void accoda(std::string& s, const std::string& testo) { s = s.empty() ? testo : s + "+" + testo; }
void unisci(std::string& s) { s = SommaFerri(s, ""); }

}  // namespace

StringheFerriSG StringheDaFerriSG(const StatoArmature& a, const TelaioArmaturaSG& t) {
    StringheFerriSG s;
    s.CodiceFerro.assign(static_cast<std::size_t>(std::max(a.NumFerri, 0) + 1), std::string());
    const FerriLongTab& f = a.Ferri;
    const double O1 = t.OrigineArm[1], O2 = t.OrigineArm[2];
    const double Q = t.AscissaGinocchioSx1, U = t.AscissaGinocchioSx2, R = t.AscissaGinocchioDx1,
                 S = t.AscissaGinocchioDx2;
    // D / sin α: the shift of the other layer's knee along the beam; negative on a falling stair.
    const double sa = std::sin(t.AngoloRampa);
    const double Ds = sa != 0 ? t.DistanzaArmature / sa : 0.0;
    const bool sale = t.DislivelloPianerottoli > 0;

    for (int b = 1; b <= a.NumFerri; ++b) {
        const std::string tipo = rt::trim(f.TipoFerro(b).str());
        const int nv = f.NumVertici(b);
        if (nv < 2) continue;
        const double x1 = f.XVertice(b, 1);
        const double xn = tipo == "dir_par" ? f.XVertice(b, 2) : f.XVertice(b, nv);
        const std::string gruppo =
            std::to_string(f.NumFerriGruppo(b)) + std::string(rt::kDiameterSign) + std::to_string(f.Diametro(b));
        std::string& codice = s.CodiceFerro[static_cast<std::size_t>(b)];
        const auto caso = [&](bool vale, const char* nome, std::string& stringa) {
            if (!vale) return;
            codice = nome;
            accoda(stringa, gruppo);
        };
        if (tipo == "app_sup") {
            if (sale) {
                caso(x1 <= O1 && xn <= O1 + Q + Ds, "FerAppS", s.ArmFerAppS);
                caso(x1 >= O1 + R && xn >= O2, "FerAppD", s.ArmFerAppD);
            } else {
                caso(x1 <= O1 && xn <= O1 + Q, "FerAppS", s.ArmFerAppS);
                caso(x1 >= O1 + R + Ds && xn >= O2, "FerAppD", s.ArmFerAppD);
            }
            unisci(s.ArmFerAppS), unisci(s.ArmFerAppD);
        } else if (tipo == "app_inf") {
            if (sale) {
                caso(x1 <= O1 && xn <= O1 + U, "FerInfAppS", s.ArmFerInfAppS);
                caso(x1 >= O1 + S - Ds && xn >= O2, "FerInfAppD", s.ArmFerInfAppD);
            } else {
                caso(x1 <= O1 && xn <= O1 + U - Ds, "FerInfAppS", s.ArmFerInfAppS);
                caso(x1 >= O1 + S && xn >= O2, "FerInfAppD", s.ArmFerInfAppD);
            }
            unisci(s.ArmFerInfAppS), unisci(s.ArmFerInfAppD);
        } else if (tipo == "inf_pos") {
            caso(x1 <= O1 && xn >= O1 + S, "FerInf", s.ArmFerInf);
            caso(x1 <= O1 && xn <= O1 + (U + S) / 2, "FerInfAppS", s.ArmFerInfAppS);
            unisci(s.ArmFerInf), unisci(s.ArmFerInfAppS);
        } else if (tipo == "inf_neg") {
            caso(x1 <= O1 + U && xn >= O2, "FerInf", s.ArmFerInf);
            caso(x1 >= O1 + (U + S) / 2 && xn >= O2, "FerInfAppD", s.ArmFerInfAppD);
            unisci(s.ArmFerInf), unisci(s.ArmFerInfAppD);
        } else if (tipo == "sup_pos") {
            caso(x1 <= O1 + Q && xn >= O2, "FerSup", s.ArmFerSup);
            caso(x1 >= O1 + (Q + R) / 2 && xn >= O2, "FerAppD", s.ArmFerAppD);
            unisci(s.ArmFerSup), unisci(s.ArmFerAppD);
        } else if (tipo == "sup_neg") {
            caso(x1 <= O1 && xn >= O1 + R, "FerSup", s.ArmFerSup);
            caso(x1 <= O1 && xn <= O1 + (Q + R) / 2, "FerAppS", s.ArmFerAppS);
            unisci(s.ArmFerSup), unisci(s.ArmFerAppS);
        } else if (tipo == "pie_pos" || tipo == "pie_neg") {
            caso(true, "FerSag", s.ArmFerSag);
            unisci(s.ArmFerSag);
        } else if (tipo == "mol_sin") {
            caso(true, "FerMolS", s.ArmFerMolS);
            unisci(s.ArmFerMolS);
        } else if (tipo == "mol_des") {
            caso(true, "FerMolD", s.ArmFerMolD);
            unisci(s.ArmFerMolD);
        } else if (tipo == "dir_par") {
            // Two faces: "n+nøφ"; the zone's text is the last side bar's, not a sum.
            const std::string n = std::to_string(f.NumFerriGruppo(b));
            const std::string testo = n + "+" + n + std::string(rt::kDiameterSign) + std::to_string(f.Diametro(b));
            const auto lato = [&](bool vale, const char* nome, std::string& stringa) {
                if (!vale) return;
                codice = nome;
                stringa = testo;
            };
            if (sale) {
                lato(x1 <= O1 && xn <= O1 + Q + Ds, "FeParGinS", s.ArmFeParGinS);
                lato(x1 >= O1 + S - Ds && xn >= O2, "FeParGinD", s.ArmFeParGinD);
            } else {
                lato(xn <= O1 + U - Ds, "FeParGinS", s.ArmFeParGinS);
                lato(x1 >= O1 + R + Ds && xn >= O2, "FeParGinD", s.ArmFeParGinD);
            }
            lato(x1 <= O1 + (Q + U) / 2 && xn >= O1 + (R + S) / 2, "FeParGin", s.ArmFeParGin);
        }
    }
    return s;
}

}  // namespace dunor
