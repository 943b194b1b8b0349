#include "common/bars/comandi_modifica.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/bars/disposizione_ferri.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

constexpr std::string_view kParoleLong[] = {"Long_AllineaAssiPil", "Long_AumentaFi", "Long_DiminuisceFi",
                                            "Long_AumentaNum", "Long_DiminuisceNum", "Long_Elimina",
                                            "Long_CentraAppog", "Long_Modifica"};
constexpr std::string_view kParoleStaf[] = {"Staf_AllineaCopriFe", "Staf_AllineaFiloPil", "Staf_AumentaFi",
                                            "Staf_DiminuisceFi", "Staf_AumentaPasso", "Staf_DiminuiscePasso",
                                            "Staf_Elimina", "Staf_Modifica"};

template <std::size_t N>
bool in(const std::string_view (&v)[N], std::string_view w) {
    return std::find(std::begin(v), std::end(v), w) != std::end(v);
}

void LunghezzeBlocco(StatoArmature& a, const GeometriaModifica& g, int j, int c) {
    LunghezzeStaffa l;
    const int ts = c >= 0 && u(c) < g.TipoSezione.size() ? g.TipoSezione[u(c)] : 1;
    if (!LunghezzaTaglioStaffa(ts, a.Staffe.BracBloc(j), a.Staffe.LancStaf(j), at(g.H, c), at(g.BaseAnima, c),
                               at(g.BaseMaggiore, c), at(g.AltezzaAla, c), at(g.AltezzaTotale, c), g.Copriferro, l))
        return;
    a.Staffe.LunghezzaStaffa(j) = l.staffa;
    if (l.con_ala) a.Staffe.LunghezzaStaffaAla(j) = l.ala;
}

void AllineaAssi(StatoArmature& a, const GeometriaModifica& g, int i, int c, double xp) {
    auto& f = a.Ferri;
    const std::string k = trim(f.TipoFerro(i).str());
    const double A = at(g.XA, c), L = at(g.L, c), B = A + L, hs = at(g.H, c);
    const double oS = c == 0 ? g.Copriferro : 0, oD = c == g.n + 1 ? g.Copriferro : 0;
    const int rif = k == "mol_sin" || k == "mol_des" ? 2 : 1;
    const double vecchio = f.XVertice(i, rif);
    const auto dentro = [&](int v) { return f.XVertice(i, v) >= A && f.XVertice(i, v) <= B; };
    if (k == "dir_sup" || k == "dir_inf") {
        f.XVertice(i, 1) = A + oS;
        f.XVertice(i, 2) = B - oD;
    } else if (k == "pie_inf" || k == "pie_sup") {
        const bool ok = dentro(2) && dentro(3) && dentro(4) && dentro(5);
        f.XVertice(i, 1) = A + oS;
        f.XVertice(i, 6) = B - oD;
        if (!ok) {
            f.XVertice(i, 2) = A + L / 4 - hs / 2;
            f.XVertice(i, 3) = f.XVertice(i, 2) + hs;
            f.XVertice(i, 4) = f.XVertice(i, 3) + L / 2 - hs;
            f.XVertice(i, 5) = f.XVertice(i, 4) + hs;
        }
    } else if (k == "sup_inf" || k == "inf_sup") {
        const bool ok = dentro(2) && dentro(3);
        f.XVertice(i, 1) = A + oS;
        f.XVertice(i, 4) = B - oD;
        if (!ok) {
            f.XVertice(i, 2) = f.XVertice(i, 1) + (xp - A > L / 2 ? 3 * L / 4 : L / 4) - hs / 2;
            f.XVertice(i, 3) = f.XVertice(i, 2) + hs;
        }
    } else if (k == "mol_sin" || k == "mol_des") {
        const double x2 = k == "mol_sin" ? A + oS : B - oD;
        f.XVertice(i, 1) = f.XVertice(i, 1) + (x2 - f.XVertice(i, 2));
        f.XVertice(i, 2) = f.XVertice(i, 3) = x2;
        f.XVertice(i, 4) = k == "mol_sin" ? B : A;
    } else if (k == "dir_par") {
        f.XVertice(i, 1) = f.XVertice(i, 3) = A + oS;
        f.XVertice(i, 2) = f.XVertice(i, 4) = B - oD;
    } else {
        return;
    }
    const double d = f.XVertice(i, rif) - vecchio;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d;
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

void CentraAppoggio(StatoArmature& a, const GeometriaModifica& g, int i, int c, double xp) {
    auto& f = a.Ferri;
    const std::string k = trim(f.TipoFerro(i).str());
    const int n = g.n;
    double S = xp <= at(g.XA, c) + at(g.L, c) / 2 ? at(g.XA, c) : at(g.XA, std::min(c + 1, n + 1));
    if (xp <= at(g.XA, 1)) S = at(g.XA, 1);
    if (xp >= at(g.XA, n + 1)) S = at(g.XA, n + 1);
    const double Lt = f.LunghezzaFerro(i);
    double m = 0;
    if (k == "dir_sup" || k == "dir_inf" || k == "dir_par") {
        m = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2;
        f.XVertice(i, 1) = S - Lt / 2;
        f.XVertice(i, 2) = S + Lt / 2;
        if (k == "dir_par") {
            f.XVertice(i, 3) = f.XVertice(i, 1);
            f.XVertice(i, 4) = f.XVertice(i, 2);
        }
    } else if (k == "pie_inf" || k == "pie_sup" || k == "sup_inf" || k == "inf_sup") {
        m = k[0] == 'p' ? (f.XVertice(i, 3) + f.XVertice(i, 4)) / 2 : (f.XVertice(i, 2) + f.XVertice(i, 3)) / 2;
        for (int v = 1; v <= f.NumVertici(i); ++v) f.XVertice(i, v) = f.XVertice(i, v) + (S - m);
    } else {
        return;
    }
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + (S - m);
    f.XEtichettaPos(i) = f.XEtichettaPos(i) + (S - m);
}

}  // namespace

