#include "modules/plane_frame/drawings/telaio_diagramma.h"

#include <cmath>

#include "modules/plane_frame/drawings/telaio_gruppi.h"
#include "modules/plane_frame/drawings/telaio_tratti.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double elemento(const TabellaCalcolo& t, int i, int j) {
    return u(i) < t.size() && u(j) < t[u(i)].size() ? t[u(i)][u(j)] : 0;
}

}  // namespace

int ScalaMomentiTelaio(double Mmax) {
    const long long m = static_cast<long long>(std::abs(Mmax));
    long long Sc = m / 150;
    if (Sc % 10 > 0) Sc = Sc - Sc % 10 + 10;
    return Sc == 0 ? 1 : static_cast<int>(Sc);
}

int PassoDiagrammaTelaio(double luce) {
    for (int d = 10; d > 1; --d)
        if (std::abs(std::fmod(luce, d)) < 1e-9) return d;
    return 1;
}

std::string TestoScalaMomenti(int Sc, const std::string& unita) {
    return "S.M. 1 cm =" + std::to_string(Sc) + " " + unita + "m";
}

std::vector<std::pair<double, double>> PuntiMomentoTrave(const RisultatiTelaio& r, const GeometriaTelaioCm& g, int i,
                                                         int b) {
    std::vector<std::pair<double, double>> p;
    const double luce = g.LuceTrave[u(b)];
    if (luce <= 0) return p;
    const int d = PassoDiagrammaTelaio(luce);
    const double MA = 1000 * elemento(r.MomentoSinTrave, i, b), MB = 1000 * elemento(r.MomentoDesTrave, i, b);
    const double q = elemento(r.Progetto.CaricoCalcoloTrave, i, b), L = luce / 100;
    for (double x = d; x <= luce + 0.01; x += d) {
        const double xm = x / 100;
        p.emplace_back(x, MA + (MB - MA) * xm / L + q * L * xm / 2 - q * xm * xm / 2);
    }
    return p;
}

void DisegnaDiagrammaMomenti(const RisultatiTelaio& r, const GeometriaTelaioCm& g, const std::vector<std::string>& nomi,
                             double xs, double yt, int Sc, double AltTitolo, const std::string& unita) {
    const int ni = g.NumImpalcati, np = g.NumPilastri, nc = g.NumCampate;
    ColoriTelaio(2, 2);
    // The beams, level by level from the top.
    double y = yt;
    for (int i = ni; i >= 1; --i) {
        double x = xs;
        for (int b = 1; b <= nc; ++b) {
            SegmentoTelaio(x, y, x + g.LuceTrave[u(b)] / 2, y);
            x += g.LuceTrave[u(b)] / 2;
        }
        y -= g.LuceRitto[u(i)] / 2;
    }
    // The columns, their names and their fixed feet.
    double x = xs;
    for (int n = 1; n <= np; ++n) {
        double yc = yt;
        for (int i = ni; i >= 1; --i) {
            SegmentoTelaio(x, yc, x, yc - g.LuceRitto[u(i)] / 2);
            yc -= g.LuceRitto[u(i)] / 2;
        }
        const std::string nome = NomeLinea(nomi, n);
        TestoTelaio(nome, x - AltTitolo * 0.9 * CaratteriTelaio(nome) / 2, yc - AltTitolo - 10, AltTitolo);
        SegmentoTelaio(x - 10, yc, x + 10, yc);
        if (n <= nc) x += g.LuceTrave[u(n)] / 2;
    }
    const double tx = xs + 50, ty = yt + r.Progetto.MomentoNodoMax / Sc + 200;
    TestoTelaio("DIAGRAMMA MOMENTI ", tx, ty, AltTitolo);
    TestoTelaio("S.L. 1:200", tx, ty - 20, AltTitolo);
    TestoTelaio(TestoScalaMomenti(Sc, unita), tx, ty - 40, AltTitolo);

    ColoriTelaio(12, 1);
    y = yt;
    for (int i = ni; i >= 1; --i) {
        double xb = xs;
        for (int b = 1; b <= nc; ++b) {
            double px = xb, py = y - 1000 * elemento(r.MomentoSinTrave, i, b) / Sc;
            SegmentoTelaio(xb, y, px, py);
            for (const auto& [xc, M] : PuntiMomentoTrave(r, g, i, b)) {
                const double nx = xb + xc / 2, ny = y - M / Sc;
                SegmentoTelaio(px, py, nx, ny);
                px = nx;
                py = ny;
            }
            SegmentoTelaio(px, py, px, y);
            xb += g.LuceTrave[u(b)] / 2;
        }
        y -= g.LuceRitto[u(i)] / 2;
    }
    x = xs;
    for (int n = 1; n <= np; ++n) {
        double yc = yt;
        for (int i = ni; i >= 1; --i) {
            const double h = g.LuceRitto[u(i)] / 2;
            const double xt = x + 1000 * elemento(r.MomentoTestaRitto, i, n) / Sc;
            const double xp = x + 1000 * elemento(r.MomentoPiedeRitto, i, n) / Sc;
            SegmentoTelaio(x, yc, xt, yc);
            SegmentoTelaio(xt, yc, xp, yc - h);
            SegmentoTelaio(xp, yc - h, x, yc - h);
            yc -= h;
        }
        if (n <= nc) x += g.LuceTrave[u(n)] / 2;
    }
}

}  // namespace dunor
