#include "modules/retaining_wall/reinforcement/leggi_ferro.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/bars/quote.h"
#include "common/bars/righe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

struct Estremi {
    bool codici;  // false: the codes stay as the row held them
    double es, ed, dxs, dys, dxd, dyd;  // the extents in units of A
};

// By kind, TipoEstremi 1 … 4.
const Estremi* TabellaEstremi(std::string_view tipo) {
    static const Estremi dir_inf[4] = {{true, 180, 0, 1, 0, 1, 0}, {true, 135, 45, 1, 1, 1, 1},
                                       {true, 90, 90, 0, 1, 0, 1}, {true, 900, 90180, 1, 1, 1, 1}};
    static const Estremi dir_sup[4] = {{true, 180, 0, 1, 0, 0, 0}, {true, 225, 315, 1, 1, 1, 1},
                                       {true, 270, 270, 0, 1, 0, 1}, {true, 2700, 270180, 1, 1, 1, 1}};
    static const Estremi fer_den[4] = {{true, 180, 0, 0, 1, 0, 1}, {true, 225, 45, 1, 1, -1, 1},
                                       {true, 90, 90, 1, 0, 0, 0}, {true, 900, 90180, 1, 1, 1, 1}};
    static const Estremi mensola[4] = {{true, 180, 0, -1, 0, 0, 0}, {true, 135, 45, -1, -1, -1, 1},
                                       {true, 270, 90, 0, -1, 0, 0}, {false, 0, 0, 1, 1, 1, 1}};
    static const Estremi dir_sin[4] = {{true, 180, 0, 0, -1, 0, 1}, {false, 0, 0, 1, -1, 1, 1},
                                       {true, 180, 0, 1, 0, 1, 0}, {false, 0, 0, 1, 1, 1, 1}};
    static const Estremi dir_des[4] = {{true, 180, 0, 0, -1, 0, 1}, {false, 0, 0, -1, -1, -1, 1},
                                       {true, 180, 0, -1, 0, -1, 0}, {false, 0, 0, 1, 1, 1, 1}};
    static const Estremi pie_des[4] = {{true, 180, 0, 0, -1, -1, 1}, {false, 0, 0, -1, -1, 0, -1},
                                       {false, 0, 0, -1, -1, 0, -1}, {false, 0, 0, 1, 1, 1, 1}};
    if (tipo == "dir_inf") return dir_inf;
    if (tipo == "dir_sup") return dir_sup;
    if (tipo == "fer_den") return fer_den;
    if (tipo == "fer_aeI" || tipo == "fer_aeE") return mensola;
    if (tipo == "dir_sin") return dir_sin;
    if (tipo == "dir_des") return dir_des;
    if (tipo == "pie_des") return pie_des;
    return nullptr;
}

std::string Descrizione(std::string_view tipo) {
    if (tipo == "dir_sup") return "Diritto superiore";
    if (tipo == "dir_inf") return "Diritto inferiore";
    if (tipo == "fer_den") return "Armatura sperone";
    if (tipo == "dir_sin") return "Diritto compresso";
    if (tipo == "pie_des") return "Piegato teso";
    if (tipo == "dir_des") return "Diritto teso";
    if (tipo == "fer_aeI") return "Armatura mensola aerea";
    if (tipo == "fer_aeE") return "Armatura mensola aerea estradosso";
    return {};
}

bool uguale(double a, double b) { return std::fabs(a - b) < 1e-9; }

using Punti = std::vector<std::pair<double, double>>;

void Vertici(int n, const Punti& p) {
    auto& f = Armature.Ferri;
    f.NumVertici(n) = static_cast<int>(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        f.XVertice(n, static_cast<int>(k) + 1) = p[k].first;
        f.YVertice(n, static_cast<int>(k) + 1) = p[k].second;
    }
}

double X(int n, int k) { return Armature.Ferri.XVertice(n, k); }
double Y(int n, int k) { return Armature.Ferri.YVertice(n, k); }

// The characters of "2f10", "   L=" and a length in whole cm.
double CaratteriEtichetta(double l) { return 9.0 + static_cast<double>(rt::format_number(l, "0").size()); }

