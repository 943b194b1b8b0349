#include "modules/continuous_beam/drawings/diagrammi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

UltimoDiagramma ultimo;

// The working beam in metres and design values, on a copy.
RisultatiTrave CopiaDiCalcolo(const RisultatiTrave& r) {
    RisultatiTrave c = r;
    c.AltezzaUtileX.clear();  // not read by the diagrams
    TrasformaInMetri(c.Trave);
    AttivaValoriDiCalcolo(c.Trave);
    return c;
}

// Whole centimetres sampled along a span of L cm.
int Campioni(double Lcm) { return static_cast<int>(std::floor(Lcm + 0.01)); }

// A polyline pen: each point after the first adds a segment.
struct Penna {
    int numero = 0;
    bool iniziata = false;
    double x = 0, y = 0;
    std::vector<SegmentoDiagramma>* out = nullptr;
    void sposta(double nx, double ny) {
        iniziata = true;
        x = nx, y = ny;
    }
    void verso(double nx, double ny) {
        if (!iniziata) return sposta(nx, ny);
        if (nx == x && ny == y) return;
        out->push_back({x, y, nx, ny, numero});
        x = nx, y = ny;
    }
};

// One envelope along a span: before[x] the value at sample x, after[x] the value just after a
// couple there (equal elsewhere), both magnitudes ≥ 0; `altro` the other envelope before x.
// Draws the pen at asse + verso·v/scala, each zero crossing found on the side where the
// envelope is not zero (extrapolated from its two nearest samples, since the envelope itself is
// clipped at zero), the first centimetre from the two envelopes about the support.
void Traccia(Penna& p, const std::vector<double>& prima, const std::vector<double>& dopo,
             const std::vector<double>& altro, const std::vector<bool>& coppia, double x0, double asse,
             double verso, double scala) {
    const int K = static_cast<int>(prima.size()) - 1;
    const auto Y = [&](double v) { return asse + verso * v / scala; };
    p.verso(x0, Y(prima[0]));
    for (int x = 1; x <= K; ++x) {
        const double a = dopo[u(x - 1)], b = prima[u(x)];
        const double xa = x0 + x - 1, xb = x0 + x;
        if (a > 0 && b == 0) {
            double t = 1;
            if (x - 1 == 0) {
                const double s = a + altro[u(x)];
                if (s > 0) t = a / s;
            } else if (!coppia[u(x - 1)]) {
                const double d = std::fabs(dopo[u(x - 2)] - a);
                if (d > 0) t = a / d;
            }
            t = std::clamp(t, 0.0, 1.0);
            p.verso(xa + t, asse);
            if (t < 1) p.verso(xb, asse);
        } else if (a == 0 && b > 0) {
            double t = 0;
            if (x + 1 <= K) {
                const double d = prima[u(x + 1)] - dopo[u(x)];
                if (d > 0) t = 1 - b / d;
            }
            t = std::clamp(t, 0.0, 1.0);
            if (t > 0) p.verso(xa + t, asse);
            p.verso(xb, Y(b));
        } else {
            p.verso(xb, Y(b));
        }
        if (coppia[u(x)] && dopo[u(x)] != b) p.verso(xb, Y(dopo[u(x)]));
    }
}

double Luce(const RisultatiTrave& r, int i) {
    return r.Trave.campata(i).LuceCampata * (r.Trave.InMetri ? 100 : 1);
}

}  // namespace

double MomentoMassimoDiagramma(const RisultatiTrave& r) {
    return std::max(std::fabs(r.MomentoMaxCampate), std::fabs(r.MomentoMaxAppoggi));
}

