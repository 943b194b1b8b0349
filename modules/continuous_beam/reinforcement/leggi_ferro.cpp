#include "modules/continuous_beam/reinforcement/leggi_ferro.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "common/bars/righe_ferri.h"
#include "common/log.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

template <class T>
void azzera(rt::Array<T>& m, int riga) { m(riga) = T{}; }
template <class T>
void azzera(rt::Array2<T>& m, int riga) {
    for (long k = m.lbound(2); k <= m.ubound(2); ++k) m(riga, k) = T{};
}

struct Anc {
    double IS, ID, SS, SD;
};

// The four working anchorages of a bar of span p.
Anc Ancoraggi(const TraveArmature& t, int p) {
    const int n = t.n;
    const double c = t.Copriferro;
    const auto B = [&](int k) { return t.B[u(k)]; };
    const auto Ht = [&](int k) { return t.AltezzaTotale[u(k)]; };
    Anc a{t.AncorDiritto, t.AncorDiritto, t.AncorDiritto, t.AncorDiritto};
    if (p == 0) {
        a.IS = t.L[0] - c;
        if (Ht(1) < Ht(0)) a.ID = B(1) / 2 - c;
        return a;
    }
    if (p == n + 1) {
        a.ID = 0;
        if (Ht(n) < Ht(n + 1)) a.IS = B(n + 1) / 2 - c;
        return a;
    }
    if (p == 1 && t.L[0] == 0) a.SS = B(1) / 2 - c;
    if (p == n && t.L[u(n + 1)] == 0) a.SD = B(n + 1) / 2 - c;
    if (p == 1 && t.L[0] > 0 && t.AncorDiritto > t.L[0] - c) a.SS = t.L[0] - c;
    a.IS = a.SS;
    a.ID = a.SD;
    if (Ht(p - 1) < Ht(p)) a.IS = B(p) / 2 - c;
    if (Ht(p + 1) < Ht(p)) a.ID = B(p + 1) / 2 - c;
    return a;
}

// End codes and extents by kind and end style: the cantilever bars' own table, the shared one of
// the other kinds; false for a style outside 1 … 4.
bool EstremiTipo(std::string_view k, int stile, double A, EstremiFerro& r) {
    if (k != "mol_sin" && k != "mol_des") return EstremiFerroTrave(k, stile, A, r);
    if (stile < 1 || stile > 4) return false;
    const int s = stile - 1;
    if (k == "mol_sin") {
        const EstremiFerro v[] = {{180, 0, A, 0, 0, 0}, {225, 0, A, -A, 0, 0}, {270, 0, 0, -A, 0, 0},
                                  {2700, 0, A, A, 0, 0}};
        r = v[s];
    } else {
        const EstremiFerro v[] = {{180, 0, -A, 0, 0, 0}, {225, 0, -A, -A, 0, 0}, {270, 0, 0, -A, 0, 0},
                                  {2700, 0, A, A, 0, 0}};
        r = v[s];
    }
    return true;
}

