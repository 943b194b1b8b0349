#include "common/bars/quote.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/util/azimut.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/math.h"
#include "runtime/text.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"

namespace dunor {
namespace {

using rt::kPi;

// Draws through the second coordinate set and puts the caller's set back on every exit.
class SecondaSerie {
public:
    SecondaSerie() : salvata_(Disegno.UsaCoordAss) { Disegno.UsaCoordAss = 1; }
    ~SecondaSerie() { Disegno.UsaCoordAss = salvata_; }
    SecondaSerie(const SecondaSerie&) = delete;
    SecondaSerie& operator=(const SecondaSerie&) = delete;

private:
    int salvata_;
};

void tratto(double xa, double ya, double xb, double yb) {
    auto& d = Disegno;
    d.X1Ass = xa;
    d.Y1Ass = ya;
    d.X2Ass = xb;
    d.Y2Ass = yb;
    Linea();
}

void spessore_disegno(int w) {
    if (Disegno.PicDisegno != nullptr) Disegno.PicDisegno->set_draw_width(w);
}

// How much further along the normal a label with its corner at (u, v) from the dimension line's
// midpoint (along the line, across it) must go to stand clear of its dimension. Off the line by
// the anchor's 4 units, or by 0.4 of its height when that is more: a view that draws its text
// some pixels high at several units a pixel (an editor's ruler) would otherwise write it on the
// line. Off the ends' stubs and ticks, which rise `size` on either side of the line there, by a
// fifth of its height, when it is wider than the length between them (a support of 30 with its
// "30").
double ScostamentoDalleLinee(const std::string& testo, double h, double u, double v, double lunghezza, double size) {
    if (testo.empty()) return 0;
    double distacco = std::max(4.0, 0.4 * h);
    if (size > 0) {
        const double largo = MisuraTestoVettoriale(testo, h).lunghezza;
        const double fianco = size / 2;  // the ticks' half-length, at 45 degrees
        const auto sopra = [&](double t) { return t > u - fianco && t < u + largo + fianco; };
        if (sopra(-lunghezza / 2) || sopra(lunghezza / 2)) distacco = std::max(distacco, size + 0.2 * h);
    }
    if (v >= 0) return std::max(0.0, distacco - v);
    return std::min(0.0, -distacco - (v + h));
}

}  // namespace

double DirezioneSegmento(double x1, double y1, double x2, double y2) {
    if (x1 == x2) {
        if (y2 > y1) return kPi / 2;
        if (y2 < y1) return 3 * kPi / 2;
        return 0;
    }
    if (y1 == y2) return x2 > x1 ? 0 : kPi;
    double e = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) e += kPi;
    else if (y2 < y1) e += 2 * kPi;
    return e;
}

void PosizionaTestoQuota(std::string_view testo, double altezza, double angolo, std::string_view codice) {
    const double caratteri = static_cast<double>(rt::len(rt::trim(testo)));
    const double k = caratteri > 2 ? 0.9 : 0.7;
    const double w = altezza * caratteri * k;
    double u = 2, v = 4;
    if (codice == "Q_AS") u = -w - 2;
    else if (codice == "Q_AD") u = 2;
    else if (codice == "Q_BS") u = -w - 2, v = -4 - altezza;
    else if (codice == "Q_BD") u = 2, v = -4 - altezza;
    else if (codice == "Q_AC") u = -w / 2;
    else if (codice == "Q_BC") u = -w / 2, v = -4 - altezza;
    else if (codice == "Q_LAD") u = 2 + 1.8 * altezza * caratteri;
    const double a = angolo * kPi / 180;
    Vista.DXTesto = u * std::cos(a) - v * std::sin(a);
    Vista.DYTesto = u * std::sin(a) + v * std::cos(a);
}

void DisegnaQuota(double x1, double y1, double x2, double y2, double offset, double size, std::string_view codice,
                  std::optional<std::string> etichetta, std::optional<double> spostamento) {
    auto& d = Disegno;
    const SecondaSerie serie;
    const double e = DirezioneSegmento(x1, y1, x2, y2);
    const double dx = std::cos(e), dy = std::sin(e);  // along P1→P2
    const double nx = -dy, ny = dx;                   // left normal
    const double ax = x1 + offset * nx, ay = y1 + offset * ny;  // P1' on the dimension line
    const double bx = x2 + offset * nx, by = y2 + offset * ny;  // P2'

    const bool frecce = codice.size() >= 3 && codice[2] == 'L';
    if (frecce) {
        double r1 = 0, r2 = 0;
        if (codice == "Q_LAD" || codice == "Q_LBD") r1 = size / 2, r2 = size;
        else if (codice == "Q_LAS" || codice == "Q_LBS") r1 = size, r2 = size / 2;
        tratto(ax, ay, ax - r1 * dx, ay - r1 * dy);
        tratto(bx, by, bx + r2 * dx, by + r2 * dy);
        // Arrowheads with their tips on P1' and P2', pointing at each other.
        const double l = size / 4, m = size / 8;
        tratto(ax, ay, ax - l * dx + m * nx, ay - l * dy + m * ny);
        tratto(ax, ay, ax - l * dx - m * nx, ay - l * dy - m * ny);
        tratto(bx, by, bx + l * dx + m * nx, by + l * dy + m * ny);
        tratto(bx, by, bx + l * dx - m * nx, by + l * dy - m * ny);
    } else {
        tratto(ax - size * dx, ay - size * dy, bx + size * dx, by + size * dy);
        tratto(x1 + (offset - size) * nx, y1 + (offset - size) * ny, x1 + (offset + size) * nx, y1 + (offset + size) * ny);
        tratto(x2 + (offset - size) * nx, y2 + (offset - size) * ny, x2 + (offset + size) * nx, y2 + (offset + size) * ny);
        // Ticks at 45 degrees, wider on the view only: the display list keeps width 1.
        const double tx = std::cos(e + kPi / 4) * size / 2, ty = std::sin(e + kPi / 4) * size / 2;
        spessore_disegno(2);
        tratto(ax - tx, ay - ty, ax + tx, ay + ty);
        tratto(bx - tx, by - ty, bx + tx, by + ty);
    }
    spessore_disegno(1);

    d.AltezzaTesto = OpzioniModulo.AltQuote;
    d.AngoloTesto = e * 180 / kPi;
    std::string testo;
    if (etichetta) {
        testo = *etichetta;
    } else {
        const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        testo = rt::format_number(l, l == std::floor(l) ? "0" : "0.#");
    }
    d.TestoDis = rt::trim(testo);
    PosizionaTestoQuota(d.TestoDis, d.AltezzaTesto, d.AngoloTesto, codice);
    d.XTesto = (x1 + x2) / 2 - offset * std::sin(e) + Vista.DXTesto;
    d.YTesto = (y1 + y2) / 2 + offset * std::cos(e) + Vista.DYTesto;
    if (spostamento) {
        d.XTesto += *spostamento * std::sin(e);
        d.YTesto += *spostamento * std::cos(e);
    }
    if (!frecce) {
        // The label's corner across and along the line, from the line's midpoint.
        const double mx = (ax + bx) / 2, my = (ay + by) / 2;
        const double u = (d.XTesto - mx) * dx + (d.YTesto - my) * dy, v = (d.XTesto - mx) * nx + (d.YTesto - my) * ny;
        const double alza =
            ScostamentoDalleLinee(d.TestoDis, d.AltezzaTesto, u, v, std::hypot(x2 - x1, y2 - y1), size);
        d.XTesto += alza * nx;
        d.YTesto += alza * ny;
    }
    Testo();
}

