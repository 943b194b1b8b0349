// Internal forces of the slab at a section and their envelopes over the load conditions.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "modules/floor_slab/analysis/solaio_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

struct Campata {
    double Ma, Mb, q, L;
};

Campata campata(const RisultatiSolaio& r, int i, int k) {
    return {r.MomentoAppoggioCondizione[u(k)][u(i - 1)], r.MomentoAppoggioCondizione[u(k)][u(i)],
            r.CaricoCondizione[u(k)][u(i)], r.Solaio.LuceCampata[u(i)]};
}

double momento(const Campata& c, double x) {
    return c.Ma + (c.q * c.L / 2) * x + (c.Mb - c.Ma) * x / c.L - c.q * x * x / 2;
}

double taglio_sin(const Campata& c) { return c.q * c.L / 2 + (c.Mb - c.Ma) / c.L; }
double taglio_des(const Campata& c) { return -c.q * c.L / 2 + (c.Mb - c.Ma) / c.L; }

// Sections at every whole cm from the left support, up to the last one not beyond L.
int ultima_sezione(double L) { return static_cast<int>(std::floor((L + 0.00001) * 100)); }

}  // namespace

double MomentoSezione(const RisultatiSolaio& r, int i, int k, double x) {
    return momento(campata(r, i, k), x);
}

double TaglioSezione(const RisultatiSolaio& r, int i, int k, double x) {
    const Campata c = campata(r, i, k);
    const double VL = taglio_sin(c), VR = taglio_des(c);
    return VL - (VL - VR) * x / c.L;
}

EstremoCampata MomentoEstremo(const RisultatiSolaio& r, int i, int k) {
    const Campata c = campata(r, i, k);
    double x;
    if (c.q > 0) {
        // The point of zero shear, kept on the span: beyond an end the largest moment of the
        // span is the one at that end.
        x = std::clamp(taglio_sin(c) / c.q, 0.0, c.L);
    } else {
        x = c.Ma >= c.Mb ? 0.0 : c.L;  // no load: the moment is linear
    }
    return {x, momento(c, x)};
}

