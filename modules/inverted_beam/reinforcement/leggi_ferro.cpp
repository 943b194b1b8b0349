#include "modules/inverted_beam/reinforcement/leggi_ferro.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "common/bars/lunghezza_ferro.h"
#include "common/bars/righe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Element k of a span or column array, 0 outside it.
double at(const std::vector<double>& v, int k) { return k >= 0 && u(k) < v.size() ? v[u(k)] : 0.0; }

// End codes and shifts of a kind by the end-shape option (A = AncorL): the U-bars' own table, the
// shared one of the other kinds; false for an option outside 1 … 4 or a kind without a table.
bool EstremiTipo(std::string_view k, int opzione, double A, EstremiFerro& r) {
    if (k != "mol_sin" && k != "mol_des") return EstremiFerroTrave(k, opzione, A, r);
    if (opzione < 1 || opzione > 4) return false;
    const double d = k == "mol_sin" ? A : -A;
    const EstremiFerro v[] = {{180, 0, 0, 0, d, 0}, {180, 45, 0, 0, d, A}, {180, 90, 0, 0, 0, A},
                              {180, 90180, A, 0, A, A}};
    r = v[u(opzione - 1)];
    return true;
}

// The total length of a bar's label: the polyline, both anchorages and both end shifts.
double LunghezzaEtichetta(const FerriLongTab& f, int i) {
    return f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
           std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
}

// A new bar of one kind at the editor's cursor: the zone it was asked in, its default
// anchorages and end shapes, and one shaping step for each family of kinds.
struct BarraInPosa {
    EditorTraveRov& e;
    const TraveRovArmature& t;
    const std::string& k;
    FerriLongTab& f;
    const int i, n, cc;
    const double c, yc, A;
    const std::string zona;
    const bool zona_c;
    const int col;  // column of a column zone; 0 for "" too
    const bool sbalzo_sin, sbalzo_des;
    const AncoraggiRov an;
    EstremiFerro es{};
    const bool con_estremi;
    const double TH;
    static constexpr double r21 = std::numbers::sqrt2 - 1;

    BarraInPosa(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, const std::string& k,
                const std::string& zona)
        : e(e), t(t), k(k), f(a.Ferri), i(a.NumFerri), n(t.n), cc(e.CampataCorrente), c(t.Copriferro),
          yc(e.YCursore), A(t.AncorL), zona(zona), zona_c(!zona.empty() && zona.front() == 'C'),
          col(AppoggioDaCodice(zona)), sbalzo_sin(zona == "C0" || (!zona_c && col == 1 && !zona.empty())),
          sbalzo_des(zona == "C" + std::to_string(n + 1) || (!zona_c && col == n + 1 && !zona.empty())),
          an(AncoraggiDefault(t, cc, zona)), con_estremi(EstremiTipo(k, t.TipoEstremi, A, es)), TH(t.TH()) {}

    double XA(int j) const { return at(t.XA, j); }
    double L(int j) const { return at(t.L, j); }
    double W(int j) const { return at(t.W, j); }
    double H(int j) const { return at(t.H, j); }

