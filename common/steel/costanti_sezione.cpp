#include "common/steel/costanti_sezione.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/steel/classe_sezione.h"

namespace dunor::acciaio {

namespace {

constexpr double kPi = std::numbers::pi;

double arrotonda(double x, int decimali) {
    const double f = std::pow(10.0, decimali);
    return std::round(x * f) / f;
}

bool inizia(const std::string& s, const char* prefisso) { return s.rfind(prefisso, 0) == 0; }

struct Piatto {
    double l, t;
};

// The torque shared among the plates of an open section in proportion to l·t³: each plate
// carries τ = 3·Ti/(l·t²), the largest in the thickest plate.
double tau_piatti(double T, const std::vector<Piatto>& piatti) {
    double somma = 0;
    for (const Piatto& p : piatti) somma += p.l * p.t * p.t * p.t;
    if (!(somma > 0)) return 0;
    double tau = 0;
    for (const Piatto& p : piatti) tau = std::max(tau, 3.0 * std::abs(T) * p.t / somma);
    return tau;
}

// Area of one layer below the level a, and its first moment of |y − a|.
double area_sotto(const StratoSezione& s, double a) {
    if (a <= s.y0) return 0;
    const double y = std::min(a, s.y1);
    const double h = s.y1 - s.y0;
    const double w = h > 0 ? s.w0 + (s.w1 - s.w0) * (y - s.y0) / h : s.w0;
    return 0.5 * (s.w0 + w) * (y - s.y0);
}

// ∫ |y − a|·w(y) dy over [y0, y1] with w linear: Simpson's rule is exact on each side of a.
double momento_assoluto(const StratoSezione& s, double a) {
    auto larghezza = [&](double y) {
        const double h = s.y1 - s.y0;
        return h > 0 ? s.w0 + (s.w1 - s.w0) * (y - s.y0) / h : s.w0;
    };
    auto simpson = [&](double y0, double y1) {
        if (y1 <= y0) return 0.0;
        const double ym = 0.5 * (y0 + y1);
        auto f = [&](double y) { return std::abs(y - a) * larghezza(y); };
        return (y1 - y0) / 6.0 * (f(y0) + 4 * f(ym) + f(y1));
    };
    const double taglio = std::clamp(a, s.y0, s.y1);
    return simpson(s.y0, taglio) + simpson(taglio, s.y1);
}

// Plastic modulus of thin segments about a horizontal axis: each segment spreads its area
// evenly between its lowest and highest ordinate (a horizontal one is all at one level).
struct TrattoSottile {
    double y0, y1, area;
};
double modulo_plastico_tratti(const std::vector<TrattoSottile>& tratti) {
    double A = 0, ymin = 1e300, ymax = -1e300;
    for (const auto& s : tratti) {
        A += s.area;
        ymin = std::min(ymin, std::min(s.y0, s.y1));
        ymax = std::max(ymax, std::max(s.y0, s.y1));
    }
    if (!(A > 0)) return 0;
    auto sotto = [&](double a) {
        double somma = 0;
        for (const auto& s : tratti) {
            const double lo = std::min(s.y0, s.y1), hi = std::max(s.y0, s.y1);
            if (hi - lo <= 0) somma += lo < a ? s.area : 0;
            else somma += s.area * std::clamp((a - lo) / (hi - lo), 0.0, 1.0);
        }
        return somma;
    };
    double lo = ymin, hi = ymax;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (sotto(m) < 0.5 * A ? lo : hi) = m;
    }
    const double a = 0.5 * (lo + hi);
    double W = 0;
    for (const auto& s : tratti) {
        const double y0 = std::min(s.y0, s.y1), y1 = std::max(s.y0, s.y1);
        if (y1 - y0 <= 0) {
            W += s.area * std::abs(y0 - a);
            continue;
        }
        // Mean of |y − a| over an even spread on [y0, y1].
        double m;
        if (a <= y0) m = 0.5 * (y0 + y1) - a;
        else if (a >= y1) m = a - 0.5 * (y0 + y1);
        else m = ((a - y0) * (a - y0) + (y1 - a) * (y1 - a)) / (2 * (y1 - y0));
        W += s.area * m;
    }
    return W;
}

// Imperfection factors of a rolled I or H section.
void alfa_laminato(double h, double b, double tf, bool s460, RisultatiCostantiSez& r) {
    const double hb = h / b;
    if (hb > 1.2 && tf <= 4) {
        r.AlfaY = s460 ? 0.13 : 0.21;
        r.AlfaZ = s460 ? 0.13 : 0.34;
    } else if (hb > 1.2 || tf <= 10) {
        r.AlfaY = s460 ? 0.21 : 0.34;
        r.AlfaZ = s460 ? 0.21 : 0.49;
    } else {
        r.AlfaY = s460 ? 0.49 : 0.76;
        r.AlfaZ = s460 ? 0.49 : 0.76;
    }
    r.AlfaLT = hb <= 2 ? 0.34 : 0.49;
    r.LambdaLT0 = 0.4;
    r.BetaLT = 0.75;
}

// Welded I sections take the welded curves: b/c up to 40 mm flanges, c/d above, with no bonus
// for high-strength steel; lateral-torsional buckling by curve c or d.
void alfa_saldato(double h, double b, double tf, RisultatiCostantiSez& r) {
    r.AlfaY = tf <= 4 ? 0.34 : 0.49;
    r.AlfaZ = tf <= 4 ? 0.49 : 0.76;
    r.AlfaLT = h / b <= 2 ? 0.49 : 0.76;
    r.LambdaLT0 = 0.4;
    r.BetaLT = 0.75;
}

void alfa_generico(double a, RisultatiCostantiSez& r) {
    r.AlfaY = r.AlfaZ = a;
    r.AlfaLT = 0.76;
    r.LambdaLT0 = 0.2;
    r.BetaLT = 1;
}

}  // namespace

