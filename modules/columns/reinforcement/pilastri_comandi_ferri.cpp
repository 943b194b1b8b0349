#include "modules/columns/reinforcement/pilastri_comandi_ferri.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/bars/disposizione_ferri.h"
#include "modules/columns/analysis/pilastri_sezione.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double tabella(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0; }

bool nel_telaio(const TelaioPilastri& t, int n) { return n >= 1 && n <= t.NumPiani && u(n) < t.Sinistra.size(); }

// The bar groups of storey n, in table order.
std::vector<int> gruppi_del_piano(const StatoArmature& a, const TelaioPilastri& t, int n) {
    std::vector<int> g;
    for (int j = 1; j <= a.NumFerri; ++j)
        if (PianoFerro(t, a.Ferri, j) == n) g.push_back(j);
    return g;
}

EsitoFerriPilastri rifiuto(std::string messaggio) { return {false, RinfrescoPilastri::Nessuno, std::move(messaggio)}; }
EsitoFerriPilastri fatto(RinfrescoPilastri r) { return {true, r, {}}; }
// A duplication's outcome: the view redrawn, or its refusal.
EsitoFerriPilastri copia(const EsitoEditorPilastri& e) {
    return e.cambiato ? fatto(RinfrescoPilastri::Vista) : rifiuto(e.messaggio);
}

// Why `in_piu` more bars of diameter `fi` cannot stand in storey n's section, empty when they can.
std::string motivo_ferri_troppi(const StatoArmature& a, const ContestoFerriPilastri& c, int n, int in_piu, int fi) {
    int totale = in_piu, fi_max = fi;
    for (int j : gruppi_del_piano(a, c.t, n)) {
        totale += a.Ferri.NumFerriGruppo(j);
        fi_max = std::max(fi_max, a.Ferri.Diametro(j));
    }
    if (totale > kMaxFerriSezionePilastri)
        return "Impossibile aumentare i ferri: la sezione del piano " + std::to_string(n) + " ne contiene al massimo " +
               std::to_string(kMaxFerriSezionePilastri) + ".";
    const std::vector<PosizioneFerro> p =
        PosizioniFerri(tabella(c.s.AltezzaSez, n), tabella(c.s.BaseSez, n), totale, c.Copriferro, c.s.ScostamentoFerri);
    double minima = INFINITY;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t k = i + 1; k < p.size(); ++k)
            minima = std::min(minima, std::hypot(p[i].x - p[k].x, p[i].y - p[k].y));
    const double d = fi_max / 10.0;
    // The least clear gap between parallel bars: the bar's diameter, and never less than 2 cm.
    if (minima - d < std::max(d, 2.0) - 1e-9)
        return "Impossibile aumentare i ferri: al piano " + std::to_string(n) +
               " la distanza netta tra i ferri scenderebbe sotto " + TestoNumero(std::max(d, 2.0)) + " cm.";
    return {};
}

// Every storey left with a single group keeps at least 4 bars in it.
void minimo_gruppi_soli(StatoArmature& a, const TelaioPilastri& t) {
    for (int n = 1; n <= t.NumPiani; ++n) {
        const std::vector<int> g = gruppi_del_piano(a, t, n);
        if (g.size() == 1 && a.Ferri.NumFerriGruppo(g[0]) < 4) {
            a.Ferri.NumFerriGruppo(g[0]) = 4;
            AggiornaValoriPilastri(rt::trim(a.Ferri.TipoFerro(g[0]).str()), g[0]);
        }
    }
}