    void estremi() {
        if (!con_estremi) return;
        f.EstremoSin(i) = es.es;
        f.EstremoDes(i) = es.ed;
        f.DeltaXSin(i) = es.dxs;
        f.DeltaYSin(i) = es.dys;
        f.DeltaXDes(i) = es.dxd;
        f.DeltaYDes(i) = es.dyd;
    }
    // The label text and its length, written last.
    std::string etichetta(double& w) {
        const double tot = LunghezzaEtichetta(f, i);
        e.LungEtichetta = tot;
        w = t.TW("2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(tot, "0"));
        return TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), tot);
    }

    // "dir_inf", "dir_sup": over the span, or about the column.
    void PosaDiritto() {
        double w = 0;
        f.DescrizioneFerro(i) = k == "dir_inf" ? "Diritto inferiore" : "Diritto superiore";
        double x1 = 0, x2 = 0;
        if (zona_c) {
            x1 = cc == 0 ? XA(0) + c : XA(cc);
            x2 = XA(cc) + L(cc);
        } else {
            if (col == cc)
                x1 = XA(cc) - L(cc - 1) / 4, x2 = XA(cc) + L(cc) / 4;
            else
                x1 = XA(cc + 1) - L(cc) / 4, x2 = XA(cc + 1) + L(cc + 1) / 4;
            if (col == 1) x1 = XA(1) - L(0) / 2;
            if (col == n + 1) x2 = XA(n + 1) + L(n + 1) / 2;
        }
        if (zona == "C" + std::to_string(n + 1)) x2 = XA(n + 1) + L(n + 1) / 2;
        VerticiFerro(f, i, {{x1, yc}, {x2, yc}});
        f.XEtichettaPos(i) = x1;
        f.YEtichettaPos(i) = yc + 0.8 * TH;
        f.LunghezzaFerro(i) = x2 - x1;
        f.LancSin(i) = k == "dir_inf" ? an.BL : an.TL;
        f.LancDes(i) = k == "dir_inf" ? an.BR : an.TR;
        TagliaAncoraggi(f, i, t);
        estremi();
        const std::string testo = etichetta(w);
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - w / 2;
        f.YEtichettaFi(i) = yc + 1.2 * TH;
        f.TestoFerro(i) = testo;
    }

    // "pie_inf", "pie_sup": bent up (or down) twice, by the zone.
    void PosaPiegato() {
        double w = 0;
        f.DescrizioneFerro(i) = k == "pie_inf" ? "Piegato inferiore" : "Piegato superiore";
        const double s = k == "pie_inf" ? 1 : -1;
        double x[7] = {}, y[7] = {0, yc, yc, yc, yc, yc, yc};
        double E = 0;
        bool corto_sin = false, corto_des = false;
        if (sbalzo_sin) {
            const double h = H(1);
            x[1] = XA(0) + c;
            if (L(0) - W(1) / 2 >= h + c) {
                x[2] = XA(1) - W(1) / 2 - h;
                x[3] = x[2] + h, y[3] = yc - s * h;
                x[4] = x[3] + W(1), y[4] = y[3];
                x[5] = x[4] + h;
                x[6] = x[5] + h / 2;
            } else {
                corto_sin = true;
                x[2] = x[1] + (L(0) - W(1) / 2 - c) / 2;
                x[3] = XA(1) - W(1) / 2;
                x[4] = x[3] + W(1);
                x[5] = x[4] + h, y[5] = yc + s * h;
                x[6] = x[5] + h / 2, y[6] = y[5];
            }
            f.LancSin(i) = 0;
            f.LancDes(i) = h / 2;
            E = 2 * h * r21;
        } else if (sbalzo_des) {
            const double h = H(n), lb = L(n + 1) - W(n + 1) / 2 - c;
            x[1] = XA(n + 1) - W(n + 1) / 2 - 1.5 * h;
            x[2] = x[1] + h / 2;
            x[3] = x[2] + h, y[3] = yc - s * h;
            x[4] = x[3] + W(n + 1), y[4] = y[3];
            if (L(n + 1) - W(n + 1) / 2 >= h + c) {
                x[5] = x[4] + h;
                x[6] = XA(n + 1) + L(n + 1) - c;
            } else {
                corto_des = true;
                x[5] = x[4] + lb / 2;
                x[6] = x[5] + lb / 2;
                y[5] = y[6] = y[3];
            }
            f.LancSin(i) = h / 2;
            f.LancDes(i) = 0;
            E = 2 * h * r21;
        } else if (zona_c) {
            const double h = H(cc), l = L(cc);
            x[1] = XA(cc);
            x[2] = XA(cc) + l / 4 - h / 2;
            x[3] = x[2] + h, y[3] = yc - s * h;
            x[4] = x[3] + l / 2 - h, y[4] = y[3];
            x[5] = x[4] + h;
            x[6] = XA(cc) + l;
            f.LancSin(i) = an.BL;
            f.LancDes(i) = an.BR;
            E = 2 * h * r21;
        } else {
            const double ha = H(col - 1), hb = H(col);
            x[1] = XA(col) - W(col) / 2 - 2 * ha;
            x[2] = x[1] + ha / 2;
            x[3] = x[2] + ha, y[3] = yc - s * ha;
            x[4] = XA(col) + W(col) / 2 + hb / 2, y[4] = y[3];
            x[5] = x[4] + hb, y[5] = y[3] + s * hb;
            x[6] = x[5] + hb / 2, y[6] = y[5];
            f.LancSin(i) = hb / 2;
            f.LancDes(i) = ha / 2;
            E = (ha + hb) * r21;
        }
        VerticiFerro(f, i, {{x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}, {x[4], y[4]}, {x[5], y[5]}, {x[6], y[6]}});
        f.XEtichettaPos(i) = x[1];
        f.YEtichettaPos(i) = y[1] + 0.8 * TH;
        f.LunghezzaFerro(i) = (x[6] - x[1]) + E;
        estremi();
        if (con_estremi && t.TipoEstremi == 3) {
            if (corto_sin) f.DeltaYSin(i) = s * A;
            if (corto_des) f.DeltaYDes(i) = s * A;
        }
        const std::string testo = etichetta(w);
        f.XEtichettaFi(i) = x[1] + (x[6] - x[1]) / 2 - w / 2;
        f.YEtichettaFi(i) = y[3] + 1.2 * TH;
        f.TestoFerro(i) = testo;
    }

    // "sup_inf", "inf_sup": bent once, from one face to the other.
    void PosaPiegatoUnico() {
        double w = 0;
        f.DescrizioneFerro(i) = "Piegato";
        const double s = k == "sup_inf" ? 1 : -1;
        double x1 = 0, x2 = 0, x3 = 0, x4 = 0, y3 = yc;
        if (sbalzo_sin) {
            x1 = XA(0) + c;
            x2 = XA(1) + W(1) / 2;
            x3 = x2 + H(1), y3 = yc - s * H(1);
            x4 = x3 + H(1);
            f.LancSin(i) = 0;
            f.LancDes(i) = H(1) / 2;
        } else if (sbalzo_des) {
            x1 = XA(n + 1) - W(n + 1) / 2 - 1.5 * H(n);
            x2 = x1 + H(n) / 2;
            x3 = x2 + H(n), y3 = yc - s * H(n);
            x4 = XA(n + 1) + L(n + 1) - c;
            f.LancSin(i) = H(n) / 2;
            f.LancDes(i) = 0;
        } else if (zona_c) {
            x1 = XA(cc) - W(cc) / 2;
            x2 = XA(cc) + L(cc) / 2 - H(cc) / 2;
            x3 = x2 + H(cc), y3 = yc - s * H(cc);
            x4 = XA(cc + 1) + W(cc + 1) / 2;
            f.LancSin(i) = f.LancDes(i) = H(cc) / 2;
        } else {
            x1 = XA(col) - W(col) / 2 - H(col - 1) / 2;
            x2 = XA(col) + W(col) / 2 + H(col) / 2;
            x3 = x2 + H(col), y3 = yc - s * H(col - 1);
            x4 = x3 + H(col);
            f.LancSin(i) = H(col - 1) / 2;
            f.LancDes(i) = H(col) / 2;
        }
        VerticiFerro(f, i, {{x1, yc}, {x2, yc}, {x3, y3}, {x4, y3}});
        f.XEtichettaPos(i) = x1;
        f.YEtichettaPos(i) = yc + 0.8 * TH;
        f.LunghezzaFerro(i) = (x4 - x1) + H(cc) * r21;
        estremi();
        const std::string testo = etichetta(w);
        f.XEtichettaFi(i) = x2 - 1.2 * t.TW("2fi12  L=000");
        f.YEtichettaFi(i) = yc + 1.2 * TH;
        f.TestoFerro(i) = testo;
    }

    // "mol_sin", "mol_des": the U-bar of a cantilever.
    void PosaMolla() {
        double w = 0;
        const bool sin = k == "mol_sin";
        f.DescrizioneFerro(i) = sin ? "Molla sbalzo sinistro" : "Molla sbalzo destro";
        const int p = sin ? 0 : n + 1;  // the cantilever
        const double x1 = XA(sin ? 1 : n + 1);
        const double x2 = sin ? XA(0) + c : XA(n + 1) + L(n + 1) - c;
        const double x4 = sin ? XA(1) + L(1) / 4 : XA(n + 1) - L(n) / 4;
        VerticiFerro(f, i, {{x1, yc}, {x2, yc}, {x2, yc - H(p)}, {x4, yc - H(p)}});
        f.XEtichettaPos(i) = x1 - t.TW("Pos.0") / 2;
        f.YEtichettaPos(i) = yc + 0.8 * TH;
        f.LunghezzaFerro(i) = sin ? (x1 - x2) + H(p) + (x4 - x2) : (x2 - x1) + H(p) + (x2 - x4);
        f.LancSin(i) = f.LancDes(i) = t.AncorDiritto;
        f.DeltaXSin(i) = f.DeltaYSin(i) = f.DeltaXDes(i) = f.DeltaYDes(i) = 0;
        estremi();
        AccorciaMolla(f, i, t, sin);
        const std::string testo = etichetta(w);
        const double x3 = f.XVertice(i, 3), x4v = f.XVertice(i, 4);
        f.XEtichettaFi(i) = (x4v + x3 + (sin ? f.LancDes(i) : -f.LancDes(i))) / 2 - 0.6 * w;
        f.YEtichettaFi(i) = (f.YVertice(i, 2) + f.YVertice(i, 3)) / 2 + 0.5 * TH;
        f.TestoFerro(i) = testo;
    }

    // "dir_par": the side bars of a span, both faces.
    void PosaParete() {
        f.DescrizioneFerro(i) = "Ferro di parete";
        const double x1 = cc == 0 ? XA(0) + c : XA(cc);
        const double x2 = cc == n + 1 ? XA(n + 1) + L(n + 1) - c : XA(cc) + L(cc);
        VerticiFerro(f, i, {{x1, yc}, {x2, yc}, {x1, yc + 40}, {x2, yc + 40}});
        f.XEtichettaPos(i) = x1;
        f.YEtichettaPos(i) = yc + 1.7 * TH;
        f.LunghezzaFerro(i) = x2 - x1;
        f.DeltaXSin(i) = f.DeltaYSin(i) = f.DeltaXDes(i) = f.DeltaYDes(i) = A;
        f.LancSin(i) = an.BL;
        f.LancDes(i) = an.BR;
        f.EstremoSin(i) = 225;
        f.EstremoDes(i) = 45;
        const double tot = f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + f.DeltaYSin(i) + f.DeltaYDes(i);
        e.LungEtichetta = tot;
        const double w = t.TW("2+2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(tot, "0"));
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - w / 2;
        f.YEtichettaFi(i) = yc + 1.2 * TH;
        if (x1 + t.TW("Pos.0") >= f.XEtichettaFi(i)) f.YEtichettaFi(i) = f.YEtichettaFi(i) + 20;
        f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), tot, true);
    }
};

