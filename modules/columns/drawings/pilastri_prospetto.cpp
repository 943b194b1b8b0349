#include "modules/columns/drawings/pilastri_prospetto.h"

#include <algorithm>
#include <cstddef>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/format.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

void L(double x1, double y1, double x2, double y2) {
    auto& d = Disegno;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    Linea(1);
}

// The primitives on the picture, screen only, and the drawing state back as it was.
struct SuPicture {
    platform::Surface* pic_prima = Disegno.PicDisegno;
    bool no_reg = Disegno.NoRegDis, schermo = Disegno.DisegnoSuSchermo;
    int colore = Disegno.ColoreDis;
    explicit SuPicture(platform::Surface& pic) {
        Disegno.PicDisegno = &pic;
        Disegno.NoRegDis = true;
        Disegno.DisegnoSuSchermo = true;
        Disegno.UsaCoordAss = 0;
        Disegno.ColoreDis = 8;
    }
    ~SuPicture() {
        Disegno.PicDisegno = pic_prima;
        Disegno.NoRegDis = no_reg;
        Disegno.DisegnoSuSchermo = schermo;
        Disegno.ColoreDis = colore;
    }
    SuPicture(const SuPicture&) = delete;
    SuPicture& operator=(const SuPicture&) = delete;
};

}  // namespace

void DisegnaFondazionePilastri(double xl1, double xr1, double y) {
    for (double x : {xl1, xr1}) L(x, y, x, y - 25), L(x, y - 30, x, y - 50);
    for (double yt : {y - 25, y - 30}) {
        for (double x = xl1 - 15;; x += 10) {
            L(x, yt, x + 5, yt);
            if (x + 5 >= xr1 + 15) break;
        }
    }
    for (int lato : {-1, 1}) {
        const double x = lato < 0 ? xl1 : xr1;
        L(x, y - 50, x + lato * 5, y - 50);
        L(x + lato * 5, y - 50, x + lato * 45, y - 70);
        L(x + lato * 45, y - 70, x + lato * 45, y - 90);
    }
    L(xl1 - 60, y - 90, xr1 + 45, y - 90);
    L(xr1 + 45, y - 90, xr1 + 60, y - 90);
    L(xl1 - 60, y - 90, xl1 - 60, y - 105);
    L(xr1 + 60, y - 90, xr1 + 60, y - 105);
    L(xl1 - 60, y - 105, xr1 + 60, y - 105);
}

void DisegnaQuotaLivelloPilastri(double xa, double ya, const std::string& testo, double altezza_testo) {
    L(xa, ya, xa + 4, ya + 6);
    L(xa, ya, xa - 4, ya + 6);
    L(xa - 4, ya + 6, xa + 26, ya + 6);
    auto& d = Disegno;
    d.XTesto = xa - 4;
    d.YTesto = ya + 10;
    d.TestoDis = testo;
    d.AltezzaTesto = altezza_testo;
    d.AngoloTesto = 0;
    Testo();
}

ElevazionePilastri DisegnaElevazionePilastri(platform::Surface& pic, const StatoPilastrata& s, const TelaioPilastri& t,
                                             const StatoArmature& a, double h_testo, double scale_top,
                                             const std::vector<int>& livelli_prima) {
    ElevazionePilastri e;
    pic.cls();
    const double wpx = std::max(1, pic.width_pixels()), hpx = std::max(1, pic.height_pixels());
    const double W = kLarghezzaElevazionePilastri;
    pic.scale(0, scale_top, W, scale_top + W * hpx / wpx);
    e.ScalaPixelFe = W / wpx;
    pic.set_font_size(8.25);
    e.LivelloStaffa.assign(u(std::max(a.NumStaffe, 0) + 1), 0);
    for (std::size_t j = 1; j < e.LivelloStaffa.size() && j < livelli_prima.size(); ++j) e.LivelloStaffa[j] = livelli_prima[j];
    for (int j = 1; j <= a.NumStaffe; ++j)
        if (const int i = PianoBlocco(t, a.Staffe, j)) e.LivelloStaffa[u(j)] = i;
    if (t.NumPiani < 1) return e;
    const SuPicture su(pic);
    e.Quote = DisegnaLineeElevazionePilastri(s, t, h_testo);
    return e;
}

std::vector<QuotaLivelloPilastri> DisegnaLineeElevazionePilastri(const StatoPilastrata& s, const TelaioPilastri& t,
                                                                 double h_testo) {
    std::vector<QuotaLivelloPilastri> quote;
    const int n = t.NumPiani;
    if (n < 1) return quote;
    const double tr = s.AltezzaTrave;
    for (int i = 1; i <= n; ++i) {
        const double xr = t.Destra[u(i)], xl = t.Sinistra[u(i)];
        const double y0 = t.Piede[u(i)], yt = t.Piede[u(i + 1)];
        const double xr2 = i < n ? t.Destra[u(i + 1)] : xr, xl2 = i < n ? t.Sinistra[u(i + 1)] : xl;
        L(xr, y0, xr, yt - tr);
        L(xr, yt - tr, xr + 50, yt - tr);
        L(xr2, yt, xr + 50, yt);
        L(xl, y0, xl, yt - tr);
        L(xl, yt - tr, xl - 50, yt - tr);
        L(xl2, yt, xl - 50, yt);
        QuotaLivelloPilastri q{xl - 40, yt, rt::format_number(at(s.QuotaPiano, i + 1) / 100, "0.00")};
        DisegnaQuotaLivelloPilastri(q.x, q.y, q.testo, h_testo);
        quote.push_back(q);
    }
    L(t.Destra[u(n)], t.Piede[u(n + 1)], t.Sinistra[u(n)], t.Piede[u(n + 1)]);
    const double xr1 = t.XFacciaDestra, xl1 = t.Sinistra[1], yb = t.YBasePilastro;
    for (double y : {yb, yb - tr}) L(xr1, y, xr1 + 50, y), L(xl1, y, xl1 - 50, y);
    QuotaLivelloPilastri base{xl1 - 40, yb, rt::format_number(0.0, "0.00")};
    DisegnaQuotaLivelloPilastri(base.x, base.y, base.testo, h_testo);
    quote.push_back(base);
    DisegnaFondazionePilastri(xl1, xr1, yb - tr);
    return quote;
}

}  // namespace dunor
