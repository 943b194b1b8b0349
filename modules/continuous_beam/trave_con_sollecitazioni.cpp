// Bending moment and shear along a span, span maxima and the envelopes over the conditions.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modules/continuous_beam/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool caricata(const RisultatiTrave& r, int h, int i) {
    return r.CampataCaricata.at(u(h)).at(u(i));
}

// Whole centimetres along a span of length L (m): the last section is at L when L is a whole
// number of centimetres.
int passi(double L) { return static_cast<int>(std::floor(L * 100 + 1e-6)); }

// Resultant and first moment about the row's start of a linear row q1 … q2 over A. Upward rows
// count with their sign, so the reactions always balance the loads.
double risultante(const CaricoDistribuitoTrave& q) { return q.Ampiezza * (q.Iniziale + q.Finale) / 2; }
double momento_statico(const CaricoDistribuitoTrave& q) {
    return q.Iniziale * q.Ampiezza * q.Ampiezza / 2 + (q.Finale - q.Iniziale) * q.Ampiezza * q.Ampiezza / 3;
}

}  // namespace

TaglioEstremi ReazioniCampata(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata, g = c.CaricoG1 + c.CaricoG2;
    const double ML = r.MomentoAppoggioCondizione.at(u(h)).at(u(i - 1));
    const double MR = r.MomentoAppoggioCondizione.at(u(h)).at(u(i));
    TaglioEstremi t{g * L / 2 + (MR - ML) / L, g * L / 2 - (MR - ML) / L};
    if (caricata(r, h, i)) {
        for (const auto& q : c.CarDistr) {
            if (q.Ampiezza <= 0) continue;
            const double W = risultante(q);
            const double x = q.Distanza + (W != 0 ? momento_statico(q) / W : 0);  // centroid
            t.RA += W * (L - x) / L;
            t.RB += W * x / L;
        }
        for (const auto& f : c.Forze) {
            t.RA += f.Valore * (L - f.Distanza) / L;
            t.RB += f.Valore * f.Distanza / L;
        }
        for (const auto& cp : c.Coppie) {
            t.RA -= cp.Valore / L;
            t.RB += cp.Valore / L;
        }
    }
    return t;
}

double MomentoX(const RisultatiTrave& r, int h, int i, double x, double& V) {
    const auto& c = r.Trave.campata(i);
    const double g = c.CaricoG1 + c.CaricoG2;
    const double ML = r.MomentoAppoggioCondizione.at(u(h)).at(u(i - 1));
    const double RA = ReazioniCampata(r, h, i).RA;
    V = RA - g * x;
    double M = ML + RA * x - g * x * x / 2;
    if (caricata(r, h, i)) {
        for (const auto& q : c.CarDistr) {
            const double A = q.Ampiezza, D = q.Distanza;
            if (A <= 0 || x < D) continue;
            if (x <= D + A) {
                const double l = x - D, qx = q.Iniziale + l * (q.Finale - q.Iniziale) / A;
                V -= l * q.Iniziale + l * (qx - q.Iniziale) / 2;
                M -= l * l * q.Iniziale / 2 + (qx - q.Iniziale) * l * l / 6;
            } else {
                const double W = risultante(q);
                V -= W;
                M -= W * (x - D) - momento_statico(q);
            }
        }
        for (const auto& f : c.Forze)
            if (f.Distanza <= x) {
                V -= f.Valore;
                M -= f.Valore * (x - f.Distanza);
            }
        for (const auto& cp : c.Coppie)
            if (x > cp.Distanza) M += cp.Valore;
    }
    return M;
}

