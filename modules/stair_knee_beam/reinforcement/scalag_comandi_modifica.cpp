#include "modules/stair_knee_beam/reinforcement/scalag_comandi_modifica.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/bars/allinea_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

GeometriaAllineaScala geometria(const TelaioArmaturaSG& t, int T) {
    GeometriaAllineaScala g;
    const std::size_t k = u(std::clamp(T, 0, 2));
    g.O = t.OrigineArm[k];
    g.L = t.LuceTratti[k];
    g.SporgenzaSx = t.SporgenzaSx, g.SporgenzaDx = t.SporgenzaDx;
    g.Copriferro = t.Copriferro;
    g.DistanzaArmature = t.DistanzaArmature;
    g.Dislivello = t.DislivelloPianerottoli;
    g.AngoloRampa = t.AngoloRampa;
    g.GinocchioSx1 = t.AscissaGinocchioSx1, g.GinocchioDx1 = t.AscissaGinocchioDx1;
    g.GinocchioSx2 = t.AscissaGinocchioSx2, g.GinocchioDx2 = t.AscissaGinocchioDx2;
    return g;
}

// The block's labels follow vertex 1 by (dx, dy).
void segui_etichette(StaffeTab& s, int j, double dx, double dy) {
    s.XEtichettaBlocco(j) = s.XEtichettaBlocco(j) + dx, s.YEtichettaBlocco(j) = s.YEtichettaBlocco(j) + dy;
    s.XEtichettaPosBlocco(j) = s.XEtichettaPosBlocco(j) + dx, s.YEtichettaPosBlocco(j) = s.YEtichettaPosBlocco(j) + dy;
}

void AllineaFiloPil(StaffeTab& s, int j, const TelaioArmaturaSG& t, int T) {
    if (T < 0 || T > 2) return;
    const double c = t.Copriferro;
    double a = t.LarghezzaPilastroSx / 2, b = t.LarghezzaPilastroDx / 2;
    if (T == 0) b = t.LarghezzaPilastroSx / 2, a = c;
    if (T == 2) a = t.LarghezzaPilastroDx / 2, b = c;
    const double O = t.OrigineArm[u(T)], L = t.LuceTratti[u(T)];
    const double prima = s.XVerticeBlocco(j, 1);
    s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = O + a;
    s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = O + L - b;
    s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    segui_etichette(s, j, s.XVerticeBlocco(j, 1) - prima, 0);
}

void AllineaCopriFe(StaffeTab& s, int j, const TelaioArmaturaSG& t, int T, double x) {
    const double O1 = t.OrigineArm[1], D = t.DistanzaArmature, dl = t.DislivelloPianerottoli, al = t.AngoloRampa;
    const double Q = t.AscissaGinocchioSx1, R = t.AscissaGinocchioDx1;
    const double U = t.AscissaGinocchioSx2, S = t.AscissaGinocchioDx2;
    const double yT = t.YOrigineArm - t.MargineDis - t.Copriferro;
    auto Y = [&](int v) -> double& { return s.YVerticeBlocco(j, v); };
    const auto piano = [&](double y) { Y(1) = Y(2) = y, Y(3) = Y(4) = y - D; };
    const double prima = Y(1);
    const double ta = std::tan(al), k = std::sin(al) * std::tan(al / 2) * D;
    if (T < 0 || T > 2) return;
    if (dl >= 0) {
        if (T == 0 || (T == 1 && x <= Q + O1)) {
            piano(yT - dl);
        } else if (T == 1 && x < S + O1) {
            const double p = ta * (s.XVerticeBlocco(j, 1) - Q - O1), m = ta * (s.Lbloc(j) - D * std::sin(al));
            Y(1) = yT - dl + p, Y(2) = yT - dl + p + m;
            Y(3) = yT - dl - D + p + k, Y(4) = yT - dl - D + p + k + m;
        } else {
            piano(yT);
        }
    } else {
        if (T == 2 || (T == 1 && x >= R + O1)) {
            piano(yT + dl);
        } else if (T == 1 && x > U + O1) {
            const double p = ta * (s.XVerticeBlocco(j, 3) - U - O1), m = ta * (s.Lbloc(j) + D * std::sin(al));
            Y(1) = yT + p - k, Y(2) = yT + p + m - k;
            Y(3) = yT - D + p, Y(4) = yT - D + p + m;
        } else {
            piano(yT);
        }
    }
    segui_etichette(s, j, 0, Y(1) - prima);
}

}  // namespace

void LunghezzaStaffaBloccoSG(StaffeTab& s, int j, const TelaioArmaturaSG& t) {
    const double b = t.BaseTrave - 2 * t.Copriferro, D = t.DistanzaArmature, l = s.LancStaf(j);
    if (s.BracBloc(j) == 2) s.LunghezzaStaffa(j) = 2 * l + 2 * b + 2 * D;
    else if (s.BracBloc(j) == 4 && t.AltezzaTrave >= t.BaseTrave) s.LunghezzaStaffa(j) = 2 * l + 2 * b + 4.0 / 3.0 * D;
    else if (s.BracBloc(j) == 4) s.LunghezzaStaffa(j) = 2 * l + 4.0 / 3.0 * b + 2 * D;
}

