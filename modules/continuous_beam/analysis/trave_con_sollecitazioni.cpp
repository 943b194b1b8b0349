// Bending moment and shear along a span, span maxima and the envelopes over the conditions.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }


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
    for (const auto& q : c.CarDistr) {
        if (q.Ampiezza <= 0 || !RigaAgisce(r, h, i, q.Codice)) continue;
        const double W = risultante(q);
        const double x = q.Distanza + (W != 0 ? momento_statico(q) / W : 0);  // centroid
        t.RA += W * (L - x) / L;
        t.RB += W * x / L;
    }
    for (const auto& f : c.Forze) {
        if (!RigaAgisce(r, h, i, f.Codice)) continue;
        t.RA += f.Valore * (L - f.Distanza) / L;
        t.RB += f.Valore * f.Distanza / L;
    }
    for (const auto& cp : c.Coppie) {
        if (!RigaAgisce(r, h, i, cp.Codice)) continue;
        t.RA -= cp.Valore / L;
        t.RB += cp.Valore / L;
    }
    return t;
}

double MomentoX(const RisultatiTrave& r, int h, int i, double x, double& V) {
    return MomentoX(r, h, i, x, V, ReazioniCampata(r, h, i).RA);
}

double MomentoX(const RisultatiTrave& r, int h, int i, double x, double& V, double RA) {
    const auto& c = r.Trave.campata(i);
    const double g = c.CaricoG1 + c.CaricoG2;
    const double ML = r.MomentoAppoggioCondizione.at(u(h)).at(u(i - 1));
    V = RA - g * x;
    double M = ML + RA * x - g * x * x / 2;
    for (const auto& q : c.CarDistr) {
        const double A = q.Ampiezza, D = q.Distanza;
        if (A <= 0 || x < D || !RigaAgisce(r, h, i, q.Codice)) continue;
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
        if (f.Distanza <= x && RigaAgisce(r, h, i, f.Codice)) {
            V -= f.Valore;
            M -= f.Valore * (x - f.Distanza);
        }
    for (const auto& cp : c.Coppie)
        if (x > cp.Distanza && RigaAgisce(r, h, i, cp.Codice)) M += cp.Valore;
    return M;
}

double MomentoMassimo(const RisultatiTrave& r, int h, int i, double& VSin, double& VDes) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata, g = c.CaricoG1 + c.CaricoG2;
    const TaglioEstremi t = ReazioniCampata(r, h, i);
    VSin = t.RA;
    VDes = -t.RB;
    // Rows that do not act in this condition count as already passed.
    std::vector<bool> fuori(c.CarDistr.size()), passata(c.Forze.size());
    for (std::size_t q = 0; q < c.CarDistr.size(); ++q) fuori[q] = !RigaAgisce(r, h, i, c.CarDistr[q].Codice);
    for (std::size_t f = 0; f < c.Forze.size(); ++f) passata[f] = !RigaAgisce(r, h, i, c.Forze[f].Codice);
    double V = t.RA, xs = 0;
    const int K = passi(L);
    for (int k = 1; k <= K; ++k) {
        const double x = k / 100.0;
        V -= 0.01 * g;
        for (std::size_t j = 0; j < c.CarDistr.size(); ++j) {
            const auto& q = c.CarDistr[j];
            const double A = q.Ampiezza, D = q.Distanza;
            // The part of the row within the step, so that the running shear ends at RB.
            const double x0 = std::max(x - 0.01, D), x1 = std::min(x, D + A);
            if (fuori[j] || A <= 0 || x1 <= x0) continue;
            const auto qx = [&](double y) { return q.Iniziale + (y - D) * (q.Finale - q.Iniziale) / A; };
            V -= (x1 - x0) * (qx(x0) + qx(x1)) / 2;
        }
        for (std::size_t f = 0; f < c.Forze.size(); ++f)
            if (!passata[f] && c.Forze[f].Distanza <= x) {
                V -= c.Forze[f].Valore;
                passata[f] = true;
            }
        if ((t.RA > 0 && V <= 0) || (t.RA < 0 && V >= 0)) {
            xs = x;
            break;
        }
    }
    double Vx;
    return MomentoX(r, h, i, xs, Vx);
}

namespace {

// The moments of the 1 cm scan of the span in order along it: every whole centimetre and the
// end, the points of the forces, and both sides of every couple (left, then right), each side
// as its own sample at the couple's abscissa.
std::vector<double> CampioniScansione(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata;
    struct Punto {
        double x, aggiunta;
    };
    std::vector<Punto> punti;
    const int K = passi(L);
    for (int k = 0; k <= K; ++k) punti.push_back({k / 100.0, 0});
    if (L > K / 100.0) punti.push_back({L, 0});
    for (const auto& f : c.Forze)
        if (f.Distanza >= 0 && f.Distanza <= L && RigaAgisce(r, h, i, f.Codice)) punti.push_back({f.Distanza, 0});
    for (const auto& cp : c.Coppie)
        if (cp.Valore != 0 && cp.Distanza >= 0 && cp.Distanza <= L && RigaAgisce(r, h, i, cp.Codice)) {
            punti.push_back({cp.Distanza, 0});
            punti.push_back({cp.Distanza, cp.Valore});  // just right of the couple
        }
    // Along the span; at one abscissa the left sides first, couples in their order.
    std::stable_sort(punti.begin(), punti.end(), [](const Punto& a, const Punto& b) {
        return a.x < b.x || (a.x == b.x && a.aggiunta == 0 && b.aggiunta != 0);
    });
    std::vector<double> M;
    M.reserve(punti.size());
    double V, somma = 0, ultimo = -1;
    for (const Punto& p : punti) {
        if (p.x != ultimo) somma = 0, ultimo = p.x;
        somma += p.aggiunta;
        M.push_back(MomentoX(r, h, i, p.x, V) + somma);
    }
    return M;
}

double massimo_di(const std::vector<double>& M) { return *std::max_element(M.begin(), M.end()); }

double minimo_interno_di(const std::vector<double>& M) {
    double scala = 1;
    for (double m : M) scala = std::max(scala, std::fabs(m));
    // Samples equal to the one before (a force on a whole centimetre, a flat stretch) are one
    // sample, so that only a true trough counts, never a point of a rising or falling line.
    std::vector<double> c;
    for (double m : M)
        if (c.empty() || std::fabs(m - c.back()) > 1e-9 * scala) c.push_back(m);
    double minimo = 0;
    for (std::size_t k = 1; k + 1 < c.size(); ++k)
        if (c[k] < c[k - 1] && c[k] < c[k + 1]) minimo = std::min(minimo, c[k]);
    return minimo;
}

}  // namespace

double MomentoMassimoScansione(const RisultatiTrave& r, int h, int i) {
    return massimo_di(CampioniScansione(r, h, i));
}

double MomentoMinimoInterno(const RisultatiTrave& r, int h, int i) {
    return minimo_interno_di(CampioniScansione(r, h, i));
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
            // Likewise the hogging of the span is its deepest trough (one side of a couple,
            // under an upward force) when that is deeper.
            const std::vector<double> scansione = CampioniScansione(r, h, s);
            positivo = std::max({positivo, Ac, massimo_di(scansione)});
            negativo = std::min({negativo, Ac, minimo_interno_di(scansione)});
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
