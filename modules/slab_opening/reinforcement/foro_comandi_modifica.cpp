#include "modules/slab_opening/reinforcement/foro_comandi_modifica.h"

#include <algorithm>
#include <string>

#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "runtime/text.h"

namespace dunor {

GeometriaComandiForo GeometriaComandiDi(const DatiForo& d, const RisultatiForo& r, const TelaioFerriForo& t,
                                        const ConteggiFerriForo& n, double c, int fi_min_princ, int fi_min_staf,
                                        double passo_min_staf) {
    GeometriaComandiForo g;
    g.Copriferro = c;
    g.AltezzaSolaio = d.v(kForoAltezzaSolaio);
    g.FiMinPrinc = fi_min_princ;
    g.FiMinStaf = fi_min_staf;
    g.PassoMinStaf = passo_min_staf;
    const TraveForo* travi[4] = {&r.Sup, &r.Sin, &r.Inf, &r.Des};
    int fine = 0;
    for (int k = 0; k < 4; ++k) {
        const bool oriz = k % 2 == 0;
        TraveComandiForo& x = g.Travi[static_cast<std::size_t>(k)];
        const TraveForo& tr = *travi[k];
        const TraveForo& incrocio = oriz ? r.Sin : r.Inf;
        const TraveForo& opposta = oriz ? r.Des : r.Sup;
        x.H = tr.Altezza;
        x.B = tr.Base;
        x.OrigineX = oriz ? t.OrigineXFeTraOriz : t.OrigineXFeTraVert;
        x.OrigineY = oriz ? t.OrigineYFeTraOriz : t.OrigineYFeTraVert;
        x.BaseIncrocio = incrocio.Base;
        x.NettaIncrocio = incrocio.LarghezzaNetta;
        x.Luce = oriz ? d.v(kForoLuceForoX) : d.v(kForoLuceForoY);
        x.L = incrocio.LarghezzaNetta + x.Luce + opposta.LarghezzaNetta;
        x.s = c + (incrocio.Base - incrocio.LarghezzaNetta);
        // The crossing beams' axes: half the near one's width from the origin, half the far
        // one's beyond the span.
        const double a1 = x.OrigineX + incrocio.Base / 2;
        const double a2 = x.OrigineX + incrocio.Base + x.Luce + opposta.Base / 2;
        x.Mezzeria = (a1 + a2) / 2;
        const int conta = n[static_cast<std::size_t>(2 * k)] + n[static_cast<std::size_t>(2 * k + 1)];
        x.PrimoFerro = conta > 0 ? fine + 1 : 0;
        x.UltimoFerro = conta > 0 ? fine + conta : 0;
        fine += conta;
    }
    return g;
}

bool LunghezzaStaffaForo(int bracci, double B, double c, double h, double lanc, double altezza_solaio, double& out) {
    if (bracci == 2) out = 2 * (B - 2 * c) + 2 * h + 2 * lanc;
    else if (bracci == 4)
        out = altezza_solaio >= B ? 2 * (B - 2 * c) + 4.0 / 3 * h + 2 * lanc : 4.0 / 3 * (B - 2 * c) + 2 * h + 2 * lanc;
    else return false;
    return true;
}

namespace {

void SpostaEtichetteFerro(FerriLongTab& f, int i, double dx) {
    f.XEtichettaFi(i) += dx;
    f.XEtichettaPos(i) += dx;
}

void TraslaFerro(FerriLongTab& f, int i, double dx) {
    for (int v = 1; v <= f.NumVertici(i) && v <= f.VerticiMax(); ++v) f.XVertice(i, v) += dx;
    SpostaEtichetteFerro(f, i, dx);
}

// "Long_AllineaAssiPil": the bar's ends on its beam, by its kind.
void AllineaFerro(FerriLongTab& f, int i, const TraveComandiForo& t, double c) {
    const std::string k = rt::trim(f.TipoFerro(i));
    const double O = t.OrigineX, L = t.L, s = t.s, h = t.H - 2 * c;
    const double x1 = f.XVertice(i, 1);
    if (k == "dir_sup" || k == "dir_inf") {
        // A two-piece bar keeps its pieces: the outer ends move.
        f.XVertice(i, 1) = O + s;
        f.XVertice(i, f.NumVertici(i) == 4 ? 4 : 2) = O + s + L - 2 * c;
    } else if (k == "dir_par") {
        f.XVertice(i, 1) = f.XVertice(i, 3) = O + s;
        f.XVertice(i, 2) = f.XVertice(i, 4) = O + L - c;
    } else if (k == "sup_inf" || k == "inf_sup") {
        const double x2 = f.XVertice(i, 2), x3 = f.XVertice(i, 3);
        const bool dentro = x2 >= O && x2 <= O + L && x3 >= O && x3 <= O + L;
        f.XVertice(i, 1) = O + s;
        if (!dentro) {
            // The inclined part in the first quarter.
            f.XVertice(i, 2) = f.XVertice(i, 1) + L / 4 - h / 2;
            f.XVertice(i, 3) = f.XVertice(i, 2) + h;
        }
        f.XVertice(i, 4) = O + L - c;
    } else if (k == "pie_inf" || k == "pie_sup") {
        TraslaFerro(f, i, O + c - f.XVertice(i, 4));
        return;
    } else if (k == "mol_sin" || k == "mol_des") {
        const double x2 = f.XVertice(i, 2);
        const bool sin = k == "mol_sin";
        f.XVertice(i, 2) = f.XVertice(i, 3) = sin ? O + s : O + L - c;
        f.XVertice(i, 4) = sin ? O + L : O;
        f.XVertice(i, 1) += f.XVertice(i, 2) - x2;
        SpostaEtichetteFerro(f, i, f.XVertice(i, 2) - x2);
        return;
    } else {
        return;
    }
    SpostaEtichetteFerro(f, i, f.XVertice(i, 1) - x1);
}

// "Long_CentraAppog": a straight bar centred on the middle of its beam between the crossing
// beams' axes; a two-piece bar moves whole.
void CentraFerro(FerriLongTab& f, int i, const TraveComandiForo& t) {
    const std::string k = rt::trim(f.TipoFerro(i));
    if (k != "dir_sup" && k != "dir_inf" && k != "dir_par") return;
    const int ultimo = f.NumVertici(i) == 4 && k != "dir_par" ? 4 : 2;
    const double medio = (f.XVertice(i, 1) + f.XVertice(i, ultimo)) / 2;
    const double dx = t.Mezzeria - medio;
    if (k == "dir_par") {
        f.XVertice(i, 1) += dx, f.XVertice(i, 2) += dx;
        f.XVertice(i, 3) = f.XVertice(i, 1), f.XVertice(i, 4) = f.XVertice(i, 2);
        SpostaEtichetteFerro(f, i, dx);
    } else {
        TraslaFerro(f, i, dx);
    }
}

void AggiornaBlocco(StatoArmature& a, int j) { AggiornaValoriForo(a, rt::trim(a.Staffe.TipoBlocco(j)), j); }

void LunghezzaDelBlocco(StaffeTab& s, int j, const TraveComandiForo& t, const GeometriaComandiForo& g) {
    double L = 0;
    if (LunghezzaStaffaForo(s.BracBloc(j), t.B, g.Copriferro, t.H - 2 * g.Copriferro, s.LancStaf(j), g.AltezzaSolaio, L))
        s.LunghezzaStaffa(j) = L;
}

}  // namespace

EsitoComandoForo ComandoModificaForo(StatoArmature& a, std::string_view parola, const GeometriaComandiForo& g,
                                     int pic_corrente) {
    EsitoComandoForo e;
    const std::string w(parola);
    const double c = g.Copriferro;
    if (w.rfind("Staf_", 0) == 0) {
        const int j = a.StaffaSel;
        if (j < 1 || j > a.NumStaffe || j > a.Staffe.Capacita()) return e;
        auto& s = a.Staffe;
        // The blocks are the beams': block j is beam j; a block beyond the four has no beam.
        const TraveComandiForo* t = j <= 4 ? &g.Travi[static_cast<std::size_t>(j - 1)] : nullptr;
        e.eseguito = true;
        if (w == "Staf_AllineaCopriFe" && t) {
            const double h = t->H - 2 * c;
            const double y1 = s.YVerticeBlocco(j, 1);
            s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = t->OrigineY - c;
            s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = t->OrigineY - c - h;
            s.YEtichettaBlocco(j) += s.YVerticeBlocco(j, 1) - y1;
            s.AltezzaBlocco(j) = h;
            AggiornaBlocco(a, j);
            LunghezzaDelBlocco(s, j, *t, g);
            e.ridisegna = true;
        } else if (w == "Staf_AllineaFiloPil" && t) {
            const double x1 = s.XVerticeBlocco(j, 1);
            s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = t->OrigineX + t->BaseIncrocio;
            s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = t->OrigineX + t->BaseIncrocio + t->Luce;
            const double dx = s.XVerticeBlocco(j, 1) - x1;
            s.XEtichettaBlocco(j) += dx;
            s.XEtichettaPosBlocco(j) += dx;
            AggiornaBlocco(a, j);
            LunghezzaDelBlocco(s, j, *t, g);
            e.ridisegna = true;
        } else if (w == "Staf_AumentaFi" || w == "Staf_DiminuisceFi") {
            const bool su = w == "Staf_AumentaFi";
            s.FiBloc(j) += su ? 2 : -2;
            if (su && s.FiBloc(j) > g.DiametroMassimo) s.FiBloc(j) -= 2;
            if (!su && s.FiBloc(j) < g.FiMinStaf) s.FiBloc(j) += 2;
            AggiornaBlocco(a, j);
            e.ridisegna = true;
            e.vista_staffa = t ? j : 0;
        } else if (w == "Staf_AumentaPasso" || w == "Staf_DiminuiscePasso") {
            s.PasBloc(j) += w == "Staf_AumentaPasso" ? 1 : -1;
            if (s.PasBloc(j) < g.PassoMinStaf) s.PasBloc(j) = g.PassoMinStaf;
            AggiornaBlocco(a, j);
            e.ridisegna = true;
            e.vista_staffa = t ? j : 0;
            e.pianta = true;
        } else if (w == "Staf_Elimina") {
            e.elimina = true;
        } else if (w != "Staf_Modifica") {
            e.eseguito = false;
        }
        return e;
    }
    if (w.rfind("Long_", 0) != 0) return e;
    const int i = a.FerroSel;
    if (i < 1 || i > a.NumFerri || i > a.Ferri.Capacita()) return e;
    auto& f = a.Ferri;
    const int k = pic_corrente - 5;
    const TraveComandiForo* t = k >= 0 && k <= 3 ? &g.Travi[static_cast<std::size_t>(k)] : nullptr;
    e.eseguito = true;
    bool aggiorna = true;
    if (w == "Long_AllineaAssiPil") {
        if (t) AllineaFerro(f, i, *t, c);
    } else if (w == "Long_AumentaFi") {
        f.Diametro(i) += 2;
        if (f.Diametro(i) > g.DiametroMassimo) f.Diametro(i) -= 2;
    } else if (w == "Long_DiminuisceFi") {
        f.Diametro(i) -= 2;
        if (f.Diametro(i) < g.FiMinPrinc) f.Diametro(i) += 2;
    } else if (w == "Long_AumentaNum") {
        f.NumFerriGruppo(i) += 1;
    } else if (w == "Long_DiminuisceNum") {
        f.NumFerriGruppo(i) = std::max(1, f.NumFerriGruppo(i) - 1);
    } else if (w == "Long_CentraAppog") {
        if (t) CentraFerro(f, i, *t);
    } else if (w == "Long_Elimina" || w == "Long_Duplica") {
        (w == "Long_Elimina" ? e.elimina : e.duplica) = true;
        e.disabilita_elimina_duplica = true;
        aggiorna = false;
    } else if (w == "Long_Modifica") {
        e.didascalia = "Posizione " + std::to_string(f.NumPosizione(i)) + "  -  " + f.DescrizioneFerro(i).str();
        aggiorna = false;
    } else {
        e.eseguito = false;
        return e;
    }
    if (aggiorna) {
        AggiornaValoriForo(a, rt::trim(f.TipoFerro(i)), i);
        e.ridisegna = true;
    }
    return e;
}

}  // namespace dunor