void Barra(StatoArmature& a, EditorTrave& e, const TraveArmature& t, const std::string& k) {
    auto& f = a.Ferri;
    const int i = a.NumFerri;
    const int n = t.n, p = e.CampataCorrente;
    const double c = t.Copriferro, y = e.YCursore;
    const auto XA = [&](int j) { return t.XA[u(j)]; };
    const auto L = [&](int j) { return j < 0 || j > n + 1 ? 0.0 : t.L[u(j)]; };
    const auto H = [&](int j) { return t.H[u(j)]; };
    const double r2 = std::numbers::sqrt2;

    AzzeraRigaFerro(f, i);
    f.NumPosizione(i) = i;
    EtichetteInizialiFerro(f, i);
    a.TipoSelezione = "Long";
    a.FerroSel = i;
    if (u(i) >= e.CodiciPosizione.size()) e.CodiciPosizione.resize(u(i) + 1);
    e.CodiciPosizione[u(i)] = e.CodiciPosizione[0];
    f.TipoFerro(i) = k;
    f.SpessoreLinea(i) = 2;
    f.StatoFerro(i) = 1;
    f.RiservaFerro6(i) = 0;

    const std::string codice = e.CodiciPosizione[0];
    const int sup = AppoggioDaCodice(codice);
    const Anc an = Ancoraggi(t, p);
    double LP = 0;
    int m = 2;                 // the last vertex of the run the label centres on
    bool quarti_tre = false;   // bend of a bar bent once at three quarters

    if (k == "dir_inf" || k == "dir_sup") {
        f.DescrizioneFerro(i) = k == "dir_inf" ? "Diritto inferiore" : "Diritto superiore";
        double x1 = XA(p), x2 = XA(p) + L(p);
        if (sup > 0) {
            if (sup == p) x1 = XA(p) - L(p - 1) / 4, x2 = XA(p) + L(p) / 4;
            if (sup == p + 1) x1 = XA(p + 1) - L(p) / 4, x2 = XA(p + 1) + L(p + 1) / 4;
            if (sup == 1) x1 = XA(1) - L(0) / 2;
            if (sup == n + 1) x2 = XA(n + 1) + L(n + 1) / 2;
        }
        VerticiFerro(f, i, {{x1, y}, {x2, y}});
        f.NumFerriGruppo(i) = 2;
        f.Diametro(i) = t.FiMinPrinc;
        f.LancSin(i) = k == "dir_inf" ? an.IS : an.SS;
        f.LancDes(i) = k == "dir_inf" ? an.ID : an.SD;
        LP = x2 - x1;
    } else if (k == "pie_inf" || k == "pie_sup") {
        f.DescrizioneFerro(i) = k == "pie_inf" ? "Piegato inferiore" : "Piegato superiore";
        const double s = k == "pie_inf" ? 1 : -1;
        if (sup > 0) {
            const int sa = sup - 1, sb = sup;
            const double x0 = XA(sup), ha = H(sa), hb = H(sb);
            VerticiFerro(f, i, {{x0 - L(sa) / 2, y}, {x0 - L(sa) / 4 - ha / 2, y},
                           {x0 - L(sa) / 4 + ha / 2, y - s * ha}, {x0 + L(sb) / 4 - hb / 2, y - s * ha},
                           {x0 + L(sb) / 4 + hb / 2, y - s * ha + s * hb}, {x0 + L(sb) / 2, y - s * ha + s * hb}});
            LP = L(sa) / 2 + L(sb) / 2 + (r2 - 1) * (ha + hb);
        } else {
            const double x0 = XA(p), l = L(p), h = H(p);
            VerticiFerro(f, i, {{x0, y}, {x0 + l / 4 - h / 2, y}, {x0 + l / 4 + h / 2, y - s * h},
                           {x0 + 3 * l / 4 - h / 2, y - s * h}, {x0 + 3 * l / 4 + h / 2, y}, {x0 + l, y}});
            LP = l + 2 * (r2 - 1) * h;
        }
        f.NumFerriGruppo(i) = 2;
        f.Diametro(i) = t.FiMinPrinc;
        f.LancSin(i) = k == "pie_inf" ? an.SS : an.IS;
        f.LancDes(i) = k == "pie_inf" ? an.SD : an.ID;
        m = 6;
    } else if (k == "sup_inf" || k == "inf_sup") {
        f.DescrizioneFerro(i) = "Piegato";
        const double s = k == "sup_inf" ? 1 : -1;
        const double l = L(p), h = H(p);
        double x0 = XA(p);
        quarti_tre = e.XCursore - XA(p) > l / 2;
        double centro = x0 + (quarti_tre ? 3 * l / 4 : l / 4);
        if (p == n + 1 && L(n + 1) - t.B[u(n + 1)] / 2 < h / 2 + 0.75 * l) {
            x0 -= h / 2 - l / 4 + t.B[u(n + 1)] / 2;
            centro = x0 + 3 * l / 4;
        }
        VerticiFerro(f, i, {{x0, y}, {centro - h / 2, y}, {centro + h / 2, y - s * h}, {XA(p) + l, y - s * h}});
        f.NumFerriGruppo(i) = 2;
        f.Diametro(i) = t.FiMinPrinc;
        f.LancSin(i) = k == "sup_inf" ? an.SS : an.IS;
        f.LancDes(i) = k == "sup_inf" ? an.ID : an.SD;
        LP = XA(p) + l - x0 + (r2 - 1) * h;
        m = 4;
    } else if (k == "mol_sin" || k == "mol_des") {
        const bool sin = k == "mol_sin";
        f.DescrizioneFerro(i) = sin ? "Molla sbalzo sinistro" : "Molla sbalzo destro";
        if (sin) {
            const double xe = XA(1) - L(0) + c;
            VerticiFerro(f, i, {{XA(1) + L(1) / 4, y}, {xe, y}, {xe, y - H(0)}, {XA(1), y - H(0)}});
            LP = (XA(1) + L(1) / 4 - xe) + H(0) + (XA(1) - xe);
        } else {
            const double xe = XA(n + 1) + L(n + 1) - c;
            VerticiFerro(f, i, {{XA(n + 1) - L(n) / 4, y}, {xe, y}, {xe, y - H(n + 1)}, {XA(n + 1), y - H(n + 1)}});
            LP = (xe - XA(n + 1) + L(n) / 4) + H(n + 1) + (xe - XA(n + 1));
        }
        f.NumFerriGruppo(i) = 2;
        f.Diametro(i) = t.FiMinPrinc;
        f.LancSin(i) = t.AncorDiritto;
        f.LancDes(i) = t.AncorDiritto;
    } else if (k == "dir_par") {
        f.DescrizioneFerro(i) = "Ferro di parete";
        const double x1 = p == 0 ? XA(0) + c : XA(p);
        const double x2 = XA(p) + L(p) - (p == n + 1 ? c : 0);
        VerticiFerro(f, i, {{x1, y}, {x2, y}, {x1, y + 40}, {x2, y + 40}});
        f.NumFerriGruppo(i) = 1;
        f.Diametro(i) = t.FiMinPar;
        f.LancSin(i) = an.IS;
        f.LancDes(i) = an.ID;
        f.ColoreFerro(i) = 2;
        LP = x2 - x1;
    } else {
        return;  // only the common defaults
    }

    // End shapes.
    const double A = t.AncorL;
    if (k == "dir_par") {
        f.EstremoSin(i) = 225;
        f.EstremoDes(i) = 45;
        f.DeltaXSin(i) = f.DeltaYSin(i) = f.DeltaXDes(i) = f.DeltaYDes(i) = A;
    } else {
        if (k == "mol_sin" || k == "mol_des") f.DeltaXDes(i) = f.DeltaYDes(i) = 0;
        EstremiFerro es{};
        if (EstremiTipo(k, t.TipoEstremi, A, es)) {
            f.EstremoSin(i) = es.es;
            f.EstremoDes(i) = es.ed;
            f.DeltaXSin(i) = es.dxs;
            f.DeltaYSin(i) = es.dys;
            f.DeltaXDes(i) = es.dxd;
            f.DeltaYDes(i) = es.dyd;
        }
    }

    // Anchorage limits, in editor abscissas.
    if (k == "dir_inf" || k == "dir_sup" || k == "dir_par") {
        const double fine = XA(1) - L(0) + c;
        if (f.XVertice(i, 1) - f.LancSin(i) < fine) f.LancSin(i) = f.XVertice(i, 1) - fine;
    }
    const auto d = [&](int j) { return t.AltezzaUtile[u(j)]; };
    if (k == "mol_sin" && f.XVertice(i, 4) + f.LancDes(i) > XA(1) + t.B[1] / 2 - c && d(1) < d(0)) {
        f.XVertice(i, 4) = XA(1);
        f.LancDes(i) = t.B[1] / 2 - c;
        f.DeltaXDes(i) = 0;
        LP = (f.XVertice(i, 1) - f.XVertice(i, 2)) + H(0) + (f.XVertice(i, 4) - f.XVertice(i, 3));
    }
    if (k == "mol_des" && f.XVertice(i, 4) - f.LancDes(i) < XA(n + 1) - t.B[u(n + 1)] / 2 + c &&
        d(n) < d(n + 1)) {
        f.XVertice(i, 4) = XA(n + 1);
        f.LancDes(i) = t.B[u(n + 1)] / 2 - c;
        f.DeltaXDes(i) = 0;
        LP = (f.XVertice(i, 2) - f.XVertice(i, 1)) + H(n + 1) + (f.XVertice(i, 3) - f.XVertice(i, 4));
    }

    // Total length and labels.
    f.LunghezzaFerro(i) = LP;
    double T = LP + f.LancSin(i) + f.LancDes(i);
    if (k == "dir_par")
        T += f.DeltaYSin(i) + f.DeltaYDes(i);
    else
        T += std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
    e.LunghezzaFerro = T;
    const std::string R = rt::format_number(T, "0");
    const std::string num = k == "dir_par" ? TestoNumero(f.NumFerriGruppo(i)) + "+" + TestoNumero(f.NumFerriGruppo(i))
                                           : TestoNumero(f.NumFerriGruppo(i));
    f.TestoFerro(i) = num + std::string(rt::kDiameterSign) + TestoNumero(f.Diametro(i)) +
                      std::string(kMarcatoreLunghezza) + R;

    const double TH = t.TH();
    const double W = t.TW((k == "dir_par" ? std::string("2+2f10") : std::string("2f10")) +
                          std::string(kMarcatoreLunghezza) + R);
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
    f.XEtichettaFi(i) = x1 + (f.XVertice(i, m) - x1) / 2 - W / 2;
    const bool molla = k == "mol_sin" || k == "mol_des";
    if (k == "pie_inf" || k == "pie_sup")
        f.YEtichettaFi(i) = f.YVertice(i, 3) + 1.2 * TH;
    else if (k == "sup_inf" || k == "inf_sup")
        f.YEtichettaFi(i) = (quarti_tre ? y1 : f.YVertice(i, 3)) + 1.2 * TH;
    else if (molla)
        f.YEtichettaFi(i) = y1 - 0.6 * TH;
    else
        f.YEtichettaFi(i) = y1 + 1.2 * TH;
    if (k == "dir_par" && f.XEtichettaFi(i) <= x1 + t.TW("Pos.0")) f.YEtichettaFi(i) = f.YEtichettaFi(i) + 20;
    f.XEtichettaPos(i) = molla ? x1 - t.TW("Pos.0") / 2 : x1;
    f.YEtichettaPos(i) = k == "dir_par" ? y1 + 1.7 * TH : y1 + 0.8 * TH;
}

