#include "modules/columns/drawings/pilastri_tavola.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

void L(double x1, double y1, double x2, double y2, double larghezza) {
    auto& d = Disegno;
    d.UsaCoordAss = 0;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    Linea(larghezza);
}

// The colour of the primitives back as it was on every exit.
struct ColoreSalvato {
    int dis = Disegno.ColoreDis, testo = Disegno.ColoreTesto;
    std::string dxf = Disegno.ColoreDXF;
    ~ColoreSalvato() { Disegno.ColoreDis = dis, Disegno.ColoreTesto = testo, Disegno.ColoreDXF = dxf; }
};

// Segments, texts and the DXF entities in palette colour k (group 62 right-aligned in six).
void Colore(int k) {
    const std::string c = std::to_string(k);
    Disegno.ColoreDis = k;
    Disegno.ColoreTesto = k;
    Disegno.ColoreDXF = std::string(6 - c.size(), ' ') + c;
}

int Ferri(const StatoArmature& a) {
    const auto& f = a.Ferri;
    const int n = std::min(a.NumFerri, f.Capacita());
    int segmenti = 0;
    Colore(kColoreFerriTavolaPilastri);
    for (int j = 1; j <= n; ++j) {
        const int nv = std::min(f.NumVertici(j), f.VerticiMax());
        for (int k = 2; k <= nv; ++k, ++segmenti)
            L(f.XVertice(j, k - 1), f.YVertice(j, k - 1), f.XVertice(j, k), f.YVertice(j, k), 2);
    }
    return segmenti;
}

}  // namespace

std::vector<double> QuoteStaffeBloccoPilastri(const StaffeTab& st, int j) {
    const double y0 = st.YVerticeBlocco(j, 1), p = st.PasBloc(j);
    const int n = StaffeBloccoPilastri(st.YVerticeBlocco(j, 2) - y0, p);
    std::vector<double> y;
    y.reserve(u(n));
    for (int k = 0; k < n; ++k) y.push_back(y0 + st.DistPrimaStaffa(j) + (p > 0 ? k * p : 0.0));
    return y;
}

TavolaPilastri DisegnaTavolaPilastri(const StatoPilastrata& s, const TelaioPilastri& t, const StatoArmature& a,
                                     const OpzioniTavolaPilastri& o) {
    TavolaPilastri r;
    const int nb = std::min(a.NumStaffe, a.Staffe.Capacita());
    r.StaffeBlocco.assign(u(std::max(nb, 0) + 1), 0);
    if (t.NumPiani < 1) return r;
    const ColoreSalvato colore;
    Colore(kColoreCalcestruzzoTavolaPilastri);
    r.Quote = DisegnaLineeElevazionePilastri(s, t, o.AltezzaTesto);
    r.SegmentiFerri = Ferri(a);
    Colore(kColoreStaffeTavolaPilastri);
    const auto& st = a.Staffe;
    for (int j = 1; j <= nb; ++j) {
        const double xl = st.XVerticeBlocco(j, 1), xr = st.XVerticeBlocco(j, 3);
        const std::vector<double> y = QuoteStaffeBloccoPilastri(st, j);
        for (double yk : y) L(xl, yk, xr, yk, 1);
        r.StaffeBlocco[u(j)] = static_cast<int>(y.size());
    }
    return r;
}

}  // namespace dunor
