#include "modules/slab_opening/drawings/foro_diagrammi.h"

#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

namespace {

// The whole centimetres 0 … floor(span) of a span given in metres; the tolerance keeps a span
// such as 5.7 m (569.999… cm in binary) from losing its last sample.
int UltimoCentimetro(double luce_m) {
    const double cm = luce_m * 100;
    return cm > 0 ? static_cast<int>(std::floor(cm + 1e-9)) : -1;
}

// f(x) at every whole centimetre of the span, x in metres.
template <class F>
CurvaForo Campiona(double inizio_cm, double luce_m, bool chiusa, F f) {
    CurvaForo c;
    c.Inizio = inizio_cm;
    c.Chiusa = chiusa;
    const int n = UltimoCentimetro(luce_m);
    c.Valori.reserve(n + 1);
    for (int k = 0; k <= n; ++k) c.Valori.push_back(f(k / 100.0));
    return c;
}

}  // namespace

BordiStrisciaForo BordiDellaStriscia(const RisultatiForo& r) {
    BordiStrisciaForo b;
    if (!r.Riuscito) return b;
    const StrisciaForo& s = r.Striscia;
    const double q = r.CaricoTotaleProgetto;
    b.M1Sin = s.M1a, b.M1Des = s.M1b;
    b.M2Sin = s.M2a, b.M2Des = s.M2b;
    b.T1Sin = s.V1a, b.T1Des = s.V1b;
    b.T2Sin = q * (s.L2 / 2 - s.xa);
    b.T2Des = q * (s.L2 / 2 - s.xb);
    return b;
}

DiagrammiForo DiagrammiStriscia(const RisultatiForo& r) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const StrisciaForo& s = r.Striscia;
    const double q = r.CaricoTotaleProgetto;
    const double L1 = s.L1, L2 = s.L2;
    // Scheme 2 starts at the left edge beam's inner face: half its width from the axis.
    const double inizio2 = (s.a - s.xa) * 100;
    d.M1 = Campiona(0, L1, false, [&](double x) { return q * L1 * x / 2 - q * x * x / 2; });
    d.M2 = Campiona(inizio2, L2, true,
                    [&](double x) { return -q * L2 * L2 / 12 + q * L2 * x / 2 - q * x * x / 2; });
    d.AsseTInizio = 0;
    d.AsseTFine = L1 * 100;
    d.T1 = {0, L1 * 100, q * L1 / 2, -q * L1 / 2};
    d.T2.push_back({inizio2, inizio2 + L2 * 100, q * L2 / 2, -q * L2 / 2});
    return d;
}

DiagrammiForo DiagrammiTraveX(const RisultatiForo& r, bool superiore) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const StrisciaForo& s = r.Striscia;
    const double l = s.b - s.a;
    if (!(l > 0)) return d;
    const double q = r.CaricoTotaleProgetto;
    // The band and share the beam was designed with.
    const double k = r.LarghezzaFascia * (superiore ? r.QuotaSup : r.QuotaInf);
    const auto momento = [&](double sin, double des) {
        return [=](double u) { return k * (sin * (1 - u / l) + des * u / l + q * l * u / 2 - q * u * u / 2); };
    };
    d.M1 = Campiona(0, l, true, momento(s.M1a, s.M1b));
    d.M2 = Campiona(0, l, true, momento(s.M2a, s.M2b));
    d.AsseTInizio = 0;
    d.AsseTFine = l * 100;
    d.T1 = {0, l * 100, k * s.V1a, k * s.V1b};
    return d;
}

DiagrammiForo DiagrammiTraveY(const RisultatiForo& r, bool sinistra) {
    DiagrammiForo d;
    if (!r.Riuscito) return d;
    const TraveForo& t = sinistra ? r.Sin : r.Des;
    const double w = t.Carico;
    const double s = t.Luce;
    // The opening's side: the span less half the net widths of the beams along X.
    const double Ly = s - (r.Sup.LarghezzaNetta + r.Inf.LarghezzaNetta) / 200;
    const double inizio2 = r.Inf.LarghezzaNetta / 2;
    d.M1 = Campiona(0, s, true, [&](double x) { return w * s * x / 2 - w * x * x / 2; });
    if (Ly > 0)
        d.M2 = Campiona(inizio2, Ly, true,
                        [&](double x) { return -w * Ly * Ly / 12 + w * Ly * x / 2 - w * x * x / 2; });
    d.AsseTInizio = 0;
    d.AsseTFine = s * 100;
    d.T1 = {0, s * 100, w * s / 2, -w * s / 2};
    d.AsseMtInizio = inizio2;
    d.AsseMtFine = inizio2 + std::max(Ly, 0.0) * 100;
    d.Mt.push_back({d.AsseMtInizio, d.AsseMtFine, t.Mt, -t.Mt});
    return d;
}

namespace {

void Curva(std::vector<SegmentoDiagramma>& out, const CurvaForo& c, double x0, double asse, double scala) {
    if (scala == 0 || c.Valori.empty()) return;
    double px = x0 + c.Inizio, py = asse;
    for (std::size_t k = 0; k < c.Valori.size(); ++k) {
        const double x = x0 + c.Inizio + static_cast<double>(k);
        const double y = asse - c.Valori[k] / scala;
        out.push_back({px, py, x, y});
        px = x, py = y;
    }
    if (c.Chiusa) out.push_back({px, py, px, asse});
}

void Retta(std::vector<SegmentoDiagramma>& out, const RettaForo& t, double x0, double asse, double scala) {
    if (scala == 0) return;
    const double xi = x0 + t.Inizio, xf = x0 + t.Fine;
    const double yi = asse + t.ValoreInizio / scala, yf = asse + t.ValoreFine / scala;
    out.push_back({xi, asse, xi, yi});
    out.push_back({xf, asse, xf, yf});
    out.push_back({xi, yi, xf, yf});
}

}  // namespace

std::vector<SegmentoDiagramma> SegmentiDiagrammiForo(const DiagrammiForo& d, double x0,
                                                     const std::array<double, 3>& assi,
                                                     const std::array<double, 3>& scale) {
    std::vector<SegmentoDiagramma> out;
    if (d.Vuoto()) return out;
    Curva(out, d.M1, x0, assi[0], scale[0]);
    Curva(out, d.M2, x0, assi[0], scale[0]);
    out.push_back({x0 + d.AsseTInizio, assi[1], x0 + d.AsseTFine, assi[1]});
    Retta(out, d.T1, x0, assi[1], scale[1]);
    for (const RettaForo& t : d.T2) Retta(out, t, x0, assi[1], scale[1]);
    if (!d.Mt.empty()) {
        out.push_back({x0 + d.AsseMtInizio, assi[2], x0 + d.AsseMtFine, assi[2]});
        for (const RettaForo& t : d.Mt) Retta(out, t, x0, assi[2], scale[2]);
    }
    return out;
}

void TracciaDiagrammiForo(const DiagrammiForo& d, double x0, const std::array<double, 3>& assi,
                          const std::array<double, 3>& scale) {
    TracciaSegmentiDiagramma(SegmentiDiagrammiForo(d, x0, assi, scale));
}

}  // namespace dunor
