#include "modules/sections/analysis/tensione_torsione.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {
namespace {

constexpr double kGradi = std::numbers::pi / 180;

double Dist(Punto a, Punto b) { return std::hypot(b.x - a.x, b.y - a.y); }

// τ of a b × t rectangle under the torque Tc [kg·cm], b the larger side.
double TauRettangolo(double Tc, double b, double t) { return Tc * (3 * b + 4 * t) / ((b + 0.45 * t) * b * t * t); }

struct Rett {
    double l1, l2;
};

// The shares of the torque among the rectangles by their stiffness; empty when a side is not
// positive.
std::optional<double> TauRettangoli(double Tc, const std::vector<Rett>& r) {
    std::vector<double> b, t, j;
    double somma = 0;
    for (const auto& q : r) {
        const double bb = std::max(q.l1, q.l2), tt = std::min(q.l1, q.l2);
        if (!(tt > 1e-9) || !std::isfinite(bb)) return std::nullopt;
        b.push_back(bb);
        t.push_back(tt);
        j.push_back(RigidezzaRettangolo(bb, tt));
        somma += j.back();
    }
    double tau = 0;
    for (size_t i = 0; i < r.size(); ++i) tau = std::max(tau, TauRettangolo(Tc * j[i] / somma, b[i], t[i]));
    return tau;
}

// The equivalent hollow section of a generic outline: the largest inscribed circle from three
// offset sides, the wall (R − c)/3, Bredt's formula over A_k.
std::optional<double> TauGenerica(const Contorno& c, double Tc, double cop, double Ak) {
    const int n = static_cast<int>(c.size());
    if (n < 3 || !(Ak > 0)) return std::nullopt;
    std::vector<double> meta(n);  // half the corner angle's tangent, per vertex
    for (int i = 0; i < n; ++i) {
        const int p = (i + n - 1) % n, s = (i + 1) % n;
        const double tp = Azimut(c[i], c[p]).value_or(0) * kGradi, ts = Azimut(c[i], c[s]).value_or(0) * kGradi;
        meta[i] = std::tan((tp - ts) / 2);
    }
    double d = 0.15;
    std::vector<int> superstiti;
    bool trovato = false;
    for (int giro = 0; giro < 1000 && !trovato; ++giro) {
        superstiti.clear();
        int conta = n;
        bool fermo = false;
        std::vector<double> acc(n);
        for (int i = 0; i < n; ++i) acc[i] = meta[i] == 0 ? 0 : d / meta[i];
        for (int i = 0; i < n && !fermo; ++i) {
            const int p = (i + n - 1) % n;
            const double l = Dist(c[p], c[i]);
            const bool cade = rt::round_decimal(acc[p] + acc[i], 6) >= rt::round_decimal(l, 6);
            if (cade && conta > 3) {
                --conta;
                continue;
            }
            superstiti.push_back(p);
            if (cade) fermo = true;
        }
        if (conta <= 3) trovato = true;
        else d = rt::round_decimal(d + 0.1, 4);
    }
    if (!trovato || superstiti.size() < 3) return std::nullopt;
    struct L {
        double a, b, c;
    };
    L linee[3];
    for (int k = 0; k < 3; ++k) {
        const Punto s = c[superstiti[k]], e = c[(superstiti[k] + 1) % n];
        L q{e.y - s.y, s.x - e.x, 0};
        q.c = -(q.a * s.x + q.b * s.y);
        q.c -= d * std::hypot(q.a, q.b);
        linee[k] = q;
    }
    Punto v[3];
    for (int k = 0; k < 3; ++k) {
        const L& p = linee[k];
        const L& q = linee[(k + 1) % 3];
        const double det = p.a * q.b - q.a * p.b;
        if (std::abs(det) < 1e-12 * (std::hypot(p.a, p.b) * std::hypot(q.a, q.b))) return std::nullopt;
        v[k] = {(p.b * q.c - q.b * p.c) / det, (q.a * p.c - p.a * q.c) / det};
    }
    const double l1 = Dist(v[0], v[1]), l2 = Dist(v[1], v[2]), l3 = Dist(v[2], v[0]);
    const double s = (l1 + l2 + l3) / 2;
    const double q = s * (s - l1) * (s - l2) * (s - l3);
    if (!(s > 0) || q < 0) return std::nullopt;
    const double R = d + std::sqrt(q) / s;
    const double te = 2 * (R - cop) / 6;
    if (!(te > 0)) return std::nullopt;
    const double tau = Tc / (2 * Ak * te);
    if (!std::isfinite(tau)) return std::nullopt;
    return tau;
}

}  // namespace

double RigidezzaRettangolo(double b, double t) { return b * t * t * t / (3 + 4.1 * std::pow(t / b, 1.5)); }

