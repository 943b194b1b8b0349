#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/bars/disposizione_ferri.h"
#include "common/bars/lunghezza_ferro.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "modules/inverted_beam/reinforcement/leggi_ferro.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

template <class V>
double at(const V& v, int i) {
    return i >= 0 && u(i) < v.size() ? static_cast<double>(v[u(i)]) : 0.0;
}
std::string at_s(const std::vector<std::string>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : ""; }

// A design length in metres as whole centimetres (Int of 100 × the value; the representation
// error of a decimal such as 0.29 does not lose a centimetre).
double Centimetri(double metri) { return std::floor(100 * metri + 1e-7); }

constexpr std::string_view kFerriPieni = "Non è possibile inserire ulteriori ferri longitudinali";
constexpr std::string_view kStaffePiene = "Non è possibile inserire ulteriori blocchi di staffe";

struct Disposizione {
    StatoArmature& a;
    EditorTraveRov& e;
    const TraveRovArmature& t;
    std::string messaggio;

    // A bar of kind k dropped in span cc at (x, y) with the group's count and diameter; 0 when
    // the table is full (the layout then ends with its message).
    int barra(const char* k, int cc, double x, double y, std::string_view gruppo) {
        if (a.NumFerri + 1 > a.Ferri.Capacita()) {
            messaggio = kFerriPieni;
            return 0;
        }
        e.CampataCorrente = cc;
        e.XCursore = x;
        e.YCursore = y;
        a.TipoSelezione = "Long";
        const int i = ++a.NumFerri;
        LeggiFerro(a, e, t, k);
        int num = 0, fi = 0;
        if (LeggiGruppo(gruppo, num, fi)) {
            a.Ferri.NumFerriGruppo(i) = num;
            a.Ferri.Diametro(i) = fi;
        }
        return i;
    }

    // The label of a bar the layout has shaped: its total length, text and width.
    double etichetta(int i) {
        auto& f = a.Ferri;
        const double tot = f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
                           std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
        e.LungEtichetta = tot;
        f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), tot);
        return t.TW("2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(tot, "0"));
    }

    // The labels of a straight bar: "Pos." at (X1, Y1 + 0.8 h), the count centred above it.
    void etichette_diritto(int i) {
        auto& f = a.Ferri;
        const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
        f.LunghezzaFerro(i) = x2 - x1;
        f.XEtichettaPos(i) = x1;
        f.YEtichettaPos(i) = y1 + 0.8 * t.TH();
        const double w = etichetta(i);
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - w / 2;
        f.YEtichettaFi(i) = y1 + 1.2 * t.TH();
    }

    bool blocco(const char* k, int cc, double ini, double fin, double passo, double residuo, bool centro_campata,
                int fi, int bracci) {
        if (a.NumStaffe + 1 > a.Staffe.Capacita()) {
            messaggio = kStaffePiene;
            return false;
        }
        const int j = ++a.NumStaffe;
        e.CampataCorrente = cc;
        e.XCursore = at(t.XA, cc) + at(t.L, cc) / 2;
        LeggiFerro(a, e, t, k, ini, fin);
        auto& s = a.Staffe;
        s.FiBloc(j) = fi;
        s.DistPrimaStaffa(j) = residuo;
        s.BracBloc(j) = bracci;
        s.PasBloc(j) = passo;
        VerticiBlocco(s, j, t, cc, ini, fin);
        const int staffe = centro_campata ? (passo > 0 ? static_cast<int>(rt::fix(s.Lbloc(j) / passo)) : 1)
                                          : NumeroStaffe(s.Lbloc(j), passo);
        EtichettaBlocco(s, j, t, staffe);
        LunghezzeStaffa ls;
        if (LunghezzaTaglioStaffa(static_cast<int>(at(t.TipoSezione, cc)), bracci, s.LancStaf(j), at(t.H, cc),
                                  at(t.BaseAnima, cc), at(t.BaseMaggiore, cc), at(t.AltezzaAla, cc),
                                  at(t.AltezzaTotale, cc), t.Copriferro, ls)) {
            s.LunghezzaStaffa(j) = ls.staffa;
            if (ls.con_ala) s.LunghezzaStaffaAla(j) = ls.ala;
        }
        return true;
    }
};

// The leftover of a block Lb long holding n stirrups at spacing p.
double Residuo(double lb, double p, int n) { return lb - (n - 1) * (p > 0 ? p : 0); }

}  // namespace

