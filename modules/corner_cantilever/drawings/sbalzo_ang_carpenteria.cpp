#include "modules/corner_cantilever/drawings/sbalzo_ang_carpenteria.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr double kR2 = std::numbers::sqrt2;
constexpr int kMaxElementi = 10000;  // no trace of a sound beam comes near it

}  // namespace

std::vector<QuotaCarpenteria> QuoteCarpenteriaSbalzoAng(const DatiCarpenteriaSbalzoAng& d) {
    std::vector<QuotaCarpenteria> q;
    const double faccia = d.L - d.b / 2;
    const double vq = d.L + d.b / 2 + (d.Lt + d.Bt) / kR2 - d.c * (1 + kR2);
    const double vp = vq - (d.Bt - 2 * d.c) * kR2;
    q.push_back({{0, d.A}, {0, 0}, 20, ""});
    q.push_back({{0, faccia}, {0, 0}, 50, ""});
    q.push_back({{0, vp}, {0, faccia}, 50, rt::number_text(rt::cint(vp - faccia))});
    q.push_back({{0, vq}, {0, vp}, 50, rt::number_text(rt::cint(vq - vp))});
    const double f = d.L + d.b / 2;
    const double u[] = {0, d.Cor, faccia - d.FP - d.Lat, faccia - d.FP, faccia, f, f + d.FP, f + d.FP + d.i - d.n,
                        f + d.FP + d.i};
    for (std::size_t j = 0; j + 1 < std::size(u); ++j) q.push_back({{u[j], d.S}, {u[j + 1], d.S}, -30, ""});
    return q;
}

TracciaSezioneAA TracciaSezioneAASbalzoAng(const DatiCarpenteriaSbalzoAng& d) {
    TracciaSezioneAA t;
    const double D = (d.Lt + d.Bt - d.c) / (2 * kR2), q = d.Lt / (4 * kR2);
    t.Inizio = {d.L + D - q + 15, d.L + D + q + 15};
    // Gap, dash, gap, dot toward the corner, 4 a step in u and in v, until it has climbed past
    // the beam's inner depth across the diagonal and 5 more.
    const double salita = 5 + (d.Bt - 2 * d.c) * kR2;
    PuntoTavolaAng p = t.Inizio;
    const auto salito = [&] { return t.Inizio.v - p.v > salita; };
    for (int k = 0; k < kMaxElementi; ++k) {
        p = {p.u - 4, p.v - 4};
        const PuntoTavolaAng a = p;
        p = {p.u - 4, p.v - 4};
        t.Elementi.push_back({a, p});
        if (salito()) break;
        p = {p.u - 4, p.v - 4};
        t.Elementi.push_back({p, p});
        if (salito()) break;
    }
    t.Fine = p;
    return t;
}

void DisegnaQuoteCarpenteria(const DatiCarpenteriaSbalzoAng& d,
                             const std::function<void(PuntoTavolaAng, double&, double&)>& punto) {
    for (const QuotaCarpenteria& q : QuoteCarpenteriaSbalzoAng(d)) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        punto(q.a, x1, y1);
        punto(q.b, x2, y2);
        if (q.Testo.empty()) DisegnaQuota(x1, y1, x2, y2, q.Scostamento, 5, "Q_AC");
        else DisegnaQuota(x1, y1, x2, y2, q.Scostamento, 5, "Q_AC", q.Testo);
    }
}

TracciaSezioneAA DisegnaTracciaSezioneAA(const DatiCarpenteriaSbalzoAng& d, double AltTesto,
                                         const std::function<void(PuntoTavolaAng, double&, double&)>& punto) {
    const TracciaSezioneAA t = TracciaSezioneAASbalzoAng(d);
    auto& g = Disegno;
    g.UsaCoordAss = 0;
    for (const SegmentoTavolaAng& s : t.Elementi) {
        punto(s.a, g.X1, g.Y1);
        punto(s.b, g.X2, g.Y2);
        Linea();
    }
    double x = 0, y = 0;
    g.TestoDis = "A";
    g.AltezzaTesto = AltTesto;
    g.AngoloTesto = 45;
    punto(t.Inizio, x, y);
    g.XTesto = x - 3, g.YTesto = y + 7;
    Testo();
    g.TestoDis = "A";
    punto(t.Fine, x, y);
    g.XTesto = x + 3, g.YTesto = y + 1;
    Testo();
    return t;
}

}  // namespace dunor
