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

void MomentiCampata(const RisultatiTrave& r, int h, int i, const std::vector<double>& x, std::vector<double>& M) {
    // Each row is taken once, over the stretch of abscissas it reaches, and the rows come in
    // MomentoX's order: every moment is the same sum, term by term, as MomentoX makes it.
    const auto& c = r.Trave.campata(i);
    const double g = c.CaricoG1 + c.CaricoG2;
    const double ML = r.MomentoAppoggioCondizione.at(u(h)).at(u(i - 1));
    const double RA = ReazioniCampata(r, h, i).RA;
    const std::size_t n = x.size();
    M.resize(n);
    for (std::size_t k = 0; k < n; ++k) M[k] = ML + RA * x[k] - g * x[k] * x[k] / 2;
    const auto da = [&](double a) {  // the first abscissa at or after a
        return static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), a) - x.begin());
    };
    const auto oltre = [&](double a) {  // the first abscissa after a
        return static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), a) - x.begin());
    };
    for (const auto& q : c.CarDistr) {
        const double A = q.Ampiezza, D = q.Distanza;
        if (A <= 0 || !RigaAgisce(r, h, i, q.Codice)) continue;
        const std::size_t inizio = da(D), fine = std::max(inizio, oltre(D + A));
        for (std::size_t k = inizio; k < fine; ++k) {
            const double l = x[k] - D, qx = q.Iniziale + l * (q.Finale - q.Iniziale) / A;
            M[k] -= l * l * q.Iniziale / 2 + (qx - q.Iniziale) * l * l / 6;
        }
        const double W = risultante(q), S = momento_statico(q);
        for (std::size_t k = fine; k < n; ++k) M[k] -= W * (x[k] - D) - S;
    }
    for (const auto& f : c.Forze) {
        if (!RigaAgisce(r, h, i, f.Codice)) continue;
        for (std::size_t k = da(f.Distanza); k < n; ++k) M[k] -= f.Valore * (x[k] - f.Distanza);
    }
    for (const auto& cp : c.Coppie) {
        if (!RigaAgisce(r, h, i, cp.Codice)) continue;
        for (std::size_t k = oltre(cp.Distanza); k < n; ++k) M[k] += cp.Valore;
    }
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
    // The rows' shares of each step are worked out a block of steps at a time (a row outside
    // the step gives 0, which leaves the shear as it is) and then taken off in the rows' order,
    // so that the running shear is the same sum, step by step, as taking each row in turn.
    std::vector<std::size_t> righe;
    for (std::size_t q = 0; q < c.CarDistr.size(); ++q)
        if (!fuori[q] && c.CarDistr[q].Ampiezza > 0) righe.push_back(q);
    constexpr int kBlocco = 32;
    double x[kBlocco];
    std::vector<double> quota(righe.size() * kBlocco);
    bool trovato = false;
    for (int k0 = 1; k0 <= K && !trovato; k0 += kBlocco) {
        const int nb = std::min(kBlocco, K - k0 + 1);
        for (int b = 0; b < nb; ++b) x[b] = (k0 + b) / 100.0;
        for (std::size_t j = 0; j < righe.size(); ++j) {
            const auto& q = c.CarDistr[righe[j]];
            const double A = q.Ampiezza, D = q.Distanza, I = q.Iniziale, F = q.Finale;
            double* out = &quota[j * kBlocco];
            for (int b = 0; b < nb; ++b) {
                // The part of the row within the step, so that the running shear ends at RB.
                const double x0 = std::max(x[b] - 0.01, D), x1 = std::min(x[b], D + A);
                const double q0 = I + (x0 - D) * (F - I) / A, q1 = I + (x1 - D) * (F - I) / A;
                const double v = (x1 - x0) * (q0 + q1) / 2;
                out[b] = x1 <= x0 ? 0.0 : v;
            }
        }
        for (int b = 0; b < nb; ++b) {
            V -= 0.01 * g;
            for (std::size_t j = 0; j < righe.size(); ++j) V -= quota[j * kBlocco + u(b)];
            for (std::size_t f = 0; f < c.Forze.size(); ++f)
                if (!passata[f] && c.Forze[f].Distanza <= x[b]) {
                    V -= c.Forze[f].Valore;
                    passata[f] = true;
                }
            if ((t.RA > 0 && V <= 0) || (t.RA < 0 && V >= 0)) {
                xs = x[b];
                trovato = true;
                break;
            }
        }
    }
    double Vx;
    return MomentoX(r, h, i, xs, Vx);
}