void Blocco(StatoArmature& a, EditorTrave& e, const TraveArmature& t, const std::string& k, double inizio,
            double fine) {
    auto& s = a.Staffe;
    const int j = a.NumStaffe;
    const int p = e.CampataCorrente;
    const double c = t.Copriferro;
    s.per_ogni_membro([&](auto& m) { azzera(m, j); });
    a.TipoSelezione = "Staf";
    const double yt = t.UltimoImpalcato ? t.YOrigineArm : t.YOrigineArm - t.MargineDis;
    s.FontStafNome(j) = "Arial";
    s.FontStafDim(j) = 8;
    s.FontPosNomeBlocco(j) = "Arial";
    s.FontPosDimBlocco(j) = 7;
    s.FontFiNomeBlocco(j) = "Arial";
    s.FontFiDimBlocco(j) = 8;
    s.FontQuoNomeBlocco(j) = "Arial";
    s.FontQuoDimBlocco(j) = 7;
    s.TipoBlocco(j) = k;
    s.NumPosizioneBlocco(j) = j;
    a.StaffaSel = j;
    s.NumVerticiBlocco(j) = 4;
    s.ColoreStaffe(j) = 4;
    s.SpessoreStaffe(j) = 2;
    s.ColoreContornoBlocco(j) = 8;
    s.FiBloc(j) = t.FiMinStaf;
    s.BracBloc(j) = 2;
    s.AltezzaBlocco(j) = t.H[u(p)];
    s.LancStaf(j) = t.AncStaf;
    s.ChiusuraStaf(j) = 135;
    const double xa = t.XA[u(p)];
    s.XVerticeBlocco(j, 1) = xa + inizio;
    s.XVerticeBlocco(j, 2) = xa + fine;
    s.XVerticeBlocco(j, 3) = xa + inizio;
    s.XVerticeBlocco(j, 4) = xa + fine;
    s.YVerticeBlocco(j, 1) = s.YVerticeBlocco(j, 2) = yt - c;
    s.YVerticeBlocco(j, 3) = s.YVerticeBlocco(j, 4) = yt - c - t.H[u(p)];
    s.Lbloc(j) = fine - inizio;
    s.XEtichettaPosBlocco(j) = s.XVerticeBlocco(j, 1);
    s.YEtichettaPosBlocco(j) = s.YVerticeBlocco(j, 1) + t.TH();
    s.PasBloc(j) = k == "sinistra" || k == "destra" ? 15 : 20;
    s.XEtichettaBlocco(j) = s.XVerticeBlocco(j, 1) + s.Lbloc(j) / 2 - t.TW("00 f8/00\"") / 2;
    s.YEtichettaBlocco(j) = s.YVerticeBlocco(j, 3) + c - 3 * t.ScalaPicArm6;
    const int N = NumeroStaffe(s.Lbloc(j), s.PasBloc(j));
    s.TestoBlocco(j) = TestoNumero(N) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(j)) + "/" +
                       TestoNumero(s.PasBloc(j)) + "\"";
    s.MostraPosStaf(j) = 0;
    s.MostraNumSt(j) = s.MostraLstaf(j) = s.MostraQuoteStaf(j) = 1;
}

}  // namespace

void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo) {
    const int p = e.CampataCorrente;
    const double l = p >= 0 && p <= t.n + 1 ? t.L[u(p)] : 0;
    LeggiFerro(a, e, t, tipo, 0, l);
}

void LeggiFerro(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view tipo, double inizio,
                double fine) {
    const std::string k = trim(tipo);
    try {
        if (e.CodiciPosizione.empty()) e.CodiciPosizione.resize(1);
        e.CodiciPosizione[0] = CodicePosizione(t, e.CampataCorrente, e.XCursore);
        if (TipoBlocco(k))
            Blocco(a, e, t, k, inizio, fine);
        else
            Barra(a, e, t, k);
    } catch (const rt::Error& err) {
        ScriviLogModulo("02-LFe, case " + k);
        ScriviLogModulo("Errore " + std::to_string(err.number()) + ": " + std::string(err.description()));
    }
}

}  // namespace dunor