std::vector<SegmentoDiagramma> SegmentiMomento(const RisultatiTrave& r0, double xIni, double yAsse, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!(scala > 0) || r0.n < 1) return out;
    RisultatiTrave r = CopiaDiCalcolo(r0);
    const int n = r.n;
    // Support moments, with their sign.
    double xs = xIni;
    for (int k = 1; k <= n + 1; ++k) {
        const double m = u(k) < r.MomentoAppoggioEstremo.size() ? r.MomentoAppoggioEstremo[u(k)] : 0;
        out.push_back({xs, yAsse, xs, yAsse - m / scala, 0});
        if (k <= n) xs += Luce(r, k);
    }
    // Span envelopes: two pens without a break from support 1 to the last support.
    Penna neg{0, false, 0, 0, &out}, pos{1, false, 0, 0, &out};
    double x0 = xIni;
    for (int i = 1; i <= n; ++i) {
        CampataTrave& c = r.Trave.campata(i);
        const double L = c.LuceCampata, Lcm = 100 * L;
        const int K = Campioni(Lcm);
        std::vector<bool> coppia(u(K + 1), false);
        // Couples onto the centimetre the diagram samples (on the copy only).
        for (CoppiaTrave& cp : c.Coppie) {
            const int x = static_cast<int>(std::floor(100 * cp.Distanza + 1e-7));
            if (x >= 1 && x <= K) {
                cp.Distanza = x / 100.0;
                coppia[u(x)] = true;
            }
        }
        std::vector<double> Pb(u(K + 1)), Nb(u(K + 1)), Pa(u(K + 1)), Na(u(K + 1));
        // The span's left reaction in each condition, the same at every centimetre.
        std::vector<double> RA(u(n + 2));
        for (int h = 1; h <= n + 1; ++h) RA[u(h)] = ReazioniCampata(r, h, i).RA;
        for (int x = 0; x <= K; ++x) {
            const double xm = std::min(x / 100.0, L);
            double mx = -HUGE_VAL, mn = HUGE_VAL, mxa = -HUGE_VAL, mna = HUGE_VAL;
            for (int h = 1; h <= n + 1; ++h) {
                double V = 0;
                const double M = MomentoX(r, h, i, xm, V, RA[u(h)]);
                mx = std::max(mx, M), mn = std::min(mn, M);
                if (coppia[u(x)]) {
                    const double Ma = MomentoX(r, h, i, xm + 1e-9, V, RA[u(h)]);
                    mxa = std::max(mxa, Ma), mna = std::min(mna, Ma);
                }
            }
            Pb[u(x)] = std::max(0.0, mx);
            Nb[u(x)] = std::max(0.0, -mn);
            Pa[u(x)] = coppia[u(x)] ? std::max(0.0, mxa) : Pb[u(x)];
            Na[u(x)] = coppia[u(x)] ? std::max(0.0, -mna) : Nb[u(x)];
        }
        Traccia(neg, Nb, Na, Pb, coppia, x0, yAsse, 1, scala);
        Traccia(pos, Pb, Pa, Nb, coppia, x0, yAsse, -1, scala);
        x0 += Lcm;
    }
    // Cantilevers: the parabola of their permanent load and their rows' equivalent load.
    const double LS = r.LuceSbalzoSin, LD = r.LuceSbalzoDes, LT = r.LunghezzaTotale;
    if (LS > 0) {
        const CampataTrave& c = r.Trave.campata(0);
        const double q = c.CaricoG1 + c.CaricoG2 + r.QEquivSbalzoSin;
        Penna p{0, false, 0, 0, &out};
        p.sposta(xIni - LS, yAsse);
        for (int x = 1; x <= Campioni(LS); ++x) {
            const double xm = x / 100.0;
            p.verso(xIni - LS + x, yAsse + q * xm * xm / 2 / scala);
        }
    }
    if (LD > 0) {
        const CampataTrave& c = r.Trave.campata(n + 1);
        const double q = c.CaricoG1 + c.CaricoG2 + r.QEquivSbalzoDes, Lm = LD / 100;
        const double m = u(n + 1) < r.MomentoAppoggio.size() ? r.MomentoAppoggio[u(n + 1)] : 0;
        Penna p{0, false, 0, 0, &out};
        p.sposta(xIni + LT, yAsse + m / scala);
        for (int x = 1; x <= Campioni(LD); ++x) {
            const double d = Lm - x / 100.0;
            p.verso(xIni + LT + x, yAsse + q * d * d / 2 / scala);
        }
    }
    return out;
}

