#include "common/drawing/primitive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "runtime/errors.h"
#include "runtime/math.h"
#include "runtime/value_text.h"

namespace dunor {
namespace {

constexpr double kDuePi = 2 * rt::kPi;

platform::Surface& picture() {
    if (Disegno.PicDisegno == nullptr) rt::raise(rt::kInvalidCall, "PicDisegno is not set: no picture to draw on");
    return *Disegno.PicDisegno;
}

// The printer with the view's line width: a line drawn heavy on the sheet (an outline) prints
// heavy.
platform::Printer& printer() {
    if (Disegno.Stampante == nullptr) rt::raise(rt::kInvalidCall, "StampaInCorso is set but there is no printer");
    if (Disegno.PicDisegno != nullptr && Disegno.PicDisegno != Disegno.Stampante)
        Disegno.Stampante->set_draw_width(Disegno.PicDisegno->draw_width());
    return *Disegno.Stampante;
}

std::int16_t intero(long v, const char* what) {
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        rt::raise(rt::kOverflow, std::string(what) + " " + std::to_string(v) + " outside -32768..32767");
    return static_cast<std::int16_t>(v);
}

// The record of a circle or an arc: its centre back in drawing coordinates.
RecordDis& registra_cerchio(const char* tipo, double x, double yv, double raggio, int colore) {
    RecordDis& r = Disegno.BufferDis;
    r.TipoEntita = tipo;
    r.XInizio = x;
    r.YInizio = -yv;
    r.Raggio = raggio;
    r.Colore = intero(colore, "circle colour");
    return r;
}

// A dashed line whose dashes can never reach its end: the loop would draw (and record) for ever.
[[noreturn]] void tratteggio_impossibile(double xa, double ya, double xb, double yb, double tratto, double spazio,
                                         const char* perche) {
    using rt::value_text;
    rt::raise(rt::kInvalidCall, "LineaTratteggiata (" + value_text(xa) + ", " + value_text(ya) + ")-(" +
                                    value_text(xb) + ", " + value_text(yb) + "), dash " + value_text(tratto) +
                                    " and gap " + value_text(spazio) + ": " + perche);
}

}  // namespace

void AllargaEstensioni(double xa, double ya, double xb, double yb, double margine) {
    auto& d = Disegno;
    d.XMinDis = std::min(d.XMinDis, std::min(xa, xb));
    d.XMaxDis = std::max(d.XMaxDis, std::max(xa, xb));
    const double va = -ya;
    const double vb = -yb;
    d.YMinDis = std::min(d.YMinDis, std::min(va, vb));
    const double alto = std::max(va, vb);
    if (alto > d.YMaxDis) d.YMaxDis = alto + margine;
}

void Linea(double larghezza) {
    auto& d = Disegno;
    const bool seconda = d.UsaCoordAss == 1;
    const double x1 = seconda ? d.X1Ass : d.X1;
    const double y1 = seconda ? d.Y1Ass : d.Y1;
    const double x2 = seconda ? d.X2Ass : d.X2;
    const double y2 = seconda ? d.Y2Ass : d.Y2;

    if (!d.NoRegDis) {
        auto& r = d.BufferDis;
        r.TipoEntita = "Linea";
        r.Parametro1 = larghezza;
        r.SerieCoord = intero(d.UsaCoordAss, "UsaCoordAss");
        r.XInizio = x1;
        r.YInizio = y1;
        r.XFine = x2;
        r.YFine = y2;
        r.Colore = intero(d.ColoreDis, "ColoreDis");
        AllargaEstensioni(x1, y1, x2, y2, 10);
        if (d.DisegnoSuSchermo) ScriviRecordDis();
    }

    const platform::Color colore = platform::qb_color(d.ColoreDis);
    picture().line(x1, -y1, x2, -y2, colore);
    if (!seconda) AllargaEstensioni(x1, y1, x2, y2, 20);

    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) LineaDXF();
    if (d.StampaInCorso) printer().line(x1, -y1, x2, -y2, colore);
}