double MomentoMassimo(const RisultatiTrave& r, int h, int i, double& VSin, double& VDes) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata, g = c.CaricoG1 + c.CaricoG2;
    const TaglioEstremi t = ReazioniCampata(r, h, i);
    VSin = t.RA;
    VDes = -t.RB;
    const bool con_righe = caricata(r, h, i);
    std::vector<bool> passata(c.Forze.size(), false);
    double V = t.RA, xs = 0;
    const int K = passi(L);
    for (int k = 1; k <= K; ++k) {
        const double x = k / 100.0;
        V -= 0.01 * g;
        if (con_righe) {
            for (const auto& q : c.CarDistr) {
                const double A = q.Ampiezza, D = q.Distanza;
                // The part of the row within the step, so that the running shear ends at RB.
                const double x0 = std::max(x - 0.01, D), x1 = std::min(x, D + A);
                if (A <= 0 || x1 <= x0) continue;
                const auto qx = [&](double y) { return q.Iniziale + (y - D) * (q.Finale - q.Iniziale) / A; };
                V -= (x1 - x0) * (qx(x0) + qx(x1)) / 2;
            }
            for (std::size_t f = 0; f < c.Forze.size(); ++f)
                if (!passata[f] && c.Forze[f].Distanza <= x) {
                    V -= c.Forze[f].Valore;
                    passata[f] = true;
                }
        }
        if ((t.RA > 0 && V <= 0) || (t.RA < 0 && V >= 0)) {
            xs = x;
            break;
        }
    }
    double Vx;
    return MomentoX(r, h, i, xs, Vx);
}

double MomentoMassimoScansione(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata;
    double V, massimo = MomentoX(r, h, i, 0, V);
    const auto prova = [&](double x, double aggiunta) {
        if (x < 0 || x > L) return;
        massimo = std::max(massimo, MomentoX(r, h, i, x, V) + aggiunta);
    };
    const int K = passi(L);
    for (int k = 1; k <= K; ++k) prova(k / 100.0, 0);
    prova(L, 0);
    if (caricata(r, h, i)) {
        for (const auto& f : c.Forze) prova(f.Distanza, 0);
        for (const auto& cp : c.Coppie) {
            prova(cp.Distanza, 0);
            prova(cp.Distanza, cp.Valore);  // just right of the couple
        }
    }
    return massimo;
}

void Inviluppi(RisultatiTrave& r) {
    const int n = r.n;
    r.MomentoAppoggio.assign(u(n + 2), 0.0);
    r.MomentoAppoggioEstremo.assign(u(n + 2), 0.0);
    for (int k = 0; k <= n; ++k) {
        double massimo = -1, estremo = 0;
        for (int h = 1; h <= n + 1; ++h) {
            const double m = r.MomentoAppoggioCondizione[u(h)][u(k)];
            if (std::fabs(m) > massimo) massimo = std::fabs(m), estremo = m;
        }
        r.MomentoAppoggio[u(k + 1)] = massimo;
        r.MomentoAppoggioEstremo[u(k + 1)] = estremo;
    }
    r.MomentoMaxAppoggi = -1;
    for (int i = 1; i <= n + 1; ++i)
        if (r.MomentoAppoggio[u(i)] > r.MomentoMaxAppoggi)
            r.MomentoMaxAppoggi = r.MomentoAppoggio[u(i)], r.AppoggioMomentoMax = i;

    r.MomentoMaxCondizione.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.TaglioSinCondizione.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    r.TaglioDesCondizione.assign(u(n + 2), Vettore(u(n + 1), 0.0));
    for (auto* v : {&r.MomentoCampata, &r.MomentoNegCampata, &r.TaglioSinMax, &r.TaglioDesMax})
        v->assign(u(n + 1), 0.0);
    for (int s = 1; s <= n; ++s) {
        double positivo = 0, negativo = 0;
        double vs = -HUGE_VAL, vd = -HUGE_VAL;
        for (int h = 1; h <= n + 1; ++h) {
            double VSin, VDes;
            const double Ac = MomentoMassimo(r, h, s, VSin, VDes);
            r.MomentoMaxCondizione[u(h)][u(s)] = Ac;
            r.TaglioSinCondizione[u(h)][u(s)] = VSin;
            r.TaglioDesCondizione[u(h)][u(s)] = std::fabs(VDes);
            // The first zero of the shear may miss the largest moment (a couple, a second
            // crossing): the span moment is the largest of the scan when that is larger.
            positivo = std::max({positivo, Ac, MomentoMassimoScansione(r, h, s)});
            negativo = std::min(negativo, Ac);
            vs = std::max(vs, VSin);
            vd = std::max(vd, std::fabs(VDes));
        }
        r.MomentoCampata[u(s)] = positivo;
        r.MomentoNegCampata[u(s)] = negativo;
        r.TaglioSinMax[u(s)] = vs;
        r.TaglioDesMax[u(s)] = vd;
    }
}

}  // namespace dunor
