#include "modules/stair_slab/reinforcement/comandi_scala.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/bars/allinea_ferri_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

GeometriaAllineaScala geometria(const ContestoComandiScala& c) {
    const GeometriaFerriScala& g = c.g;
    GeometriaAllineaScala a;
    const std::size_t T = static_cast<std::size_t>(c.TrattoCorrente);
    a.O = g.OrigineArm[T], a.L = g.LuceTratti[T];
    a.SporgenzaSx = g.SporgenzaSx, a.SporgenzaDx = g.SporgenzaDx;
    a.Copriferro = g.Copriferro;
    a.DistanzaArmature = g.DistanzaArmature;
    a.Dislivello = g.Dislivello;
    a.AngoloRampa = g.AngoloRampa;
    a.GinocchioSx1 = g.GinocchioSx1, a.GinocchioDx1 = g.GinocchioDx1;
    a.GinocchioSx2 = g.GinocchioSx2, a.GinocchioDx2 = g.GinocchioDx2;
    return a;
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
        const std::string zona = static_cast<std::size_t>(i) < c.ZonaFerro.size() ? c.ZonaFerro[static_cast<std::size_t>(i)] : "";
        AllineaAssiFerroScala(f, i, geometria(c), zona);
    } else {
        // The slab's ordinates do not depend on the stretch.
        ContestoComandiScala c1 = c;
        c1.TrattoCorrente = tratto_ok ? c.TrattoCorrente : 1;
        AllineaRampaFerroScala(f, i, geometria(c1));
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
