#include "modules/floor_slab/drawings/diagrammi.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/floor_slab/analysis/solaio_unita.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

int NumCondizioni(const RisultatiSolaio& r) {
    const std::size_t k = std::min(r.CaricoCondizione.size(), r.MomentoAppoggioCondizione.size());
    return k > 0 ? static_cast<int>(k) - 1 : 0;
}

// The run's working slab in metres, whatever state its record is in.
SolaioCalcolo InMetri(const RisultatiSolaio& r) {
    SolaioCalcolo s = r.Solaio;
    TrasformaInMetri(s);
    return s;
}

// A polyline of one pen, one segment per point.
struct Penna {
    std::vector<TrattoDiagramma>& out;
    int numero;
    double x = 0, y = 0;
    void inizia(double x0, double y0) { x = x0, y = y0; }
    void verso(double x2, double y2) {
        out.push_back({x, y, x2, y2, numero});
        x = x2, y = y2;
    }
};

// The largest design load of a cantilever over the conditions (per metre of slab).
double CaricoSbalzo(const std::vector<double>& per_condizione, double g1, double g2, double q) {
    double m = 0;
    bool trovato = false;
    for (std::size_t k = 1; k < per_condizione.size(); ++k) {
        m = std::max(m, per_condizione[k]);
        trovato = true;
    }
    return trovato ? m : g1 + g2 + q;
}

}  // namespace

double MomentoMassimoDiagrammaSolaio(const RisultatiSolaio& r) {
    double m = std::max(std::fabs(r.Progetto.MomentoMaxCampate), std::fabs(r.Progetto.MomentoMaxAppoggi));
    if (m > 0) return m;
    for (int i = 1; i <= r.n; ++i) m = std::max({m, std::fabs(at(r.MomentoCampata, i)), std::fabs(at(r.MomentoNegCampata, i))});
    for (int j = 1; j <= r.n + 1; ++j) m = std::max(m, std::fabs(at(r.MomentoAppoggio, j)));
    return std::isfinite(m) ? m : 0;
}

double TaglioMassimoDiagrammaSolaio(const RisultatiSolaio& r) {
    double m = std::fabs(r.Progetto.TaglioMax);
    if (m > 0) return m;
    for (double v : r.TaglioMaxCampata) m = std::max(m, std::fabs(v));
    return std::isfinite(m) ? m : 0;
}

MomentiInviluppo InviluppoMomentoSolaio(const RisultatiSolaio& r, int j, double x) {
    MomentiInviluppo e;
    const SolaioCalcolo s = InMetri(r);
    const double L = at(s.LuceCampata, j), I = s.InterasseTravetti;
    if (!(L > 0) || j < 1 || j > r.n) return e;
    const int nc = NumCondizioni(r);
    double piu = 0, meno = 0;
    for (int k = 1; k <= nc; ++k) {
        const auto& Ms = r.MomentoAppoggioCondizione[u(k)];
        const double ML = at(Ms, j - 1), MR = at(Ms, j), q = at(r.CaricoCondizione[u(k)], j);
        const double M = ML + (MR - ML) * x / L + q * x * (L - x) / 2;
        piu = std::max(piu, M);
        meno = std::min(meno, M);
    }
    e.Positivo = I * piu;
    e.Negativo = I * -meno;
    return e;
}