namespace {

// The moments of the 1 cm scan of the span in order along it: every whole centimetre and the
// end, the points of the forces, and both sides of every couple (left, then right), each side
// as its own sample at the couple's abscissa. At one abscissa the centimetre comes first, then
// the left sides, then the right ones, each group in the order of its rows.
std::vector<double> CampioniScansione(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata;
    struct Punto {
        double x, aggiunta;
    };
    const auto prima = [](const Punto& a, const Punto& b) {
        return a.x < b.x || (a.x == b.x && a.aggiunta == 0 && b.aggiunta != 0);
    };
    // The few points of the rows, in order; the centimetres are in order already.
    std::vector<Punto> righe;
    for (const auto& f : c.Forze)
        if (f.Distanza >= 0 && f.Distanza <= L && RigaAgisce(r, h, i, f.Codice)) righe.push_back({f.Distanza, 0});
    for (const auto& cp : c.Coppie)
        if (cp.Valore != 0 && cp.Distanza >= 0 && cp.Distanza <= L && RigaAgisce(r, h, i, cp.Codice)) {
            righe.push_back({cp.Distanza, 0});
            righe.push_back({cp.Distanza, cp.Valore});  // just right of the couple
        }
    std::stable_sort(righe.begin(), righe.end(), prima);
    const int K = passi(L);
    const bool fine = L > K / 100.0;
    const std::size_t G = u(K + 1) + (fine ? 1 : 0);
    std::vector<double> griglia(G);
    for (std::size_t k = 0; k <= u(K); ++k) griglia[k] = static_cast<double>(k) / 100.0;
    if (fine) griglia[G - 1] = L;
    // The abscissas in order: a row's point after every centimetre at or before it. What the
    // couples to the left add is 0 but on the right side of a couple, where it is the sum of
    // the right sides at that abscissa so far.
    std::vector<double> x(G + righe.size()), aggiunta(x.size(), 0.0), M;
    std::size_t n = 0, g = 0;
    double somma = 0;
    for (std::size_t j = 0; j < righe.size(); ++j) {
        const std::size_t fino = static_cast<std::size_t>(
            std::upper_bound(griglia.begin(), griglia.end(), righe[j].x) - griglia.begin());
        for (; g < fino; ++g) x[n++] = griglia[g];
        if (j == 0 || righe[j].x != righe[j - 1].x) somma = 0;
        somma += righe[j].aggiunta;
        aggiunta[n] = somma;
        x[n++] = righe[j].x;
    }
    for (; g < G; ++g) x[n++] = griglia[g];
    MomentiCampata(r, h, i, x, M);
    for (std::size_t k = 0; k < M.size(); ++k) M[k] += aggiunta[k];
    return M;
}

double massimo_di(const std::vector<double>& M) { return *std::max_element(M.begin(), M.end()); }

double minimo_interno_di(const std::vector<double>& M) {
    // The scale of the comparison: the largest value, and never below 1 (two accumulators, so
    // that the next comparison need not wait for the one before).
    double scala = 1, scala2 = 1;
    std::size_t k = 0;
    for (; k + 1 < M.size(); k += 2) {
        scala = std::max(scala, std::fabs(M[k]));
        scala2 = std::max(scala2, std::fabs(M[k + 1]));
    }
    if (k < M.size()) scala = std::max(scala, std::fabs(M[k]));
    scala = std::max(scala, scala2);
    const double tolleranza = 1e-9 * scala;
    // Samples equal to the one before (a force on a whole centimetre, a flat stretch) are one
    // sample, so that only a true trough counts, never a point of a rising or falling line.
    // The last three distinct samples are enough to find the troughs.
    if (M.empty()) return 0;
    double a = 0, b = M[0], minimo = 0;
    bool due = false;  // b has a distinct sample before it
    for (k = 1; k < M.size(); ++k) {
        const double m = M[k];
        if (!(std::fabs(m - b) > tolleranza)) continue;
        if (due && b < a && b < m) minimo = std::min(minimo, b);
        a = b, b = m, due = true;
    }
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
            // Both ends by magnitude: an end span next to a long cantilever lifts off its far
            // support, and the stirrups there follow the largest uplift.
            vs = std::max(vs, std::fabs(VSin));
            vd = std::max(vd, std::fabs(VDes));
        }
        r.MomentoCampata[u(s)] = positivo;
        r.MomentoNegCampata[u(s)] = negativo;
        r.TaglioSinMax[u(s)] = vs;
        r.TaglioDesMax[u(s)] = vd;
    }
}

}  // namespace dunor
