#include "modules/slab_opening/drawings/foro_sezioni_tavola.h"

#include <algorithm>
#include <cmath>

#include "common/bars/quote.h"
#include "common/bars/sagome_staffe.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"
#include "runtime/math.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

using Tipo = ElementoTavolaForo::Tipo;

void DisegnoTavolaForo::linea(double x1, double y1, double x2, double y2, int colore, int dxf) {
    ElementoTavolaForo k;
    k.tipo = Tipo::Linea;
    k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2;
    k.colore = colore;
    k.dxf = dxf;
    e.push_back(std::move(k));
}
void DisegnoTavolaForo::arco(double xc, double yc, double r, double inizio, double fine, int colore, int dxf) {
    ElementoTavolaForo k;
    k.tipo = Tipo::Arco;
    k.x1 = xc, k.y1 = yc, k.r = r, k.inizio = inizio, k.fine = fine;
    k.colore = colore;
    k.dxf = dxf;
    e.push_back(std::move(k));
}
void DisegnoTavolaForo::punto(double x, double y, double r, int dxf) {
    ElementoTavolaForo k;
    k.tipo = Tipo::Punto;
    k.x1 = x, k.y1 = y, k.r = r;
    k.colore = 4;
    k.dxf = dxf;
    e.push_back(std::move(k));
}
void DisegnoTavolaForo::testo(const std::string& t, double x, double y, double altezza, double angolo, int dxf,
                              int colore) {
    ElementoTavolaForo k;
    k.tipo = Tipo::Testo;
    k.testo = t;
    k.x1 = x, k.y1 = y, k.altezza = altezza, k.angolo = angolo;
    k.colore = colore;
    k.dxf = dxf;
    e.push_back(std::move(k));
}
void DisegnoTavolaForo::quota(double x1, double y1, double x2, double y2, double offset, double size,
                              const std::string& codice, int dxf) {
    ElementoTavolaForo k;
    k.tipo = Tipo::Quota;
    k.x1 = x1, k.y1 = y1, k.x2 = x2, k.y2 = y2;
    k.altezza = offset;
    k.angolo = size;
    k.testo = codice;
    k.colore = 7;
    k.dxf = dxf;
    e.push_back(std::move(k));
}
std::vector<ElementoTavolaForo> DisegnoTavolaForo::di_tipo(Tipo t) const {
    std::vector<ElementoTavolaForo> v;
    for (const auto& k : e)
        if (k.tipo == t) v.push_back(k);
    return v;
}

namespace {

// The extents as far as a text's strokes reach (its box from the foot of its lowest glyph to the
// top of its highest, turned by its angle). The primitive counts the insertion point alone, and
// the fitting adds no margin: a text at the sheet's edge, as the leaders' texts of the right
// column of sections, would be cut by the picture's edge.
void AllargaConTesto(const std::string& testo, double x, double y, double altezza, double angolo) {
    const MisuraTesto m = MisuraTestoVettoriale(testo, altezza);
    const double a = angolo * rt::kPi / 180, c = std::cos(a), s = std::sin(a);
    auto& d = Disegno;
    for (const double u : {0.0, m.lunghezza})
        for (const double v : {m.basso, m.alto}) {
            const double px = x + u * c - v * s, vy = -(y + u * s + v * c);
            d.XMinDis = std::min(d.XMinDis, px);
            d.XMaxDis = std::max(d.XMaxDis, px);
            d.YMinDis = std::min(d.YMinDis, vy);
            d.YMaxDis = std::max(d.YMaxDis, vy);
        }
}

}  // namespace

void ApriTavolaForo(platform::Surface& Picture1) {
    auto& d = Disegno;
    d.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.scale(-285, -251, 1515, 808);
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    d.UsaCoordAss = 0;
}

void ChiudiTavolaForo() {
    auto& d = Disegno;
    d.XMinDis -= 20;
    d.XMaxDis += 20;
    d.YMinDis -= 20;
    d.YMaxDis += 20;
}