int LineaTrattoPunto(double xa, double ya, int ux, int uy, double v, double punto, double limite, bool apre_con_spazio,
                     bool anche_punti) {
    auto& d = Disegno;
    if (!(std::isfinite(v) && v > 0 && std::isfinite(punto) && punto >= 0 && std::isfinite(limite) &&
          std::isfinite(xa) && std::isfinite(ya)) ||
        std::abs(ux) + std::abs(uy) != 1)
        throw rt::Error(rt::kInvalidCall, "a dash-dot line of unit " + std::to_string(v) + " cannot be drawn");
    const int serie = d.UsaCoordAss;
    d.UsaCoordAss = 0;
    const auto elemento = [&](double t1, double t2) {
        d.X1 = xa + ux * t1, d.Y1 = ya + uy * t1;
        d.X2 = xa + ux * t2, d.Y2 = ya + uy * t2;
        Linea();
    };
    int n = 0;
    // The pattern's elements are at least v apart: past the limit by one pattern it has ended.
    const double fine = std::max(limite, 0.0) + 4 * v;
    for (double t = apre_con_spazio ? v : 0; t <= fine;) {
        elemento(t, t + punto);
        ++n;
        if (anche_punti && t + punto >= limite) break;
        t += punto + v;
        elemento(t, t + v);
        ++n;
        if (t + v >= limite) break;
        t += 2 * v;
    }
    d.UsaCoordAss = serie;
    return n;
}

void LineaTratteggiata(double xa, double ya, double xb, double yb, double tratto, double spazio) {
    auto& d = Disegno;
    // The dashes are the first coordinate set: a caller drawing through the second one would
    // otherwise get its own segment drawn once per dash.
    const int serie = d.UsaCoordAss;
    d.UsaCoordAss = 0;
    struct Ripristino {
        int serie;
        double xa, ya, xb, yb;
        ~Ripristino() {
            Disegno.UsaCoordAss = serie;
            Disegno.X1 = xa;
            Disegno.Y1 = ya;
            Disegno.X2 = xb;
            Disegno.Y2 = yb;
        }
    } ripristino{serie, xa, ya, xb, yb};

    const auto rifiuta = [&](const char* perche) { tratteggio_impossibile(xa, ya, xb, yb, tratto, spazio, perche); };
    for (const double v : {xa, ya, xb, yb, tratto, spazio})
        if (!std::isfinite(v)) rifiuta("not a finite number");
    if (!(tratto + spazio > 0)) rifiuta("a dash and its gap must advance by more than 0");
    // An advance too small to change the coordinate (a line a few units of the last digit away
    // from vertical) would never reach the end either.
    const auto avanza = [&](double& da, double nuovo) {
        if (nuovo == da) rifiuta("the advance of a dash and its gap does not change the coordinate");
        da = nuovo;
    };

    double dx = 0, dy = tratto, gx = 0, gy = spazio;
    if (xa != xb) {
        const double m = (yb - ya) / std::fabs(xb - xa);
        const double c = std::sqrt(m * m + 1);
        dx = tratto / c;
        dy = m * tratto / c;
        gx = spazio / c;
        gy = m * spazio / c;
    }

    d.X1 = xa;
    d.Y1 = ya;
    if (xa < xb) {
        for (;;) {
            d.X2 = d.X1 + dx;
            d.Y2 = d.Y1 + dy;
            if (d.X1 > xb) break;
            if (d.X2 >= xb) {
                d.X2 = xb;
                d.Y2 = yb;
                Linea();
                break;
            }
            Linea();
            avanza(d.X1, d.X1 + dx + gx);
            d.Y1 = d.Y1 + dy + gy;
        }
    } else if (xa > xb) {
        for (;;) {
            d.X2 = d.X1 - dx;
            d.Y2 = d.Y1 + dy;
            if (d.X1 < xb) break;
            if (d.X2 <= xb) {
                d.X2 = xb;
                d.Y2 = yb;
                Linea();
                break;
            }
            Linea();
            avanza(d.X1, d.X1 - dx - gx);
            d.Y1 = d.Y1 + dy + gy;
        }
    } else {
        for (;;) {
            d.X2 = d.X1;
            d.Y2 = d.Y1 + tratto;
            if (d.Y1 > yb) break;
            if (d.Y2 >= yb) {
                d.Y2 = yb;
                Linea();
                break;
            }
            Linea();
            avanza(d.Y1, d.Y1 + tratto + spazio);
        }
    }
}

void Cerchio(double x, double yv, double raggio, int colore) {
    auto& d = Disegno;
    if (!d.NoRegDis) {
        registra_cerchio("Cerchio", x, yv, raggio, colore);
        if (d.DisegnoSuSchermo) ScriviRecordDis();
    }
    const platform::Color c = platform::qb_color(colore);
    picture().circle(x, yv, raggio, c);
    if (d.StampaInCorso) printer().circle(x, yv, raggio, c);
}