std::optional<double> AngoloSegmento(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (dy != 0) Disegno.AngoloTesto = std::atan(dx / dy);
    return AzimutSegmento(x1, y1, x2, y2);
}

void DisegnaUncino(double x1, double y1, double x2, double y2, double raggio, std::string_view lato, double coda) {
    double verso;
    if (lato == "A") verso = 1;
    else if (lato == "B") verso = -1;
    else rt::raise(rt::kInvalidCall, "DisegnaUncino: side \"" + std::string(lato) + "\" is neither \"A\" nor \"B\"");

    auto& d = Disegno;
    const SecondaSerie serie;
    d.X1Ass = x1;
    d.Y1Ass = y1;
    d.X2Ass = x2;
    d.Y2Ass = y2;
    const double e = DirezioneSegmento(x1, y1, x2, y2);
    const double dx = std::cos(e), dy = std::sin(e);
    const double nx = -dy * verso, ny = dx * verso;  // towards the side the hook turns to
    const double cx = x2 + raggio * nx, cy = y2 + raggio * ny;
    const double fx = x2 + 2 * raggio * nx, fy = y2 + 2 * raggio * ny;
    d.X1Ass = fx;
    d.Y1Ass = fy;
    // Counter-clockwise from e - 90° to e + 90°, in angles that stay within one turn.
    double inizio, fine, inizio_dxf, fine_dxf;
    const double gradi = e * 180 / kPi;
    if (kPi / 2 <= e && e <= 3 * kPi / 2) {
        inizio = e - kPi / 2, fine = e + kPi / 2;
        inizio_dxf = gradi - 90, fine_dxf = gradi + 90;
    } else if (e > 3 * kPi / 2) {
        // Past 270° the end e + 90° passes a whole turn: taken back by one, the arc wraps past 0.
        inizio = e - kPi / 2, fine = e + kPi / 2 - 2 * kPi;
        inizio_dxf = gradi - 90, fine_dxf = gradi + 90;
    } else {
        inizio = e + 3 * kPi / 2, fine = e + 5 * kPi / 2;
        inizio_dxf = gradi + 270, fine_dxf = gradi + 450;
    }
    Arco(cx, -cy, raggio, 12, inizio, fine);
    // Arco writes no DXF entity: the export gets the arc here (outside one there is no file).
    if (d.EsportazioneDXF) ArcoDXF(cx, -cy, raggio, inizio_dxf, fine_dxf);
    if (coda > 0) tratto(fx, fy, fx - coda * dx, fy - coda * dy);
}

double ArcoSeno(double x) {
    if (x == 0) return 0;
    // At |x| = 1 the formula's 1/x² - 1 is 0 and the arc tangent's argument infinite.
    if (std::fabs(x) == 1) return kPi / 2;
    return std::atan(1 / rt::checked_sqrt(1 / (x * x) - 1));
}

double ArcoCoseno(double x) {
    if (x == 0) return kPi / 2;
    return std::atan(rt::checked_sqrt(1 / (x * x) - 1));
}

QuoteSuVista::QuoteSuVista(platform::Surface& pic, double altezza)
    : pic_(Disegno.PicDisegno), alt_(OpzioniModulo.AltQuote), colore_(Disegno.ColoreDis),
      colore_testo_(Disegno.ColoreTesto), serie_(Disegno.UsaCoordAss) {
    Disegno.PicDisegno = &pic;
    Disegno.ColoreDis = 7;
    Disegno.ColoreTesto = 0;
    Disegno.UsaCoordAss = 0;
    OpzioniModulo.AltQuote = altezza;
}

QuoteSuVista::~QuoteSuVista() {
    Disegno.PicDisegno = pic_;
    Disegno.ColoreDis = colore_;
    Disegno.ColoreTesto = colore_testo_;
    Disegno.UsaCoordAss = serie_;
    OpzioniModulo.AltQuote = alt_;
}

}  // namespace dunor
