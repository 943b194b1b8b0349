#include "modules/steel_members/lamiere_limiti.h"

#include <cmath>
#include <numbers>

#include "runtime/format.h"

namespace dunor::acciaio {

namespace {

// The ratio reported by a limit check: the first of the two beyond the limit, 0 when neither.
double oltre(double primo, double secondo, double limite) {
    if (primo > limite) return primo;
    if (secondo > limite) return secondo;
    return 0;
}

}  // namespace

std::vector<std::string> LimitiLamiera(const DatiLamiera& d, const std::vector<std::string>& nomi) {
    std::vector<std::string> avvisi;
    if (d.t <= 0) return avvisi;
    const double t = d.t;
    for (const auto& n : nomi) {
        if (n.rfind("irrig", 0) != 0) continue;
        const double ct = oltre(d.hsi / t, d.hs / t, 60);
        if (ct > 0)
            avvisi.push_back("Limite rapporto irrigidimento-spessore superato.\n c/t = " + rt::format_number(ct, "0") +
                             " > 60");
    }
    const double phi = std::atan(std::abs(2 * d.h / (d.p - d.bf2 - d.bf1)));
    if (d.h / t > 500 * std::sin(phi))
        avvisi.push_back("Limite rapporto altezza-spessore superato.\n h/t = " + rt::format_number(d.h / t, "0") +
                         " > 500·sin(" + rt::format_number(phi * 180 / std::numbers::pi, "0.00") + "°)");
    const double bt = oltre(d.bf2 / t, d.bf1 / t, 500);
    if (bt > 0)
        avvisi.push_back("Limite rapporto lunghezza-spessore superato.\n b/t = " + rt::format_number(bt, "0") + " > 500");
    return avvisi;
}

double ChiDistorsione(double ld) {
    if (ld <= 0.65) return 1.0;
    if (ld < 1.38) return 1.47 - 0.723 * ld;
    return 0.66 / ld;
}

RiduzioneIrrigidimenti RiduzioneIrrigAlaSup(const DatiLamiera& d, double bp, double beff_p, double sw) {
    RiduzioneIrrigidimenti r;
    const double t = d.t;
    r.TRid = t;
    if (d.nf <= 0 || t <= 0 || d.hs <= 0 || sw <= 0 || d.fy <= 0) return r;
    const double hs = d.hs, bs0 = d.bs0;
    const double Ls = std::hypot(hs, (d.bs - bs0) / 2);
    const double bsd = 2 * Ls + bs0;
    const double tsl = Ls * t / hs;  // the sides' thickness per unit depth
    // Area: the stiffener with the adjacent effective flange parts.
    r.As = 2 * tsl * hs + t * (bs0 + beff_p);
    // Second moment: the stiffener with a flange strip of 15t each side, about its own centroid.
    const double strisce = 2 * 15 * t * t, fondo = bs0 * t, lati = 2 * tsl * hs;
    const double e = (fondo * hs + lati * hs / 2) / (strisce + fondo + lati);
    r.Is = strisce * e * e + fondo * (e - hs) * (e - hs) + lati * (e - hs / 2) * (e - hs / 2) + 2 * 15 * t * t * t * t / 12 +
           bs0 * t * t * t / 12 + 2 * tsl * hs * hs * hs / 12;
    const double t3 = t * t * t;
    double base_sigma = 0;
    if (d.nf == 1) {
        const double bd = 2 * bp + bsd;
        r.lb = 3.07 * std::pow(r.Is * bp * bp * (2 * bp + 3 * bsd) / t3, 0.25);
        r.kw0 = std::sqrt((sw + 2 * bd) / (sw + 0.5 * bd));
        base_sigma = std::sqrt(r.Is * t3 / (4 * bp * bp * (2 * bp + 3 * bsd)));
    } else {
        const int nf = d.nf;
        const double bpp = (d.bf2 - nf * d.bs) / (nf + 1);
        const double b1 = d.bs / 2 + bpp, be = 2 * bsd + 3 * bpp;
        r.lb = 3.65 * std::pow(r.Is * b1 * b1 * (3 * be - 4 * b1) / t3, 0.25);
        r.kw0 = std::sqrt((2 * be + sw) * (3 * be - 4 * b1) / (b1 * (4 * be - 6 * b1) + sw * (3 * be - 4 * b1)));
        base_sigma = std::sqrt(r.Is * t3 / (8 * b1 * b1 * (3 * be - 4 * b1)));
    }
    const double q = r.lb / sw;
    r.kw = q >= 2 ? r.kw0 : r.kw0 - (r.kw0 - 1) * (2 * q - q * q);
    r.SigmaCr = 4.2 * r.kw * d.E / r.As * base_sigma;
    r.LambdaD = std::sqrt(d.fy / r.SigmaCr);
    r.ChiD = ChiDistorsione(r.LambdaD);
    r.TRid = r.ChiD * t;
    return r;
}

}  // namespace dunor::acciaio
