#include "modules/slab_opening/analysis/foro_sollecitazioni.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

// The one with the larger magnitude; the second on a tie.
double PiuGrandeInModulo(double primo, double secondo) {
    return std::abs(primo) > std::abs(secondo) ? primo : secondo;
}

}  // namespace

StrisciaForo StrisciaDelForo(double q, double luceSolaioX, double baseBordoSin, double baseBordoDes,
                             double xA, double xB) {
    StrisciaForo s;
    s.L1 = (luceSolaioX + baseBordoSin / 2 + baseBordoDes / 2) / 100;
    s.a = (xA + baseBordoSin / 2) / 100;
    s.b = (xB + baseBordoSin / 2) / 100;
    const auto m1 = [&](double x) { return q * s.L1 * x / 2 - q * x * x / 2; };
    const auto v1 = [&](double x) { return q * (s.L1 / 2 - x); };
    s.M1a = m1(s.a);
    s.M1b = m1(s.b);
    s.V1a = v1(s.a);
    s.V1b = v1(s.b);

    s.L2 = luceSolaioX / 100;
    s.xa = xA / 100;
    s.xb = xB / 100;
    const auto m2 = [&](double x) { return -q * s.L2 * s.L2 / 12 + q * s.L2 * x / 2 - q * x * x / 2; };
    // Scheme 2 gives only hogging moments.
    s.M2a = std::min(m2(s.xa), 0.0);
    s.M2b = std::min(m2(s.xb), 0.0);
    return s;
}

FasciaForo FasciaDelForo(double baseSup, double baseInf, double luceForoY) {
    FasciaForo f;
    f.W = (baseInf + baseSup + luceForoY) / 100;
    const double somma = baseInf + baseSup;
    if (somma > 0) {
        f.QuotaSup = baseSup / somma;
        f.QuotaInf = baseInf / somma;
    } else {
        f.QuotaSup = f.QuotaInf = 0.5;
    }
    return f;
}

double MomentoPositivoStrisciaForo(const StrisciaForo& s) {
    const double bordi = std::max(s.M1a, s.M1b);
    // The shear falls linearly from V1a to V1b: where it crosses 0 inside the opening the moment
    // peaks at M1a plus the shear's triangle up to that point.
    if (!(s.V1a > 0 && s.V1b < 0)) return bordi;
    const double u = (s.b - s.a) * s.V1a / (s.V1a - s.V1b);
    return std::max(bordi, s.M1a + s.V1a * u / 2);
}

void SollecitazioniTraveX(const StrisciaForo& s, double W, double quota, TraveForo& t) {
    const double k = W * quota;
    t.MMaxNeg = PiuGrandeInModulo(k * s.M2a, k * s.M2b);
    t.MMaxPos = k * MomentoPositivoStrisciaForo(s);
    t.MEd = std::abs(t.MMaxNeg) > t.MMaxPos ? t.MMaxNeg : t.MMaxPos;
    t.TaglioA = k * s.V1a;
    t.TaglioB = k * s.V1b;
    t.TMax = PiuGrandeInModulo(t.TaglioA, t.TaglioB);
}

double CaricoTraveLaterale(const StrisciaForo& s, double q, bool sinistra) {
    const double taglio = std::abs(sinistra ? s.V1a : s.V1b);
    const double campata = sinistra ? s.a : s.L1 - s.b;
    return std::max(taglio, q * campata / 2);
}

void SollecitazioniTraveY(const StrisciaForo& s, double q, bool sinistra, double luceForoY,
                          double nettaSup, double nettaInf, TraveForo& t) {
    const double m1 = sinistra ? s.M1a : s.M1b;
    const double m2 = sinistra ? s.M2a : s.M2b;
    const double m = m1 > std::abs(m2) ? m1 : m2;
    const double lato = luceForoY / 100;
    t.Mt = std::abs(m) * lato / 2;
    t.Luce = (luceForoY + (nettaSup + nettaInf) / 2) / 100;
    t.Carico = CaricoTraveLaterale(s, q, sinistra);
    t.TMax = t.Carico * t.Luce / 2;
    t.MMaxPos = t.Carico * t.Luce * t.Luce / 8;
    t.MMaxNeg = -t.Carico * lato * lato / 12;
    t.MEd = std::abs(t.MMaxNeg) > t.MMaxPos ? t.MMaxNeg : t.MMaxPos;
}

void SollecitazioniForo(const DatiSollecitazioniForo& d, RisultatiForo& r) {
    r.Striscia = StrisciaDelForo(d.q, d.LuceSolaioX, d.BaseTraveBordoSin, d.BaseTraveBordoDes, d.xA, d.xB);
    const FasciaForo f = FasciaDelForo(d.BaseTraveSup, d.BaseTraveInf, d.LuceForoY);
    r.LarghezzaFascia = f.W;
    r.QuotaSup = f.QuotaSup;
    r.QuotaInf = f.QuotaInf;
    SollecitazioniTraveX(r.Striscia, f.W, f.QuotaSup, r.Sup);
    SollecitazioniTraveX(r.Striscia, f.W, f.QuotaInf, r.Inf);
    const double nettaSup = d.TraveSupDiBordo ? d.BaseTraveSup - d.BaseTraveBordoSup : d.BaseTraveSup;
    const double nettaInf = d.TraveInfDiBordo ? d.BaseTraveInf - d.BaseTraveBordoInf : d.BaseTraveInf;
    SollecitazioniTraveY(r.Striscia, d.q, true, d.LuceForoY, nettaSup, nettaInf, r.Sin);
    SollecitazioniTraveY(r.Striscia, d.q, false, d.LuceForoY, nettaSup, nettaInf, r.Des);
}

}  // namespace dunor
