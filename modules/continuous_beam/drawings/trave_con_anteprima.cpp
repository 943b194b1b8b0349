#include "modules/continuous_beam/drawings/trave_con_anteprima.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <vector>

#include "common/drawing/tratteggio.h"
#include "common/stato_vista.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr int kRigheBase = 50;  // distributed rows of a span that get a base of their own

class Disegno {
public:
    Disegno(platform::Surface& s, const DatiTrave& d, const ParametriAnteprima& p) : s_(s), d_(d), p_(p) {}

    void tutto(const SegnoAnteprima& m);

private:
    // Points in preview units, y upward.
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    // One element: a failure leaves it missing from the picture and goes on with the next.
    template <class F>
    void elemento(int passo, F f) {
        try {
            f();
        } catch (const std::exception& e) {
            rt::log_trapped_error("02-An, case " + (segno_.pagina < 0 ? std::string() : std::to_string(segno_.pagina)) + " ",
                                  passo, rt::kInvalidCall, e.what());
        }
    }
    void rottura(int j, double y);
    void nome_appoggio(int j);
    void blocco(double xa, double xb, double ya, double yb, int colore) {
        linea(xa, ya, xb, ya, colore);
        linea(xb, ya, xb, yb, colore);
        linea(xb, yb, xa, yb, colore);
        linea(xa, yb, xa, ya, colore);
    }
    void carico_distribuito(int k, int r, int colonna_segnata);
    void forza(int k, int r);
    void coppia(int k, int r);
    double base_riga(int k, int r) const;

    platform::Surface& s_;
    const DatiTrave& d_;
    const ParametriAnteprima& p_;
    SegnoAnteprima segno_;
    int n_ = 0;
    double u_ = 1, yT_ = 0, yB_ = 0, yF_ = 0, y0_ = 0, y1_ = 0, yP_ = 0;
    std::vector<double> x_;
    bool ultimo_ = false;
};

double L(const DatiTrave& d, int k) { return d.LuceCampata[k]; }

void Disegno::rottura(int j, double y) {
    const double w = d_.LarghezzaAppoggio[j], x = x_[j];
    linea(x - w / 2 - 15, y, x - 5, y, 7);
    linea(x - 5, y, x - 2, y + 9, 7);
    linea(x - 2, y + 9, x + 2, y - 9, 7);
    linea(x + 2, y - 9, x + 5, y, 7);
    linea(x + 5, y, x + d_.LarghezzaAppoggio[j] / 2 + 15, y, 7);
}

void Disegno::nome_appoggio(int j) {
    const std::string& nome = d_.NomeAppoggio[j];
    s_.set_fore_color(platform::qb_color(0));
    s_.set_current_x(x_[j] - s_.text_width(nome) / 2);
    s_.set_current_y(-(yF_ - 10));
    s_.print(nome, false);
}

double Disegno::base_riga(int k, int r) const {
    double y = y1_;
    for (int q = 1; q < r && q <= kRigheBase; ++q)
        y += p_.ScalaCarichiQ * std::max(d_.CarDistrIniziale[k][q], d_.CarDistrFinale[k][q]) + 10;
    return y;
}

void Disegno::carico_distribuito(int k, int r, int colonna) {
    const double yr = base_riga(k, r);
    const double xs = x_[k] + d_.CarDistrDistanza[k][r], a = d_.CarDistrAmpiezza[k][r], xe = xs + a;
    const double qs = d_.CarDistrIniziale[k][r], qe = d_.CarDistrFinale[k][r], sq = p_.ScalaCarichiQ;
    const int colore = colonna < 0 ? 2 : 12;
    const auto spessore = [&](int c) { s_.set_draw_width(colonna == c ? 3 : 1); };
    if (colonna == 3) {
        s_.set_draw_width(3);
        linea(x_[k], yr, xs, yr, colore);
    }
    spessore(4);
    linea(xs, yr, xe, yr, colore);
    spessore(2);
    linea(xe, yr + sq * qe, xe, yr, colore);
    s_.set_draw_width(1);
    linea(xe, yr + sq * qe, xs, yr + sq * qs, colore);
    spessore(1);
    linea(xs, yr + sq * qs, xs, yr, colore);
    s_.set_draw_width(1);
    if (colonna < 0 && a > 0 && TrattiDisegnabili(a, 20))
        for (double o = 20; o <= a; o += 20) linea(xs + o, yr, xs + o, yr + sq * (qs + o * (qe - qs) / a), 2);
}