// The two piece labels of a split stem-face bar beside their pieces.
void PostiEtichettePezzi(int n, const PezziFerro& l, double TH, double r) {
    auto& f = Armature.Ferri;
    f.XEtichettaFe1(n) = (X(n, 1) + X(n, 2)) / 2 - 0.4 * CaratteriEtichetta(l.L1) * TH / r;
    f.YEtichettaFe1(n) = (3 * Y(n, 1) + Y(n, 2)) / 4 + TH * r;
    f.XEtichettaFe2(n) = (X(n, 3) + X(n, 4)) / 2 - 0.4 * CaratteriEtichetta(l.L2) * TH / r;
    f.YEtichettaFe2(n) = (3 * Y(n, 3) + Y(n, 4)) / 4 + TH * r;
}

// The starter split of a stem-face bar: the starter from vertex 1 up hc + 80 along the first
// segment, the stem bar from hc up that segment on, 50 to the right.
void DividiAttesa(ArmaturaMuro& m, int n, double TH, double r) {
    auto& f = Armature.Ferri;
    m.SovrapposizioneAttesa = 80;
    m.ScostamentoAttesa = 50;
    const double hc = m.AltezzaFondCentro;
    const double teta = AngoloSegmento(X(n, 1), Y(n, 1), X(n, 2), Y(n, 2)).value_or(0) * std::numbers::pi / 180;
    const double ux = std::sin(teta), uy = std::cos(teta);
    const int nv = f.NumVertici(n);
    Punti p;
    p.emplace_back(X(n, 1), Y(n, 1));
    p.emplace_back(X(n, 1) + (hc + m.SovrapposizioneAttesa) * ux, Y(n, 1) + (hc + m.SovrapposizioneAttesa) * uy);
    p.emplace_back(X(n, 1) + hc * ux + m.ScostamentoAttesa, Y(n, 1) + hc * uy);
    for (int k = 2; k <= nv; ++k) p.emplace_back(X(n, k) + m.ScostamentoAttesa, Y(n, k));
    Vertici(n, p);
    const PezziFerro l = PezziFerroAttesa(n);
    f.EtichettaFe1(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L1);
    f.EtichettaFe2(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), l.L2);
    PostiEtichettePezzi(n, l, TH, r);
}

}  // namespace

NumeroDiametro LeggiTestoProgetto(std::string_view testo) {
    const auto p = testo.find(rt::kDiameterSign);
    if (p == std::string_view::npos) return {};
    return {static_cast<int>(rt::val(testo.substr(0, p))),
            static_cast<int>(rt::val(testo.substr(p + rt::kDiameterSign.size())))};
}

std::string TestoFerroMuro(int numero, int diametro, double lunghezza) {
    return std::to_string(numero) + std::string(rt::kDiameterSign) + std::to_string(diametro) + "/m" +
           std::string(kMarcatoreLunghezza) + rt::format_number(lunghezza, "0");
}

double PoligonaleFerroMuro(int i) {
    const auto& f = Armature.Ferri;
    double l = 0;
    for (int k = 1; k < f.NumVertici(i); ++k) l += std::hypot(X(i, k + 1) - X(i, k), Y(i, k + 1) - Y(i, k));
    return l;
}

double LunghezzaTotaleFerroMuro(int i) {
    const auto& f = Armature.Ferri;
    return f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) +
           std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
}

PezziFerro PezziFerroAttesa(int i) {
    const auto& f = Armature.Ferri;
    PezziFerro p;
    p.L1 = std::hypot(X(i, 2) - X(i, 1), Y(i, 2) - Y(i, 1)) + f.LancSin(i) + std::hypot(f.DeltaXSin(i), f.DeltaYSin(i));
    for (int k = 3; k < f.NumVertici(i); ++k) p.L2 += std::hypot(X(i, k + 1) - X(i, k), Y(i, k + 1) - Y(i, k));
    p.L2 += f.LancDes(i) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
    return p;
}

