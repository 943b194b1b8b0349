#include "modules/continuous_beam/drawings/etichette_tavola.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "runtime/math.h"

namespace dunor {
namespace {

constexpr double kPassoRiga = 1.3;   // heights between two rows
constexpr double kMargine = 0.1;     // heights of clearance around a moved text
constexpr int kRighe = 6;            // rows tried each way

Riquadro allarga(const Riquadro& r, double m) { return {r.x1 - m, r.y1 - m, r.x2 + m, r.y2 + m}; }
Riquadro sposta(const Riquadro& r, const SpostamentoTesto& s) { return {r.x1 + s.dx, r.y1 + s.dy, r.x2 + s.dx, r.y2 + s.dy}; }

// True when the segment passes through the inside of the box (Liang–Barsky clipping).
bool attraversa(const SegmentoFoglio& s, const Riquadro& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.x1, r.x2 - s.x1, s.y1 - r.y1, r.y2 - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace

bool Sovrapposti(const Riquadro& a, const Riquadro& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

Riquadro RiquadroTesto(double x, double y, const MisuraTesto& m, double angolo) {
    const double th = angolo * rt::kPi / 180, c = std::cos(th), s = std::sin(th);
    const double us[2] = {0, m.lunghezza}, vs[2] = {m.basso, m.alto};
    Riquadro r{x, y, x, y};
    bool primo = true;
    for (const double u : us)
        for (const double v : vs) {
            const double px = x + u * c - v * s, py = y + u * s + v * c;
            if (primo) r = {px, py, px, py}, primo = false;
            r.x1 = std::min(r.x1, px), r.x2 = std::max(r.x2, px);
            r.y1 = std::min(r.y1, py), r.y2 = std::max(r.y2, py);
        }
    return r;
}

bool EtichettaMobile(std::string_view testo) {
    return std::any_of(testo.begin(), testo.end(), [](char ch) {
        return !(std::isdigit(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '.' || ch == ',' || ch == '/' ||
                 ch == 'x' || ch == '+' || ch == '-');
    });
}

std::vector<SpostamentoTesto> PosaTestiFoglio(const std::vector<TestoFoglio>& testi, const std::vector<Riquadro>& punti,
                                         const std::vector<SegmentoFoglio>& linee) {
    std::vector<SpostamentoTesto> esito(testi.size());
    std::vector<Riquadro> posati;  // the boxes of the texts placed so far
    posati.reserve(testi.size());
    const auto libero = [&](const Riquadro& r) {
        for (const Riquadro& p : posati)
            if (Sovrapposti(r, p)) return false;
        for (const Riquadro& p : punti)
            if (Sovrapposti(r, p)) return false;
        return true;
    };
    const auto posa = [&](std::size_t i) {
        const TestoFoglio& t = testi[i];
        if (libero(t.r)) {
            posati.push_back(t.r);
            return;
        }
        // The rows along the text's normal, and the lines that already cross the text where it is.
        const double th = t.angolo * rt::kPi / 180, passo = kPassoRiga * t.altezza;
        const double nx = -std::sin(th) * passo, ny = std::cos(th) * passo;
        std::vector<const SegmentoFoglio*> nuove;
        for (const SegmentoFoglio& s : linee)
            if (!attraversa(s, t.r)) nuove.push_back(&s);
        const double m = kMargine * t.altezza;
        std::vector<SpostamentoTesto> prove;
        // k rows up, k rows down, then k steps along the baseline forward and back.
        for (int k = 1; k <= kRighe; ++k) {
            for (const int verso : {1, -1}) prove.push_back({verso * k * nx, verso * k * ny});
            for (const int verso : {1, -1}) prove.push_back({verso * k * ny, -verso * k * nx});
        }
        for (const bool con_linee : {true, false})
            for (const SpostamentoTesto& s : prove) {
                const Riquadro r = sposta(t.r, s);
                if (!libero(allarga(r, m))) continue;
                if (con_linee && std::any_of(nuove.begin(), nuove.end(), [&](const SegmentoFoglio* l) {
                        return attraversa(*l, r);
                    }))
                    continue;
                esito[i] = s;
                posati.push_back(r);
                return;
            }
        posati.push_back(t.r);  // no free row near: it stays
    };
    for (std::size_t i = 0; i < testi.size(); ++i)
        if (!EtichettaMobile(testi[i].testo)) posa(i);
    for (std::size_t i = 0; i < testi.size(); ++i)
        if (EtichettaMobile(testi[i].testo)) posa(i);
    return esito;
}

}  // namespace dunor