void Disegno::forza(int k, int r) {
    const double x = x_[k] + d_.ForzaDistanza[k][r], F = d_.ForzaConc[k][r];
    const int s = rt::sgn(F);
    linea(x, yP_, x, yP_ + 0.1 * F, 9);
    linea(x, yP_, x - 20, yP_ + 20 * s, 9);
    linea(x, yP_, x + 20, yP_ + 20 * s, 9);
}

void Disegno::coppia(int k, int r) {
    const double x = x_[k] + d_.CoppiaDistanza[k][r];
    const int s = rt::sgn(d_.CoppiaConc[k][r]);
    // The upper half: angles run counter-clockwise as seen on the picture.
    s_.arc(x, -yP_, 50, 0, std::numbers::pi, platform::qb_color(9));
    linea(x, yP_, x, yP_ + 10, 9);
    const double px = x + 52 * s, py = yP_ + 10;
    linea(px, py, px - 40 * s, py + 5, 9);
    linea(px, py, px + 5, py + 40, 9);
}

void Disegno::tutto(const SegnoAnteprima& m) {
    segno_ = m;
    const DatiTrave& d = d_;
    n_ = d.NumCampate;
    const int n = n_;
    const TotaliTrave t = Totali(d);
    const double Ltot = t.LunghezzaTotale + t.LuceSbalzoSin + t.LuceSbalzoDes;
    const double W = Ltot + 60;
    s_.scale(0, 0, W, 0.75 * W);
    Vista.XOrigine = W / 2;
    Vista.YOrigine = -0.75 * W / 2;
    u_ = W / 800;
    Vista.MargineDis = 20;
    x_.assign(n + 2, 0);
    x_[1] = Vista.XOrigine - Ltot / 2 + L(d, 0);
    x_[0] = x_[1] - L(d, 0);
    for (int k = 1; k <= n; ++k) x_[k + 1] = x_[k] + L(d, k);
    yT_ = Vista.YOrigine + 50;
    ultimo_ = d.UltimoImpalcato == 1;
    yB_ = ultimo_ ? yT_ : yT_ - 20;
    double hmax = 0;
    for (int k = 0; k <= n + 1; ++k) hmax = std::max(hmax, d.AltezzaTotale[k]);
    yF_ = yB_ - hmax - 20;
    const auto b = [&](int k) { return yB_ - d.AltezzaTotale[k]; };
    const auto w = [&](int j) { return d.LarghezzaAppoggio[j]; };
    s_.set_draw_width(1);
    s_.set_font_name("Arial");
    s_.set_font_size(7);

    // Beam and columns.
    elemento(3, [&] {
        const double xL = x_[1] - w(1) / 2;
        if (L(d, 0) > 0) {
            if (!ultimo_) linea(xL, yT_, xL, yB_, 4);
            linea(xL, yB_, x_[0], yB_, 4);
            linea(x_[0], yB_, x_[0], b(0), 4);
            linea(x_[0], b(0), xL, b(0), 4);
            linea(xL, b(0), xL, yF_, 4);
        } else {
            linea(xL, yT_, xL, yF_, 4);
        }
        rottura(1, yF_);
        nome_appoggio(1);
        if (!ultimo_) rottura(1, yT_);
        for (int k = 1; k <= n; ++k) {
            const double xR = x_[k] + w(k) / 2, xN = x_[k + 1] - w(k + 1) / 2;
            linea(xR, yF_, xR, b(k), 4);
            linea(xR, b(k), xN, b(k), 4);
            linea(xN, b(k), xN, yF_, 4);
            nome_appoggio(k + 1);
            if (ultimo_) {
                linea(x_[k] - w(k) / 2, yT_, xN, yT_, 4);
            } else {
                linea(xR, yT_, xR, yB_, 4);
                linea(xR, yB_, xN, yB_, 4);
                linea(xN, yB_, xN, yT_, 4);
                rottura(k + 1, yT_);
            }
            rottura(k + 1, yF_);
        }
        const double xE = x_[n + 1] + w(n + 1) / 2;
        if (L(d, n + 1) > 0) {
            const double xf = x_[n + 1] + L(d, n + 1);
            linea(xE, yF_, xE, b(n + 1), 4);
            linea(xE, b(n + 1), xf, b(n + 1), 4);
            linea(xf, b(n + 1), xf, yB_, 4);
            linea(xf, yB_, xE, yB_, 4);
            if (ultimo_)
                linea(xE, yB_, xE - w(n + 1), yB_, 4);
            else
                linea(xE, yB_, xE, yT_, 4);
        } else {
            linea(xE, yF_, xE, yT_, 4);
            if (ultimo_) linea(xE - w(n + 1), yT_, xE, yT_, 4);
        }
    });

    // Permanent loads.
    const double sg = p_.ScalaCarichiG;
    y0_ = yT_ + 20 * u_;
    elemento(4, [&] {
        for (int k = 0; k <= n + 1; ++k) {
            const double xa = x_[k], xb = x_[k] + L(d, k);
            const double g1 = y0_ + sg * d.CaricoG1[k], g2 = g1 + sg * d.CaricoG2[k];
            blocco(xa, xb, y0_, g1, 1);
            blocco(xa, xb, g1, g2, 1);
            if (!TrattiDisegnabili(L(d, k), 20)) continue;
            for (double o = 20; o <= L(d, k); o += 20) {
                linea(xa + o, y0_, xa + o, g1, 1);
                linea(xa + o, g1, xa + o, g2, 1);
            }
        }
    });

    // Distributed loads, each row of a span stacked above the one below.
    double g1max = 0, g2max = 0;
    for (int k = 0; k <= n + 1; ++k) {
        g1max = std::max(g1max, d.CaricoG1[k]);
        g2max = std::max(g2max, d.CaricoG2[k]);
    }
    y1_ = y0_ + sg * std::nearbyint(g1max) + sg * std::nearbyint(g2max) + 10;
    elemento(5, [&] {
        for (int k = 0; k <= n + 1; ++k)
            for (int r = 1; r <= d.NumCarDistr[k]; ++r) carico_distribuito(k, r, -1);
    });
    yP_ = yT_ + 5;
    elemento(6, [&] {
        for (int k = 0; k <= n + 1; ++k)
            for (int r = 1; r <= d.NumForzeConc[k]; ++r) forza(k, r);
    });
    elemento(7, [&] {
        for (int k = 0; k <= n + 1; ++k)
            for (int r = 1; r <= d.NumCoppie[k]; ++r) coppia(k, r);
    });

    // The mark of the current cell.
    if (m.pagina < 0 || m.pagina > 5) return;
    elemento(8, [&] {
        const int c = m.colonna;
        s_.set_draw_width(2);
        if (m.pagina == 0) {
            const int i = m.campata;
            if (i < 0 || i > n + 1) return;
            const double h = d.AltezzaTotale[i], B = d.BaseMaggiore[i], bw = d.BaseAnima[i], a = d.AltezzaAla[i];
            const double xo = Vista.XOrigine, yS = 1.5 * Vista.YOrigine - h / 2 + h * u_;
            s_.set_draw_width(1);
            linea(xo - B * u_, yS, xo + B * u_, yS, 9);
            linea(xo - B * u_, yS, xo - B * u_, yS - 2 * a * u_, 9);
            linea(xo + B * u_, yS, xo + B * u_, yS - 2 * a * u_, 9);
            linea(xo - B * u_, yS - 2 * a * u_, xo - bw * u_, yS - 2 * a * u_, 9);
            linea(xo + B * u_, yS - 2 * a * u_, xo + bw * u_, yS - 2 * a * u_, 9);
            linea(xo - bw * u_, yS - 2 * a * u_, xo - bw * u_, yS - 2 * h * u_, 9);
            linea(xo + bw * u_, yS - 2 * a * u_, xo + bw * u_, yS - 2 * h * u_, 9);
            linea(xo - bw * u_, yS - 2 * h * u_, xo + bw * u_, yS - 2 * h * u_, 9);
            s_.set_draw_width(2);
            const double g1 = y0_ + sg * d.CaricoG1[i], g2 = g1 + sg * d.CaricoG2[i];
            switch (c) {
                case 1: linea(x_[i], yT_ - 40 - h, x_[i] + L(d, i), yT_ - 40 - h, 12); break;
                case 2: blocco(x_[i], x_[i] + L(d, i), y0_, g1, 12); break;
                case 3: blocco(x_[i], x_[i] + L(d, i), g1, g2, 12); break;
                case 4: linea(xo - bw * u_, yS - 2 * h * u_ - 20 * u_, xo + bw * u_, yS - 2 * h * u_ - 20 * u_, 12); break;
                case 5: linea(xo - B * u_, yS + 20 * u_, xo + B * u_, yS + 20 * u_, 12); break;
                case 6: linea(xo + B * u_ + 20 * u_, yS, xo + B * u_ + 20 * u_, yS - 2 * a * u_, 12); break;
                case 7: linea(xo + B * u_ + 20 * u_, yS, xo + B * u_ + 20 * u_, yS - 2 * h * u_, 12); break;
                default: break;
            }
            if (c >= 4 && c <= 7 && TrattiDisegnabili(40 + h, 20)) {
                s_.set_draw_width(1);
                const double xm = x_[i] + L(d, i) / 2;
                for (double q = 0; q <= 40 + h; q += 20) linea(xm, yT_ - q, xm, yT_ - q - 10, 12);
            }
        } else if (m.pagina == 1) {
            const int j = m.campata;
            if (c == 2 && j >= 1 && j <= n + 1) {
                const double y = yT_ - 40 - d.AltezzaTotale[j - 1] - 20 * u_;
                linea(x_[j] - w(j) / 2, y, x_[j] + w(j) / 2, y, 12);
            }
        } else if (m.pagina == 3) {
            const int k = m.campata, r = m.carico;
            if (k >= 0 && k <= n + 1 && r >= 1 && r <= d.NumCarDistr[k] && c != 6)
                carico_distribuito(k, r, c == 5 ? 0 : c);
        } else if (m.pagina == 4 || m.pagina == 5) {
            const int k = m.campata, r = m.carico;
            const int conta = m.pagina == 4 ? d.NumForzeConc[k < 0 || k > n + 1 ? 0 : k] : d.NumCoppie[k < 0 || k > n + 1 ? 0 : k];
            if (k < 0 || k > n + 1 || r < 1 || r > conta) return;
            s_.set_draw_width(1);
            const double x = x_[k] + (m.pagina == 4 ? d.ForzaDistanza[k][r] : d.CoppiaDistanza[k][r]);
            if (m.pagina == 4) {
                const int s = rt::sgn(d.ForzaConc[k][r]);
                linea(x, yP_, x, yP_ + 0.1 * d.ForzaConc[k][r], 12);
                linea(x, yP_, x - 20, yP_ + 20 * s, 12);
                linea(x, yP_, x + 20, yP_ + 20 * s, 12);
            } else {
                const int s = rt::sgn(d.CoppiaConc[k][r]);
                s_.arc(x, -yP_, 50, 0, std::numbers::pi, platform::qb_color(12));
                linea(x, yP_, x, yP_ + 10, 12);
                linea(x + 52 * s, yP_ + 10, x + 12 * s, yP_ + 15, 12);
                linea(x + 52 * s, yP_ + 10, x + 52 * s + 5, yP_ + 50, 12);
            }
            if (c == 2) {
                s_.set_draw_width(3);
                linea(x_[k], yT_ - 20, x, yT_ - 20, 12);
            }
        }
        s_.set_draw_width(1);
    });
    s_.set_draw_width(1);
}

}  // namespace

TotaliTrave Totali(const DatiTrave& d) {
    TotaliTrave t;
    const int n = d.NumCampate;
    if (static_cast<int>(d.LuceCampata.size()) < n + 2) return t;
    for (int k = 1; k <= n; ++k) t.LunghezzaTotale += d.LuceCampata[k];
    t.LuceSbalzoSin = d.LuceCampata[0];
    t.LuceSbalzoDes = d.LuceCampata[n + 1];
    return t;
}

void DisegnaAnteprima(platform::Surface& pic, const DatiTrave& d, const ParametriAnteprima& p,
                      const SegnoAnteprima& segno) {
    pic.cls();
    if (static_cast<int>(d.LuceCampata.size()) < d.NumCampate + 2) return;
    Disegno(pic, d, p).tutto(segno);
}

}  // namespace dunor