std::vector<TrattoDiagramma> SegmentiMomentoSolaio(const RisultatiSolaio& r, double xIni, double yAsse, double scala) {
    std::vector<TrattoDiagramma> out;
    const int n = r.n;
    if (!(scala > 0) || !r.Riuscito || n < 1) return out;
    const SolaioCalcolo s = InMetri(r);
    if (s.LuceCampata.size() < u(n + 2)) return out;
    const double I = s.InterasseTravetti;
    const int nc = NumCondizioni(r);

    // Support verticals.
    double xa = xIni;
    for (int i = 1; i <= n + 1; ++i) {
        const double M = std::fabs(at(r.MomentoAppoggio, i));
        if (M > 0) out.push_back({xa, yAsse, xa, yAsse + M / scala, 0});
        if (i <= n) xa += 100 * s.LuceCampata[u(i)];
    }

    Penna neg{out, 0}, pos{out, 1};
    neg.inizia(xIni, yAsse + std::fabs(at(r.MomentoAppoggio, 1)) / scala);
    pos.inizia(xIni, yAsse);
    // Previous values and the one before (for the slope of a curve reaching the axis).
    double pn = std::fabs(at(r.MomentoAppoggio, 1)), ppn = pn, pp = 0, ppp = 0;
    std::vector<double> ML(u(nc + 1)), MR(u(nc + 1)), q(u(nc + 1));
    double X = xIni;
    for (int j = 1; j <= n; ++j) {
        const double L = s.LuceCampata[u(j)];
        for (int k = 1; k <= nc; ++k) {
            ML[u(k)] = at(r.MomentoAppoggioCondizione[u(k)], j - 1);
            MR[u(k)] = at(r.MomentoAppoggioCondizione[u(k)], j);
            q[u(k)] = at(r.CaricoCondizione[u(k)], j);
        }
        const auto inviluppo = [&](double x, double& piu, double& meno) {
            double a = 0, b = 0;
            for (int k = 1; k <= nc; ++k) {
                const double M = ML[u(k)] + (MR[u(k)] - ML[u(k)]) * x / L + q[u(k)] * x * (L - x) / 2;
                a = std::max(a, M);
                b = std::min(b, M);
            }
            piu = I * a;
            meno = I * -b;
        };
        // The hogging curve starts the span from its left support's moment.
        pn = std::fabs(at(r.MomentoAppoggio, j));
        const int K = L > 0 ? static_cast<int>(std::floor(100 * L + 0.001)) : 0;
        for (int c = 1; c <= K; ++c) {
            const double x = c / 100.0, P = X + c;  // P: this sample's abscissa
            double vp = 0, vn = 0, vp1 = 0, vn1 = 0;
            inviluppo(x, vp, vn);
            inviluppo(x + 0.01, vp1, vn1);
            // One pen: prev value a, the one before aa, this b, the next b1, the other curve o.
            const auto passo = [&](Penna& p, double a, double aa, double b, double b1, double o, int verso) {
                const auto Y = [&](double v) { return yAsse + verso * v / scala; };
                if (a == 0 && b > 0) {
                    // Leaves the axis: the line through this sample and the next.
                    double c0 = P;
                    if (b1 != b) c0 = P - b / (b1 - b);
                    c0 = std::clamp(c0, P - 1, P);
                    if (c0 > P - 1) p.verso(c0, yAsse);
                    p.verso(P, Y(b));
                } else if (a > 0 && b == 0) {
                    // Reaches the axis: the line through the two previous samples, or the
                    // crossing of the signed moment between them and this sample's other sign.
                    double D = aa - a;
                    if (!(D > 0)) D = a + o;
                    double c0 = D > 0 ? P - 1 + a / D : P;
                    c0 = std::clamp(c0, P - 1, P);
                    p.verso(c0, yAsse);
                    if (c0 < P) p.verso(P, yAsse);
                } else {
                    p.verso(P, Y(b));
                }
            };
            passo(pos, pp, ppp, vp, vp1, vn, -1);
            passo(neg, pn, ppn, vn, vn1, vp, 1);
            ppp = pp, pp = vp;
            ppn = pn, pn = vn;
        }
        X += 100 * L;
    }

    // Cantilevers, above the axis.
    const double LS = s.LuceSbalzoSin, LD = s.LuceSbalzoDes;
    if (LS > 0) {
        const double qs = CaricoSbalzo(r.CaricoSbalzoSin, r.CaricoG1SbalzoSinCalc, r.CaricoG2SbalzoSinCalc,
                                       r.CaricoQSbalzoSinCalc);
        Penna p{out, 0};
        const double x0 = xIni - LS;
        p.inizia(x0, yAsse);
        const int K = static_cast<int>(std::floor(LS + 0.001));
        for (int c = 1; c <= K; ++c) {
            const double x = c / 100.0;
            p.verso(x0 + c, yAsse + I * qs * x * x / 2 / scala);
        }
    }
    if (LD > 0) {
        const double qd = CaricoSbalzo(r.CaricoSbalzoDes, r.CaricoG1SbalzoDesCalc, r.CaricoG2SbalzoDesCalc,
                                       r.CaricoQSbalzoDesCalc);
        Penna p{out, 0};
        const double x0 = X, Lm = LD / 100;
        p.inizia(x0, yAsse + I * qd * Lm * Lm / 2 / scala);
        const int K = static_cast<int>(std::floor(LD + 0.001));
        for (int c = 1; c <= K; ++c) {
            const double d = Lm - c / 100.0;
            p.verso(x0 + c, yAsse + I * qd * d * d / 2 / scala);
        }
    }
    return out;
}

std::vector<TrattoDiagramma> SegmentiTaglioSolaio(const RisultatiSolaio& r, double xIni, double yAsse, double scala) {
    std::vector<TrattoDiagramma> out;
    const int n = r.n;
    if (!(scala > 0) || !r.Riuscito || n < 1) return out;
    const SolaioCalcolo s = InMetri(r);
    if (s.LuceCampata.size() < u(n + 2)) return out;
    const int nc = static_cast<int>(std::min(r.TaglioSinCondizione.size(), r.TaglioDesCondizione.size())) - 1;
    const auto luce = [&](int j) { return j == 0 ? s.LuceSbalzoSin : j == n + 1 ? s.LuceSbalzoDes : 100 * s.LuceCampata[u(j)]; };
    for (int k = 1; k <= nc; ++k) {
        const auto& Vs = r.TaglioSinCondizione[u(k)];
        const auto& Vd = r.TaglioDesCondizione[u(k)];
        double X = xIni - s.LuceSbalzoSin;
        for (int j = 0; j <= n + 1; ++j) {
            const double L = luce(j);
            const double a = at(Vs, j), b = at(Vd, j);
            if (L > 0) out.push_back({X, yAsse + a / scala, X + L, yAsse + b / scala, 0});
            X += L;
            if (j <= n) {
                const double c = at(Vs, j + 1);
                if (c != b) out.push_back({X, yAsse + b / scala, X, yAsse + c / scala, 0});
            }
        }
    }
    return out;
}


void Diagramma_Momento(const RisultatiSolaio& r, double xIni, double yAsse, double scala) {
    TracciaSegmentiDiagramma(SegmentiMomentoSolaio(r, xIni, yAsse, scala));
}

void Diagramma_Taglio(const RisultatiSolaio& r, double xIni, double yAsse, double scala) {
    Disegno.UsaCoordAss = 0;
    Disegno.ColoreDXF = "     4";
    TracciaSegmentiDiagramma(SegmentiTaglioSolaio(r, xIni, yAsse, scala));
}

}  // namespace dunor