void EstremiFerroMuro(int i, std::string_view tipo, int tipo_estremi, double A) {
    const Estremi* t = TabellaEstremi(tipo);
    if (!t || tipo_estremi < 1 || tipo_estremi > 4) return;
    const Estremi& e = t[tipo_estremi - 1];
    auto& f = Armature.Ferri;
    if (e.codici) {
        f.EstremoSin(i) = e.es;
        f.EstremoDes(i) = e.ed;
    }
    f.DeltaXSin(i) = e.dxs * A;
    f.DeltaYSin(i) = e.dys * A;
    f.DeltaXDes(i) = e.dxd * A;
    f.DeltaYDes(i) = e.dyd * A;
}

void PostiEtichetteFerroMuro(const ArmaturaMuro& m, int n, std::string_view tipo, double T, std::string_view vista,
                             bool diviso) {
    const double rF = m.ScalaVistaFondazione, rM = m.ScalaVistaMensola;
    const double r = vista == kVistaMensola ? rM : rF;
    const double TH5 = m.AltezzaTestoPx * rF, TH4 = m.AltezzaTestoPx * rM;
    const double TW4 = m.LarghezzaTesto("Pos.0") * rM;
    const double Psp = m.PosizioneSperone;
    const bool faccia = tipo == "dir_sin" || tipo == "dir_des" || tipo == "pie_des";
    auto& f = Armature.Ferri;
    const double w = m.LarghezzaTesto("2f10" + std::string(kMarcatoreLunghezza) + rt::format_number(T, "0")) * rF;
    const int nv = f.NumVertici(n);

    if (tipo == "dir_inf") {
        f.XEtichettaPos(n) = X(n, 1) + 2 * r;
        f.YEtichettaPos(n) = Y(n, 1) + 0.8 * TH5;
        f.XEtichettaFi(n) = X(n, 1) + (X(n, 2) - X(n, 1)) / 2 - w / 2;
        f.YEtichettaFi(n) = Y(n, 1) + 1.2 * TH5;
    } else if (tipo == "dir_sup") {
        const int K = nv == 8 && m.SperonePresente() && uguale(Psp, 0) ? 4 : 1;
        f.XEtichettaPos(n) = X(n, K) + 2 * r;
        f.YEtichettaPos(n) = Y(n, K) + 0.8 * TH5;
        f.XEtichettaFi(n) = X(n, 1) + (X(n, nv) - X(n, 1)) / 2 - w / 2;
        f.YEtichettaFi(n) = Y(n, 1) + 1.2 * TH5;
    } else if (tipo == "fer_den") {
        f.XEtichettaPos(n) = X(n, 2) + 2 * r;
        f.YEtichettaPos(n) = Y(n, 2) + 0.8 * TH5;
        f.XEtichettaFi(n) = X(n, 1) - 1.6 * w;
        f.YEtichettaFi(n) = Y(n, 1) - (Y(n, 1) - Y(n, 2)) / 2;
    } else if (faccia) {
        if (tipo == "dir_sin") {
            f.XEtichettaPos(n) = X(n, 1) + 3 * r;
            f.YEtichettaPos(n) = Y(n, 1) + 11 * r;
        } else {
            f.XEtichettaPos(n) = X(n, 1) - 0.9 * TW4;
            f.YEtichettaPos(n) = Y(n, 1) + (tipo == "dir_des" ? 11 : 10) * r;
        }
        f.XEtichettaFi(n) = (X(n, 1) + X(n, 2)) / 2 - 0.58 * CaratteriEtichetta(T) * TH4 / r;
        f.YEtichettaFi(n) = (Y(n, 1) + Y(n, 2)) / 2 + TH4 * r;
    } else if (tipo == "fer_aeI" || tipo == "fer_aeE") {
        f.XEtichettaPos(n) = X(n, 2) - 20 * r;
        f.YEtichettaPos(n) = Y(n, 2) + 0.8 * TH5;
        const int k = tipo == "fer_aeI" ? 1 : 2;
        f.XEtichettaFi(n) = X(n, k) - 1.4 * w;
        f.YEtichettaFi(n) = Y(n, k) + TH5;
    }
    if (diviso) PostiEtichettePezzi(n, PezziFerroAttesa(n), TH4, r);
}

