#include "modules/inverted_beam/drawings/diagrammi.h"

#include <cmath>
#include <cstddef>

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double Luce(const RisultatiTraveRov& r, int i) {
    const auto& L = r.Trave.LuceCampata;
    return i >= 0 && u(i) < L.size() ? std::max(0.0, L[u(i)]) : 0.0;
}

double Valore(const MatriceRov& m, int i, int k) {
    return u(i) < m.size() && u(k) < m[u(i)].size() ? m[u(i)][u(k)] : 0.0;
}

// A polyline: each point after the first adds a segment from the last one.
struct Penna {
    std::vector<SegmentoDiagramma>& out;
    double x = 0, y = 0;
    void sposta(double nx, double ny) { x = nx, y = ny; }
    void verso(double nx, double ny) {
        out.push_back({x, y, nx, ny, 0});
        x = nx, y = ny;
    }
};

// The closed outlines of a quantity: point k of span i at Yini − fattore × m(i, k) ÷ scala.
std::vector<SegmentoDiagramma> Chiusi(const RisultatiTraveRov& r, const MatriceRov& m, double fattore, double Xini,
                                      double Yini, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (scala == 0 || !std::isfinite(scala)) return out;
    const std::vector<double> x0 = InizioCampateRov(r, Xini);
    Penna p{out, Xini, Yini};
    for (int i = 0; i <= r.n + 1; ++i) {
        const double L = Luce(r, i);
        double x = x0[u(i)];
        for (int k = 0; k <= 40; ++k) {
            x = x0[u(i)] + k * L / 40;
            p.verso(x, Yini - fattore * Valore(m, i, k) / scala);
        }
        out.push_back({x, Yini, p.x, p.y, 0});
        p.sposta(x, Yini);
    }
    return out;
}

}  // namespace

std::vector<double> InizioCampateRov(const RisultatiTraveRov& r, double Xini) {
    std::vector<double> x0(u(r.n + 2), Xini);
    const bool ascisse = r.XInizioCampata.size() >= u(r.n + 2);
    double x = Xini;
    for (int i = 0; i <= r.n + 1; ++i) {
        x0[u(i)] = ascisse ? Xini + r.XInizioCampata[u(i)] - r.XInizioCampata[0] : x;
        x += Luce(r, i);
    }
    return x0;
}

std::vector<SegmentoDiagramma> SegmentiMomentoRov(const RisultatiTraveRov& r, double Xini, double Yini, double ScalaM) {
    return Chiusi(r, r.Momenti, 1000, Xini, Yini, ScalaM);
}

std::vector<SegmentoDiagramma> SegmentiSigmaTRov(const RisultatiTraveRov& r, double Xini, double Yini, double scSig) {
    return Chiusi(r, r.Pressioni, 1, Xini, Yini, scSig);
}

std::vector<SegmentoDiagramma> SegmentiDeformRov(const RisultatiTraveRov& r, double Xini, double Yini, double scd) {
    return Chiusi(r, r.Cedimenti, 1000, Xini, Yini, scd);
}

std::vector<SegmentoDiagramma> SegmentiTaglioRov(const RisultatiTraveRov& r, double Xini, double Yini, double scf) {
    std::vector<SegmentoDiagramma> out;
    if (scf == 0 || !std::isfinite(scf)) return out;
    const int N = r.n;
    const std::vector<double> x0 = InizioCampateRov(r, Xini);
    const auto v = [&](int i, int k) { return 1000 * Valore(r.Tagli, i, k) / scf; };
    const double xc1 = x0[1], xcN = xc1 + r.LunghezzaTotale;
    Penna p{out, Xini, Yini};
    // The left cantilever, from 0 at its free end to its signed shear at the column: the jump at
    // column 1 starts where it ends.
    p.verso(xc1, Yini + v(0, 40));
    for (int i = 1; i <= N; ++i) {
        p.sposta(x0[u(i)], Yini + v(i - 1, 40));
        p.verso(x0[u(i)], Yini + v(i, 0));
        for (int k = 1; k <= 40; ++k) p.verso(x0[u(i)] + k * Luce(r, i) / 40, Yini + v(i, k));
    }
    // The right cantilever: the jump at the last column to its signed shear, then to 0.
    p.sposta(xcN, Yini + v(N, 40));
    p.verso(xcN, Yini + v(N + 1, 0));
    p.verso(xcN + Luce(r, N + 1), Yini);
    return out;
}

void Diagramma_Momento(const RisultatiTraveRov& r, double Xini, double Yini, double ScalaM) {
    TracciaSegmentiDiagramma(SegmentiMomentoRov(r, Xini, Yini, ScalaM));
}
void Diagramma_Taglio(const RisultatiTraveRov& r, double Xini, double Yini, double scf) {
    TracciaSegmentiDiagramma(SegmentiTaglioRov(r, Xini, Yini, scf));
}
void Diagramma_SigmaT(const RisultatiTraveRov& r, double Xini, double Yini, double scSig) {
    TracciaSegmentiDiagramma(SegmentiSigmaTRov(r, Xini, Yini, scSig));
}
void Diagramma_Deform(const RisultatiTraveRov& r, double Xini, double Yini, double scd) {
    TracciaSegmentiDiagramma(SegmentiDeformRov(r, Xini, Yini, scd));
}

}  // namespace dunor
