#include "common/steel/lamiere_limiti.h"

#include <algorithm>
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

AnimaIrrigidita AnimaIrrigiditaLamiera(const DatiLamiera& d) {
    AnimaIrrigidita r;
    const int nw = d.nw;
    const double t = d.t, h = d.h, cw = std::cos(d.phiw), ca = std::cos(d.phia);
    const double cb = nw == 2 ? std::cos(d.phib) : 1.0;
    if ((nw != 1 && nw != 2) || t <= 0 || h <= 0 || d.E <= 0 || d.fy <= 0 || d.gammaM0 <= 0 || d.sa <= 0 ||
        d.ssa <= 0 || d.hsa <= 0 || d.sc <= 0 || cw <= 0 || ca <= 0)
        return r;
    if (nw == 2 && (d.sb <= 0 || d.ssb <= 0 || d.hsb <= 0 || cb <= 0)) return r;
    const double sa = d.sa, hsa = d.hsa;
    const double sb = nw == 2 ? d.sb : 0, hsb = nw == 2 ? d.hsb : 0, ssb = nw == 2 ? d.ssb : 0;
    r.ta = t / cw;
    r.tfa = t / ca;
    r.tfb = nw == 2 ? t / cb : 0;
    r.ha = sa * cw;
    r.hb = r.ha + hsa + sb * cw;
    const double ha = r.ha, hb = r.hb, ta = r.ta;
    if (hb + hsb >= h) return r;

    // Gross web: the straight parts and the folds, each as depth × thickness per unit depth.
    r.Aw = (h - hsa - hsb) * ta + hsa * r.tfa + hsb * r.tfb;
    r.ec0 = (ha * ha * ta / 2 + (ha + hsa / 2) * hsa * r.tfa + (ha + hsa + hb) / 2 * (hb - ha - hsa) * ta +
             (hb + hsb / 2) * hsb * r.tfb + (hb + hsb + h) / 2 * (h - hb - hsb) * ta) /
            r.Aw;
    auto lung_asse = [&](double ec) { return (ec - hb - hsb) / cw; };

    r.seff0 = 0.76 * t * std::sqrt(d.E / (d.gammaM0 * d.fy));
    r.seff1 = r.seff0;
    r.seffn = 1.5 * r.seff0;
    // The parts at the centroid depth ec (seff,1 and seff,n as they stand) and the three tests.
    auto parti = [&](double ec, double sn) {
        r.seff2 = (1 + 0.5 * ha / ec) * r.seff0;
        r.seff3 = (1 + 0.5 * (ha + hsa) / ec) * r.seff0;
        r.seff4 = nw == 2 ? (1 + 0.5 * hb / ec) * r.seff0 : 0;
        r.seff5 = nw == 2 ? (1 + 0.5 * (hb + hsb) / ec) * r.seff0 : 0;
        if (r.seff1 + r.seff2 >= sa) {
            r.seff1 = sa / (2 + 0.5 * ha / ec);
            r.seff2 = sa * (1 + 0.5 * ha / ec) / (2 + 0.5 * ha / ec);
        }
        if (nw == 2 && r.seff3 + r.seff4 >= sb) {
            const double q = 2 + 0.5 * (ha + hsa + hb) / ec;
            r.seff3 = sb * (1 + 0.5 * (ha + hsa) / ec) / q;
            r.seff4 = sb * (1 + 0.5 * hb / ec) / q;
        }
        const double hl = nw == 2 ? hb : ha, hx = nw == 2 ? hsb : hsa;
        double& ultima = nw == 2 ? r.seff5 : r.seff3;
        const double snp = std::max(sn, 0.0);  // a neutral axis above the fold leaves nothing compressed
        if (r.seffn + ultima >= snp) {
            const double q = 2.5 + 0.5 * (hl + hx) / ec;
            ultima = snp * (1 + 0.5 * (hl + hx) / ec) / q;
            r.seffn = 1.5 * snp / q;
        }
    };
    // Centroid depth of the effective web: the parts as depth × ta, the folds whole, seff,n
    // ending at the gross centroid and the tension part below it.
    auto baricentro = [&]() {
        double A = 0, S = 0;
        auto parte = [&](double area, double y) {
            A += area;
            S += area * y;
        };
        const double d1 = r.seff1 * cw, d2 = r.seff2 * cw, d3 = r.seff3 * cw, dn = r.seffn * cw;
        parte(d1 * ta, d1 / 2);
        parte(d2 * ta, ha - d2 / 2);
        parte(hsa * r.tfa, ha + hsa / 2);
        const double d5 = nw == 2 ? r.seff5 * cw : 0;
        if (nw == 2) {
            const double d4 = r.seff4 * cw;
            parte(d3 * ta, ha + hsa + d3 / 2);
            parte(d4 * ta, hb - d4 / 2);
            parte(hsb * r.tfb, hb + hsb / 2);
        }
        // Below the last fold: its part and seff,n, the whole length once when they meet (the
        // centroid may have moved below the gross one).
        const double y0 = nw == 2 ? hb + hsb : ha + hsa, dl = nw == 2 ? d5 : d3;
        if (dl + dn >= r.ec0 - y0) {
            parte((r.ec0 - y0) * ta, (y0 + r.ec0) / 2);
        } else {
            parte(dl * ta, y0 + dl / 2);
            parte(dn * ta, r.ec0 - dn / 2);
        }
        parte((h - r.ec0) * ta, (r.ec0 + h) / 2);
        return S / A;
    };
    r.sn = lung_asse(r.ec0);
    parti(r.ec0, r.sn);
    r.ec1 = baricentro();
    r.sn = lung_asse(r.ec1);
    r.ec2 = r.ec1;
    if (r.ec1 != r.ec0) {
        // One repeat at the effective centroid, no further iteration.
        parti(r.ec1, r.sn);
        r.ec2 = baricentro();
        r.sn = lung_asse(r.ec2);
        r.Ripetuta = true;
    }

    // The web stiffener: the fold between two strips seff,1, the strip beyond the fold offset
    // by the fold's eccentricity ef; its second moment about its centroid parallel to the web.
    r.s1 = nw == 1 ? 0.9 * (sa + d.ssa + d.sc) : sa + d.ssa + sb + 0.5 * (ssb + d.sc);
    r.s2 = r.s1 - sa - 0.5 * d.ssa;
    r.Asw = t * (2 * r.seff1 + d.ssa);
    r.ef = d.ssa * std::sin(d.phia - d.phiw);
    const double e = std::abs(r.ef);
    r.Isw = 2 * r.seff1 * t * t * t / 12 + 2 * r.seff1 * t * (e / 2) * (e / 2) + t * d.ssa * e * e / 12;
    if (r.s2 > 0 && r.s1 > r.s2 && r.Isw > 0)
        r.SigmaCrSa = 1.05 * d.E * std::sqrt(r.Isw * t * t * t * r.s1) / (r.Asw * r.s2 * (r.s1 - r.s2));
    r.BetaS = 1 - (ha + 0.5 * hsa) / r.ec2;
    r.Calcolate = r.SigmaCrSa > 0;
    return r;
}

RiduzioneIrrigidimenti RiduzioneIrrigAlaSup(const DatiLamiera& d, double bp, double beff_p, double sw,
                                            const AnimaIrrigidita* anima) {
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
    double sigma = r.SigmaCr;
    if (anima && anima->Calcolate) {
        // Flange and web stiffeners buckle together: the flange stiffener's stress is lowered.
        const double q = anima->BetaS * r.SigmaCr / anima->SigmaCrSa;
        r.SigmaCrMod = r.SigmaCr / std::pow(1 + q * q * q * q, 0.25);
        sigma = r.SigmaCrMod;
    }
    r.LambdaD = std::sqrt(d.fy / sigma);
    r.ChiD = ChiDistorsione(r.LambdaD);
    r.TRid = r.ChiD * t;
    return r;
}

}  // namespace dunor::acciaio