TensioneTorsione TensioneDaTorsione(const DatiTensioneTorsione& d) {
    TensioneTorsione r;
    const Contorno c = CopiaOraria(d.contorno);
    const int n = static_cast<int>(c.size());
    const double cop = d.Copriferro;
    if (n < 3) {
        r.calcolabile = d.Materiale != "Calcestruzzo" || d.MomentoTorcente == 0;
        if (!r.calcolabile) r.messaggio = kMsgTorsioneNonCalcolabile;
        return r;
    }
    auto I = [n](int i) { return ((i % n) + n) % n; };
    auto D = [&](int i, int j) { return Dist(c[I(i)], c[I(j)]); };

    // 1. The line at cover depth.
    double p0 = 0, somma_s = 0;
    for (int i = 0; i < n; ++i) {
        p0 += D(i, i + 1);
        const double tp = Azimut(c[i], c[I(i - 1)]).value_or(0) * kGradi;
        const double tn = Azimut(c[i], c[I(i + 1)]).value_or(0) * kGradi;
        const double tg = std::tan((tp - tn) / 2);
        if (tg > 0) somma_s += cop / tg;
    }
    r.PerimetroInterno = p0 - 2 * somma_s;
    r.AreaInterna = AreaConSegno(c) - (cop * somma_s + cop * r.PerimetroInterno);

    // 2. Inner right-angle corners.
    for (int i = 0; i < n; ++i) {
        double an = Azimut(c[i], c[I(i + 1)]).value_or(0), ap = Azimut(c[i], c[I(i - 1)]).value_or(0);
        if (std::abs(an) < 1e-10) an = 0;
        if (std::abs(ap) < 1e-10) ap = 0;
        if (an == 0) an = 360;
        if (rt::format_number(an - ap, "0.000000") == rt::format_number(90.0, "0.000000"))
            r.SpigoliRientranti.push_back(i);
    }

    if (d.Materiale != "Calcestruzzo") return r;
    const double Tc = 100 * d.MomentoTorcente;
    const std::string& tipo = d.TipoSezione;
    const auto& k = r.SpigoliRientranti;
    std::optional<double> tau;
    bool generica = tipo == "generica";
    if (tipo == "rettangolare") {
        const double l1 = D(0, 1), l2 = D(2, 1);
        const double b = std::max(l1, l2), t = std::min(l1, l2);
        r.LatoMinore = t;
        r.regola = "rettangolo";
        if (t > 0) tau = TauRettangolo(Tc, b, t);
    } else if (tipo == "circolare") {
        const double raggio = d.Altezza / 2;
        r.LatoMinore = d.Altezza;
        r.regola = "cerchio";
        if (raggio > 0) tau = 2 * Tc / (std::numbers::pi * raggio * raggio * raggio);
    } else if (tipo == "a L" || tipo == "a T" || tipo == "a T rovescia" || tipo == "a C" || tipo == "a doppio T") {
        std::vector<Rett> q;
        if (tipo == "a L" && k.size() == 1) {
            const int a = k[0];
            q = {{D(a, a + 1), D(a + 1, a + 2)}, {D(a + 2, a + 3) - D(a, a + 1), D(a + 3, a + 4)}};
        } else if ((tipo == "a T" || tipo == "a T rovescia") && k.size() == 2) {
            const int a = k[1] - k[0] == 3 ? k[1] : k[0], e = k[1] - k[0] == 3 ? k[0] : k[1];
            q = {{D(a, a + 1), D(a + 1, a + 2)}, {D(e, e - 1), D(e - 1, e - 2)},
                 {D(a, a - 1) + D(a + 1, a + 2), D(a - 1, a - 2)}};
        } else if (tipo == "a C" && k.size() == 2) {
            const int k1 = k[0], k2 = k[1];
            q = {{D(k2, k2 + 1), D(k2 + 1, k2 + 2)}, {D(k1, k1 - 1), D(k1 - 1, k1 - 2)},
                 {D(k2 + 2, k2 + 3) - D(k2, k2 + 1), D(k2 + 3, k2 + 4)}};
        } else if (tipo == "a doppio T" && k.size() == 4 && (k[1] - k[0] == 1 || k[1] - k[0] == 5)) {
            const int q1 = k[1] - k[0] == 1 ? k[0] : k[3], q2 = k[1] - k[0] == 1 ? k[1] : k[0];
            const int q3 = k[1] - k[0] == 1 ? k[2] : k[1], q4 = k[1] - k[0] == 1 ? k[3] : k[2];
            q = {{D(q2, q2 + 1), D(q2 + 1, q2 + 2)},
                 {D(q1, q1 - 1), D(q1 - 1, q1 - 2)},
                 {D(q2, q2 - 1) + D(q2 + 1, q2 + 2) + D(q1 - 1, q1 - 2), D(q2, q3)},
                 {D(q4, q4 + 1), D(q4 + 1, q4 + 2)},
                 {D(q3, q3 - 1), D(q3 - 1, q3 - 2)}};
        }
        // The rectangles must make up the outline: another numbering gives pieces that do not.
        double somma = 0;
        for (const auto& x : q) somma += x.l1 * x.l2;
        const double area = AreaConSegno(c);
        if (!q.empty() && std::abs(somma - area) <= 1e-6 * std::abs(area)) tau = TauRettangoli(Tc, q);
        if (tau) r.regola = "rettangoli";
        else generica = true;  // another numbering, or a side that comes out non-positive
    }
    if (generica) {
        r.regola = "generica";
        tau = TauGenerica(c, Tc, cop, r.AreaInterna);
    }
    if (r.regola.empty()) return r;  // a type without a rule: τ_t = 0
    if (!tau || !std::isfinite(*tau) || *tau < 0) {
        if (Tc != 0) {
            r.calcolabile = false;
            r.messaggio = kMsgTorsioneNonCalcolabile;
        }
        return r;
    }
    r.TauDaTorsione = *tau;
    return r;
}

}  // namespace dunor::sez