void Inviluppi(RisultatiSolaio& r) {
    const SolaioCalcolo& s = r.Solaio;
    const int n = s.n();
    const double t = s.InterasseTravetti;  // m: per metre of width → per joist
    const std::size_t nk = u(n + 2), ns = u(n + 2);
    r.MomentoMaxCondizione.assign(nk, std::vector<double>(ns, 0.0));
    r.XMomentoMaxCondizione.assign(nk, std::vector<double>(ns, 0.0));
    r.MomentoSezioneCondizione.assign(nk, std::vector<double>(ns, 0.0));
    r.TaglioSinCondizione.assign(nk, std::vector<double>(ns, 0.0));
    r.TaglioDesCondizione.assign(nk, std::vector<double>(ns, 0.0));
    r.TaglioEstremi.assign(ns, 0.0);
    r.TaglioSbalzoSin.assign(nk, 0.0);
    r.TaglioSbalzoDes.assign(nk, 0.0);
    for (auto* v : {&r.MomentoCampata, &r.XMomentoCampata, &r.MomentoNegCampata,
                    &r.XMomentoNegCampata, &r.TaglioMaxCampata})
        v->assign(ns, 0.0);
    r.MomentoAppoggio.assign(ns, 0.0);
    r.InviluppoMomentoPos.assign(ns, {});
    r.InviluppoMomentoNeg.assign(ns, {});
    r.InviluppoTaglio.assign(ns, {});

    for (int i = 1; i <= n; ++i) {
        // Extreme moment of each condition, then the largest positive and the most negative.
        bool pos = false, neg = false;
        double Mpos = 0, Mneg = 0;
        for (int k = 1; k <= n + 1; ++k) {
            const EstremoCampata e = MomentoEstremo(r, i, k);
            r.MomentoMaxCondizione[u(k)][u(i)] = e.M;
            r.XMomentoMaxCondizione[u(k)][u(i)] = e.X;
            if (e.M > 0 && (!pos || e.M > Mpos)) {
                pos = true;
                Mpos = e.M;
                r.XMomentoCampata[u(i)] = e.X;
            }
            if (e.M < 0 && (!neg || e.M < Mneg)) {
                neg = true;
                Mneg = e.M;
                r.XMomentoNegCampata[u(i)] = e.X;
            }
        }
        r.MomentoCampata[u(i)] = pos ? t * Mpos : 0;
        r.MomentoNegCampata[u(i)] = neg ? t * Mneg : 0;

        // Section envelopes at every whole cm.
        std::vector<Campata> c(nk);
        std::vector<double> VL(nk), VR(nk);
        for (int k = 1; k <= n + 1; ++k) {
            c[u(k)] = campata(r, i, k);
            VL[u(k)] = taglio_sin(c[u(k)]);
            VR[u(k)] = taglio_des(c[u(k)]);
            r.TaglioSinCondizione[u(k)][u(i)] = VL[u(k)];
            r.TaglioDesCondizione[u(k)][u(i)] = VR[u(k)];
        }
        r.TaglioEstremi[u(i)] = VL[u(n + 1)];
        r.TaglioEstremi[u(i + 1)] = VR[u(n + 1)];
        const double L = s.LuceCampata[u(i)];
        const int ultima = ultima_sezione(L);
        auto& ip = r.InviluppoMomentoPos[u(i)];
        auto& in = r.InviluppoMomentoNeg[u(i)];
        auto& iv = r.InviluppoTaglio[u(i)];
        ip.assign(u(ultima + 1), 0.0);
        in.assign(u(ultima + 1), 0.0);
        iv.assign(u(ultima + 1), 0.0);
        // |V| is linear along the span: its largest value is at an end, the right one included
        // where the length is not a whole number of cm.
        double Vmax = 0;
        for (int k = 1; k <= n + 1; ++k)
            Vmax = std::max({Vmax, std::fabs(VL[u(k)]), std::fabs(VR[u(k)])});
        for (int sez = 0; sez <= ultima; ++sez) {
            const double x = sez / 100.0;
            double Mmax = 0, Mmin = 0, V = 0;
            for (int k = 1; k <= n + 1; ++k) {
                const double M = momento(c[u(k)], x);
                r.MomentoSezioneCondizione[u(k)][u(i)] = M;
                Mmax = std::max(Mmax, M);
                Mmin = std::min(Mmin, M);
                V = std::max(V, std::fabs(VL[u(k)] - (VL[u(k)] - VR[u(k)]) * x / L));
            }
            ip[u(sez)] = t * Mmax;
            in[u(sez)] = t * Mmin;
            iv[u(sez)] = V;
        }
        r.TaglioMaxCampata[u(i)] = Vmax;
    }

    // The support envelope from the moments at the supports themselves (the end of a span whose
    // length is not a whole number of cm included).
    for (int j = 1; j <= n + 1; ++j) {
        double Mmin = 0;
        for (int k = 1; k <= n + 1; ++k)
            Mmin = std::min(Mmin, r.MomentoAppoggioCondizione[u(k)][u(j - 1)]);
        r.MomentoAppoggio[u(j)] = std::fabs(t * Mmin);
    }

    // The cantilevers: no shear at the free end, the whole load at the support.
    for (int k = 1; k <= n + 1; ++k) {
        r.TaglioSbalzoSin[u(k)] = -r.CaricoSbalzoSin[u(k)] * s.LuceCampata[0];
        r.TaglioSbalzoDes[u(k)] = r.CaricoSbalzoDes[u(k)] * s.LuceCampata[u(n + 1)];
        r.TaglioSinCondizione[u(k)][0] = 0;
        r.TaglioDesCondizione[u(k)][0] = r.TaglioSbalzoSin[u(k)];
        r.TaglioSinCondizione[u(k)][u(n + 1)] = r.TaglioSbalzoDes[u(k)];
        r.TaglioDesCondizione[u(k)][u(n + 1)] = 0;
    }
}

}  // namespace dunor