void DisegnaElementiForo(const DisegnoTavolaForo& g, const char* tag) {
    auto& d = Disegno;
    if (d.PicDisegno) {
        d.PicDisegno->set_fill_color(platform::qb_color(12));
        d.PicDisegno->set_fill_style(platform::FillStyle::Solid);
    }
    const bool dxf = d.EsportazioneDXF && !d.DisegnoSuSchermo;
    int passo = 0;
    for (const auto& k : g.e) {
        ++passo;
        rt::run_trapped(tag, [&](int& cl) {
            cl = passo;
            d.ColoreDXF = ColoreDXFForo(k.dxf);
            d.UsaCoordAss = 0;
            switch (k.tipo) {
                case Tipo::Linea:
                    d.ColoreDis = k.colore;
                    d.X1 = k.x1, d.Y1 = k.y1, d.X2 = k.x2, d.Y2 = k.y2;
                    Linea();
                    break;
                case Tipo::Arco:
                    d.ColoreDis = k.colore;
                    Arco(k.x1, -k.y1, k.r, k.colore, k.inizio, k.fine);
                    if (dxf) ArcoDXF(k.x1, -k.y1, k.r, k.inizio * 180 / rt::kPi, k.fine * 180 / rt::kPi);
                    break;
                case Tipo::Punto:
                    Cerchio(k.x1, -k.y1, k.r, k.colore);
                    d.XPolilinea1 = k.x1 - k.r / 2;
                    d.YPolilinea1 = k.y1;
                    d.XPolilinea2 = k.x1 + k.r / 2;
                    d.YPolilinea2 = k.y1;
                    d.SpessorePolilinea = k.r;
                    if (dxf) CerchioPienoDXF();
                    break;
                case Tipo::Testo:
                    if (k.colore >= 0) d.ColoreTesto = k.colore;
                    TestoSulFoglio(k.testo, k.x1, k.y1, k.altezza, k.angolo);
                    AllargaConTesto(k.testo, k.x1, k.y1, k.altezza, k.angolo);
                    break;
                case Tipo::Quota:
                    d.ColoreDis = k.colore;
                    d.ColoreTesto = 0;
                    DisegnaQuota(k.x1, k.y1, k.x2, k.y2, k.altezza, k.angolo, k.testo);
                    break;
            }
        });
    }
}

namespace {

const double kR2 = std::sqrt(2.0);

// The 135° closure of a corner whose bend centre is (cx, cy): the arc 45° … 225° and two tails
// of length L down to the right from its two ends.
void Uncino(DisegnoTavolaForo& g, double cx, double cy, double r, double L) {
    g.arco(cx, cy, r, rt::kPi / 4, 5 * rt::kPi / 4, 12, 1);
    const double ax = cx + r / kR2, ay = cy + r / kR2;
    g.linea(ax, ay, ax + L / kR2, ay - L / kR2, 12, 1);
    const double bx = cx - r / kR2, by = cy - r / kR2;
    g.linea(bx, by, bx + L / kR2, by - L / kR2, 12, 1);
}

int Lunghezza(const std::string& t) { return static_cast<int>(rt::len(t)); }

}  // namespace