void PreparaTabelleRov(StatoArmature& a, EditorTraveRov& e, int n) {
    a.Ferri.Dimensiona(30 * n, 6);
    a.Staffe.Dimensiona(10 * n);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    DimensionaZone(e, 30 * n);
}

std::array<double, 8> RigheFerriRov(const TraveRovArmature& t) {
    const double alto = t.YOriginePicArm6 - t.AltezzaMax - t.MargineDis - 20 * t.ScalaPicArm6;
    return RigheFerriTrave(alto, -t.AltezzaScala, {0.12, 0.082, 0.24, 0.244, 0.151, 0.098, 0.096});
}

namespace {

std::string disponi(StatoArmature& a, EditorTraveRov& e, TraveRovArmature& t, const RisultatiTraveRov& r) {
    TelaioPicArm6(t);
    const int N = t.n;
    const double c = t.Copriferro, A = t.AncorL, s = t.ScalaPicArm6;
    const auto XA = [&](int k) { return at(t.XA, k); };
    const auto L = [&](int k) { return at(t.L, k); };
    const auto W = [&](int k) { return at(t.W, k); };
    const auto H = [&](int k) { return at(t.H, k); };
    const auto R = RigheFerriRov(t);
    auto& f = a.Ferri;
    Disposizione d{a, e, t, {}};
    double DY = 0;
    std::string g[2];

    // Top bars, bent down at both ends.
    for (int k = 1; k <= N; ++k) {
        const int ng = GruppiFerri(at_s(r.ArmSuperiore, k), g);
        for (int q = 0; q < ng; ++q) {
            if (q == 1) DY += rt::int_floor(0.08 * (R[7] - R[0])) * s;
            const int i = d.barra("dir_sup", k, XA(k) + L(k) / 2, (k % 2 == 0 ? R[1] : R[0]) + DY, g[q]);
            if (!i) return d.messaggio;
            f.DeltaXSin(i) = f.DeltaXDes(i) = 0;
            f.DeltaYSin(i) = f.DeltaYDes(i) = -A;
            f.EstremoSin(i) = f.EstremoDes(i) = 270;
            d.etichette_diritto(i);
        }
    }

    // Column bars: each end's leg, as the painter draws it, stays inside the beam; a leg that
    // would leave it becomes the vertical hook of an end column, its anchorage cut again.
    for (int k = 1; k <= N + 1; ++k) {
        const std::string testo = at_s(r.Cavallotti, k);
        if (testo.empty()) continue;
        const int cc = k == N + 1 ? N : k;
        const int i = d.barra("dir_inf", cc, XA(k) - 1, R[3] + DY, testo);
        if (!i) return d.messaggio;
        double x1 = XA(k) - Centimetri(at(r.ProlCavallottiSin, k));
        double x2 = XA(k) + Centimetri(at(r.ProlCavallottiDes, k));
        f.XVertice(i, 1) = x1;
        f.XVertice(i, 2) = x2;
        f.LunghezzaFerro(i) = x2 - x1;
        if (k == 1 && L(0) == 0) {
            f.EstremoSin(i) = 90, f.DeltaXSin(i) = 0, f.DeltaYSin(i) = A;
            f.EstremoDes(i) = 45, f.DeltaXDes(i) = H(1), f.DeltaYDes(i) = H(1);
        } else if (k == N + 1 && L(N + 1) == 0) {
            f.EstremoSin(i) = 135, f.DeltaXSin(i) = -H(N), f.DeltaYSin(i) = H(N);
            f.EstremoDes(i) = 90, f.DeltaXDes(i) = 0, f.DeltaYDes(i) = A;
        } else {
            f.EstremoSin(i) = 135, f.DeltaXSin(i) = -H(k - 1), f.DeltaYSin(i) = H(k - 1);
            f.EstremoDes(i) = 45, f.DeltaXDes(i) = H(k), f.DeltaYDes(i) = H(k);
        }
        const AncoraggiRov an = AncoraggiDefault(t, cc, e.ZonaFerro[u(i)]);
        if (x1 - f.LancSin(i) + f.DeltaXSin(i) < t.InizioTrave() + c) {
            f.EstremoSin(i) = 90, f.DeltaXSin(i) = 0, f.DeltaYSin(i) = A;
            f.LancSin(i) = an.BL;
            if (x1 - f.LancSin(i) < t.InizioTrave() + c) f.LancSin(i) = x1 - (t.InizioTrave() + c);
            if (x2 < XA(1) + W(1)) f.XVertice(i, 2) = x2 = XA(1) + W(1);
        }
        if (x2 + f.LancDes(i) + f.DeltaXDes(i) > t.FineTrave() - c) {
            f.EstremoDes(i) = 90, f.DeltaXDes(i) = 0, f.DeltaYDes(i) = A;
            f.LancDes(i) = an.BR;
            if (x2 + f.LancDes(i) > t.FineTrave() - c) f.LancDes(i) = t.FineTrave() - c - x2;
            if (x1 > XA(N + 1) - W(N + 1)) f.XVertice(i, 1) = x1 = XA(N + 1) - W(N + 1);
        }
        const double y1 = f.YVertice(i, 1);
        f.XEtichettaPos(i) = x1 - f.LancSin(i) + 2;
        f.YEtichettaPos(i) = y1;
        const double w = d.etichetta(i);
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - w / 2;
        f.YEtichettaFi(i) = y1 + 1.2 * t.TH();
    }

    // The cantilevers' U-bars (editor abscissas on both sides of every comparison).
    for (const bool sin : {true, false}) {
        const std::string& testo = sin ? r.ArmSbalzoSin : r.ArmSbalzoDes;
        if (testo.empty()) continue;
        const int p = sin ? 0 : N + 1;
        const int i = d.barra(sin ? "mol_sin" : "mol_des", p, XA(p) + L(p) / 2, R[2] + DY, testo);
        if (!i) return d.messaggio;
        const double prol = Centimetri(sin ? r.ProlArmSbalzoSin : r.ProlArmSbalzoDes);
        f.XVertice(i, 1) = sin ? XA(1) + W(1) / 2 : XA(N + 1) - W(N + 1) / 2;
        f.XVertice(i, 4) = sin ? XA(1) + prol : XA(N + 1) - prol;
        AccorciaMolla(f, i, t, sin);
        f.EstremoSin(i) = 270;
        const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), x3 = f.XVertice(i, 3), x4 = f.XVertice(i, 4);
        f.LunghezzaFerro(i) = sin ? (x1 - x2) + H(p) + (x4 - x3) : (x2 - x1) + H(p) + (x3 - x4);
        f.XEtichettaPos(i) = x1 - t.TW("Pos.0") / 2;
        f.YEtichettaPos(i) = f.YVertice(i, 1) + 0.8 * t.TH();
        const double w = d.etichetta(i);
        f.XEtichettaFi(i) = (x4 + x3 + (sin ? f.LancDes(i) : -f.LancDes(i))) / 2 - 0.6 * w;
        f.YEtichettaFi(i) = (f.YVertice(i, 2) + f.YVertice(i, 3)) / 2 + 0.5 * t.TH();
    }