void CentraFerroParete(FerriLongTab& f, int i, const TelaioArmaturaSG& t) {
    const double m = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2;
    int T = 1;
    for (int k = 0; k <= 2; ++k)
        if (t.LuceTratti[u(k)] > 0 && t.OrigineArm[u(k)] <= m && m <= t.OrigineArm[u(k)] + t.LuceTratti[u(k)]) T = k;
    const double d = t.OrigineArm[u(T)] + t.LuceTratti[u(T)] / 2 - m;
    f.XVertice(i, 1) = f.XVertice(i, 1) + d, f.XVertice(i, 2) = f.XVertice(i, 2) + d;
    f.XEtichettaFi(i) = f.XEtichettaFi(i) + d, f.XEtichettaPos(i) = f.XEtichettaPos(i) + d;
}

EsitoComandoSG EseguiComandoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, const ContestoComandiSG& c,
                               std::string_view w) {
    static constexpr std::string_view ferro[] = {"Long_AllineaAssiPil", "Long_AllineaRampa", "Long_AumentaFi",
                                                 "Long_DiminuisceFi",   "Long_AumentaNum",   "Long_DiminuisceNum",
                                                 "Long_Elimina",        "Long_Modifica"};
    static constexpr std::string_view blocco[] = {"Staf_AumentaFi",      "Staf_DiminuisceFi",   "Staf_AumentaPasso",
                                                  "Staf_DiminuiscePasso", "Staf_AllineaFiloPil", "Staf_AllineaCopriFe",
                                                  "Staf_Elimina",        "Staf_Modifica"};
    const bool di_ferro = std::find(std::begin(ferro), std::end(ferro), w) != std::end(ferro);
    const bool di_blocco = std::find(std::begin(blocco), std::end(blocco), w) != std::end(blocco);
    if (!di_ferro && !di_blocco) return EsitoComandoSG::Ignota;
    const int fi_min = 6, fi_max = 6 + 2 * (std::max(c.NumDiametri, 1) - 1);
    if (di_ferro) {
        const int i = a.FerroSel;
        if (a.TipoSelezione != "Long" || i < 1 || i > a.NumFerri) return EsitoComandoSG::Nessuna;
        if (w == "Long_Elimina") return EsitoComandoSG::Elimina;
        if (w == "Long_Modifica") return EsitoComandoSG::Dialogo;
        auto& f = a.Ferri;
        const std::string k = rt::trim(f.TipoFerro(i).str());
        if (w == "Long_AumentaFi") {
            if (f.Diametro(i) + 2 <= fi_max) f.Diametro(i) = f.Diametro(i) + 2;
        } else if (w == "Long_DiminuisceFi") {
            if (f.Diametro(i) - 2 >= fi_min) f.Diametro(i) = f.Diametro(i) - 2;
        } else if (w == "Long_AumentaNum") {
            f.NumFerriGruppo(i) = f.NumFerriGruppo(i) + 1;
        } else if (w == "Long_DiminuisceNum") {
            f.NumFerriGruppo(i) = std::max(1, f.NumFerriGruppo(i) - 1);
        } else if (w == "Long_AllineaAssiPil") {
            const std::string zona = u(i) < e.ZonaFerro.size() ? e.ZonaFerro[u(i)] : "";
            AllineaAssiFerroScala(f, i, geometria(t, c.TrattoCorrente), zona);
        } else if (k == "dir_par") {
            CentraFerroParete(f, i, t);
        } else {
            AllineaRampaFerroScala(f, i, geometria(t, c.TrattoCorrente));
        }
        f.TipoFerro(i) = k;
        AggiornaValoriSG(a, e, t, k, i);
        return EsitoComandoSG::Modificata;
    }
    const int j = a.StaffaSel;
    if (a.TipoSelezione != "Staf" || j < 1 || j > a.NumStaffe) return EsitoComandoSG::Nessuna;
    if (w == "Staf_Elimina") return EsitoComandoSG::Elimina;
    if (w == "Staf_Modifica") return EsitoComandoSG::Dialogo;
    auto& s = a.Staffe;
    const std::string k = rt::trim(s.TipoBlocco(j).str());
    bool allinea = false;
    if (w == "Staf_AumentaFi") {
        if (s.FiBloc(j) + 2 <= fi_max) s.FiBloc(j) = s.FiBloc(j) + 2;
    } else if (w == "Staf_DiminuisceFi") {
        if (s.FiBloc(j) - 2 >= fi_min) s.FiBloc(j) = s.FiBloc(j) - 2;
    } else if (w == "Staf_AumentaPasso") {
        s.PasBloc(j) = s.PasBloc(j) + 1;
    } else if (w == "Staf_DiminuiscePasso") {
        s.PasBloc(j) = std::max(c.PassoMinStaf, s.PasBloc(j) - 1);
    } else if (w == "Staf_AllineaFiloPil") {
        AllineaFiloPil(s, j, t, c.TrattoCorrente);
        allinea = true;
    } else {
        AllineaCopriFe(s, j, t, c.TrattoSelezione, c.XSelezione);
        allinea = true;
    }
    s.TipoBlocco(j) = k;
    AggiornaValoriSG(a, e, t, k, j);
    if (allinea) LunghezzaStaffaBloccoSG(s, j, t);
    return EsitoComandoSG::Modificata;
}

}  // namespace dunor
