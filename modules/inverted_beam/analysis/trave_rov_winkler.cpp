// The closed-form terms of the beam on elastic soil and their superposition.
#include "modules/inverted_beam/analysis/trave_rov_winkler.h"

#include <cmath>
#include <cstddef>

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

void Somma(EffettoCarico& a, const EffettoCarico& b) {
    a.CedimentoCarico += b.CedimentoCarico;
    a.RotazioneCarico += b.RotazioneCarico;
    a.MomentoCarico += b.MomentoCarico;
    a.TaglioCarico += b.TaglioCarico;
}

}  // namespace

CoeffWinkler CoeffABCD(double DistanzaCarico, double Lambda) {
    const double t = Lambda * DistanzaCarico;
    const double e = std::exp(-t), c = std::cos(t), s = std::sin(t);
    return {e * (c + s), e * s, e * (c - s), e * c};
}

EffettoCarico LunghezzaInfinita(double x, double P, double M0, int s, const SuoloWinkler& suolo) {
    const double l = suolo.Lambda, K = suolo.K();
    const CoeffWinkler f = CoeffABCD(x, l);
    EffettoCarico e;
    e.CedimentoCarico = P * l * f.CoeffA / (2 * K) + s * M0 * l * l * f.CoeffB / K;
    e.RotazioneCarico = -s * P * l * l * f.CoeffB / K + M0 * l * l * l * f.CoeffC / K;
    e.MomentoCarico = P * f.CoeffC / (4 * l) + s * M0 * f.CoeffD / 2;
    e.TaglioCarico = -s * P * f.CoeffD / 2 - M0 * l * f.CoeffA / 2;
    return e;
}

EffettoCarico LunghezzaSeminfinita(double x, double P, double M0, int s,
                                   const SuoloWinkler& suolo) {
    const double l = suolo.Lambda, K = suolo.K();
    const CoeffWinkler f = CoeffABCD(x, l);
    EffettoCarico e;
    e.CedimentoCarico = 2 * P * l * f.CoeffD / K - 2 * s * M0 * l * l * f.CoeffC / K;
    e.RotazioneCarico = -2 * s * P * l * l * f.CoeffA / K + 4 * M0 * l * l * l * f.CoeffD / K;
    e.MomentoCarico = -P * f.CoeffB / l + s * M0 * f.CoeffA;
    e.TaglioCarico = -s * P * f.CoeffC - 2 * l * M0 * f.CoeffB;
    return e;
}

void ForzeEstremi(TraveWinkler& t) {
    const double L = t.LunghezzaTrave, l = t.Suolo.Lambda;
    // The infinite beam's shear and moment at the two ends.
    double VA = 0, MA = 0, VB = 0, MB = 0;
    for (int j = 1; j <= t.NumAppoggi; ++j) {
        const double a = t.AscissaAppoggio[u(j)];
        const double P = t.ForzaAppoggio[u(j)], M0 = t.CoppiaAppoggio[u(j)];
        const EffettoCarico sin = LunghezzaInfinita(a, P, M0, -1, t.Suolo);
        VA += sin.TaglioCarico;
        MA += sin.MomentoCarico;
        const EffettoCarico des = LunghezzaInfinita(L - a, P, M0, 1, t.Suolo);
        VB += des.TaglioCarico;
        MB += des.MomentoCarico;
    }
    // Each end term at the other end, with the conditions M = V = 0 at both ends, eliminated
    // down to the two unknowns of the right end.
    const CoeffWinkler f = CoeffABCD(L, l);
    const double A = f.CoeffA, B = f.CoeffB, C = f.CoeffC;
    const double d1 = 1 - C * C - 2 * B * B;
    const double d3 = 1 - A * A - 2 * B * B;
    const double p = -4 * l * B * B;
    const double r = -2 * B * B / l;
    const double e2 = C * VA - VB - 2 * l * B * MA;
    const double e4 = MB - B * VA / l - A * MA;
    const double den = d3 * d1 - p * r;
    t.ForzaEstremoDes = (d3 * e2 - p * e4) / den;
    t.MomentoEstremoDes = (e4 * d1 - r * e2) / den;
    t.ForzaEstremoSin = VA + C * t.ForzaEstremoDes - 2 * l * B * t.MomentoEstremoDes;
    t.MomentoEstremoSin = -MA + B * t.ForzaEstremoDes / l + A * t.MomentoEstremoDes;
}

EffettoCarico SovrapposizioneX(const TraveWinkler& t, double x, int campata) {
    EffettoCarico e;
    // A uniform load on a free beam settles it evenly and bends nothing.
    e.CedimentoCarico = t.CaricoUniforme / t.Suolo.K();
    for (int j = 1; j <= t.NumAppoggi; ++j) {
        const double a = t.AscissaAppoggio[u(j)];
        Somma(e, LunghezzaInfinita(std::fabs(a - x), t.ForzaAppoggio[u(j)], t.CoppiaAppoggio[u(j)],
                                   j <= campata ? 1 : -1, t.Suolo));
    }
    Somma(e, LunghezzaSeminfinita(x, t.ForzaEstremoSin, t.MomentoEstremoSin, 1, t.Suolo));
    Somma(e, LunghezzaSeminfinita(t.LunghezzaTrave - x, t.ForzaEstremoDes, t.MomentoEstremoDes, -1,
                                  t.Suolo));
    return e;
}

}  // namespace dunor