void Arco(double x, double yv, double raggio, int colore, double inizio, double fine) {
    auto& d = Disegno;
    if (inizio >= kDuePi) inizio -= kDuePi;
    if (fine >= kDuePi) fine -= kDuePi;
    if (!d.NoRegDis) {
        RecordDis& r = registra_cerchio("Arco", x, yv, raggio, colore);
        r.Parametro2 = inizio;
        r.Parametro1 = fine;
        ScriviRecordDis();  // whatever DisegnoSuSchermo says, as the arcs always were
    }
    const platform::Color c = platform::qb_color(colore);
    picture().arc(x, yv, raggio, inizio, fine, c);
    if (d.StampaInCorso) printer().arc(x, yv, raggio, inizio, fine, c);
}

std::function<bool()>& PosaTesto() {
    static std::function<bool()> posa;
    return posa;
}

namespace {

// A text along a line reads from below or from the right: a baseline that would run leftwards
// (or straight down) is turned half a turn and starts from the other end of its inked line, so
// that the text covers the same place, upright. The caller's insertion point and angle come back
// on every exit: what it draws next may be placed from them.
class TestoDiritto {
public:
    TestoDiritto() : x_(Disegno.XTesto), y_(Disegno.YTesto), angolo_(Disegno.AngoloTesto) {
        auto& d = Disegno;
        if (!std::isfinite(angolo_)) return;
        double a = std::fmod(angolo_, 360.0);
        if (a > 180) a -= 360;
        if (a <= -180) a += 360;
        d.AngoloTesto = a;
        if (a > -90 && a <= 90) return;
        const MisuraTesto m = MisuraTestoVettoriale(d.TestoDis, d.AltezzaTesto);
        const double r = a * rt::kPi / 180, cs = std::cos(r), sn = std::sin(r);
        // The far corner of the line's body (its inked length by its height) is the new start.
        d.XTesto = x_ + m.lunghezza * cs - d.AltezzaTesto * sn;
        d.YTesto = y_ + m.lunghezza * sn + d.AltezzaTesto * cs;
        d.AngoloTesto = a > 0 ? a - 180 : a + 180;
    }
    ~TestoDiritto() {
        Disegno.XTesto = x_;
        Disegno.YTesto = y_;
        Disegno.AngoloTesto = angolo_;
    }
    TestoDiritto(const TestoDiritto&) = delete;
    TestoDiritto& operator=(const TestoDiritto&) = delete;

private:
    const double x_, y_, angolo_;
};

}  // namespace

void Testo() {
    auto& d = Disegno;
    if (const auto& posa = PosaTesto(); posa && !posa()) return;
    const TestoDiritto diritto;
    d.XMinDis = std::min(d.XMinDis, d.XTesto);
    d.XMaxDis = std::max(d.XMaxDis, d.XTesto);
    const double v = -d.YTesto;
    if (v < d.YMinDis) d.YMinDis = v - 20;
    if (v > d.YMaxDis) d.YMaxDis = v + 10;  // the text rises above its insertion point

    if (!d.NoRegDis) {
        auto& r = d.BufferDis;
        r.TipoEntita = "Testo";
        r.XInizio = d.XTesto;
        r.YInizio = d.YTesto;
        r.Stringa = d.TestoDis;
        r.Parametro1 = d.AltezzaTesto;
        r.Parametro2 = d.AngoloTesto;
        r.Colore = intero(d.ColoreTesto, "ColoreTesto");
        if (d.DisegnoSuSchermo) ScriviRecordDis();
    }
    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) TestoDXF();
    TestoVettoriale(d.XTesto, d.YTesto, d.TestoDis, d.AltezzaTesto, d.ColoreTesto, d.AngoloTesto);
    // The text's strokes count too, not its insertion point only: a fit must show a text that
    // runs left of its point (one turned upright) or past the sheet's other parts.
    if (d.TestoDis.empty()) return;
    const MisuraTesto m = MisuraTestoVettoriale(d.TestoDis, d.AltezzaTesto);
    const double a = d.AngoloTesto * rt::kPi / 180, cs = std::cos(a), sn = std::sin(a);
    for (const double u : {0.0, m.lunghezza})
        for (const double n : {m.basso, m.alto}) {
            const double x = d.XTesto + u * cs - n * sn, y = -(d.YTesto + u * sn + n * cs);
            d.XMinDis = std::min(d.XMinDis, x), d.XMaxDis = std::max(d.XMaxDis, x);
            d.YMinDis = std::min(d.YMinDis, y), d.YMaxDis = std::max(d.YMaxDis, y);
        }
}

}  // namespace dunor
