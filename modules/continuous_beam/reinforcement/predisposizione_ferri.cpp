#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "common/log.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "runtime/errors.h"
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

// Runs one step of the layout; a failure is logged and the layout goes on.
void Passo(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::Error& err) {
        ScriviLogModulo("02-PF cl: layout");
        ScriviLogModulo("Errore " + std::to_string(err.number()) + ": " + std::string(err.description()));
    }
}

// The next bar row, or 0 when the table is full.
int NuovaRiga(StatoArmature& a) {
    if (a.NumFerri + 1 > a.Ferri.Capacita()) {
        ScriviLogModulo("02-PF cl: " + std::string("Non è possibile inserire ulteriori ferri longitudinali"));
        return 0;
    }
    return ++a.NumFerri;
}

enum class Riga { Superiore, Appoggio, SbalzoSin, SbalzoDes, Parete, Inferiore };

// Length, label and label places of a bar the layout has shaped.
void Etichette(StatoArmature& a, EditorTrave& e, const TraveArmature& t, int i, Riga riga) {
    auto& f = a.Ferri;
    double T = 0;
    AggiornaValori(a, t, f.TipoFerro(i).str(), i, &T);
    e.LunghezzaFerro = T;
    const double TH = t.TH(), TWp = t.TW("Pos.0");
    const bool par = riga == Riga::Parete;
    const double W = t.TW(std::string(par ? "2+2f10" : "2f10") + std::string(kMarcatoreLunghezza) +
                          rt::format_number(T, "0"));
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
    f.XEtichettaFi(i) = x1 + (f.XVertice(i, 2) - x1) / 2 - W / 2;
    f.YEtichettaFi(i) = y1 + 1.2 * TH;
    f.XEtichettaPos(i) = x1;
    f.YEtichettaPos(i) = y1 + 0.8 * TH;
    switch (riga) {
        case Riga::Appoggio:
            f.XEtichettaPos(i) = x1 - f.LancSin(i) + 2;
            f.YEtichettaPos(i) = y1;
            break;
        case Riga::SbalzoSin:
            f.XEtichettaPos(i) = x1 - TWp / 2;
            f.XEtichettaFi(i) = f.XEtichettaFi(i) - 15;
            f.YEtichettaFi(i) = y1 - 0.4 * TH;
            break;
        case Riga::SbalzoDes:
            f.XEtichettaPos(i) = x1 - TWp / 2;
            f.YEtichettaFi(i) = y1 - 0.4 * TH;
            break;
        case Riga::Parete:
            f.XEtichettaPos(i) = x1 + 10;
            f.YEtichettaPos(i) = y1 + TH;
            break;
        default:
            break;
    }
}

// A bar of kind k for span p at (x, y) with the group's count and diameter; 0 when the table is full.
int Crea(StatoArmature& a, EditorTrave& e, const TraveArmature& t, const char* k, int p, double x, double y,
         const std::string& gruppo) {
    const int i = NuovaRiga(a);
    if (i == 0) return 0;
    e.CampataCorrente = p;
    e.XCursore = x;
    e.YCursore = y;
    a.TipoSelezione = "Long";
    LeggiFerro(a, e, t, k);
    int num = 0, fi = 0;
    if (LeggiGruppo(gruppo, num, fi)) {
        a.Ferri.NumFerriGruppo(i) = num;
        a.Ferri.Diametro(i) = fi;
    }
    return i;
}

}  // namespace

void PreparaTabelle(StatoArmature& a, EditorTrave& e, int n) {
    a.Ferri.Dimensiona(30 * n, 6);
    a.Staffe.Dimensiona(10 * n);
    a.NumFerri = a.NumStaffe = 0;
    a.TipoSelezione.clear();
    a.FerroSel = a.StaffaSel = 0;
    DimensionaCodici(e, 30 * n);
}

void RigheFerri(double y_alto, double y_basso, double R[9]) {
    const auto r = RigheFerriTrave(y_alto, y_basso, {0.12, 0.082, 0.208, 0.244, 0.151, 0.098, 0.096});
    for (int k = 1; k <= 8; ++k) R[k] = r[static_cast<std::size_t>(k - 1)];
}

namespace {

// The layout's working state: the beam with its supports on the editor's scale, the results it
// is laid from and the heights of the bar rows.
struct PosaFerri {
    StatoArmature& a;
    EditorTrave& e;
    TraveArmature& t;
    const RisultatiTrave& r;
    FerriLongTab& f;
    const int N;
    const double c, Ad, Ab;
    double R[9] = {};

    double X(int i) const { return t.XA[u(i)]; }
    double L(int i) const { return t.L[u(i)]; }
    double W(int i) const { return t.B[u(i)]; }
    double h(int i) const { return t.H[u(i)]; }
    double d(int i) const { return t.AltezzaUtile[u(i)]; }

