#include "modules/columns/drawings/pilastri_anteprima.h"

#include <cmath>

namespace dunor {

namespace {

class Schizzo {
public:
    explicit Schizzo(MisureAnteprimaPilastri& m) : m_(m) {}

    void linea(double x1, double y1, double x2, double y2, int colore) {
        m_.Segmenti.push_back({x1, y1, x2, y2, colore});
        if (colore == kColoreRossoPilastri) m_.Rossi.push_back(m_.Segmenti.back());
    }
    // The load arrow on the column's axis, pointing down onto the first floor.
    void freccia(double yf, double fusto, int colore) {
        const double xa = m_.X0 - 20;
        linea(xa, yf, xa, yf + fusto, colore);
        linea(xa, yf, m_.X0 - 45, yf + 30, colore);
        linea(xa, yf, m_.X0 + 5, yf + 30, colore);
    }

private:
    MisureAnteprimaPilastri& m_;
};

// The marked arrow's shaft for a load: 50 below 5000, then a hundredth of the load.
double FustoDelCarico(double carico) { return carico < 5000 ? 50 : 0.01 * carico; }

}  // namespace

MisureAnteprimaPilastri MisuraAnteprimaPilastri(const DatiPilastri& d, int casella) {
    MisureAnteprimaPilastri m;
    const double H = AltezzaTotale(d);
    m.AltezzaTotale = H;
    m.Lato = H + 60;
    // Only a stack the run can take is drawn: its storeys are at most 49, and its side is real.
    if (!(d.NumPiani >= 1 && d.NumPiani <= kMaxPianiPilastri) || !std::isfinite(m.Lato) || !(m.Lato > 0)) return m;
    m.Disegnata = true;
    m.X0 = m.Lato / 2;
    const double x0 = m.X0;
    Schizzo s(m);
    const int t = static_cast<int>(d.NumPiani);
    double y = 0;
    for (int i = 1; i <= t; ++i) {
        const double h = AltezzaPiano(d, i);
        s.linea(x0, y, x0, y + h - kAltezzaTravePilastri, kColoreStrutturaPilastri);
        s.linea(x0 - 40, y, x0 - 40, y + h - kAltezzaTravePilastri, kColoreStrutturaPilastri);
        for (const double yb : {y + h - kAltezzaTravePilastri, y + h}) {
            s.linea(x0, yb, x0 + 100, yb, kColoreStrutturaPilastri);
            s.linea(x0 - 40, yb, x0 - 140, yb, kColoreStrutturaPilastri);
        }
        y += h;
    }
    s.linea(x0, H, x0 - 40, H, kColoreStrutturaPilastri);
    s.linea(x0, 0, x0 + 100, 0, kColoreStrutturaPilastri);
    s.linea(x0 - 40, 0, x0 - 140, 0, kColoreStrutturaPilastri);
    const double yf = d.QuotaPrimoPiano;
    if (d.CaricoVariabile + d.CaricoStrutturale != 0) s.freccia(yf, 100, kColoreFrecciaPilastri);

    const auto carico_rosso = [&](double carico) {
        if (carico == 0) return;
        m.FustoRosso = FustoDelCarico(carico);
        s.freccia(yf, m.FustoRosso, kColoreRossoPilastri);
    };
    switch (casella) {
        case kPiCaricoVariabile: carico_rosso(d.CaricoVariabile); break;
        case kPiCaricoStrutturale: carico_rosso(d.CaricoStrutturale); break;
        case kPiInterpiano:
            if (t > 1) s.linea(x0 - 170, yf, x0 - 170, yf + d.Interpiano, kColoreRossoPilastri);
            break;
        case kPiQuotaPrimoPiano: s.linea(x0 - 170, 0, x0 - 170, yf, kColoreRossoPilastri); break;
        default: break;
    }
    return m;
}

MisureAnteprimaPilastri DisegnaAnteprimaPilastri(platform::Surface& pic, const DatiPilastri& d, int casella) {
    MisureAnteprimaPilastri m = MisuraAnteprimaPilastri(d, casella);
    if (!m.Disegnata) return m;
    pic.scale(0, 0, m.Lato, m.Lato);
    pic.set_draw_width(1);
    // The foot of the stack 30 units above the bottom edge, the picture's y downward.
    const double piede = m.Lato - 30;
    for (const SegmentoPilastri& g : m.Segmenti)
        pic.line(g.x1, piede - g.y1, g.x2, piede - g.y2, platform::qb_color(g.colore));
    return m;
}

}  // namespace dunor