void Barra(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, const std::string& k) {
    auto& f = a.Ferri;
    const int i = a.NumFerri;
    f.NumPosizione(i) = i;
    EtichetteInizialiFerro(f, i);
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    if (!TipoFerroBarra(k)) return;

    const std::string zona = e.ZonaFerro[0];
    if (u(i) >= e.ZonaFerro.size()) e.ZonaFerro.resize(u(i) + 1);
    e.ZonaFerro[u(i)] = zona;
    BarraInPosa b(a, e, t, k, zona);

    f.TipoFerro(i) = k;
    f.SpessoreLinea(i) = 2;
    f.StatoFerro(i) = 1;
    f.ColoreFerro(i) = k == "dir_par" ? 2 : 0;
    f.NumFerriGruppo(i) = k == "dir_par" ? 1 : 2;
    f.Diametro(i) = k == "dir_par" ? t.FiMinPar : t.FiMinPrinc;

    if (k == "dir_inf" || k == "dir_sup") b.PosaDiritto();
    else if (k == "pie_inf" || k == "pie_sup") b.PosaPiegato();
    else if (k == "sup_inf" || k == "inf_sup") b.PosaPiegatoUnico();
    else if (k == "mol_sin" || k == "mol_des") b.PosaMolla();
    else b.PosaParete();  // "dir_par"
}