    // Scale and supports.
    void ImpostaScala() {
        const double sw = t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170;
        const double sh = sw * kAltezzaPicArm6 / kLarghezzaPicArm6;
        t.ScalaPicArm6 = sw / kLarghezzaPicArm6;
        const double S = t.ScalaPicArm6;
        t.XA = AscisseAppoggi(t, sw);
        t.YOrigineArm = -60 * S;
        const double hmax = *std::max_element(t.H.begin(), t.H.end());
        RigheFerri(t.YOrigineArm - hmax - t.MargineDis - 20 * S, -sh, R);
    }

    // Top bars of the spans.
    void PosaSuperiori() {
        std::string g[2];
        for (int i = 1; i <= N; ++i) {
            const int ng = GruppiFerri(at_s(r.ArmSuperiore, i), g);
            for (int k = 0; k < ng; ++k)
                Passo([&] {
                    const int j = Crea(a, e, t, "dir_sup", i, X(i) + L(i) / 2, (i % 2 == 0 ? R[2] : R[1]) - 40 * k, g[k]);
                    if (!j) return;
                    f.XVertice(j, 1) = f.XVertice(j, 1) - std::floor(100 * at(r.EstensioneSupSx, i));
                    f.XVertice(j, 2) = f.XVertice(j, 2) + std::floor(100 * at(r.EstensioneSupDx, i));
                    f.EstremoSin(j) = f.EstremoDes(j) = 270;
                    f.DeltaXSin(j) = f.DeltaXDes(j) = 0;
                    f.DeltaYSin(j) = f.DeltaYDes(j) = -Ab;
                    if (i == 1)
                        f.LancSin(j) = L(0) == 0 ? W(1) / 2 - c : f.XVertice(j, 1) - X(0) - c;
                    else
                        f.LancSin(j) = Ad;
                    if (i == N)
                        f.LancDes(j) = L(N + 1) == 0 ? W(N + 1) / 2 - c : X(N + 1) + L(N + 1) - c - f.XVertice(j, 2);
                    else
                        f.LancDes(j) = Ad;
                    Etichette(a, e, t, j, Riga::Superiore);
                });
        }
    }

    // Bars over the supports.
    void PosaCavallotti() {
        std::string g[2];
        for (int i = 1; i <= N + 1; ++i) {
            const int ng = GruppiFerri(at_s(r.Cavallotti, i), g);
            for (int k = 0; k < ng; ++k)
                Passo([&] {
                    const int j = Crea(a, e, t, "dir_sup", i, X(i), R[4] - 40 * k, g[k]);
                    if (!j) return;
                    f.XVertice(j, 1) = X(i) - std::floor(100 * at(r.EstensioneCavSx, i));
                    f.XVertice(j, 2) = X(i) + std::floor(100 * at(r.EstensioneCavDx, i));
                    f.LancSin(j) = f.LancDes(j) = Ad;
                    f.EstremoSin(j) = 225;
                    f.DeltaXSin(j) = -h(i - 1), f.DeltaYSin(j) = -h(i - 1);
                    f.EstremoDes(j) = 315;
                    f.DeltaXDes(j) = h(i), f.DeltaYDes(j) = -h(i);
                    if (i == 1 && L(0) == 0) {
                        f.LancSin(j) = W(1) / 2 - c;
                        f.EstremoSin(j) = 270, f.DeltaXSin(j) = 0, f.DeltaYSin(j) = -h(1);
                        f.DeltaXDes(j) = h(1), f.DeltaYDes(j) = -h(1);
                    } else if (i == N + 1 && L(N + 1) == 0) {
                        f.DeltaXSin(j) = -h(N), f.DeltaYSin(j) = -h(N);
                        f.LancDes(j) = W(N + 1) / 2 - c;
                        f.EstremoDes(j) = 270, f.DeltaXDes(j) = 0, f.DeltaYDes(j) = -h(N);
                    }
                    Etichette(a, e, t, j, Riga::Appoggio);
                });
        }
    }

