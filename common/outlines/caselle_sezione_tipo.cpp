#include "common/outlines/caselle_sezione_tipo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {

double NumeroVirgola(const std::string& testo) {
    if (auto v = rt::try_number(testo, ',')) return *v;
    std::string t = testo;
    std::replace(t.begin(), t.end(), ',', '.');
    return rt::val(t);
}

void FiltroVirgola(const std::string& testo, int& KeyAscii, bool segno) {
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    if (KeyAscii == '.' || KeyAscii == ',') {
        KeyAscii = testo.find(',') == std::string::npos ? ',' : 0;
        return;
    }
    if (segno && KeyAscii == '-') return;
    KeyAscii = 0;
}

std::string TestoVirgola(double v) {
    std::string t = rt::format_number(v, "0.####");
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

namespace {

// The cascade of one change, on its own copy of the slots: each rewrite is read back into its
// slot and runs its box's rules again, as the box's change does in the dialog.
class Cascata {
public:
    Cascata(int indice, std::array<double, 14> dim, const RegoleCaselleSezioneTipo& regole)
        : f_(indice), m_(dim), regole_(regole) {}

    void regola(int k, int profondita = 0) {
        // The rewrites converge in a step or two; the bound only guards against a loop.
        if (profondita > 16) return;
        if ((k == 1 || k == 2) && f_ == kScatolare) regola(6, profondita + 1);
        if ((k == 1 || k == 2) && f_ == kScatolareAsimmetrica)
            for (int j : {7, 8, 9, 10}) regola(j, profondita + 1);
        if (k == 5 && (f_ == kAnulare || f_ == kPoligonale)) regola(6, profondita + 1);
        if (k == 5 && f_ == kAnulareAsimmetrica) {
            regola(11, profondita + 1);
            regola(12, profondita + 1);
        }
        if (const std::optional<std::string> t = propria(k)) scrivi(k, *t, profondita);
    }

    std::vector<RiscritturaCasella> riscritture;

private:
    // Box k's own rule: its new text, or nothing.
    std::optional<std::string> propria(int k) const {
        const auto& m = m_;
        if (k == 6 && (f_ == kAnulare || f_ == kPoligonale) && m[6] > 0 && m[6] >= m[5]) return "0";
        if (k == 6 && f_ == kScatolare && m[6] > 0 && m[6] >= std::min(m[1], m[2]) / 2) return "0";
        if ((k == 7 || k == 8) && m[k] > 0 && m[7] + m[8] >= m[2]) return "0";
        if ((k == 9 || k == 10) && m[k] > 0 && m[9] + m[10] >= m[1]) return "0";
        if (k == 11 && f_ == kAnulareAsimmetrica && m[11] > 0 && m[11] > m[5] - m[12]) return "0";
        if (k == 11 && f_ == kAnulare && regole_.raggio_interno_anulare && m[11] > m[5]) return testo(m[5]);
        if (k == 12) {
            if (m[12] < 0) return testo(-m[12]);
            const double limite = m[5] - m[11] - regole_.margine_foro;
            if (m[12] > 0 && m[5] > 0 && m[12] > limite) return testo(std::abs(limite));
        }
        return std::nullopt;
    }

    static std::string testo(double v) { return TestoVirgola(v); }

    void scrivi(int k, const std::string& t, int profondita) {
        // A text the box already got from this change writes nothing (the dialog compares texts).
        for (auto it = riscritture.rbegin(); it != riscritture.rend(); ++it)
            if (it->Casella == k) {
                if (it->Testo == t) return;
                break;
            }
        riscritture.push_back({k, t});
        const double v = NumeroVirgola(t);
        if (v == m_[k]) return;
        m_[k] = v;
        regola(k, profondita + 1);
    }

    int f_;
    std::array<double, 14> m_;
    RegoleCaselleSezioneTipo regole_;
};

}  // namespace

std::vector<RiscritturaCasella> RiscrittureCaselle(int indice, int k, std::array<double, 14> dim,
                                                   const RegoleCaselleSezioneTipo& regole) {
    if (k < 1 || k > 13) return {};
    Cascata c(indice, dim, regole);
    c.regola(k);
    return c.riscritture;
}

SchizzoSezioneTipo SchizzaSezioneTipo(const DatiSezioneTipo& d, int casella, QuotaBase base) {
    SchizzoSezioneTipo s;
    const int f = d.indice;
    if (f < kRettangolare || f > kPoligonale) return s;
    const Contorno c = ContornoSezioneTipo(d);
    if (c.empty()) return s;
    const auto& m = d.dim;
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const Punto& q : c) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    const bool tondo = f == kCircolare || f == kAnulare || f == kAnulareAsimmetrica;
    const bool centrato = tondo || f == kPoligonale;
    const double R = m[5];
    double e = 0;
    if (centrato) {
        // The centre of the outer rim or of the polygon is the picture's centre.
        double r = std::max(R, 0.0);
        for (const Punto& q : c) r = std::max({r, std::abs(q.x), std::abs(q.y)});
        e = 2 * r;
    } else {
        s.cx = (x0 + x1) / 2;
        s.cy = (y0 + y1) / 2;
        e = std::max(x1 - x0, y1 - y0);
    }
    if (!(e > 0) || !std::isfinite(e)) return s;
    s.Vuoto = false;
    s.lato = e + 20;
    if (tondo) {
        if (R > 0) s.Cerchi.push_back({0, 0, R});
        if (f == kAnulare && m[6] > 0 && R - m[6] > 0) s.Cerchi.push_back({0, 0, R - m[6]});
        if (f == kAnulareAsimmetrica && m[11] > 0) s.Cerchi.push_back({m[12], 0, m[11]});
    } else {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Punto a = c[i], b = c[(i + 1) % c.size()];
            s.Lati.push_back({a.x, a.y, b.x, b.y});
        }
    }
    // The mark: a line shortened by the dots' radius at each end, a dot on each end.
    auto quota = [&](double xa, double ya, double xb, double yb) {
        const double l = std::hypot(xb - xa, yb - ya);
        if (!(l > 0)) return;
        const double r = kRaggioPuntoQuota;
        if (l > 2 * r) {
            const double ux = (xb - xa) / l * r, uy = (yb - ya) / l * r;
            s.Quote.push_back({xa + ux, ya + uy, xb - ux, yb - uy});
        }
        s.Punti.push_back({xa, ya, r});
        s.Punti.push_back({xb, yb, r});
    };
    const double q = kDistanzaQuota;
    const double xm = (x0 + x1) / 2;
    // The I's flanges, centred on the wider one.
    const double W = std::max(m[1], m[5]);
    switch (casella) {
    case 1: {
        const double ya = base == QuotaBase::Sopra ? y1 + q : y0 - q;
        if (f == kI)
            quota((W - m[1]) / 2, ya, (W + m[1]) / 2, ya);
        else
            quota(x0, ya, x1, ya);
        break;
    }
    case 2: quota(x1 + q, y0, x1 + q, y1); break;
    case 3:
        if (f == kTRovescia || f == kL)
            quota(x1 + q, y0, x1 + q, y0 + m[3]);
        else
            quota(x1 + q, y1, x1 + q, y1 - m[3]);
        break;
    case 4:
        if (f == kL || f == kC)
            quota(x0, y0 - q, x0 + m[4], y0 - q);
        else
            quota(xm - m[4] / 2, y0 - q, xm + m[4] / 2, y0 - q);
        break;
    case 5:
        if (f == kI)
            quota((W - m[5]) / 2, y0 - q, (W + m[5]) / 2, y0 - q);
        else if (centrato)
            quota(-R, 0, 0, 0);
        break;
    case 6:
        if (f == kI)
            quota((W - m[5]) / 2 - q, y0, (W - m[5]) / 2 - q, y0 + m[6]);
        else if (f == kScatolare) {
            quota(x0, y1 + q, x0 + m[6], y1 + q);
            quota(x1 + q, y1, x1 + q, y1 - m[6]);
        } else if (centrato)
            quota(-R, 0, -R + m[6], 0);
        break;
    case 7: case 8: case 9: case 10:
        if (f == kScatolareAsimmetrica) {
            // The walls of the asymmetric box, through the middle of the opening.
            const double xa = x0 + (m[9] + (x1 - x0) - m[10]) / 2;
            const double ya = y0 + (m[8] + (y1 - y0) - m[7]) / 2;
            if (casella == 7) quota(xa, y1, xa, y1 - m[7]);
            if (casella == 8) quota(xa, y0, xa, y0 + m[8]);
            if (casella == 9) quota(x0, ya, x0 + m[9], ya);
            if (casella == 10) quota(x1, ya, x1 - m[10], ya);
        }
        break;
    case 11:
        if (tondo) quota(m[12] - m[11], 0, m[12], 0);
        break;
    case 12:
        if (tondo) quota(0, 0, m[12], 0);
        break;
    default: break;
    }
    return s;
}

}  // namespace dunor::sez