std::vector<SegmentoDiagramma> SegmentiTaglio(const RisultatiTrave& r0, double xIni, double yAsse, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!(scala > 0) || r0.n < 1) return out;
    RisultatiTrave r = CopiaDiCalcolo(r0);
    const int n = r.n;
    const double s = scala, y0 = yAsse;
    const double L0 = r.LuceSbalzoSin, Ln = r.LuceSbalzoDes, LT = r.LunghezzaTotale;
    const double q0 = r.Trave.campata(0).CaricoG1 + r.Trave.campata(0).CaricoG2;
    const double qn = r.Trave.campata(n + 1).CaricoG1 + r.Trave.campata(n + 1).CaricoG2;
    const bool tutte = r.Parametri.AnalisiTutteCdC;
    // Left cantilever: its rows and permanent load; with the load patterns also the permanent
    // load alone.
    const double radice_sin = y0 + (r.TaglioSbalzoSin - L0 * q0 / 100) / s;
    out.push_back({xIni - L0, y0, xIni, radice_sin, 0});
    if (tutte) out.push_back({xIni - L0, y0, xIni, y0 - L0 * q0 / 100 / s, 0});
    const auto at = [](const Matrice& m, int h, int i) {
        return u(h) < m.size() && u(i) < m[u(h)].size() ? m[u(h)][u(i)] : 0.0;
    };
    for (int h = 1; h <= n + 1; ++h) {
        Penna p{0, false, 0, 0, &out};
        double x0 = xIni;
        for (int i = 1; i <= n; ++i) {
            const CampataTrave& c = r.Trave.campata(i);
            const double Lcm = 100 * c.LuceCampata;
            const double prima = i == 1 ? radice_sin : y0 - at(r.TaglioDesCondizione, h, i - 1) / s;
            p.sposta(x0, prima);
            p.verso(x0, y0 + at(r.TaglioSinCondizione, h, i) / s);
            if (u(h) < r.CampataCaricata.size() && u(i) < r.CampataCaricata[u(h)].size()) {
                // The forces acting in the condition by distance; those at one abscissa make
                // one step.
                std::map<double, double> forze;
                for (const ForzaTrave& f : c.Forze)
                    if (f.Distanza >= 0 && f.Distanza <= c.LuceCampata && RigaAgisce(r, h, i, f.Codice))
                        forze[f.Distanza] += f.Valore;
                for (const auto& [d, F] : forze) {
                    double V = 0;
                    MomentoX(r, h, i, d, V);
                    p.verso(x0 + 100 * d, y0 + (F + V) / s);
                    p.verso(x0 + 100 * d, y0 + V / s);
                }
            }
            p.verso(x0 + Lcm, y0 - at(r.TaglioDesCondizione, h, i) / s);
            x0 += Lcm;
        }
    }
    // Right cantilever.
    const double xd = xIni + LT;
    const double vd = u(n) < r.TaglioDesMax.size() ? r.TaglioDesMax[u(n)] : 0;
    const double radice_des = y0 + (r.TaglioSbalzoDes + Ln * qn / 100) / s;
    out.push_back({xd, y0 - vd / s, xd, radice_des, 0});
    out.push_back({xd, radice_des, xd + Ln, y0, 0});
    if (tutte) out.push_back({xd, y0 + Ln * qn / 100 / s, xd + Ln, y0, 0});
    return out;
}

namespace {

// The largest and the smallest of f(h) over the load conditions 1 … n + 1.
template <class F>
std::pair<double, double> Estremi(int n, F f) {
    double mx = -HUGE_VAL, mn = HUGE_VAL;
    for (int h = 1; h <= n + 1; ++h) {
        const double v = f(h);
        mx = std::max(mx, v), mn = std::min(mn, v);
    }
    return {mx, mn};
}

double Elemento(const Matrice& m, int h, int i) {
    return u(h) < m.size() && u(i) < m[u(h)].size() ? m[u(h)][u(i)] : 0.0;
}

}  // namespace

