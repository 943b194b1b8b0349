#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

#include <cmath>

#include "common/bars/righe_ferri.h"
#include "runtime/text.h"

namespace dunor {

namespace {

struct Voce {
    const char* tipo;
    const char* descrizione;
};
constexpr Voce kVoci[] = {{"app_sup", "Spezzone superiore"}, {"app_inf", "Spezzone inferiore"},
                          {"sup_pos", "Ferro superiore"},    {"sup_neg", "Ferro superiore"},
                          {"inf_pos", "Ferro inferiore"},    {"inf_neg", "Ferro inferiore"},
                          {"pie_pos", "Piegato"},            {"pie_neg", "Piegato"},
                          {"mol_sin", "Molla sbalzo sinistro"}, {"mol_des", "Molla sbalzo destro"}};

double Sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The end codes of style 1 … 4 for the first (sup) or second (inf) code of each cell.
void EstremiStile(FerriLongTab& f, int n, int stile, bool inferiore, double AL) {
    switch (stile) {
        case 1:
            f.EstremoSin(n) = 180, f.EstremoDes(n) = 0;
            f.DeltaXSin(n) = f.DeltaXDes(n) = AL, f.DeltaYSin(n) = f.DeltaYDes(n) = 0;
            break;
        case 2:
            f.EstremoSin(n) = inferiore ? 135 : 225, f.EstremoDes(n) = inferiore ? 45 : 315;
            f.DeltaXSin(n) = f.DeltaXDes(n) = f.DeltaYSin(n) = f.DeltaYDes(n) = AL;
            break;
        case 3:
            f.EstremoSin(n) = inferiore ? 90 : 270, f.EstremoDes(n) = inferiore ? 90 : 270;
            f.DeltaXSin(n) = f.DeltaXDes(n) = 0, f.DeltaYSin(n) = f.DeltaYDes(n) = AL;
            break;
        case 4:
            f.EstremoSin(n) = inferiore ? 900 : 2700, f.EstremoDes(n) = inferiore ? 90180 : 270180;
            f.DeltaXSin(n) = f.DeltaXDes(n) = f.DeltaYSin(n) = f.DeltaYDes(n) = AL;
            break;
        default: break;
    }
}

}  // namespace

bool TipoFerroScala(std::string_view tipo) { return !DescrizioneFerroScala(tipo).empty(); }

std::string DescrizioneFerroScala(std::string_view tipo) {
    const std::string t = rt::trim(tipo);
    for (const Voce& v : kVoci)
        if (t == v.tipo) return v.descrizione;
    return "";
}

std::optional<std::string> ZonaFerroScala(const GeometriaFerriScala& g, double X) {
    const double O0 = std::round(g.OrigineArm[0]), O1 = std::round(g.OrigineArm[1]), O2 = std::round(g.OrigineArm[2]);
    if (X >= O0 && O1 - X >= g.BaseTraveSx / 2) return "C0";
    if (O1 - X <= g.BaseTraveSx / 2 && X - O1 <= g.PianerottoloSx) return "A1";
    if (O2 - X <= g.PianerottoloDx && X - O2 <= g.BaseTraveDx / 2) return "A2";
    if (X - O2 >= g.BaseTraveDx / 2 && X - O2 <= g.LuceTratti[2]) return "C2";
    if (X - O1 >= g.PianerottoloSx && O2 - X >= g.PianerottoloDx) return "C1";
    return std::nullopt;
}

double AncoraggioRampaScala(const GeometriaFerriScala& g) {
    const double s = std::sin(g.AngoloRampa);
    return s != 0 ? std::abs(g.DistanzaArmature / s) : 0;
}

void EtichetteFerroScala(FerriLongTab& f, int n, double Dz, const MisureEtichetteScala& m) {
    const std::string tipo = rt::trim(f.TipoFerro(n).str());
    const bool app = tipo == "app_sup" || tipo == "app_inf";
    const double h = m.Altezza;
    const double X1 = f.XVertice(n, 1), Y1 = f.YVertice(n, 1), X2 = f.XVertice(n, 2), Y2 = f.YVertice(n, 2);
    if (app) {
        f.XEtichettaPos(n) = X1, f.YEtichettaPos(n) = Y1 + 0.8 * h;
        f.XEtichettaFi(n) = X1 + (X2 - X1) / 2 - m.Ferro / 2, f.YEtichettaFi(n) = Y1 + 1.2 * h;
    } else if (tipo == "inf_pos" || tipo == "sup_neg") {
        f.XEtichettaPos(n) = X1, f.YEtichettaPos(n) = Y1 + 0.8 * h;
        f.XEtichettaFi(n) = X2 - m.FerroRampa, f.YEtichettaFi(n) = Y2 + 1.2 * h;
    } else if (tipo == "sup_pos" || tipo == "inf_neg") {
        f.XEtichettaPos(n) = X2, f.YEtichettaPos(n) = Y2;
        f.XEtichettaFi(n) = X2 + 2, f.YEtichettaFi(n) = Y2 + 1.2 * h;
    } else if (tipo == "pie_pos" || tipo == "pie_neg") {
        f.XEtichettaPos(n) = X1, f.YEtichettaPos(n) = Y1 + 0.8 * h;
        if (Dz > 0) f.XEtichettaFi(n) = X2 - m.FerroPiegato, f.YEtichettaFi(n) = Y2 + 1.2 * h;
        else f.XEtichettaFi(n) = f.XVertice(n, 3) + 2, f.YEtichettaFi(n) = f.YVertice(n, 3) + 1.2 * h;
    } else {
        f.XEtichettaPos(n) = X1 - m.Pos / 2, f.YEtichettaPos(n) = Y1 + 0.8 * h;
        f.XEtichettaFi(n) = X1 + (X2 - X1) / 2 - m.Ferro / 2, f.YEtichettaFi(n) = Y1 + h;
    }
}

bool LeggiFerroScala(StatoArmature& a, const GeometriaFerriScala& g, std::string_view tipo_, double X, double Y) {
    FerriLongTab& f = a.Ferri;
    const int n = a.NumFerri;
    AzzeraRigaFerro(f, n);
    const std::string tipo = rt::trim(tipo_);
    const std::optional<std::string> zona = ZonaFerroScala(g, X);
    const bool app = tipo == "app_sup" || tipo == "app_inf";
    if (!TipoFerroScala(tipo) || (app && (!zona || *zona == "C1"))) return false;

    const double O0 = std::round(g.OrigineArm[0]), O1 = std::round(g.OrigineArm[1]), O2 = std::round(g.OrigineArm[2]);
    const double c = g.Copriferro, Dz = g.Dislivello, D = g.DistanzaArmature, al = g.AngoloRampa;
    const double Ssx = g.SporgenzaSx, Sdx = g.SporgenzaDx, Lt2 = g.LuceTratti[2];
    const double Gs1 = g.GinocchioSx1, Gs2 = g.GinocchioSx2, Gd1 = g.GinocchioDx1, Gd2 = g.GinocchioDx2;
    const double sa = std::sin(al), Ds = sa != 0 ? D / sa : 0;
    const std::string z = zona.value_or("");
    const bool sinistra = z == "C0" || z == "A1";

    f.NumPosizione(n) = n;
    EtichetteInizialiFerro(f, n);
    f.MostraQuote(n) = 1;
    f.TipoFerro(n) = tipo;
    f.DescrizioneFerro(n) = DescrizioneFerroScala(tipo);
    f.SpessoreLinea(n) = 2;
    f.ColoreFerro(n) = 0;
    f.NumFerriGruppo(n) = 2;
    f.Diametro(n) = g.FiMinPrinc;
    f.StatoFerro(n) = 1;

    if (app) {
        const double Ga = tipo == "app_sup" ? Gs1 : Gs2, Gb = tipo == "app_sup" ? Gd1 : Gd2;
        if (z == "C0") VerticiFerro(f, n, {{O0 + c, Y}, {O1 + Ga, Y}});
        else if (z == "A1") VerticiFerro(f, n, {{O1 - Ssx + c, Y}, {O1 + Ga, Y}});
        else if (z == "A2") VerticiFerro(f, n, {{O1 + Gb, Y}, {O2 + Sdx - c, Y}});
        else VerticiFerro(f, n, {{O1 + Gb, Y}, {O2 + Lt2 - c, Y}});
    } else if (tipo == "sup_pos") {
        VerticiFerro(f, n, {{O1 + Gs1, Y - Dz}, {O1 + Gd1, Y}, {O2 + Sdx - c, Y}});
    } else if (tipo == "inf_neg") {
        VerticiFerro(f, n, {{O1 + Gs2, Y - Dz}, {O1 + Gd2, Y}, {O2 + Sdx - c, Y}});
    } else if (tipo == "inf_pos") {
        VerticiFerro(f, n, {{O1 - Ssx + c, Y}, {O1 + Gs2, Y}, {O1 + Gd2, Y + Dz}});
    } else if (tipo == "sup_neg") {
        VerticiFerro(f, n, {{O1 - Ssx + c, Y}, {O1 + Gs1, Y}, {O1 + Gd1, Y + Dz}});
    } else if (tipo == "pie_pos" || tipo == "pie_neg") {
        VerticiFerro(f, n, {{O1 - Ssx + c, Y}, {O1 + Gs1 + Ds, Y}, {O1 + Gd1 + Ds, Y + Dz}, {O2 + Sdx - c, Y + Dz}});
    } else if (tipo == "mol_sin") {
        VerticiFerro(f, n, {{O1 + g.PianerottoloSx, Y}, {O1 - Ssx + c, Y}, {O1 - Ssx + c, Y - D}, {O1 + Gs2, Y - D}});
    } else {
        VerticiFerro(f, n, {{O2 - g.PianerottoloDx, Y}, {O2 + Sdx - c, Y}, {O2 + Sdx - c, Y - D}, {O1 + Gd2, Y - D}});
    }

    EtichetteFerroScala(f, n, Dz, g.Etichette);

    // Anchorages along the flight into the other layer.
    const double K = AncoraggioRampaScala(g);
    bool lanc_des_app = false, lanc_sin_app = false;
    if (app) {
        if (sinistra && ((tipo == "app_sup" && Dz > 0) || (tipo == "app_inf" && Dz < 0))) lanc_des_app = true;
        if (!sinistra && ((tipo == "app_inf" && Dz > 0) || (tipo == "app_sup" && Dz < 0))) lanc_sin_app = true;
        f.LancDes(n) = lanc_des_app ? K : 0;
        f.LancSin(n) = lanc_sin_app ? K : 0;
    } else if (tipo == "sup_pos" || tipo == "inf_neg") {
        f.LancSin(n) = K, f.LancDes(n) = 0;
    } else if (tipo == "inf_pos" || tipo == "sup_neg") {
        f.LancSin(n) = 0, f.LancDes(n) = K;
    }

    // End shapes.
    const double AL = g.AncorL;
    const bool inferiore = tipo.rfind("inf_", 0) == 0 || tipo == "app_inf";
    if (tipo == "mol_sin" || tipo == "mol_des") {
        switch (g.TipoEstremi) {
            case 1: f.EstremoSin(n) = 180, f.DeltaXSin(n) = AL, f.DeltaYSin(n) = 0; break;
            case 2: f.EstremoSin(n) = 225, f.DeltaXSin(n) = AL, f.DeltaYSin(n) = AL; break;
            case 3: f.EstremoSin(n) = 270, f.DeltaXSin(n) = 0, f.DeltaYSin(n) = -AL; break;
            case 4: f.EstremoSin(n) = 2700, f.DeltaXSin(n) = AL, f.DeltaYSin(n) = AL; break;
            default: break;
        }
        f.EstremoDes(n) = 0, f.DeltaXDes(n) = 0, f.DeltaYDes(n) = 0;
    } else {
        EstremiStile(f, n, g.TipoEstremi, inferiore, AL);
    }
    if ((tipo == "sup_pos" || tipo == "inf_neg") && f.LancSin(n) > 0)
        f.EstremoSin(n) = tipo == "sup_pos" ? 2700 : 900, f.DeltaXSin(n) = AL, f.DeltaYSin(n) = 0;
    if ((tipo == "inf_pos" || tipo == "sup_neg") && f.LancDes(n) > 0)
        f.EstremoDes(n) = tipo == "inf_pos" ? 90180 : 270180, f.DeltaXDes(n) = AL, f.DeltaYDes(n) = 0;
    if (lanc_des_app) {
        f.EstremoDes(n) = tipo == "app_sup" ? 315 : 45;
        f.DeltaXDes(n) = -std::cos(al) * AL, f.DeltaYDes(n) = Sgn(Dz) * std::sin(al) * AL;
    }
    if (lanc_sin_app) {
        f.EstremoSin(n) = tipo == "app_sup" ? 225 : 135;
        f.DeltaXSin(n) = -std::cos(al) * AL, f.DeltaYSin(n) = Sgn(Dz) * std::sin(al) * AL;
    }
    a.TipoSelezione = "Long";
    a.FerroSel = n;
    return true;
}

}  // namespace dunor
