#include "common/drawing/sezione_contrappeso.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/banda_titolo.h"
#include "platform/ui/constants.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

platform::Color qb(int i) { return platform::qb_color(i); }

TelaioSezioneContrappeso telaio(platform::Surface& pic, const SezioneContrappeso& s, std::string_view titolo) {
    pic.cls();
    TelaioSezioneContrappeso t = TelaioSezioneContrappesoPx(pic.width_pixels(), pic.height_pixels(), s.Bt, s.h);
    pic.scale(0, 0, t.ScaleWidth, t.ScaleHeight);
    BandaTitolo(pic, t.ScaleWidth, titolo);
    return t;
}

void testo(platform::Surface& pic, double x, double y_alto, std::string_view t) {
    pic.set_current_x(x);
    pic.set_current_y(-y_alto);
    pic.print(t, false);
}

void font7(platform::Surface& pic) {
    pic.set_font_name("Arial");
    pic.set_font_size(7);
    pic.set_fore_color(qb(0));
}

// The stirrup's hooked corner top left with its two hook legs and the left side up to the bend.
void gancio(platform::Surface& pic, const SezioneContrappeso& s, double x0, double y0, int colore) {
    const double xl = x0 - s.Bt / 2 + s.c, yt = y0 + s.h / 2 - s.c, yb = y0 - s.h / 2 + s.c;
    const double cx = xl + s.r, cy = yt - s.r, q = std::numbers::sqrt2 / 2;
    pic.arc(cx, -cy, s.r, std::numbers::pi / 4, 5 * std::numbers::pi / 4, qb(colore));
    const double ax = cx + s.r * q, ay = cy + s.r * q, gx = s.g * q, d = 2 * s.r * q;
    pic.line(ax, -ay, ax + gx, -(ay - gx), qb(colore));
    pic.line(ax - d, -(ay - d), ax - d + gx, -(ay - d - gx), qb(colore));
    pic.line(xl, -yb, xl, -(yt - s.r), qb(colore));
}

// Its top, right and bottom sides.
void lati(platform::Surface& pic, const SezioneContrappeso& s, double x0, double y0, int colore) {
    const double xl = x0 - s.Bt / 2 + s.c, xr = x0 + s.Bt / 2 - s.c, yt = y0 + s.h / 2 - s.c, yb = y0 - s.h / 2 + s.c;
    pic.line(xl + s.r, -yt, xr, -yt, qb(colore));
    pic.line(xr, -yt, xr, -yb, qb(colore));
    pic.line(xr, -yb, xl, -yb, qb(colore));
}

// A vertical dash-dot line from y upward, in steps of 1: dash, gap, dot, gap, until the end of
// a dash or the dot reaches `fine`.
void taglio(platform::Surface& pic, double x, double y, double fine) {
    if (!(fine > y) || !std::isfinite(fine - y)) return;
    while (true) {
        pic.line(x, -y, x, -(y + 1), qb(8));
        y += 1;
        if (y >= fine) break;
        y += 1;
        pic.pset(x, -y, qb(8));
        if (y >= fine) break;
        y += 1;
    }
}

}  // namespace

TelaioSezioneContrappeso TelaioSezioneContrappesoPx(int larghezza_px, int altezza_px, double Bt, double h) {
    TelaioSezioneContrappeso t;
    const double W = std::max(1, larghezza_px), H = std::max(1, altezza_px);
    t.ScaleWidth = Bt + 2 * 20 + 30;
    t.ScaleHeight = t.ScaleWidth * H / W;
    if (h < t.ScaleHeight) {
        t.ScaleHeight = h + 15;
        t.ScaleWidth = t.ScaleHeight * W / H;
    }
    t.k = t.ScaleWidth / W;
    t.x0 = t.ScaleWidth / 2;
    t.y0 = -t.ScaleHeight / 2 - 9 * t.k;
    return t;
}

std::string EtichettaStaffaContrappeso(int diametro, double passo) {
    std::string e = "Staffa ø";
    e += std::to_string(diametro) + "/" + rt::trim(rt::str(passo)) + " cm";
    return e;
}