double ModuloPlasticoStrati(const std::vector<StratoSezione>& strati) {
    double A = 0, ymin = 1e300, ymax = -1e300;
    for (const auto& s : strati) {
        A += 0.5 * (s.w0 + s.w1) * (s.y1 - s.y0);
        ymin = std::min(ymin, s.y0);
        ymax = std::max(ymax, s.y1);
    }
    if (!(A > 0)) return 0;
    double lo = ymin, hi = ymax;
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        double sotto = 0;
        for (const auto& s : strati) sotto += area_sotto(s, m);
        (sotto < 0.5 * A ? lo : hi) = m;
    }
    const double a = 0.5 * (lo + hi);
    double W = 0;
    for (const auto& s : strati) W += momento_assoluto(s, a);
    return W;
}

double InerziaTorsionaleRettangolo(double h, double b) {
    const double lungo = std::max(h, b), corto = std::min(h, b);
    if (!(lungo > 0)) return 0;
    const double q = corto / lungo;
    return (1.0 / 3.0 - 0.21 * q * (1.0 - std::pow(q, 4) / 12.0)) * lungo * std::pow(corto, 3);
}

double TauTorsioneRettangolo(double T, double h, double b) {
    const double lungo = std::max(h, b), corto = std::min(h, b);
    if (!(corto > 0)) return 0;
    const double q = corto / lungo;
    const double f = 1 + 0.6095 * q + 0.8865 * q * q - 1.8023 * q * q * q + 0.9100 * q * q * q * q;
    return 3.0 * std::abs(T) / (lungo * corto * corto) * f;
}

