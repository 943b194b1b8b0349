#include "modules/continuous_beam/drawings/prospetto_trave.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

constexpr int kContorno = 5, kContornoDXF = 2;
constexpr int kQuota = 7, kQuotaDXF = 8;

TrattoProspetto contorno(double x1, double y1, double x2, double y2) {
    return {x1, y1, x2, y2, kContorno, kContornoDXF, 0, false};
}

// The two-leg codes of the end pieces by kind: left and right.
struct CodiciEstremi {
    double sinistro, destro;
};

CodiciEstremi codici(const std::string& k) {
    if (k == "dir_sup" || k == "pie_inf") return {2700, 270180};
    if (k == "dir_inf" || k == "pie_sup") return {900, 90180};
    if (k == "sup_inf") return {2700, 90180};
    if (k == "inf_sup") return {900, 270180};
    return {2700, 90180};  // mol_sin, mol_des
}

}  // namespace

std::string TestoColoreDXF(int colore) {
    std::string s = std::to_string(colore);
    return s.size() < 6 ? std::string(6 - s.size(), ' ') + s : s;
}

LivelliProspetto Livelli(const TraveArmature& tr, double YRifDis, double HMax) {
    LivelliProspetto l;
    l.yR = YRifDis;
    l.yT = YRifDis - tr.MargineDis;
    l.yF = YRifDis - 2 * tr.MargineDis - HMax;
    l.t = l.yT - tr.Copriferro;
    return l;
}

std::vector<TrattoProspetto> SegnoInterruzione(double xl, double a, double y) {
    const double asse = xl + a / 2;
    std::vector<TrattoProspetto> v;
    const auto tratto = [&](double x1, double y1, double x2, double y2) {
        v.push_back({x1, y1, x2, y2, kContorno, kContornoDXF, 1, false});
    };
    tratto(xl - 15, y, asse - 5, y);
    tratto(asse - 5, y, asse - 2, y + 9);
    tratto(asse - 2, y + 9, asse + 2, y - 9);
    tratto(asse + 2, y - 9, asse + 5, y);
    tratto(asse + 5, y, xl + a + 15, y);
    return v;
}