void Blocco(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, const std::string& k, double inizio,
            double fine) {
    auto& s = a.Staffe;
    const int j = a.NumStaffe;
    const int cc = e.CampataCorrente;
    const double h = at(t.H, cc);
    a.TipoSelezione = "Staf";
    a.StaffaSel = j;
    s.FontStafNome(j) = "Arial";
    s.FontStafDim(j) = 8;
    s.FontPosNomeBlocco(j) = "Arial";
    s.FontPosDimBlocco(j) = 7;
    s.FontFiNomeBlocco(j) = "Arial";
    s.FontFiDimBlocco(j) = 8;
    s.FontQuoNomeBlocco(j) = "Arial";
    s.FontQuoDimBlocco(j) = 7;
    s.FontStafColore(j) = s.FontPosColoreBlocco(j) = s.FontFiColoreBlocco(j) = s.FontQuoColoreBlocco(j) = 0;
    s.FontStafGrassetto(j) = s.FontPosGrassettoBlocco(j) = s.FontFiGrassettoBlocco(j) = s.FontQuoGrassettoBlocco(j) = false;
    s.FontStafCorsivo(j) = s.FontPosCorsivoBlocco(j) = s.FontFiCorsivoBlocco(j) = s.FontQuoCorsivoBlocco(j) = false;
    s.FontStafSottolineato(j) = s.FontPosSottolineatoBlocco(j) = s.FontFiSottolineatoBlocco(j) =
        s.FontQuoSottolineatoBlocco(j) = false;
    s.TipoBlocco(j) = k;
    s.NumPosizioneBlocco(j) = j;
    s.NumVerticiBlocco(j) = 4;
    s.ColoreStaffe(j) = 4;
    s.SpessoreStaffe(j) = 2;
    s.ColoreContornoBlocco(j) = 8;
    s.FiBloc(j) = t.FiMinStaf;
    s.BracBloc(j) = 2;
    s.AltezzaBlocco(j) = h;
    s.LancStaf(j) = t.AncStaf;
    s.ChiusuraStaf(j) = 135;
    VerticiBlocco(s, j, t, cc, inizio, fine);
    s.PasBloc(j) = k == "sinistra" || k == "destra" ? 15 : 20;
    EtichettaBlocco(s, j, t, NumeroStaffe(s.Lbloc(j), s.PasBloc(j)));
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;
}

}  // namespace