EsitoFerriPilastri parola_ferro(StatoArmature& a, const ContestoFerriPilastri& c, std::string_view parola) {
    const int i = a.FerroSel;
    auto& f = a.Ferri;
    const int n = PianoFerro(c.t, f, i);
    if (parola == "Long_AumentaFi" || parola == "Long_DiminuisceFi") {
        const int d = f.Diametro(i) + (parola == "Long_AumentaFi" ? 2 : -2);
        if (d > kFiMaxPilastri || d < c.FiMinPrinc) return {};
        f.Diametro(i) = d;
        return fatto(RinfrescoPilastri::Ferro);
    }
    if (parola == "Long_AumentaNum") {
        if (nel_telaio(c.t, n)) {
            const std::string motivo = motivo_ferri_troppi(a, c, n, 2, f.Diametro(i));
            if (!motivo.empty()) return rifiuto(motivo);
        }
        f.NumFerriGruppo(i) += 2;
        return fatto(RinfrescoPilastri::Ferro);
    }
    if (parola == "Long_DiminuisceNum") {
        const int minimo = gruppi_del_piano(a, c.t, n).size() > 1 ? 2 : 4;
        const int nuovo = std::max(f.NumFerriGruppo(i) - 2, minimo);
        if (nuovo >= f.NumFerriGruppo(i)) return {};
        f.NumFerriGruppo(i) = nuovo;
        return fatto(RinfrescoPilastri::Ferro);
    }
    if (parola == "Long_AllineaAssiPil") {
        const std::string tipo = rt::trim(f.TipoFerro(i).str());
        if ((tipo != "dir_sup" && tipo != "dir_inf") || n < 1 || u(n) >= c.t.Piede.size()) return {};
        const double d = c.t.Piede[u(n)] - f.YVertice(i, 1);
        if (d == 0) return {};
        f.YVertice(i, 1) += d;
        f.YVertice(i, 2) += d;
        f.YEtichettaFi(i) += d;
        f.YEtichettaPos(i) += d;
        return fatto(RinfrescoPilastri::Ferro);
    }
    if (parola == "Long_Elimina") {
        if (!EliminaSelPilastri(a, c.t).cambiato) return {};
        minimo_gruppi_soli(a, c.t);
        return fatto(RinfrescoPilastri::Vista);
    }
    if (parola == "Long_Duplica") return copia(DuplicaSelPilastri(a));
    return {};
}

EsitoFerriPilastri parola_blocco(StatoArmature& a, const ContestoFerriPilastri& c, std::string_view parola) {
    const int j = a.StaffaSel;
    auto& s = a.Staffe;
    const int n = PianoBlocco(c.t, s, j);
    if (parola == "Staf_AumentaFi" || parola == "Staf_DiminuisceFi") {
        const int d = s.FiBloc(j) + (parola == "Staf_AumentaFi" ? 2 : -2);
        if (d > kFiMaxPilastri || d < c.FiMinStaf) return {};
        // Every block of the storey takes it (a block in none, only itself).
        for (int k = 1; k <= a.NumStaffe; ++k)
            if (k == j || (n > 0 && PianoBlocco(c.t, s, k) == n)) s.FiBloc(k) = d;
        return fatto(RinfrescoPilastri::Blocco);
    }
    if (parola == "Staf_AumentaPasso") {
        s.PasBloc(j) += 1;
        return fatto(RinfrescoPilastri::Blocco);
    }
    if (parola == "Staf_DiminuiscePasso") {
        // Never below the least spacing, and never 0: a block's count divides by its spacing.
        const double minimo = std::max(c.PassoMinStaf, 1.0);
        const double nuovo = std::max(s.PasBloc(j) - 1, minimo);
        if (nuovo >= s.PasBloc(j)) return {};
        s.PasBloc(j) = nuovo;
        return fatto(RinfrescoPilastri::Blocco);
    }
    if (parola == "Staf_AllineaCopriFe") {
        if (!AllineaCopriferroBlocco(a, c, j)) return rifiuto("Il gruppo di staffe non appartiene ad alcun piano.");
        return fatto(RinfrescoPilastri::Vista);
    }
    if (parola == "Staf_AllineaFiloPil") {
        if (!nel_telaio(c.t, n)) return rifiuto("Il gruppo di staffe non appartiene ad alcun piano.");
        const double y = c.t.Piede[u(n)];
        const double d = y - s.YVerticeBlocco(j, 1);
        s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 3) = y;
        s.YVerticeBlocco(j, 2) = s.YVerticeBlocco(j, 4) = y + s.Lbloc(j);
        s.YEtichettaBlocco(j) += d;
        s.YEtichettaPosBlocco(j) += d;
        AllineaCopriferroBlocco(a, c, j);
        return fatto(RinfrescoPilastri::Vista);
    }
    if (parola == "Staf_Elimina" || parola == "Staf_Duplica") {
        const EsitoEditorPilastri e = parola == "Staf_Elimina" ? EliminaSelPilastri(a, c.t) : DuplicaSelPilastri(a);
        if (!e.cambiato) return rifiuto(e.messaggio);
        return {true, RinfrescoPilastri::Vista, e.messaggio};
    }
    return {};
}

}  // namespace

bool ParolaFerriPilastri(std::string_view p) {
    return p.substr(0, 5) == "Long_" || p.substr(0, 5) == "Staf_";
}