std::vector<TrattoProspetto> ContornoProspetto(const TraveArmature& tr, double YRifDis, double HMax) {
    const int n = tr.n;
    const LivelliProspetto lv = Livelli(tr, YRifDis, HMax);
    const double yR = lv.yR, yT = lv.yT, yF = lv.yF;
    const bool ultimo = tr.UltimoImpalcato;
    const auto xs = [&](int i) { return tr.XA.at(u(i)); };
    const auto a = [&](int i) { return tr.B.at(u(i)); };
    const auto H = [&](int i) { return tr.AltezzaTotale.at(u(i)); };
    const auto L = [&](int i) { return tr.L.at(u(i)); };
    const double LS = tr.LuceSbalzoSin(), LD = tr.LuceSbalzoDes();

    std::vector<TrattoProspetto> v;
    const auto linea = [&](double x1, double y1, double x2, double y2) { v.push_back(contorno(x1, y1, x2, y2)); };
    const auto interruzione = [&](int k, double y) {
        for (const auto& s : SegnoInterruzione(xs(k) - a(k) / 2, a(k), y)) v.push_back(s);
    };
    const auto larghezza = [&](int k) {
        if (a(k) > 0) v.push_back({xs(k) - a(k) / 2, yF, xs(k) + a(k) / 2, yF, kQuota, kQuotaDXF, 0, true});
    };
    // Support k's width, then its break marks: at the head of its upper stub below a storey, and
    // at its foot.
    const auto appoggio = [&](int k) {
        larghezza(k);
        if (!ultimo) interruzione(k, yR);
        interruzione(k, yF);
    };

    const double X0 = xs(1);
    const double xL = X0 - a(1) / 2;
    if (LS > 0) {
        if (!ultimo) linea(xL, yR, xL, yT);
        linea(xL, yT, X0 - LS, yT);
        linea(X0 - LS, yT, X0 - LS, yT - H(0));
        linea(X0 - LS, yT - H(0), xL, yT - H(0));
        linea(xL, yT - H(0), xL, yF);
    } else {
        linea(xL, ultimo ? yT : yR, xL, yF);
    }
    appoggio(1);

    for (int i = 1; i <= n; ++i) {
        const double destra = xs(i) + a(i) / 2;
        const double sinistra_succ = xs(i) + L(i) - a(i + 1) / 2;
        const double intradosso = yT - H(i);
        linea(destra, yF, destra, intradosso);
        linea(destra, intradosso, sinistra_succ, intradosso);
        linea(sinistra_succ, intradosso, sinistra_succ, yF);
        if (ultimo) {
            linea(xs(i) - a(i) / 2, yT, sinistra_succ, yT);
        } else {
            linea(destra, yR, destra, yT);
            linea(destra, yT, sinistra_succ, yT);
            linea(sinistra_succ, yT, sinistra_succ, yR);
        }
        appoggio(i + 1);
    }

    const double xR = xs(n + 1) + a(n + 1) / 2;
    if (LD > 0) {
        const double intradosso = yT - H(n + 1);
        const double fine = xs(n + 1) + LD;
        linea(xR, yF, xR, intradosso);
        linea(xR, intradosso, fine, intradosso);
        linea(fine, intradosso, fine, yT);
        linea(fine, yT, xR, yT);
        if (ultimo) linea(xR, yT, xR - a(n + 1), yT);
        else linea(xR, yT, xR, yR);
    } else if (ultimo) {
        linea(xR, yF, xR, yT);
        linea(xR - a(n + 1), yT, xR, yT);
    } else {
        linea(xR, yF, xR, yR);
    }
    return v;
}