    // Side bars: one record for both faces.
    for (int k = 1; k <= N; ++k) {
        const std::string testo = at_s(r.ArmPareteSx, k);
        if (testo.empty()) continue;
        const int i = d.barra("dir_par", k, XA(k) + L(k) / 2, (k % 2 == 0 ? R[4] : R[5]) + DY, testo);
        if (!i) return d.messaggio;
        int num = 0, fi = 0;
        if (LeggiGruppo(testo, num, fi)) f.NumFerriGruppo(i) = static_cast<int>(std::nearbyint(num / 2.0));
        if (k == 1 && L(0) > 0) {
            f.XVertice(i, 1) = XA(0) + c;
            f.LancSin(i) = 0;
            f.LancDes(i) = at(r.ProlPareteDes, 1);
        } else if (k == N && L(N + 1) > 0) {
            f.XVertice(i, 2) = XA(N + 1) + L(N + 1) - c;
            f.LancSin(i) = at(r.ProlPareteSin, N);
            f.LancDes(i) = 0;
        } else {
            f.XVertice(i, 1) = XA(k);
            f.XVertice(i, 2) = XA(k) + L(k);
            f.LancSin(i) = at(r.ProlPareteSin, k);
            f.LancDes(i) = at(r.ProlPareteDes, k);
        }
        const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2), y1 = f.YVertice(i, 1);
        f.XVertice(i, 3) = x1;
        f.XVertice(i, 4) = x2;
        f.LunghezzaFerro(i) = x2 - x1;
        f.XEtichettaPos(i) = x1 + 10;
        f.YEtichettaPos(i) = y1 + t.TH();
        const double w = d.etichetta(i);
        f.XEtichettaFi(i) = x1 + (x2 - x1) / 2 - w / 2;
        f.YEtichettaFi(i) = y1 + 1.2 * t.TH();
    }

    // Bottom bars, bent up at both ends, from the columns' editor abscissas.
    for (int k = 1; k <= N; ++k) {
        const int ng = GruppiFerri(at_s(r.ArmInferiore, k), g);
        for (int q = 0; q < ng; ++q) {
            const int i = d.barra("dir_inf", k, XA(k) + L(k) / 2, (k % 2 == 0 ? R[6] : R[7]) + DY - 40 * q, g[q]);
            if (!i) return d.messaggio;
            f.XVertice(i, 1) = XA(k) - Centimetri(at(r.ProlArmInfSin, k));
            f.XVertice(i, 2) = XA(k) + L(k) + Centimetri(at(r.ProlArmInfDes, k));
            f.DeltaXSin(i) = f.DeltaXDes(i) = 0;
            f.DeltaYSin(i) = f.DeltaYDes(i) = A;
            f.EstremoSin(i) = f.EstremoDes(i) = 90;
            d.etichette_diritto(i);
        }
    }

    // Stirrup blocks and their cut lengths.
    const std::string& tfs = r.TestoFiStaffe;
    const auto ps = tfs.find(rt::kDiameterSign);
    const int fi = static_cast<int>(rt::val(ps == std::string::npos ? tfs : tfs.substr(ps + rt::kDiameterSign.size())));
    for (int k = 0; k <= N + 1; ++k) {
        const int bracci = static_cast<int>(at(r.NumBracciStaffe, k));
        const double pm = at(r.PassoStaffeMax, k);
        if (k == 0 || k == N + 1) {
            if (L(k) <= 0) continue;
            const double ini = k == 0 ? c : W(N + 1) / 2, fin = k == 0 ? L(0) - W(1) / 2 : L(N + 1) - c;
            const double res = k == 0 ? Residuo(fin - ini, pm, NumeroStaffe(fin - ini, pm)) : 0;
            if (!d.blocco("centro", k, ini, fin, pm, res, false, fi, bracci)) return d.messaggio;
            continue;
        }
        const double p1 = at(r.PassoStaffeSin, k), p3 = at(r.PassoStaffeDes, k);
        const double a1 = W(k) / 2, b1 = 0.25 * L(k), a2 = 0.25 * L(k), b2 = 0.75 * L(k), a3 = 0.75 * L(k),
                     b3 = L(k) - W(k + 1) / 2;
        const double rs = Residuo(b1 - a1, p1, NumeroStaffe(b1 - a1, p1));
        const double rd = Residuo(b3 - a3, p3, NumeroStaffe(b3 - a3, p3));
        const int nc = pm > 0 ? static_cast<int>(rt::fix((b2 - a2) / pm)) : 1;
        const double rc = ((b2 - a2) + rs + rd - (nc - 1) * (pm > 0 ? pm : 0)) / 2 - rs;
        if (!d.blocco("sinistra", k, a1, b1, p1, 0, false, fi, bracci)) return d.messaggio;
        if (!d.blocco("centro", k, a2, b2, pm, rc, true, fi, bracci)) return d.messaggio;
        if (!d.blocco("destra", k, a3, b3, p3, rd, false, fi, bracci)) return d.messaggio;
    }
    return {};
}

}  // namespace

std::string PredisposizioneFerri(StatoArmature& a, EditorTraveRov& e, TraveRovArmature& t, const RisultatiTraveRov& r) {
    const std::string m = disponi(a, e, t, r);
    // Every record's length and label by the editor's own rule, which every drawing of the bars
    // applies: the bars as laid out are then the bars as shown, and showing them is no edit.
    for (int i = 1; i <= a.NumFerri; ++i) AggiornaValori(a, t, rt::trim(a.Ferri.TipoFerro(i).str()), i);
    for (int j = 1; j <= a.NumStaffe; ++j) AggiornaValori(a, t, rt::trim(a.Staffe.TipoBlocco(j).str()), j);
    return m;
}

}  // namespace dunor