EsitoFerriPilastri ComandoFerriPilastri(StatoArmature& a, const ContestoFerriPilastri& c, std::string_view parola) {
    if (!ParolaFerriPilastri(parola) || parola == "Long_Modifica" || parola == "Staf_Modifica") return {};
    const std::string_view sel = SelezioneInUso(a);
    const bool ferro = parola.substr(0, 5) == "Long_";
    if (ferro && sel != "Long") return rifiuto("Nessun ferro selezionato.");
    if (!ferro && sel != "Staf") return rifiuto("Nessun gruppo di staffe selezionato.");
    return ferro ? parola_ferro(a, c, parola) : parola_blocco(a, c, parola);
}

bool AllineaCopriferroBlocco(StatoArmature& a, const ContestoFerriPilastri& c, int j) {
    auto& s = a.Staffe;
    const int n = PianoBlocco(c.t, s, j);
    if (!nel_telaio(c.t, n)) return false;
    const double B = tabella(c.s.BaseSez, n), H = tabella(c.s.AltezzaSez, n), cf = c.Copriferro;
    const double x = c.t.Sinistra[u(n)] + cf, b = B - 2 * cf;
    const double d = x - s.XVerticeBlocco(j, 1);
    s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 2) = x;
    s.XVerticeBlocco(j, 3) = s.XVerticeBlocco(j, 4) = x + b;
    s.XEtichettaBlocco(j) += d;
    s.XEtichettaPosBlocco(j) += d;
    AggiornaValoriPilastri(rt::trim(s.TipoBlocco(j).str()), j);
    LunghezzeStaffa l;
    if (LunghezzaTaglioStaffa(1, s.BracBloc(j), s.LancStaf(j), H - 2 * cf, B, B, 0, H, cf, l))
        s.LunghezzaStaffa(j) = l.staffa;
    return true;
}

EsitoFerriPilastri ModificaSezionePilastri(StatoArmature& a, StatoPilastrata& s, TelaioPilastri& t, int filo,
                                           double copriferro, int n, double base, double altezza) {
    if (n < 1 || n > s.NumPiani || u(n) >= s.BaseSez.size()) return rifiuto(kSezioneNonValidaPilastri);
    const double minimo = 2 * copriferro + 2 * s.ScostamentoFerri;
    const auto valido = [&](double v) { return std::isfinite(v) && v > minimo && v <= kLatoMaxPilastri; };
    if (!valido(base) || !valido(altezza)) return rifiuto(kSezioneNonValidaPilastri);
    s.BaseSez[u(n)] = base;
    s.AltezzaSez[u(n)] = altezza;
    t = TelaioPilastrata(s, filo);
    const ContestoFerriPilastri c{s, t, copriferro};
    for (int j = 1; j <= a.NumStaffe; ++j) {
        if (PianoBlocco(t, a.Staffe, j) != n) continue;
        a.Staffe.XEtichettaPosBlocco(j) = a.Staffe.XVerticeBlocco(j, 1) + base;
        a.StaffaSel = j;
        a.TipoSelezione = "Staf";
        AllineaCopriferroBlocco(a, c, j);
    }
    return fatto(RinfrescoPilastri::Vista);
}

int PianoSelezioneSezione(std::string_view sel) {
    if (sel.substr(0, 3) != "Sez" || sel.size() == 3) return 0;
    int n = 0;
    for (char ch : sel.substr(3)) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
        if (n > 1000) return 0;
    }
    return n;
}

EffettoPulsante EffettoPulsanteBarraPilastri(int indice, std::string_view sel) {
    const auto una = [&](const char* long_, const char* staf) {
        if (sel == "Long" && long_) return EffettoPulsante{AzioneBarra::Parola, long_};
        if (sel == "Staf" && staf) return EffettoPulsante{AzioneBarra::Parola, staf};
        return EffettoPulsante{};
    };
    switch (indice) {
        case 1: return {AzioneBarra::Carica, {}};
        case 2: return {AzioneBarra::Salva, {}};
        case 8: return una(nullptr, "Staf_AllineaCopriFe");
        case 9: return una("Long_AllineaAssiPil", "Staf_AllineaFiloPil");
        case 10: return una("Long_CentraAppog", nullptr);
        case 12: return una("Long_AumentaNum", nullptr);
        case 13: return una("Long_DiminuisceNum", nullptr);
        case 15: return una("Long_AumentaFi", "Staf_AumentaFi");
        case 16: return una("Long_DiminuisceFi", "Staf_DiminuisceFi");
        case 18: return una(nullptr, "Staf_AumentaPasso");
        case 19: return una(nullptr, "Staf_DiminuiscePasso");
        case 21: return una("Long_Elimina", "Staf_Elimina");
        case 26: return una("Long_Duplica", "Staf_Duplica");
        case 28: return {AzioneBarra::AggiornaCalcoli, {}};
        default: return {};
    }
}

}  // namespace dunor
