#include "modules/thin_vault/analysis/volta_sezione.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/service/tensioni_presso_flessione.h"
#include "common/util/vettori.h"
#include "runtime/text.h"

namespace dunor {

namespace {

// The section seen from its other face: the layers swap and the moment changes sign.
SezioneVolta Specchiata(SezioneVolta s) {
    std::swap(s.As, s.As1);
    s.M = -s.M;
    return s;
}

ProgettoVolta ProgettoFibraSuperiore(const SezioneVolta& s, double sc, double ss) {
    ProgettoVolta p;
    const double d = s.h - s.cv, b = s.b, n = s.n, M = s.M, N = s.N, cv = s.cv;
    const double xb = d * n * sc / (n * sc + ss);
    const double Asb = b * xb * xb / (2 * n * (d - xb));
    const double I = b * xb * xb * xb / 3 + n * Asb * (d - xb) * (d - xb);
    const double Mr = sc * I / xb;
    p.x = xb;
    const double Ms = M + N * (d - cv) / 2;
    if (Ms <= 0) {
        p.As = (M / (d - cv) - N / 2) / ss;
        p.As1 = (-N / 2 - M / (d - cv)) / ss;
        p.Stato = "TESA";
        return p;
    }
    if (Ms < Mr) {
        double a = 0, c = d, x = 0;
        const double fa0 = EquilibrioProgetto(b, d, n, ss, a, Ms);
        double fa = fa0;
        for (int it = 0; it < 200; ++it) {
            x = (a + c) / 2;
            const double f = EquilibrioProgetto(b, d, n, ss, x, Ms);
            if (std::fabs(f) <= 5 || f * fa == 0) break;
            if (f * fa < 0) {
                c = x;
            } else {
                a = x;
                fa = f;
            }
        }
        p.x = x;
        p.As = b * x * x / (2 * n * (d - x)) - N / ss;
        if (p.As > 0) {
            p.As1 = 0;
            p.Stato = "PARZ";
            return p;
        }
    } else {
        const double dA = (Ms - Mr) / ((d - cv) * ss);
        p.As = Asb + dA - N / ss;
        if (p.As > 0) {
            p.As1 = dA * (d - xb) / (xb - cv);
            p.Stato = "PARZ";
            return p;
        }
    }
    // No tension steel needed.
    p.As = p.As1 = 0;
    const double e = N > 0 ? M / N : INFINITY;
    if (e < s.h / 6) {
        const double s0 = N / (b * s.h) + 6 * M / (b * s.h * s.h);
        p.x = M != 0 ? b * s.h * s.h * s.h * s0 / (12 * M) : s.h;
        p.Stato = "COMP";
    } else {
        p.x = std::isfinite(e) ? 3 * (s.h / 2 - e) : 0;
        p.Stato = "PARZ";
    }
    return p;
}

// The stresses with the layers as given: the shared solution of a rectangle with two layers
// (a hogging moment by the mirrored section, x from the compressed face), with the states the
// design rules read: "COMP" the whole section compressed (σs the larger of both layers), "TESA"
// the bars alone in tension (σs the more stretched layer), "IMPO" a load the section cannot
// carry, "PARZ" cracked (σs the tensioned layer).
TensioniVolta Tensioni(const SezioneVolta& s) {
    TensioniVolta t;
    t.As = s.As;
    t.As1 = s.As1;
    const TensioniPressoFlessione r =
        TensioniPressoFlessioneRett({s.b, s.h, s.As, s.As1, s.cv, s.n}, s.N, s.M / 100);
    if (!r.Valido) {
        t.Stato = "IMPO";
        return t;
    }
    t.x = r.x;
    t.SigmaC = r.SigmaC;
    if (r.TuttaCompressa || (s.N == 0 && s.M == 0)) {
        t.Stato = "COMP";
        t.SigmaS = r.SigmaSCompressa;
    } else {
        t.Stato = r.SigmaC == 0 && s.N < 0 ? "TESA" : "PARZ";
        t.SigmaS = r.SigmaSTesa;
    }
    return t;
}

}  // namespace

double EquilibrioProgetto(double b, double d, double n, double sigma_s, double x, double Ms) {
    return b * sigma_s * x * x * (3 * d - x) / 6 - n * Ms * (d - x);
}

ProgettoVolta ProgettoSezione(const SezioneVolta& s, double sigma_c, double sigma_s) {
    if (s.M >= 0) return ProgettoFibraSuperiore(s, sigma_c, sigma_s);
    ProgettoVolta p = ProgettoFibraSuperiore(Specchiata(s), sigma_c, sigma_s);
    std::swap(p.As, p.As1);
    return p;
}

TensioniVolta TensioniSezione(const SezioneVolta& s, bool fisse) {
    TensioniVolta t = Tensioni(s);
    if (fisse || t.Stato != "PARZ" || s.b <= 0) return t;
    const double At = s.As + s.As1;
    auto prova = [&](double As) {
        SezioneVolta p = s;
        p.As = std::clamp(As, 0.0, At);
        p.As1 = At - p.As;
        return Tensioni(p);
    };
    constexpr double passo = 0.01;
    TensioniVolta primo = prova(s.As + passo);
    if (primo.Stato != "PARZ" || s.As + passo > At) return t;
    if (primo.SigmaC == t.SigmaC) return primo;
    // Steel moves 0.01 cm² at a time towards the layer that lowers σc, as long as σc does not
    // rise; the first step that raises it (or leaves the cracked state or the total) ends the
    // walk. σc falls to one least value and rises after it, so the step where the walk ends is
    // found by bisection over the step count: a handful of solves for any total, where the walk
    // took At/0.01 of them.
    const double verso = primo.SigmaC < t.SigmaC ? passo : -passo;
    const long long k0 = verso > 0 ? 1 : 0;
    const auto area = [&](long long k) { return s.As + static_cast<double>(k) * verso; };
    const auto fuori = [&](long long k) { return area(k) < 0 || area(k) > At; };
    const auto stato = [&](long long k) { return k == 0 ? t : k == 1 && verso > 0 ? primo : prova(area(k)); };
    // The last step count that stays within the total (k0 always does).
    long long ultimo = std::max(k0, static_cast<long long>((verso > 0 ? At - s.As : s.As) / passo));
    while (ultimo > k0 && fuori(ultimo)) --ultimo;
    while (!fuori(ultimo + 1)) ++ultimo;
    // The walk stops after step k when step k + 1 leaves the total or the cracked state, or
    // raises σc.
    const auto ferma = [&](long long k) {
        if (fuori(k + 1)) return true;
        const TensioniVolta dopo = prova(area(k + 1));
        return dopo.Stato != "PARZ" || dopo.SigmaC > stato(k).SigmaC;
    };
    long long lo = k0, hi = ultimo;
    while (lo < hi) {
        const long long m = lo + (hi - lo) / 2;
        if (ferma(m)) {
            hi = m;
        } else {
            lo = m + 1;
        }
    }
    const TensioniVolta corrente = stato(lo);
    if (fuori(lo + 1)) return corrente;
    TensioniVolta nuovo = prova(area(lo + 1));
    if (nuovo.Stato == "PARZ" && nuovo.SigmaC > corrente.SigmaC) return nuovo;
    return corrente;
}

double InterferroVolta(double fi_mm) { return fi_mm / 10 <= 2 ? 2 : fi_mm / 10; }

std::string TestoFerriVolta(int numero, int diametro) {
    return std::to_string(numero) + std::string(rt::kDiameterSign) + std::to_string(diametro);
}

std::string TestoStaffeVolta(int diametro, double passo) {
    return std::string(rt::kDiameterSign) + std::to_string(diametro) + "/" + std::to_string(static_cast<long long>(std::lround(passo))) + " cm";
}

StratoVolta RegolaStrato(double area, double b, double cv, int fi_min, int fi_max) {
    StratoVolta r;
    if (!std::isfinite(area)) return r;
    for (int fi = fi_min; fi <= fi_max; fi += 2) {
        const double a1 = AreaFerro(fi);
        // Never fewer than the two bars that hold the stirrup's corners, which the section drawing
        // shows in every layer: a layer with little or no required area gets those two. A count
        // past any width is cut where it still fails the width.
        const double conta = area > 0 ? std::min(ArrotondaEccesso(area / a1), 1e6) : 0;
        const int n = std::max(2, static_cast<int>(conta));
        if (2 * cv + (n - 1) * InterferroVolta(fi) + n * fi / 10.0 <= b) {
            r = {true, n, fi, n * a1, TestoFerriVolta(n, fi)};
            return r;
        }
    }
    return r;
}

StaffeVolta RegolaStaffe(double hm, double cv, int bracci, double Ast, int fi_long, double Lz, int fi_min,
                         double passo_min) {
    StaffeVolta r;
    for (int fi = fi_min; fi <= std::max(fi_min, kFiMaxStaffeVolta); fi += 2) {
        const double a = 100.0 * bracci * AreaFerro(fi);
        double p = Ast > 0 ? std::nearbyint(a / Ast) : 30;
        p = std::min(p, std::nearbyint(0.8 * (hm - cv)));
        p = std::min(p, 30.0);
        if (Lz > 0) p = std::min(p, std::nearbyint(a / (0.1 * Lz)));
        p = std::min(p, std::nearbyint(1.2 * fi_long));
        r.Diametro = fi;
        r.Passo = p;
        r.PassoLimitato = p < passo_min;
        if (!r.PassoLimitato) break;
    }
    r.Testo = TestoStaffeVolta(r.Diametro, r.Passo);
    return r;
}

StratoVolta RegolaParete(double area, double hr, int fi_min, int fi_max) {
    for (int fi = fi_min; fi <= fi_max; fi += 2) {
        const double a1 = AreaFerro(fi);
        for (int n : {2, 4, 6}) {
            if ((n == 4 && !(hr > 50)) || (n == 6 && !(hr > 70))) break;
            if (n * a1 > area) return {true, n, fi, n * a1, TestoFerriVolta(n, fi)};
        }
    }
    return {};
}

}  // namespace dunor
