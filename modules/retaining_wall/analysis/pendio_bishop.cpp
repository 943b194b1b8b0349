#include "modules/retaining_wall/analysis/pendio_bishop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

constexpr double kTolleranza = 0.000001;
constexpr int kPassiMassimi = 100;

const ResistenzaStrato& StratoDi(const StrisciaPendio& s, const ParametriBishop& p) {
    const std::size_t i = static_cast<std::size_t>(std::clamp(s.Strato, 1, static_cast<int>(p.Strati.size())) - 1);
    return p.Strati[i];
}

double SommaInstabilizzante(const std::vector<StrisciaPendio>& s, const ParametriBishop& p) {
    double t = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const StrisciaPendio& x = s[i];
        const double v = x.Peso + x.Sovraccarico + x.ForzaTesta;
        if (p.Sismica)
            t += v * (p.F * std::sin(x.AngoloBase) + p.Kh * x.BraccioSisma / p.Raggio);
        else
            t += v * std::sin(x.AngoloBase);
    }
    return t;
}

}  // namespace

std::vector<ResistenzaStrato> ResistenzeStrati(const DatiPendio& d) {
    std::vector<ResistenzaStrato> r;
    const double gphi = d.GammaTanPhi > 0 ? d.GammaTanPhi : 1;
    const double gc = d.GammaCoesione > 0 ? d.GammaCoesione : 1;
    for (const StratoPendio& s : d.Strati)
        r.push_back({std::tan(s.AngoloAttrito * std::numbers::pi / 180) / gphi, s.Coesione / gc});
    return r;
}

namespace {

// The per-slice terms of g(F), computed once per circle: g(F) = Σ n_i / (c_i + t_i / F) / (γR·T).
struct Termini {
    std::vector<double> n, c, t;
    double driving = 0;
    double gammaR = 1;
    double operator()(double f) const {
        double res = 0;
        for (std::size_t i = 0; i < n.size(); ++i) res += n[i] / (c[i] + t[i] / f);
        return res / gammaR / driving;
    }
};

Termini Prepara(const std::vector<StrisciaPendio>& s, const ParametriBishop& p) {
    Termini k;
    k.gammaR = p.GammaR;
    const std::size_t m = s.size() > 0 ? s.size() - 1 : 0;
    k.n.reserve(m);
    k.c.reserve(m);
    k.t.reserve(m);
    for (std::size_t i = 1; i < s.size(); ++i) {
        const StrisciaPendio& x = s[i];
        const ResistenzaStrato& r = StratoDi(x, p);
        const double v = x.Peso + x.Sovraccarico + x.ForzaTesta;
        const double ca = std::cos(x.AngoloBase), sa = std::sin(x.AngoloBase);
        // cos α·(1 + tan φd·tan α / F) = cos α + tan φd·sin α / F
        k.n.push_back(100 * r.Coesione * x.Larghezza + (p.F * v - x.SpintaNeutra * ca) * r.TanPhi);
        k.c.push_back(ca);
        k.t.push_back(r.TanPhi * sa);
    }
    k.driving = SommaInstabilizzante(s, p);
    return k;
}

}  // namespace

double FunzioneBishop(const std::vector<StrisciaPendio>& s, const ParametriBishop& p, double f) {
    return Prepara(s, p)(f);
}

EsitoBishop FattoreBishop(std::vector<StrisciaPendio>& s, const ParametriBishop& p) {
    EsitoBishop e;
    if (s.size() < 2) return e;
    for (std::size_t i = 1; i < s.size(); ++i) {
        StrisciaPendio& x = s[i];
        const ResistenzaStrato& r = StratoDi(x, p);
        const double v = x.Peso + x.Sovraccarico + x.ForzaTesta;
        x.ForzaNormale = p.F * v * std::cos(x.AngoloBase);
        x.ForzaTangente = p.F * v * std::sin(x.AngoloBase);
        x.ForzaResistente = (x.ForzaNormale - x.SpintaNeutra) * r.TanPhi + 100 * r.Coesione * x.LunghezzaBase;
    }
    const Termini g = Prepara(s, p);
    if (!(g.driving > 0)) return e;

    // Below F_low the denominator cos α·(1 + tan φd·tan α / F) of some slice is not positive.
    double fLow = 0;
    for (std::size_t i = 0; i < g.c.size(); ++i)
        if (g.c[i] > 0) fLow = std::max(fLow, -g.t[i] / g.c[i]);
    e.FLimite = fLow;

    double f = std::max(1.0, 1.1 * fLow);
    for (int k = 0; k < kPassiMassimi; ++k) {
        const double fn = g(f);
        e.Passi = k + 1;
        if (!std::isfinite(fn) || fn <= fLow) break;
        if (std::abs(fn - f) < kTolleranza) {
            e.Valido = true;
            e.Fs = fn;
            return e;
        }
        f = fn;
    }

    // The root of g(F) − F above F_low: positive just above F_low, negative for large F.
    e.Bisezione = true;
    auto h = [&](double x) { return g(x) - x; };
    double lo = fLow > 0 ? fLow * (1 + 1e-12) + 1e-300 : 1e-9;
    double hi = std::max(2.0, 2 * lo);
    while (h(hi) > 0 && hi < 1e9) hi *= 2;
    if (!(h(hi) < 0)) return e;
    if (!(h(lo) > 0)) {
        // Look for a positive value between F_low and hi.
        bool trovato = false;
        for (double t = lo; t < hi; t = t * 1.5 + 1e-6)
            if (h(t) > 0) {
                lo = t;
                trovato = true;
                break;
            }
        if (!trovato) return e;
    }
    for (int k = 0; k < 200; ++k) {
        const double m = (lo + hi) / 2;
        const double hm = h(m);
        if (std::abs(hm) < kTolleranza / 10 && hi - lo < kTolleranza) {
            lo = hi = m;
            break;
        }
        if (hm > 0)
            lo = m;
        else
            hi = m;
        if (hi - lo < 1e-13 * std::max(1.0, hi)) break;
    }
    const double root = (lo + hi) / 2;
    if (!(std::abs(h(root)) < kTolleranza)) return e;
    e.Valido = true;
    e.Fs = root;
    return e;
}

}  // namespace dunor