    // Cantilever bars (editor abscissas on both sides of the comparison).
    void PosaSbalzi() {
        if (!r.ArmSbalzoSin.empty() && L(0) > 0)
            Passo([&] {
                const int j = Crea(a, e, t, "mol_sin", 0, X(0) + L(0) / 2, R[3], r.ArmSbalzoSin);
                if (!j) return;
                f.XVertice(j, 1) = X(1) + std::floor(100 * r.EstensioneSbalzoSin);
                f.XVertice(j, 4) = X(1) + W(1) / 2;
                f.DeltaXSin(j) = Ab, f.DeltaYSin(j) = -Ab, f.EstremoSin(j) = 225;
                f.DeltaXDes(j) = f.DeltaYDes(j) = 0;
                if (f.XVertice(j, 4) + f.LancDes(j) > X(1) + W(1) / 2 - c && d(1) < d(0)) {
                    f.XVertice(j, 4) = X(1);
                    f.LancDes(j) = W(1) / 2 - c;
                }
                Etichette(a, e, t, j, Riga::SbalzoSin);
            });
        if (!r.ArmSbalzoDes.empty() && L(N + 1) > 0)
            Passo([&] {
                const int j = Crea(a, e, t, "mol_des", N + 1, X(N + 1) + L(N + 1) / 2, R[3], r.ArmSbalzoDes);
                if (!j) return;
                f.XVertice(j, 1) = X(N + 1) - std::floor(100 * r.EstensioneSbalzoDes);
                f.XVertice(j, 4) = X(N + 1) - W(N + 1) / 2;
                f.DeltaXSin(j) = -Ab, f.DeltaYSin(j) = -Ab, f.EstremoSin(j) = 225;
                f.DeltaXDes(j) = f.DeltaYDes(j) = 0;
                if (f.XVertice(j, 4) - f.LancDes(j) < X(N + 1) - W(N + 1) / 2 + c && d(N) < d(N + 1)) {
                    f.XVertice(j, 4) = X(N + 1);
                    f.LancDes(j) = W(N + 1) / 2 - c;
                }
                Etichette(a, e, t, j, Riga::SbalzoDes);
            });
    }

    // Side bars.
    void PosaParete() {
        for (int i = 1; i <= N; ++i) {
            const std::string testo = at_s(r.ArmPareteSx, i);
            if (testo.empty()) continue;
            Passo([&] {
                const int j = Crea(a, e, t, "dir_par", i, X(i) + L(i) / 2, i % 2 == 0 ? R[5] : R[6], testo);
                if (!j) return;
                int num = 0, fi = 0;
                if (LeggiGruppo(testo, num, fi)) f.NumFerriGruppo(j) = static_cast<int>(std::nearbyint(num / 2.0));
                if (i == 1 && L(0) > 0) {
                    f.XVertice(j, 1) = X(1) - L(0) + c;
                    f.LancSin(j) = 0;
                    f.LancDes(j) = at(r.EstensioneParDx, 1);
                } else if (i == N && L(N + 1) > 0) {
                    f.XVertice(j, 2) = X(N + 1) + L(N + 1) - c;
                    f.LancSin(j) = at(r.EstensioneParSx, N);
                    f.LancDes(j) = 0;
                } else {
                    f.XVertice(j, 1) = X(i);
                    f.XVertice(j, 2) = X(i) + L(i);
                    f.LancSin(j) = at(r.EstensioneParSx, i);
                    f.LancDes(j) = at(r.EstensioneParDx, i);
                }
                f.XVertice(j, 3) = f.XVertice(j, 1);
                f.XVertice(j, 4) = f.XVertice(j, 2);
                Etichette(a, e, t, j, Riga::Parete);
            });
        }
    }

    // Bottom bars: an end is cut at the support when its anchorage would enter a shallower
    // section; the depth is read at the analysis' abscissa of the same point.
    void PosaInferiori() {
        std::string g[2];
        for (int i = 1; i <= N; ++i) {
            const int ng = GruppiFerri(at_s(r.ArmInferiore, i), g);
            for (int k = 0; k < ng; ++k)
                Passo([&] {
                    const int j = Crea(a, e, t, "dir_inf", i, X(i) + L(i) / 2, (i % 2 == 0 ? R[7] : R[8]) - 40 * k, g[k]);
                    if (!j) return;
                    f.LancSin(j) = rt::fix(at(r.EstensioneInfSx, i));
                    f.LancDes(j) = rt::fix(at(r.EstensioneInfDx, i));
                    double dx = 0;
                    const double xs = f.XVertice(j, 1) - f.LancSin(j);
                    if (xs < X(i) - (W(i) / 2 - c) && (!AltezzaUtileEditor(t, xs, dx) || dx < d(i))) {
                        f.XVertice(j, 1) = X(i);
                        f.LancSin(j) = W(i) / 2 - c;
                    }
                    const double xd = f.XVertice(j, 2) + f.LancDes(j);
                    if (xd > X(i) + L(i) + (W(i + 1) / 2 - c) && (!AltezzaUtileEditor(t, xd, dx) || dx < d(i))) {
                        f.XVertice(j, 2) = X(i) + L(i);
                        f.LancDes(j) = W(i + 1) / 2 - c;
                    }
                    f.EstremoSin(j) = f.EstremoDes(j) = 90;
                    f.DeltaXSin(j) = f.DeltaXDes(j) = 0;
                    f.DeltaYSin(j) = f.DeltaYDes(j) = Ab;
                    Etichette(a, e, t, j, Riga::Inferiore);
                });
        }
    }