DisegnoTavolaForo SezioneConFerriForo(const SezioneTavolaForo& s, int nSup, int nInf) {
    DisegnoTavolaForo g;
    const double X0 = s.X0, Y0 = s.Y0, B = s.B, H = s.H, c = s.c;
    const double r = 2.5 * s.RaggioPiega, u = 2.5 * s.LunghezzaUncino;
    // Concrete outline.
    g.linea(X0, Y0, X0, Y0 + H, 4, 2);
    g.linea(X0, Y0 + H, X0 + B, Y0 + H, 4, 2);
    g.linea(X0 + B, Y0 + H, X0 + B, Y0, 4, 2);
    g.linea(X0 + B, Y0, X0, Y0, 4, 2);
    // Title, width and depth in cm.
    g.testo(s.Titolo, X0, Y0 + H + 50, s.AltTitolo, 0, 2);
    g.testo(rt::number_text(B / 2.5), X0 + B / 2 - 5, Y0 - 20, s.AltTesto, 0, 2);
    g.testo(rt::number_text(H / 2.5), X0 - 10, Y0 + H / 2 - 5, s.AltTesto, 90, 2);
    // Outer stirrup with its hook at the upper left.
    g.linea(X0 + c, Y0 + c, X0 + c, Y0 + H - c - r, 12, 1);
    g.linea(X0 + c + r, Y0 + H - c, X0 + B - c, Y0 + H - c, 12, 1);
    g.linea(X0 + B - c, Y0 + H - c, X0 + B - c, Y0 + c, 12, 1);
    g.linea(X0 + B - c, Y0 + c, X0 + c, Y0 + c, 12, 1);
    Uncino(g, X0 + c + r, Y0 + H - c - r, r, u);
    // The two rows: a single bar stays at the first place.
    auto fila = [&](int n, double y, double xl, double yl, const std::string& testo) {
        const double passo = n > 1 ? (B - 2 * c - 5) / (n - 1) : 0;
        for (int k = 1; k <= n; ++k) {
            const double x = X0 + c + 2.5 + (k - 1) * passo;
            // Four bars round four legs: the inner two sit at the inner stirrup's corners.
            if (!(n == 4 && s.Bracci == 4 && (k == 2 || k == 3))) g.punto(x, y, 2.5, 1);
            g.linea(x, y, xl, yl, 8, 7);
        }
        if (n > 0) {
            g.linea(xl, yl, xl + 0.88 * s.AltTesto * Lunghezza(testo), yl, 8, 7);
            g.testo(testo, xl + 3, yl + 3, s.AltTesto, 0, 7);
        }
    };
    fila(nInf, Y0 + c + 2.5, X0 + B + 5, Y0 - 25, s.TestoInf);
    fila(nSup, Y0 + H - c - 2.5, X0 + B + 5, Y0 + H + 25, s.TestoSup);
    if (s.Bracci == 4 && H >= B) {
        // Deep section: two inner ties with their small bars.
        const double rho = 1.25;
        const double Yt1 = Y0 + c + (H - 2 * c) / 3, Yt2 = Y0 + c + 2 * (H - 2 * c) / 3;
        g.linea(X0 + c, Yt1, X0 + B - c, Yt1, 12, 1);
        g.punto(X0 + c + rho, Yt1 + rho, rho, 1);
        g.punto(X0 + B - c - rho, Yt1 + rho, rho, 1);
        g.linea(X0 + c + r, Yt2, X0 + B - c, Yt2, 12, 1);
        g.punto(X0 + c + rho, Yt2 - rho, rho, 1);
        g.punto(X0 + B - c - rho, Yt2 - rho, rho, 1);
        const double Px = X0 + B + 10, Py = Y0 + c + (H - 2 * c) / 6;
        for (const auto& [x, y] : {std::pair{X0 + c + rho, Yt1 + rho}, std::pair{X0 + B - c - rho, Yt1 + rho},
                                   std::pair{X0 + c + rho, Yt2 - rho}, std::pair{X0 + B - c - rho, Yt2 - rho}})
            g.linea(x, y, Px, Py, 8, 8);
        g.linea(Px, Py, Px + 25, Py, 8, 8);
        g.testo("4\xC3\xB8" "8", Px + 2, Py + 2, s.AltTesto, 0, 8);
        Uncino(g, X0 + c + r, Yt2 - r, r, u);
    } else if (s.Bracci == 4) {
        // Wide section: the inner stirrup's two legs with their corner bars.
        const double Xa = X0 + c + (B - 2 * c) / 3, Xb = X0 + c + 2 * (B - 2 * c) / 3;
        g.linea(Xa, Y0 + c, Xa, Y0 + H - c - r, 12, 1);
        Uncino(g, Xa + r, Y0 + H - c - r, r, u);
        g.linea(Xb, Y0 + c, Xb, Y0 + H - c, 12, 1);
        const double rb = nInf == 4 ? 2.5 : 1.25, rt_ = nSup == 4 ? 2.5 : 1.25;
        g.punto(Xa + rb, Y0 + c + rb, rb, 1);
        g.punto(Xb - rb, Y0 + c + rb, rb, 1);
        g.punto(Xa + rt_, Y0 + H - c - rt_, rt_, 1);
        g.punto(Xb - rt_, Y0 + H - c - rt_, rt_, 1);
    }
    return g;
}