AncoraggiRov AncoraggiDefault(const TraveRovArmature& t, int cc, std::string_view zona) {
    const int n = t.n;
    const double c = t.Copriferro, ad = t.AncorDiritto;
    const auto L = [&](int j) { return at(t.L, j); };
    const auto W = [&](int j) { return at(t.W, j); };
    const auto Ht = [&](int j) { return at(t.AltezzaTotale, j); };
    AncoraggiRov a{ad, ad, ad, ad};
    if (cc == 0) {
        a.TL = L(0) - c;
        if (Ht(1) < Ht(0)) a.TR = W(1) / 2 - c;
    } else if (cc == n + 1) {
        a.BR = L(n + 1) == 0 ? W(n + 1) / 2 - c : L(n + 1) - c;
        if (Ht(n) < Ht(n + 1)) a.BL = W(n + 1) / 2 - c;
    } else if (cc >= 1 && cc <= n) {
        if (cc == 1 && L(0) == 0) a.BL = W(cc) / 2 - c;
        if (cc == n && L(n + 1) == 0) a.BR = W(cc + 1) / 2 - c;
        if (cc == 1 && L(0) > 0 && ad > L(0) - c) a.BL = L(0) - c;
        if (cc == n && L(n + 1) > 0 && ad > L(n + 1) - c) a.BR = L(n + 1) - c;
        a.TL = a.BL;
        a.TR = a.BR;
        if (!zona.empty() && zona.front() == 'C') {
            if (Ht(cc - 1) < Ht(cc)) a.TL = W(cc) / 2 - c;
            if (Ht(cc + 1) < Ht(cc)) a.TR = W(cc + 1) / 2 - c;
        }
    }
    return a;
}