void LeggiFerroMuro(ArmaturaMuro& m, std::string_view tipo, double L, std::string_view vista) {
    auto& a = Armature;
    auto& f = a.Ferri;
    const int n = a.NumFerri;
    const double c = m.Copriferro, B = m.LarghezzaFondazione, bm = m.LarghezzaSbalzoMonte;
    const double sp = m.SpessorePiede, st = m.SpessoreTesta, H = m.AltezzaMuro;
    const double bv = m.LarghezzaSbalzoValle();
    const double hv = m.AltezzaFondValle, hm = m.AltezzaFondMonte, hc = m.AltezzaFondCentro;
    const double Lsp = m.LunghezzaSperone, ssi = m.SpessoreSperoneIncastro, sse = m.SpessoreSperoneEstremita;
    const double Psp = m.PosizioneSperone;
    const double av = m.AngoloSbalzoValle, am = m.AngoloSbalzoMonte, as = m.AngoloSperone;
    const double Pe = m.PendenzaEsterna, Pi = m.PendenzaInterna;
    const double ds = m.PiedeFerriSin, dd = m.PiedeFerriDes;
    const double X0 = m.XCursore, Y0 = m.YCursore;
    if (L < 0) L = B;
    const double mezzo = std::numbers::pi / 2;
    const double tv = c * std::tan(av / 2), tv1 = c * std::tan((mezzo - av) / 2);
    const double tm = c * std::tan(am / 2), tm1 = c * std::tan((mezzo - am) / 2);
    const double ts1 = c * std::tan((mezzo - as) / 2);
    const double ts = c * std::tan(as / 2);
    const double r = vista == kVistaMensola ? m.ScalaVistaMensola : m.ScalaVistaFondazione;

    // Common start.
    f.NumPosizione(n) = n;
    EtichetteInizialiFerro(f, n);
    a.TipoSelezione = "Long";
    a.FerroSel = f.NumPosizione(n);
    const std::string desc = Descrizione(tipo);
    if (desc.empty()) return;

    f.TipoFerro(n) = tipo;
    f.DescrizioneFerro(n) = desc;
    f.SpessoreLinea(n) = 2;
    f.ColoreFerro(n) = 0;
    f.NumFerriGruppo(n) = 2;
    f.Diametro(n) = m.FiMinPrinc;
    f.StatoFerro(n) = 1;
    f.LancSin(n) = 0;
    f.LancDes(n) = 0;

    bool faccia = false;  // a stem-face kind
    if (tipo == "dir_inf") {
        const double x1 = X0 + c;
        Vertici(n, {{x1, Y0}, {x1 + L - 2 * c, m.Sperone == 1 ? Y0 : Y0 - (hm - hv) * (L - 2 * c) / L}});
    } else if (tipo == "dir_sup") {
        if (m.SperonePresente() && uguale(Psp, 0)) {
            Punti p(8);
            p[0] = {X0 + B - 2 * c, Y0};
            p[1] = {p[0].first + c - bm - tm, Y0 + tm1 + (hc - hv) - c};
            p[2] = {X0 - c + bv + tv, p[1].second};
            p[3] = {X0, Y0};
            p[4] = {p[3].first, p[3].second + tv1 - hv + ts};
            p[5] = {p[4].first - c + (ssi - sse) + ts1, p[3].second + tv1 - hv - Lsp + c};
            p[6] = {p[4].first + ssi - 2 * c, p[5].second};
            p[7] = {p[6].first, p[3].second};
            Vertici(n, p);
        } else if (m.SperonePresente() && uguale(Psp, B - ssi)) {
            Punti p(8);
            p[0] = {X0, Y0};
            p[1] = {X0 + (bv - c) + tv, Y0 + tv1 + (hc - hv) - c};
            p[2] = {X0 - c + B - bm - tm, p[1].second};
            p[3] = {X0 + B - 2 * c, p[2].second + c - (hc - hv) - tm1};
            p[4] = {p[3].first, p[3].second - hv - Lsp + 2 * c};
            p[5] = {p[4].first + c - sse + ts1, p[4].second};
            p[6] = {p[4].first + c - ssi + ts1, p[5].second + Lsp};
            p[7] = {p[6].first, p[3].second};
            Vertici(n, p);
        } else if (av == 0) {
            Vertici(n, {{X0, Y0}, {X0 + B - 2 * c, Y0}});
        } else {
            const double y2 = Y0 + tv1 + (hc - hv) - c;
            Vertici(n, {{X0, Y0}, {X0 + (bv - c) + tv, y2}, {X0 - c + B - bm - tm, y2},
                        {X0 + B - 2 * c, y2 + c - (hc - hv) - tm1}});
        }
    } else if (tipo == "fer_den") {
        const double x1 = X0 + ts1;
        const double y2 = Psp + ts1 < bv + tv ? Y0 - (Psp + ts1 - c) * std::tan(av) - hv + 2 * c
                                              : Y0 - (B - Psp - ts1 - c) * std::tan(am) + tm1 - hm + c;
        const double x3 = x1 + (ssi - sse), y3 = y2 - Lsp;
        const double x4 = x3 - ts1 + sse - c;
        Vertici(n, {{x1, Y0}, {x1, y2}, {x3, y3}, {x4, y3}, {x4, y3 - c + Lsp + hm - tm1}});
    } else if (tipo == "dir_sin") {
        const double l = H + hc - c + ds;
        Vertici(n, {{X0, Y0}, {X0 + l * Pe, Y0 + l}});
        faccia = true;
    } else if (tipo == "dir_des") {
        const double l = H + hc - c + dd;
        Vertici(n, {{X0, Y0}, {X0 - l * Pi, Y0 + l}});
        faccia = true;
    } else if (tipo == "pie_des") {
        const double d = sp - 0.4 * H * Pi - 2 * c / std::cos(std::atan(Pe));
        const double T = std::tan(std::numbers::pi / 4 - m.AngoloParamento);
        const double l = hc + 0.4 * H + dd;
        const double x2 = X0 - l * Pi, y2 = Y0 + l;
        const double k = H * (0.4 * H + d * T) / (H * (1 + Pe));
        Vertici(n, {{X0, Y0}, {x2, y2}, {x2 - d + Pe * k, y2 - 0.4 * H + k}});
        faccia = true;
    } else if (tipo == "fer_aeI") {
        const double aa = st + m.PosizioneMensolaAerea * (Pi + Pe) - c * std::tan((mezzo - std::atan(Pe)) / 2) +
                          m.LunghezzaMensolaAerea - c;
        const double b = (m.SpessoreMensolaAereaEstremita - c) - c * std::tan((mezzo - m.AngoloMensolaAerea) / 2);
        const double ta = std::tan(m.AngoloMensolaAerea);
        const double e = Pe != 0 ? (b + aa * ta) / (1 / Pe - ta) : 0;
        const double x2 = X0 + aa, y3 = Y0 - b;
        Vertici(n, {{X0, Y0}, {x2, Y0}, {x2, y3}, {x2 - aa - e, y3 - (aa + e) * ta}});
    } else if (tipo == "fer_aeE") {
        const double aa = st + m.PosizioneMensolaEs * (Pi + Pe) - c * std::tan((mezzo - std::atan(Pi)) / 2) +
                          m.LunghezzaMensolaEs - c;
        const double b = (m.SpessoreMensolaEsEstremita - c) - c * std::tan((mezzo - m.AngoloMensolaEs) / 2);
        const double ta = std::tan(m.AngoloMensolaEs);
        const double e = Pi != 0 ? (b + aa * ta) / (1 / Pi - ta) : 0;
        const double x2 = X0 - aa, y3 = Y0 - b;
        Vertici(n, {{X0, Y0}, {x2, Y0}, {x2, y3}, {x2 + aa + e, y3 - (aa + e) * ta}});
    }

    f.LunghezzaFerro(n) = PoligonaleFerroMuro(n);
    EstremiFerroMuro(n, tipo, m.TipoEstremi, m.AncorL);
    const double T = LunghezzaTotaleFerroMuro(n);
    m.LunghezzaFerro = T;
    f.TestoFerro(n) = TestoFerroMuro(f.NumFerriGruppo(n), f.Diametro(n), T);
    PostiEtichetteFerroMuro(m, n, tipo, T, vista, false);
    // The stem view's label height [drawing units] for the pieces.
    if (faccia && m.FerriAttesa == 1) DividiAttesa(m, n, m.AltezzaTestoPx * m.ScalaVistaMensola, r);
}

}  // namespace dunor