void VistaSezioneContrappeso(platform::Surface& pic, const SezioneContrappeso& s) {
    const TelaioSezioneContrappeso t = telaio(pic, s, s.TitoloSezione);
    const double x0 = t.x0, y0 = t.y0, sx = x0 - s.Bt / 2 - 20, dx = x0 + s.Bt / 2 + 20;
    pic.box(sx, -(y0 + s.h / 2), dx, -(y0 - s.h / 2), platform::RGB(227, 227, 227), true);
    if (s.Soletta > 0) {
        const platform::Color blocco = platform::RGB(250, 100, 30);
        pic.box(sx, -(y0 + s.h / 2 - s.Soletta), x0 - s.Bt / 2, -(y0 - s.h / 2), blocco, true);
        pic.box(x0 + s.Bt / 2, -(y0 + s.h / 2 - s.Soletta), dx, -(y0 - s.h / 2), blocco, true);
    }
    pic.set_draw_width(1);
    pic.line(sx, -(y0 + s.h / 2), dx, -(y0 + s.h / 2), qb(9));
    pic.line(sx, -(y0 - s.h / 2), dx, -(y0 - s.h / 2), qb(9));
    taglio(pic, sx, y0 - 20, y0 + s.h + 10);
    taglio(pic, dx, y0 - 20, y0 + s.h + 10);
    font7(pic);
    if (s.h > 0) testo(pic, sx - pic.text_width("000"), y0 + pic.text_height("0") / 2, rt::str(s.h));
    if (s.Bt > 0) testo(pic, x0 - pic.text_width("00") / 2, y0 - s.h / 2 - 1, rt::str(s.Bt));
    pic.set_fill_style(platform::FillStyle::Solid);
    pic.set_fill_color(qb(4));
    gancio(pic, s, x0, y0, 4);
    lati(pic, s, x0, y0, 4);
    for (const DotSezioneContrappeso& d : s.dots) {
        pic.set_fill_color(qb(d.selezionato ? 12 : 4));
        const double x = x0 - s.Bt / 2 + 2 + d.x, y = y0 + s.h / 2 - s.c + d.y;
        pic.circle(x, -y, s.rho, qb(4));
        testo(pic, x - pic.text_width("00") / 2, y < y0 ? y + 6 : y - 3, rt::str(d.posizione));
    }
    pic.set_fill_style(platform::FillStyle::Transparent);
}

void VistaStaffaContrappeso(platform::Surface& pic, const SezioneContrappeso& s) {
    const TelaioSezioneContrappeso t = telaio(pic, s, s.TitoloStaffa);
    const double x0 = t.x0, y0 = t.y0;
    pic.set_draw_width(2);
    font7(pic);
    const double xl = x0 - s.Bt / 2 + s.c, yb = y0 - s.h / 2 + s.c;
    if (s.h > 0) testo(pic, xl - pic.text_width("000"), y0 + pic.text_height("0") / 2, rt::str(s.h - 2 * s.c));
    if (s.Bt > 0) testo(pic, x0 - pic.text_width("00") / 2, yb - 1, rt::str(s.Bt - 2 * s.c));
    pic.set_fill_style(platform::FillStyle::Solid);
    pic.set_fill_color(qb(12));
    gancio(pic, s, x0, y0, 12);
    const double sopra = y0 + s.h / 2 + 2;
    const std::string staffa = EtichettaStaffaContrappeso(s.DiametroStaffa, s.PassoStaffa);
    const std::string lunghezza = s.PrefissoLunghezza + rt::trim(rt::str(s.LunghezzaStaffa));
    const double xs = x0 - s.Bt / 2 + s.XEtichettaStaffa;
    testo(pic, xs, sopra, staffa);
    // A narrow member leaves no room between the two labels: the length follows the stirrup's
    // label a blank after its end, or goes a line higher when it would leave the picture.
    double xl_ = x0 + s.XEtichettaLunghezza, yl = sopra;
    const double fine = xs + pic.text_width(staffa) + pic.text_width(" ");
    if (xl_ < fine) {
        if (fine + pic.text_width(lunghezza) <= t.ScaleWidth) xl_ = fine;
        else yl = sopra + pic.text_height(staffa);
    }
    testo(pic, xl_, yl, lunghezza);
    lati(pic, s, x0, y0, 12);
    pic.set_draw_width(1);
    pic.set_fill_style(platform::FillStyle::Transparent);
}

}  // namespace dunor