RisultatiCostantiSez CostantiSezione(const DatiCostantiSez& d) {
    RisultatiCostantiSez r;
    r.Profilato = d.Profilato;
    ProfiloAcciaio& p = r.Profilato;
    const std::string chiave = ChiaveFamiglia(d.TipoSezione);
    const std::string nome = NomeProfilo(p);
    const double h = p.Altezza, tw = p.SpessoreAnima, rr = p.RaggioRaccordo, r2 = p.RaggioEstremita;
    double b = p.Base, tf = p.SpessoreAla;
    const double A = p.AreaProfilo;
    const double T = 100.0 * d.MomentoTorcente;  // kg·m → kg·cm
    const bool s460 = d.Fyk == 4300 || d.Fyk == 4600;
    const bool anima_verticale = d.InerziaXi > d.InerziaEta;

    // 1. Extreme fibres from the outline.
    if (!d.YPoligono.empty() && d.XPoligono.size() == d.YPoligono.size()) {
        const double ymin = *std::min_element(d.YPoligono.begin(), d.YPoligono.end());
        const double xmin = *std::min_element(d.XPoligono.begin(), d.XPoligono.end());
        const double dy = arrotonda(std::abs(ymin - d.YBaricentro), 4);
        const double dx = arrotonda(std::abs(xmin - d.XBaricentro), 4);
        r.DistFibraY = anima_verticale ? dy : dx;
        r.DistFibraZ = anima_verticale ? dx : dy;
    }

    // 2. Family constants.
    double It = 0, Iw = 0;
    if (chiave == "Profilato I" || chiave == "Profilato H") {
        alfa_laminato(h, b, tf, s460, r);
        const double k = ((rr + tw / 2) * (rr + tw / 2) + (rr + tf) * (rr + tf) - rr * rr) / (2 * rr + tf);
        It = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw / 3 +
             2 * (tw / tf) * (0.145 + 0.1 * rr / tf) * std::pow(k, 4);
        Iw = tf * b * b * b * (h - tf) * (h - tf) / 24;
        r.AreaTaglio = anima_verticale ? A - 2 * b * tf + (tw + 2 * rr) * tf : A - (h - 2 * tf) * tw;
        r.TauTorsioneMax = tau_piatti(T, {{b, tf}, {b, tf}, {h - 2 * tf, tw}});
    } else if (chiave == "a doppio T") {
        const double bs = p.BaseAlaSup, bi = p.BaseAlaInf, ts = p.SpessoreAlaSup, ti = p.SpessoreAlaInf;
        b = std::max(bs, bi);
        tf = std::max(ts, ti);
        p.Base = static_cast<float>(b);
        p.SpessoreAla = static_cast<float>(tf);
        alfa_saldato(h, b, tf, r);
        const double hw = h - ts - ti;
        // Plates and fillet welds (two legs r at each flange) stacked from the lower face.
        p.ModuloPlasticoY = ModuloPlasticoStrati({{0, ti, bi, bi},
                                                  {ti, ti + rr, 2 * rr, 0},
                                                  {ti, h - ts, tw, tw},
                                                  {h - ts - rr, h - ts, 0, 2 * rr},
                                                  {h - ts, h, bs, bs}});
        p.ModuloPlasticoZ = bs * bs * ts / 4 + bi * bi * ti / 4 + hw * tw * tw / 4 + rr * rr * (tw + 2 * rr / 3);
        It = (bs * ts * ts * ts + bi * ti * ti * ti + hw * tw * tw * tw) / 3;
        const double den = 12 * (ts * bs * bs * bs + ti * bi * bi * bi);
        const double lev = h - ts / 2 - ti / 2;
        Iw = den > 0 ? ts * ti * lev * lev * std::pow(bs, 3) * std::pow(bi, 3) / den : 0;
        r.AreaTaglio = anima_verticale ? A - bs * ts - bi * ti + (tw + 2 * rr) * (ts + ti) / 2 : A - hw * tw;
        r.TauTorsioneMax = tau_piatti(T, {{bs, ts}, {hw, tw}, {bi, ti}});
    } else if (chiave == "Angolare a" || chiave == "a L") {
        alfa_generico(0.34, r);
        const double t = tf;
        It = (b - t / 2 + h - t / 2) * t * t * t / 3;
        Iw = t * t * t / 36 * (std::pow(h - t / 2, 3) + std::pow(b - t / 2, 3));
        r.AreaTaglio = A - (h - tf) * tw;
        r.TauTorsioneMax = tau_piatti(T, {{b - tw / 2, tf}, {h - tf / 2, tw}});
    } else if (chiave == "Profilato a" || chiave == "Profilato U" || chiave == "a T rovesci" || chiave == "a T" ||
               chiave == "a C" || chiave == "Lamiera Gre") {
        alfa_generico(0.49, r);
        if (chiave == "Lamiera Gre") {
            // 2a. Thin-walled mid-line: sectorial properties about the origin, then about the
            // centroid and the shear centre.
            const std::size_t n = std::min(d.XLineaMedia.size(), d.YLineaMedia.size());
            const double t = tf;
            const auto& x = d.XLineaMedia;
            const auto& y = d.YLineaMedia;
            r.NumElementiProf = n > 1 ? static_cast<int>(n - 1) : 0;
            std::vector<double> om(n, 0.0);
            for (std::size_t i = 1; i < n; ++i) om[i] = om[i - 1] + (x[i - 1] * y[i] - x[i] * y[i - 1]);
            double Ar = 0, Sx0 = 0, Sy0 = 0, Sw0 = 0, Ix0 = 0, Iy0 = 0, Iw0 = 0, Ixy0 = 0, Iyw0 = 0, Ixw0 = 0;
            std::vector<Piatto> piatti;
            std::vector<TrattoSottile> tratti_y, tratti_x;
            for (std::size_t i = 0; i + 1 < n; ++i) {
                const double xa = x[i], xb = x[i + 1], ya = y[i], yb = y[i + 1], wa = om[i], wb = om[i + 1];
                const double L = std::hypot(xb - xa, yb - ya);
                r.LunghezzaElemento.push_back(L);
                piatti.push_back({L, t});
                const double dA = t * L;
                tratti_y.push_back({ya, yb, dA});
                tratti_x.push_back({xa, xb, dA});
                Ar += dA;
                Sx0 += dA * (ya + yb) / 2;
                Sy0 += dA * (xa + xb) / 2;
                Sw0 += dA * (wa + wb) / 2;
                Ix0 += dA * (ya * ya + ya * yb + yb * yb) / 3;
                Iy0 += dA * (xa * xa + xa * xb + xb * xb) / 3;
                Iw0 += dA * (wa * wa + wa * wb + wb * wb) / 3;
                Ixy0 += dA * (2 * xa * ya + 2 * xb * yb + xa * yb + xb * ya) / 6;
                Iyw0 += dA * (2 * wa * xa + 2 * wb * xb + wb * xa + wa * xb) / 6;
                Ixw0 += dA * (2 * wa * ya + 2 * wb * yb + wb * ya + wa * yb) / 6;
            }
            if (Ar > 0) {
                const double yG = Sx0 / Ar, xG = Sy0 / Ar;
                const double Ix = Ix0 - Ar * yG * yG, Iy = Iy0 - Ar * xG * xG, Ixy = Ixy0 - Sx0 * Sy0 / Ar;
                const double Iyw = Iyw0 - Sw0 * Sy0 / Ar, Ixw = Ixw0 - Sw0 * Sx0 / Ar, Iww = Iw0 - Sw0 * Sw0 / Ar;
                const double det = Ix * Iy - Ixy * Ixy;
                if (det > 0) {
                    const double ys = (Iy * Ixw - Ixy * Iyw) / det;
                    const double xs = (Ixy * Ixw - Ix * Iyw) / det;
                    Iw = Iww + xs * Iyw - ys * Ixw;
                }
                It = Ar * t * t / 3;
                p.ModuloPlasticoY = modulo_plastico_tratti(tratti_y);
                p.ModuloPlasticoZ = modulo_plastico_tratti(tratti_x);
                if (d.YPoligono.empty()) {
                    // No outline: the fibres from the mid-line and half the thickness.
                    const double ymin = *std::min_element(y.begin(), y.begin() + n);
                    const double xmin = *std::min_element(x.begin(), x.begin() + n);
                    r.DistFibraY = yG - ymin + t / 2;
                    r.DistFibraZ = xG - xmin + t / 2;
                }
            }
            r.AreaTaglio = 2 * t * std::hypot((b - rr - r2) / 2, h);
            r.TauTorsioneMax = tau_piatti(T, piatti);
        } else if (inizia(nome, "T")) {
            It = b * tf * tf * tf / 3 + (h - tf / 2) * tw * tw * tw / 3;
            Iw = tf * tf * tf * b * b * b / 144 + std::pow(h - tf / 2, 3) * tw * tw * tw / 36;
            // Shear along the stem when it stands along the strong axis's normal, as for an I.
            r.AreaTaglio = anima_verticale ? 0.9 * (A - b * tf) : A - (h - tf) * tw;
            r.TauTorsioneMax = tau_piatti(T, {{b - tw / 2, tf}, {b - tw / 2, tf}, {h - tf, tw}});
        } else {
            It = 2 * (b - tw / 2) * tf * tf * tf / 3 + (h - tf) * tw * tw * tw / 3;
            const double bc = b - tw / 2, hc = h - tf;
            const double e = 1 / (2 + hc * tw / (3 * bc * tf));
            Iw = tf * bc * bc * bc * hc * hc * ((1 - 3 * e) / 6 + (1 + hc * tw / (6 * bc * tf)) * e * e / 2);
            r.AreaTaglio = anima_verticale ? A - 2 * b * tf + (tw + rr) * tf : A - (h - 2 * tf) * tw;
            r.TauTorsioneMax = tau_piatti(T, {{b - tw / 2, tf}, {b - tw / 2, tf}, {h - tf, tw}});
        }
    } else if (nome == "Scat Rett" || nome == "Scat Quad" || nome == "scatolare") {
        alfa_generico(0.49, r);
        r.AreaTaglio = anima_verticale ? A * h / (h + b) : A * b / (h + b);
        // Bredt: the largest stress in the thinnest wall.
        const double Am = (b - tw) * (h - tf);
        r.TauTorsioneMax = std::abs(T) / (2 * Am * std::min(tw, tf));
        It = 2 * Am * Am / ((b - tw) / tf + (h - tf) / tw);
    } else if (nome == "Tubi" || nome == "anulare") {
        alfa_generico(0.49, r);
        r.AreaTaglio = 2 * A / kPi;
        It = kPi / 2 * (std::pow(rr, 4) - std::pow(r2, 4));
        r.TauTorsioneMax = It > 0 ? std::abs(T) * rr / It : 0;
    } else if (nome == "circolare") {
        alfa_generico(0.49, r);
        r.AreaTaglio = A;
        r.TauTorsioneMax = 2 * std::abs(T) / (kPi * rr * rr * rr);
        It = kPi * std::pow(rr, 4) / 2;
    } else if (d.TipoSezione == "rettangolare") {
        alfa_generico(0.49, r);
        r.AreaTaglio = 0.9 * A;
        It = InerziaTorsionaleRettangolo(h, b);
        r.TauTorsioneMax = TauTorsioneRettangolo(T, h, b);
    } else if (d.TipoSezione == "generica") {
        r.Esito = EsitoCostanti::SezioneGenerica;
        return r;
    } else {
        r.Esito = EsitoCostanti::SezioneNonProcessata;
        r.Messaggio = "Valori sull'instabilità non attendibili.\nSezione non processata.";
        return r;
    }
    r.InerziaTorsionale = It;
    r.Ingobbamento = Iw;
    p.CostanteTorsione = It;
    p.CostanteIngobbamento = Iw;

    // 3. Elastic moduli: the inertia over each fibre distance, the smaller.
    double I = d.SezioneSimmetrica ? d.InerziaXi : d.InerziaXOrig;
    double J = d.SezioneSimmetrica ? d.InerziaEta : d.InerziaYOrig;
    // An I or H on its side: its fibre distances are already those of its own axes (step 1),
    // and so must be the second moments they divide (y the strong axis).
    const char iniziale = nome.empty() ? ' ' : nome[0];
    if (!anima_verticale && (iniziale == 'I' || iniziale == 'H')) std::swap(I, J);
    auto minimo = [](double I, double d1, double d2) {
        double w = 0;
        bool primo = true;
        for (double dd : {d1, d2}) {
            if (!(dd > 0)) continue;
            w = primo ? I / dd : std::min(w, I / dd);
            primo = false;
        }
        return w;
    };
    r.WelY = minimo(I, h - r.DistFibraY, r.DistFibraY);
    r.WelZ = minimo(J, r.DistFibraZ, b - r.DistFibraZ);

    // 4. Modulus for bending about y by the class in bending.
    r.ModuloResistenteY = d.ClasseSezM == 4 ? d.WeffY : d.ClasseSezM == 3 ? r.WelY : p.ModuloPlasticoY;
    r.Esito = EsitoCostanti::Calcolate;
    return r;
}

}  // namespace dunor::acciaio