std::vector<double> ValoriDiagrammaX(const RisultatiTrave& r0, bool momento, int campata, double xcm) {
    std::vector<double> v;
    const int n = r0.n;
    if (n < 1 || campata < 0 || campata > n + 1) return v;
    RisultatiTrave r = CopiaDiCalcolo(r0);
    const double L0 = r.LuceSbalzoSin, Ln = r.LuceSbalzoDes;
    const CampataTrave& s0 = r.Trave.campata(0);
    const CampataTrave& sn = r.Trave.campata(n + 1);
    const double q0 = s0.CaricoG1 + s0.CaricoG2, qn = sn.CaricoG1 + sn.CaricoG2;
    const bool tutte = r.Parametri.AnalisiTutteCdC;
    if (campata == 0 || campata == n + 1) {
        const bool sin = campata == 0;
        const double L = sin ? L0 : Ln;
        if (!(L > 0)) return v;
        const double x = std::clamp(xcm, 0.0, L);
        if (momento) {
            // The parabola of the permanent load and the rows' equivalent load, hogging.
            const double q = (sin ? q0 + r.QEquivSbalzoSin : qn + r.QEquivSbalzoDes), d = (L - x) / 100;
            v.push_back(-q * d * d / 2);
            return v;
        }
        // Straight from the root to the free end, with the permanent load alone beside it.
        const double f = (L - x) / L;
        const double radice = sin ? r.TaglioSbalzoSin - L0 * q0 / 100 : r.TaglioSbalzoDes + Ln * qn / 100;
        v.push_back(f * radice);
        if (tutte) v.push_back(f * (sin ? -L0 * q0 / 100 : Ln * qn / 100));
        if (!sin && x == 0) v.push_back(u(n) < r.TaglioDesMax.size() ? -r.TaglioDesMax[u(n)] : 0);
        return v;
    }
    CampataTrave& c = r.Trave.campata(campata);
    const double L = c.LuceCampata, xm = std::clamp(xcm / 100, 0.0, L);
    const auto valore = [&](int h, double x, bool taglio) {
        double V = 0;
        const double M = MomentoX(r, h, campata, x, V);
        return taglio ? V : M;
    };
    if (momento) {
        // Couples on the centimetre the diagram samples, the curves clipped at the axis.
        bool coppia = false;
        for (CoppiaTrave& cp : c.Coppie) {
            const int k = static_cast<int>(std::floor(100 * cp.Distanza + 1e-7));
            if (k >= 1 && k <= static_cast<int>(std::floor(100 * L + 0.01))) {
                cp.Distanza = k / 100.0;
                if (std::fabs(cp.Distanza - xm) < 1e-9) coppia = true;
            }
        }
        const auto curve = [&](double x) {
            const auto [mx, mn] = Estremi(n, [&](int h) { return valore(h, x, false); });
            v.push_back(std::max(0.0, mx));
            v.push_back(std::min(0.0, mn));
        };
        curve(xm);
        if (coppia) curve(xm + 1e-9);
        return v;
    }
    const auto envelope = [&](auto f) {
        const auto [mx, mn] = Estremi(n, f);
        v.push_back(mx);
        v.push_back(mn);
    };
    envelope([&](int h) { return valore(h, xm, true); });
    // Just before the forces at x (those acting in each condition).
    const auto forza = [&](int h) {
        double F = 0;
        for (const ForzaTrave& f : c.Forze)
            if (std::fabs(f.Distanza - xm) < 1e-9 && RigaAgisce(r, h, campata, f.Codice)) F += f.Valore;
        return F;
    };
    if (std::any_of(c.Forze.begin(), c.Forze.end(), [&](const ForzaTrave& f) { return std::fabs(f.Distanza - xm) < 1e-9; }))
        envelope([&](int h) { return valore(h, xm, true) + forza(h); });
    // The jumps at the supports.
    if (xm == 0) {
        if (campata == 1)
            v.push_back(r.TaglioSbalzoSin - L0 * q0 / 100);
        else
            envelope([&](int h) { return -Elemento(r.TaglioDesCondizione, h, campata - 1); });
    }
    if (xm == L && campata == n) v.push_back(r.TaglioSbalzoDes + Ln * qn / 100);
    return v;
}


void Diagramma_Momento(const RisultatiTrave& r, double xIni, double yAsse, double scala) {
    ultimo = {xIni, yAsse, scala};
    TracciaSegmentiDiagramma(SegmentiMomento(r, xIni, yAsse, scala));
}

void Diagramma_Taglio(const RisultatiTrave& r, double xIni, double yAsse, double scala) {
    ultimo.XInizioDiagramma = xIni;
    Disegno.UsaCoordAss = 0;
    Disegno.ColoreDXF = "     4";
    TracciaSegmentiDiagramma(SegmentiTaglio(r, xIni, yAsse, scala));
}

const UltimoDiagramma& DiagrammaCorrente() { return ultimo; }

namespace {

int ScalaTavola(double massimo, int minimo) {
    const double m = std::nearbyint(std::fabs(massimo));  // halves to even
    long sm = static_cast<long>(m) / 100;
    const long resto = sm % 50;
    sm = resto >= 5 ? sm + 50 - resto : sm - resto;
    return sm == 0 ? minimo : static_cast<int>(sm);
}

}  // namespace

int ScalaMomentiTavola(double MomentoMax) { return ScalaTavola(MomentoMax, 1); }
int ScalaTagliTavola(double TaglioMax) { return ScalaTavola(TaglioMax, 5); }

}  // namespace dunor