    // One stirrup block of span i from `ini` to `fin`.
    void PosaBlocco(int i, const char* tipo, double ini, double fin, double s, int n_staffe, double dist,
                    int fi_staffe) {
        Passo([&] {
            if (a.NumStaffe + 1 > a.Staffe.Capacita()) {
                ScriviLogModulo("02-PF cl: Non è possibile inserire ulteriori blocchi di staffe");
                return;
            }
            const int j = ++a.NumStaffe;
            e.CampataCorrente = i;
            e.XCursore = X(i) + L(i) / 2;
            LeggiFerro(a, e, t, tipo, ini, fin);
            auto& st = a.Staffe;
            st.FiBloc(j) = fi_staffe;
            st.BracBloc(j) = static_cast<int>(at(r.NumBracciStaffe, i));
            st.PasBloc(j) = s;
            st.TestoBlocco(j) = TestoNumero(n_staffe) + " " + std::string(rt::kDiameterSign) + TestoNumero(st.FiBloc(j)) +
                                "/" + TestoNumero(s) + "\"";
            st.DistPrimaStaffa(j) = dist;
            LunghezzeStaffa ls;
            const int ts = i < static_cast<int>(t.TipoSezione.size()) ? t.TipoSezione[u(i)] : 1;
            if (LunghezzaTaglioStaffa(ts, st.BracBloc(j), st.LancStaf(j), h(i), at(t.BaseAnima, i),
                                      at(t.BaseMaggiore, i), at(t.AltezzaAla, i), at(t.AltezzaTotale, i), c, ls)) {
                st.LunghezzaStaffa(j) = ls.staffa;
                if (ls.con_ala) st.LunghezzaStaffaAla(j) = ls.ala;
            }
        });
    }

    // Stirrup blocks: one over each cantilever, three over each span.
    void PosaStaffe() {
        int fi_staffe = 0;
        {
            const auto p = r.DiametroStaffe.find(rt::kDiameterSign);
            fi_staffe = static_cast<int>(rt::val(p == std::string::npos ? r.DiametroStaffe
                                                                         : r.DiametroStaffe.substr(p + rt::kDiameterSign.size())));
        }
        const auto resto = [](double lb, double s, int n) { return lb - s * (n - 1); };
        for (int i = 0; i <= N + 1; ++i) {
            if (i == 0 || i == N + 1) {
                if (L(i) <= 0) continue;
                const double s = at(r.PassoStaffeCentrale, i);
                const double ini = i == 0 ? c : W(N + 1) / 2, fin = i == 0 ? L(0) - W(1) / 2 : L(N + 1) - c;
                const int n = NumeroStaffe(fin - ini, s);
                PosaBlocco(i, "centro", ini, fin, s, n, i == 0 ? resto(fin - ini, s > 0 ? s : 0, n) : 0, fi_staffe);
                continue;
            }
            const double s1 = at(r.PassoStaffeSx, i), s2 = at(r.PassoStaffeCentrale, i), s3 = at(r.PassoStaffeDx, i);
            const double a1 = W(i) / 2, b1 = L(i) / 4, a2 = L(i) / 4, b2 = 3 * L(i) / 4, a3 = 3 * L(i) / 4,
                         b3 = L(i) - W(i + 1) / 2;
            const int n1 = NumeroStaffe(b1 - a1, s1), n3 = NumeroStaffe(b3 - a3, s3);
            const int n2 = s2 > 0 ? static_cast<int>(rt::fix((b2 - a2) / s2)) : 1;
            const double r1 = resto(b1 - a1, s1 > 0 ? s1 : 0, n1), r3 = resto(b3 - a3, s3 > 0 ? s3 : 0, n3);
            const double d2 = ((b2 - a2) + r1 + r3 - (s2 > 0 ? s2 : 0) * (n2 - 1)) / 2 - r1;
            PosaBlocco(i, "sinistra", a1, b1, s1, n1, 0, fi_staffe);
            PosaBlocco(i, "centro", a2, b2, s2, n2, d2, fi_staffe);
            PosaBlocco(i, "destra", a3, b3, s3, n3, r3, fi_staffe);
        }
    }
};

}  // namespace

void PredisposizioneFerri(StatoArmature& a, EditorTrave& e, TraveArmature& t, const RisultatiTrave& r) {
    PosaFerri p{a, e, t, r, a.Ferri, t.n, t.Copriferro, t.AncorDiritto, t.AncorL};
    p.ImpostaScala();
    p.PosaSuperiori();
    p.PosaCavallotti();
    p.PosaSbalzi();
    p.PosaParete();
    p.PosaInferiori();
    p.PosaStaffe();
}

}  // namespace dunor