bool ParolaModifica(std::string_view w) { return in(kParoleLong, w) || in(kParoleStaf, w); }

std::string DidascaliaPosizione(const StatoArmature& a, int i) {
    return "Posizione " + std::to_string(a.Ferri.NumPosizione(i)) + "  -  " + a.Ferri.DescrizioneFerro(i).str();
}

EsitoModifica EseguiModifica(StatoArmature& a, int c, const GeometriaModifica& g, std::string_view w, double xp,
                             const LimitiModifica& lim, const AzioniModifica& azioni) {
    const bool campata_ok = c >= 0 && c <= g.n + 1 && u(c) < g.XA.size() && u(c) < g.L.size();
    const auto elimina = [&] {
        return azioni.EliminaSel && azioni.EliminaSel() ? EsitoModifica::Eliminata : EsitoModifica::Nessuna;
    };
    const auto aggiorna = [&](const std::string& tipo, int riga) {
        if (azioni.AggiornaValori) azioni.AggiornaValori(tipo, riga);
    };
    if (in(kParoleLong, w)) {
        const int i = a.FerroSel;
        if (a.TipoSelezione != "Long" || i < 1 || i > a.NumFerri) return EsitoModifica::Nessuna;
        auto& f = a.Ferri;
        if (w == "Long_Elimina") return elimina();
        if (w == "Long_Modifica") return EsitoModifica::Dialogo;
        if (w == "Long_AumentaFi") {
            f.Diametro(i) = f.Diametro(i) + 2;
            if (f.Diametro(i) > lim.fi_max) f.Diametro(i) = f.Diametro(i) - 2;
        } else if (w == "Long_DiminuisceFi") {
            f.Diametro(i) = f.Diametro(i) - 2;
            if (f.Diametro(i) < lim.fi_min) f.Diametro(i) = f.Diametro(i) + 2;
        } else if (w == "Long_AumentaNum") {
            if (lim.num_max <= 0 || f.NumFerriGruppo(i) < lim.num_max) f.NumFerriGruppo(i) = f.NumFerriGruppo(i) + 1;
        } else if (w == "Long_DiminuisceNum") {
            f.NumFerriGruppo(i) = f.NumFerriGruppo(i) - 1;
            if (f.NumFerriGruppo(i) <= 0) f.NumFerriGruppo(i) = 1;
        } else if (w == "Long_AllineaAssiPil") {
            if (!campata_ok) return EsitoModifica::Nessuna;
            AllineaAssi(a, g, i, c, xp);
        } else if (w == "Long_CentraAppog") {
            if (!campata_ok) return EsitoModifica::Nessuna;
            CentraAppoggio(a, g, i, c, xp);
        }
        f.TipoFerro(i) = trim(f.TipoFerro(i).str());
        aggiorna(f.TipoFerro(i).str(), i);
        return EsitoModifica::Modificata;
    }
    if (in(kParoleStaf, w)) {
        const int j = a.StaffaSel;
        if (a.TipoSelezione != "Staf" || j < 1 || j > a.NumStaffe) return EsitoModifica::Nessuna;
        auto& s = a.Staffe;
        if (w == "Staf_Elimina") return elimina();
        if (w == "Staf_Modifica") return EsitoModifica::Dialogo;
        bool lunghezze = false;
        if (w == "Staf_AumentaFi") {
            s.FiBloc(j) = s.FiBloc(j) + 2;
            if (s.FiBloc(j) > lim.fi_max) s.FiBloc(j) = s.FiBloc(j) - 2;
        } else if (w == "Staf_DiminuisceFi") {
            s.FiBloc(j) = s.FiBloc(j) - 2;
            if (s.FiBloc(j) < lim.fi_min) s.FiBloc(j) = s.FiBloc(j) + 2;
        } else if (w == "Staf_AumentaPasso") {
            s.PasBloc(j) = s.PasBloc(j) + 1;
        } else if (w == "Staf_DiminuiscePasso") {
            s.PasBloc(j) = s.PasBloc(j) - 1;
            if (s.PasBloc(j) < lim.passo_min) s.PasBloc(j) = lim.passo_min;
        } else if (w == "Staf_AllineaCopriFe") {
            if (!campata_ok) return EsitoModifica::Nessuna;
            const double y1 = s.YVerticeBlocco(j, 1);
            s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = g.YOrigine - g.Copriferro;
            s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = g.YOrigine - g.Copriferro - at(g.H, c);
            s.YEtichettaBlocco(j) = s.YEtichettaBlocco(j) + (s.YVerticeBlocco(j, 1) - y1);
            lunghezze = true;
        } else if (w == "Staf_AllineaFiloPil") {
            if (!campata_ok) return EsitoModifica::Nessuna;
            const int n = g.n;
            const double oS = c == 0 ? g.Copriferro : at(g.LarghezzaAppoggio, c) / 2;
            const double oD = c == 0       ? at(g.LarghezzaAppoggio, 1) / 2
                              : c == n + 1 ? g.Copriferro
                                           : at(g.LarghezzaAppoggio, c + 1) / 2;
            const double A = at(g.XA, c), B = A + at(g.L, c);
            const double x1 = s.XVerticeBlocco(j, 1);
            s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = A + oS;
            s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = B - oD;
            const double d = s.XVerticeBlocco(j, 1) - x1;
            s.XEtichettaPosBlocco(j) = s.XEtichettaPosBlocco(j) + d;
            s.XEtichettaBlocco(j) = s.XEtichettaBlocco(j) + d;
            lunghezze = true;
        }
        s.TipoBlocco(j) = trim(s.TipoBlocco(j).str());
        aggiorna(s.TipoBlocco(j).str(), j);
        if (lunghezze) LunghezzeBlocco(a, g, j, c);
        return EsitoModifica::Modificata;
    }
    return EsitoModifica::Ignota;
}

}  // namespace dunor
