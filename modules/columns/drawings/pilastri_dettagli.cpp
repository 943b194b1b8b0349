#include "modules/columns/drawings/pilastri_dettagli.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {
namespace {

using std::numbers::pi;

double in_giro(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::fmod(v, 2 * pi);
    return v < 0 ? v + 2 * pi : v;
}

}  // namespace

void PennaSuperficiePilastri::linea(double x1, double y1, double x2, double y2) const {
    pic_.line(x1, -y1, x2, -y2, colore_);
}

void PennaSuperficiePilastri::arco(double xc, double yc, double r, double da, double a) const {
    pic_.arc(xc, -yc, r, in_giro(da), in_giro(a), colore_);
}

void PennaPrimitivePilastri::colori() const {
    Disegno.ColoreDis = colore_;
    Disegno.ColoreDXF = dxf_;
}

void PennaPrimitivePilastri::linea(double x1, double y1, double x2, double y2) const {
    colori();
    auto& d = Disegno;
    d.UsaCoordAss = 0;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    Linea();
}

void PennaPrimitivePilastri::arco(double xc, double yc, double r, double da, double a) const {
    colori();
    da = in_giro(da), a = in_giro(a);
    Arco(xc, -yc, r, colore_, da, a);
    if (Disegno.EsportazioneDXF && !Disegno.DisegnoSuSchermo) ArcoDXF(xc, -yc, r, da * 180 / pi, a * 180 / pi);
}

LegatureSezionePilastri LegatureSezione(double A, double B, int n, double c, double e, int max_pallini) {
    LegatureSezionePilastri l;
    if (n < 1) return l;
    l.Pallini = PosizioniFerri(A, B, n, c, e);
    const int meta = n / 2;
    const double w = B - 2 * c - 2 * e;
    l.Passo = meta - 1 > 1 ? w / (meta - 1) : w;
    l.Coppia = n % 2 == 0 && n > 4 && w / (meta - 2) < A - 2 * c - 2 * e && A > 30;
    if (l.Coppia) l.Passo = w / (meta - 2);
    if (n <= 4 || n % 2 == 1 || n > max_pallini) return l;
    const int m = l.Coppia ? 2 : 1;
    if (!l.Coppia) l.Dritte.push_back(2);
    for (int k = 3; k < meta - m; ++k) l.Dritte.push_back(k);
    if (!l.Coppia && meta - 1 > 2) l.Dritte.push_back(meta - 1);
    if (l.Coppia) {
        l.Chevron.push_back({2, meta, meta + 2, -1});
        l.Chevron.push_back({meta - 2, n, meta + meta - 2, 1});
    }
    return l;
}

void LegaturaPilastri(const PennaPilastri& p, double x, double yb, double yt, double r, double A, bool tangente) {
    const double th = std::atan(2 * r / (yt - yb));
    const double cs = r * std::cos(th), sn = r * std::sin(th);
    p.arco(x, yb, r, pi - th, 2 * pi - th);
    p.linea(x + cs, yb - sn, x + cs + A * std::sin(th), yb - sn + A * std::cos(th));
    p.linea(x - cs, yb + sn, x + cs, yt - sn);
    p.linea(x - cs, yt + sn, x - cs - A * std::sin(th), yt + sn - A * std::cos(th));
    if (tangente) p.arco(x, yt, r, -th, pi - th);
    else p.arco(x, yt, r, 0, pi);
}

void ChevronPilastri(const PennaPilastri& p, double px, double py, double mx, double my, double qx, double qy,
                     double r, double A, double sigma) {
    // The right side is the left side's geometry mirrored about x = mx.
    const auto X = [&](double x) { return sigma < 0 ? x : 2 * mx - x; };
    const double Px = X(px), Qx = X(qx);
    const double a1x = mx - Px, a1y = my - py, l1 = std::hypot(a1x, a1y);
    const double a2x = Qx - mx, a2y = qy - my, l2 = std::hypot(a2x, a2y);
    if (!(l1 > 0) || !(l2 > 0)) return;
    const double u1x = a1x / l1, u1y = a1y / l1, u2x = a2x / l2, u2y = a2y / l2;
    // Outward normals (towards −x on the left side).
    const double n1x = -u1y, n1y = u1x, n2x = -u2y, n2y = u2x;
    const auto L = [&](double x1, double y1, double x2, double y2) { p.linea(X(x1), y1, X(x2), y2); };
    const auto ang = [](double x, double y) { return std::atan2(y, x); };
    const auto Arco = [&](double cx, double cy, double da, double a) {
        if (sigma < 0) p.arco(X(cx), cy, r, da, a);
        else p.arco(X(cx), cy, r, pi - a, pi - da);  // the mirror turns the sense round
    };
    L(Px + r * n1x, py + r * n1y, mx + r * n1x, my + r * n1y);
    L(mx + r * n2x, my + r * n2y, Qx + r * n2x, qy + r * n2y);
    Arco(mx, my, ang(n2x, n2y), ang(n1x, n1y));
    // Half turns round the end dots, outside, then the hook legs along the runs into the section.
    Arco(Px, py, ang(n1x, n1y), ang(n1x, n1y) + pi);
    L(Px - r * n1x, py - r * n1y, Px - r * n1x + A * u1x, py - r * n1y + A * u1y);
    Arco(Qx, qy, ang(-n2x, -n2y), ang(-n2x, -n2y) + pi);
    L(Qx - r * n2x, qy - r * n2y, Qx - r * n2x - A * u2x, qy - r * n2y - A * u2y);
}

void StaffaTavolaPilastri(const PennaPilastri& p, double x1, double y1, double x2, double y2, double r, double A) {
    p.linea(x1, y1, x2, y1);
    p.linea(x2, y1, x2, y2);
    p.linea(x2, y2, x1, y2);
    p.linea(x1, y2, x1, y1);
    const double g = (r + A) / std::numbers::sqrt2;
    p.linea(x1, y2 - 2 * r, x1 + g, y2 - 2 * r - g);
    p.linea(x1 + 2 * r, y2, x1 + 2 * r + g, y2 - g);
}

}  // namespace dunor