std::vector<TrattoProspetto> FerroProspetto(const TraveArmature& tr, const FerriLongTab& f, int i, double YRifDis,
                                            double& livello) {
    const std::string k = rt::trim(f.TipoFerro(i).str());
    const double t = YRifDis - tr.MargineDis - tr.Copriferro;
    const double yT = YRifDis - tr.MargineDis;
    // The bottom-bar level at x: the cover above the soffit of the span there; outside the table
    // the level read before stands.
    const auto b = [&](double x) {
        double d = 0;
        if (AltezzaUtileEditor(tr, x, d)) livello = yT - d;
        return livello;
    };
    const auto X = [&](int v) { return f.XVertice(i, v); };
    const double LSb = f.LancSin(i), LDb = f.LancDes(i);
    const double hs0 = tr.H.empty() ? 0 : tr.H.front();
    const double hsN = tr.H.empty() ? 0 : tr.H.back();
    const int colore = k == "dir_par" ? 2 : 12;

    std::vector<TrattoProspetto> v;
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        v.push_back({x1, y1, x2, y2, colore, 1, 1, false});
    };

    // The path as a chain of points; its ends carry the end pieces. The right end of "sup_inf"
    // and "pie_sup" reads its level one centimetre inside the last vertex.
    std::vector<std::pair<double, double>> p;
    if (k == "dir_sup") {
        p = {{X(1) - LSb, t}, {X(2) + LDb, t}};
    } else if (k == "dir_inf") {
        const double y = b(X(1) + f.LunghezzaFerro(i) / 2);
        p = {{X(1) - LSb, y}, {X(2) + LDb, y}};
    } else if (k == "sup_inf") {
        const double y3 = b(X(3));
        p = {{X(1) - LSb, t}, {X(2), t}, {X(3), y3}, {X(4) + LDb, y3}};
    } else if (k == "inf_sup") {
        const double y2 = b(X(2));
        p = {{X(1) - LSb, y2}, {X(2), y2}, {X(3), t}, {X(4) + LDb, t}};
    } else if (k == "pie_inf") {
        const double y3 = b(X(3));
        p = {{X(1) - LSb, t}, {X(2), t}, {X(3), y3}, {X(4), y3}, {X(5), t}, {X(6) + LDb, t}};
    } else if (k == "pie_sup") {
        const double y2 = b(X(2)), y5 = b(X(5));
        p = {{X(1) - LSb, y2}, {X(2), y2}, {X(3), t}, {X(4), t}, {X(5), y5}, {X(6) + LDb, y5}};
    } else if (k == "mol_sin" || k == "mol_des") {
        const bool sinistra = k == "mol_sin";
        const double y = t - (sinistra ? hs0 : hsN);
        p = {{X(1) + (sinistra ? LSb : -LSb), t}, {X(2), t}, {X(2), y}, {X(4) + (sinistra ? LDb : -LDb), y}};
    } else if (k == "dir_par") {
        // The group evenly between the top and the bottom bar levels at its first vertex.
        const int m = f.NumFerriGruppo(i);
        double d = 0;
        if (!AltezzaUtileEditor(tr, X(1), d)) d = yT - livello;
        const double s = (d - tr.Copriferro) / (m + 1);
        for (int q = 1; q <= m; ++q) linea(X(1) - LSb, t - q * s, X(2) + LDb, t - q * s);
        return v;
    } else {
        return v;
    }
    for (std::size_t q = 1; q < p.size(); ++q) linea(p[q - 1].first, p[q - 1].second, p[q].first, p[q].second);
    const double xs = p.front().first, ys = p.front().second, xd = p.back().first;
    const double yd = k == "sup_inf" ? b(X(4) - 1) : k == "pie_sup" ? b(X(6) - 1) : p.back().second;

    const CodiciEstremi c = codici(k);
    const auto pezzo = [&](double x, double y, double codice, double due_gambe, double dx, double dy) {
        if (codice == due_gambe) {
            linea(x, y, x, y + dy);
            linea(x + dx, y + dy, x, y + dy);
        } else {
            linea(x, y, x + dx, y + dy);
        }
    };
    pezzo(xs, ys, f.EstremoSin(i), c.sinistro, f.DeltaXSin(i), f.DeltaYSin(i));
    pezzo(xd, yd, f.EstremoDes(i), c.destro, f.DeltaXDes(i), f.DeltaYDes(i));
    return v;
}

std::vector<TrattoProspetto> Prospetto(const TraveArmature& tr, const StatoArmature& a, double YRifDis, double HMax) {
    std::vector<TrattoProspetto> v = ContornoProspetto(tr, YRifDis, HMax);
    double livello = Livelli(tr, YRifDis, HMax).t;
    for (int i = 1; i <= a.NumFerri; ++i)
        for (const auto& s : FerroProspetto(tr, a.Ferri, i, YRifDis, livello)) v.push_back(s);
    return v;
}

void DisegnaProspetto(const std::vector<TrattoProspetto>& tratti) {
    auto& d = Disegno;
    for (const auto& s : tratti) {
        d.ColoreDis = s.Colore;
        d.ColoreDXF = TestoColoreDXF(s.ColoreDXF);
        if (s.Quota) {
            d.UsaCoordAss = 0;
            DisegnaQuota(s.x1, s.y1, s.x2, s.y2, -15, 5, "Q_BC");
        } else if (s.Serie == 1) {
            d.UsaCoordAss = 1;
            d.X1Ass = s.x1, d.Y1Ass = s.y1, d.X2Ass = s.x2, d.Y2Ass = s.y2;
            Linea();
        } else {
            d.UsaCoordAss = 0;
            d.X1 = s.x1, d.Y1 = s.y1, d.X2 = s.x2, d.Y2 = s.y2;
            Linea();
        }
    }
    d.UsaCoordAss = 1;
}

}  // namespace dunor