void TagliaAncoraggi(FerriLongTab& f, int i, const TraveRovArmature& t) {
    const double c = t.Copriferro;
    const double x1 = f.XVertice(i, 1), xn = f.XVertice(i, f.NumVertici(i));
    if (x1 - f.LancSin(i) < t.InizioTrave() + c) f.LancSin(i) = x1 - (t.InizioTrave() + c);
    if (xn + f.LancDes(i) > t.FineTrave() - c) f.LancDes(i) = t.FineTrave() - c - xn;
}

void AccorciaMolla(FerriLongTab& f, int i, const TraveRovArmature& t, bool sinistra) {
    const int n = t.n;
    const double c = t.Copriferro;
    const auto d = [&](int j) { return at(t.AltezzaUtile, j); };
    const int col = sinistra ? 1 : n + 1;
    const double xa = at(t.XA, col), w = at(t.W, col);
    const bool dentro = sinistra ? f.XVertice(i, 1) + f.LancSin(i) > xa + w / 2 - c && d(1) < d(0)
                                 : f.XVertice(i, 1) - f.LancSin(i) < xa - w / 2 + c && d(n) < d(n + 1);
    if (!dentro) return;
    f.XVertice(i, 1) = xa;
    f.LancSin(i) = w / 2 - c;
    f.DeltaXSin(i) = 0;
}

void VerticiBlocco(StaffeTab& s, int j, const TraveRovArmature& t, int cc, double inizio, double fine) {
    const double xa = at(t.XA, cc), h = at(t.H, cc);
    const double y1 = t.YSuperiore(cc) - t.Copriferro;
    s.XVerticeBlocco(j, 1) = s.XVerticeBlocco(j, 3) = xa + inizio;
    s.XVerticeBlocco(j, 2) = s.XVerticeBlocco(j, 4) = xa + fine;
    s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = y1;
    s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = y1 - h;
    s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = y1 + t.TH();
}

void EtichettaBlocco(StaffeTab& s, int j, const TraveRovArmature& t, int staffe) {
    s.XEtichettaBlocco(j) = s.XVerticeBlocco(j, 1) + s.Lbloc(j) / 2 - t.TW("00 f8/00\"") / 2;
    s.YEtichettaBlocco(j) = s.YVerticeBlocco(j, 3) + t.Copriferro - 3 * t.ScalaPicArm6;
    s.TestoBlocco(j) = TestoNumero(staffe) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(j)) + "/" +
                       TestoNumero(s.PasBloc(j)) + "\"";
}

void LeggiFerro(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, std::string_view tipo) {
    LeggiFerro(a, e, t, tipo, 0, at(t.L, e.CampataCorrente));
}

void LeggiFerro(StatoArmature& a, EditorTraveRov& e, const TraveRovArmature& t, std::string_view tipo, double inizio,
                double fine) {
    const std::string k = rt::trim(tipo);
    if (e.ZonaFerro.empty()) e.ZonaFerro.resize(1);
    e.ZonaFerro[0] = ZonaFerroRov(t, e.CampataCorrente, e.XCursore);
    if (TipoBlocco(k))
        Blocco(a, e, t, k, inizio, fine);
    else
        Barra(a, e, t, k);
}

}  // namespace dunor