StaffeTavolaForo StaffeSezioneForo(const SezioneTavolaForo& s) {
    StaffeTavolaForo out;
    out.xs = s.X0;
    out.ys = s.Y0;
    if (s.Bracci != 2 && s.Bracci != 4) return out;
    DisegnoTavolaForo& g = out.d;
    const double Bp = s.B, Hp = s.H, cp = s.c, c = s.Copriferro;
    const double B = Bp / 2.5, H = Hp / 2.5;
    const double r = 2.5 * s.RaggioPiega, Lu = 2.5 * s.LunghezzaUncino;
    const double nucleo_b = Bp - 2 * cp, nucleo_h = Hp - 2 * cp;
    const bool alta = Hp >= Bp;
    const double aq = s.AltQuote, at = s.AltTesto;
    const auto intero = [](double v) { return rt::number_text(std::nearbyint(v)); };

    struct Forma {
        double x0, y0, w, h;
    };
    double f = 0.88, k = 0.5, gl = 0.88;
    std::string tw, th;
    Forma prima{};
    if (s.Bracci == 2) {
        prima = alta ? Forma{s.X0 + Bp + 50, s.Y0 + cp, nucleo_b, nucleo_h}
                     : Forma{s.X0 + cp, s.Y0 - Hp - 50, nucleo_b, nucleo_h};
        tw = intero(B - 2 * c);
        th = intero(H - 2 * c);
        out.Lunghezza = static_cast<int>(std::nearbyint(2 * B + 2 * H - 8 * c + 20));
    } else if (!alta) {
        prima = {s.X0 + cp + nucleo_b / 3, s.Y0 - Hp - 50, 2 * nucleo_b / 3, nucleo_h};
        tw = intero(2 * (B - 2 * c) / 3);
        th = intero(H - 2 * c);
        f = 0.9;
        k = 1;
        gl = 0.9;
        out.Lunghezza = static_cast<int>(
            std::nearbyint((2 * H - 4 * c) + 4.0 / 3 * (B - 2 * c) + 2 * (s.LunghezzaUncino + s.RaggioPiega)));
    } else {
        prima = {s.X0 + Bp + 60, s.Y0 + cp, nucleo_b, 2 * nucleo_h / 3};
        tw = intero(B - 2 * c);
        th = intero(2 * (H - 2 * c) / 3);
        k = 1;
        gl = 0.9;
        out.Lunghezza = static_cast<int>(std::nearbyint((2 * B - 4 * c) + 4.0 / 3 * (H - 2 * c) + 20));
    }
    const std::string etichetta = "St. " + s.TestoStaffe;
    const std::string lunghezza = "L=" + std::to_string(out.Lunghezza);

    // One shape; `etichette` 1: both labels after the left leg (2 legs), 2: the length label,
    // 3: the stirrup label at the top of the left leg, 4: the stirrup label over the top side.
    auto forma = [&](const Forma& q, int etichette) {
        const double cima = q.y0 + q.h - r;
        g.linea(q.x0, q.y0, q.x0, cima, 12, 1);
        auto lab_l = [&] {
            g.testo(lunghezza, q.x0 + nucleo_b / 2 - k * Lunghezza(lunghezza) * gl * at, cima - aq - at - 10, at, 0, 1);
        };
        if (etichette == 1) {
            g.testo(etichetta, q.x0, cima + 10, at, 0, 1);
            lab_l();
        } else if (etichette == 2) {
            lab_l();
        } else if (etichette == 3) {
            g.testo(etichetta, q.x0, cima + 10, at, 0, 1);
        } else if (etichette == 4) {
            g.testo(etichetta, q.x0, q.y0 + q.h + 10, at, 0, 1);
        }
        g.linea(q.x0 + r, q.y0 + q.h, q.x0 + q.w, q.y0 + q.h, 12, 1);
        g.linea(q.x0 + q.w, q.y0 + q.h, q.x0 + q.w, q.y0, 12, 1);
        g.testo(tw, q.x0 + q.w - Lunghezza(tw) * f * aq, q.y0 - aq - 3, aq, 0, 1);
        g.testo(th, q.x0 + q.w + aq + 3, q.y0 + 3, aq, 90, 1);
        g.linea(q.x0 + q.w, q.y0, q.x0, q.y0, 12, 1);
        Uncino(g, q.x0 + r, q.y0 + q.h - r, r, Lu);
    };
    if (s.Bracci == 2) {
        forma(prima, 1);
        out.xs = prima.x0;
        out.ys = prima.y0;
        return out;
    }
    forma(prima, 2);
    const Forma seconda{prima.x0 - nucleo_b / 3, prima.y0 + nucleo_h / 3, prima.w, prima.h};
    forma(seconda, alta ? 4 : 3);
    out.xs = seconda.x0;
    out.ys = seconda.y0;
    return out;
}

}  // namespace dunor
