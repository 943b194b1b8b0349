#include "modules/stair_slab/reinforcement/comandi_scala.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

void AllineaAssi(FerriLongTab& f, const ContestoComandiScala& c, int i) {
    const GeometriaFerriScala& g = c.g;
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const int T = c.TrattoCorrente;
    const double O = g.OrigineArm[static_cast<std::size_t>(T)], L = g.LuceTratti[static_cast<std::size_t>(T)];
    const double cf = g.Copriferro;
    const std::string zona = static_cast<std::size_t>(i) < c.ZonaFerro.size() ? c.ZonaFerro[static_cast<std::size_t>(i)].substr(0, 2) : "";
    const bool molla = k == "mol_sin" || k == "mol_des";
    const int rif = molla ? 2 : 1;
    const double prima = f.XVertice(i, rif);
    auto X = [&](int v) -> double& { return f.XVertice(i, v); };
    if (k == "app_sup" || k == "app_inf") {
        const double Ga = k == "app_sup" ? g.GinocchioSx1 : g.GinocchioSx2;
        const double Gb = k == "app_sup" ? g.GinocchioDx1 : g.GinocchioDx2;
        if (zona == "C0" || zona == "A1") {
            X(1) = O - g.SporgenzaSx + cf;
            X(2) = O + Ga;
        } else if (zona == "C2" || zona == "A2") {
            X(1) = O + Gb;
            X(2) = O + L + g.SporgenzaDx - cf;
        } else {
            return;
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
        const double x2 = k == "mol_sin" ? O + cf : O + L - cf;
        X(1) = X(1) + (x2 - X(2));
        X(2) = X(3) = x2;
        X(4) = k == "mol_sin" ? O + L : O;
    } else {
        return;
    }
    const double d = f.XVertice(i, rif) - prima;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

void AllineaRampa(FerriLongTab& f, const ContestoComandiScala& c, int i) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const double Dz = c.g.Dislivello;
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
        Y(2) = Y(1), Y(3) = Y(2) - c.g.DistanzaArmature, Y(4) = Y(3);
    }
}

}  // namespace

EsitoComandoScala EseguiComandoFerroScala(StatoArmature& a, const ContestoComandiScala& c, std::string_view w) {
    static constexpr std::string_view parole[] = {"Long_AllineaAssiPil", "Long_AllineaRampa", "Long_AumentaFi",
                                                  "Long_DiminuisceFi",   "Long_AumentaNum",   "Long_DiminuisceNum",
                                                  "Long_Elimina",        "Long_Modifica"};
    bool nota = false;
    for (auto p : parole) nota = nota || p == w;
    if (!nota) return EsitoComandoScala::Ignota;
    const int i = a.FerroSel;
    if (a.TipoSelezione != "Long" || i < 1 || i > a.NumFerri) return EsitoComandoScala::Nessuna;
    if (w == "Long_Elimina") return EsitoComandoScala::Elimina;
    if (w == "Long_Modifica") return EsitoComandoScala::Dialogo;
    auto& f = a.Ferri;
    const int fi_min = c.DiametriFerri.size() > 1 ? c.DiametriFerri[1] : 0;
    const int fi_max = c.DiametriFerri.size() > 1 ? c.DiametriFerri.back() : 0;
    const bool tratto_ok = c.TrattoCorrente >= 0 && c.TrattoCorrente <= 2;
    if (w == "Long_AumentaFi") {
        if (f.Diametro(i) + 2 <= fi_max) f.Diametro(i) = f.Diametro(i) + 2;
    } else if (w == "Long_DiminuisceFi") {
        if (fi_max > 0 && f.Diametro(i) - 2 >= fi_min) f.Diametro(i) = f.Diametro(i) - 2;
    } else if (w == "Long_AumentaNum") {
        if (f.NumFerriGruppo(i) < kMaxFerriGruppoScala) f.NumFerriGruppo(i) = f.NumFerriGruppo(i) + 1;
    } else if (w == "Long_DiminuisceNum") {
        if (f.NumFerriGruppo(i) > 1) f.NumFerriGruppo(i) = f.NumFerriGruppo(i) - 1;
    } else if (w == "Long_AllineaAssiPil") {
        if (!tratto_ok) return EsitoComandoScala::Nessuna;
        AllineaAssi(f, c, i);
    } else {
        AllineaRampa(f, c, i);
    }
    AggiornaValoriScala(f, i);
    return EsitoComandoScala::Modificata;
}

std::string DidascaliaPosizioneScala(const StatoArmature& a, int i) {
    return "Posizione " + std::to_string(a.Ferri.NumPosizione(i)) + "  -  " + a.Ferri.DescrizioneFerro(i).str();
}

std::vector<std::string> ZoneFerriScala(const StatoArmature& a, const GeometriaFerriScala& g) {
    std::vector<std::string> z(static_cast<std::size_t>(std::max(0, a.NumFerri)) + 1);
    for (int i = 1; i <= a.NumFerri; ++i) {
        if (a.Ferri.NumVertici(i) < 2) continue;
        const double x = (a.Ferri.XVertice(i, 1) + a.Ferri.XVertice(i, 2)) / 2;
        z[static_cast<std::size_t>(i)] = ZonaFerroScala(g, x).value_or("");
    }
    return z;
}

EffettoPulsante EffettoPulsanteScala(int indice, std::string_view s) {
    if (indice == 10) return s == "Long" ? EffettoPulsante{AzioneBarra::Parola, "Long_AllineaRampa"} : EffettoPulsante{};
    return EffettoPulsanteBarra(indice, s);
}

}  // namespace dunor
