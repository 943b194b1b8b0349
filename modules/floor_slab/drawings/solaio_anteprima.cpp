#include "modules/floor_slab/drawings/solaio_anteprima.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/drawing/tratteggio.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kScalaCarichi = 0.15;  // drawing units per kg/m² of load
constexpr double kPassoTratteggio = 20;  // hatch lines every 20 units from a band's left end

// Colours of the 16-colour palette.
constexpr int kRosso = 4, kBlu = 1, kAzzurro = 9, kGrigio = 8, kRossoChiaro = 12, kNero = 0;

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiSolaio& d, int tipo) : s_(s), d_(d), strutturali_(tipo == 1) {}

    EsitoAnteprimaSolaio disegna(const EvidenzaSolaio& e);

private:
    // Each step is trapped on its own: a failure leaves that part out and the sketch goes on.
    template <class F>
    void passo(int cl, F f) {
        rt::run_trapped("01-An", [&](int& c) {
            c = cl;
            f();
        });
    }
    // A point (x, y) of the model, y upward, is drawn at (x, -y).
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    // Band over [xa, xa + lung] from ya up to yb: its four sides, then the hatching.
    void banda(double xa, double lung, double ya, double yb, int colore) {
        const double xb = xa + lung;
        linea(xa, ya, xb, ya, colore);
        linea(xb, ya, xb, yb, colore);
        linea(xb, yb, xa, yb, colore);
        linea(xa, yb, xa, ya, colore);
        if (!TrattiDisegnabili(lung - 1, kPassoTratteggio)) return;
        for (int k = 1; k * kPassoTratteggio <= lung - 1; ++k) linea(xa + k * kPassoTratteggio, ya, xa + k * kPassoTratteggio, yb, colore);
    }
    void nome(int j);
    void elevazione();
    void carichi();
    void sezione();
    void evidenza(const EvidenzaSolaio& e);

    // Elements of the arrays (a missing one is a subscript error, trapped by the step).
    double luce(int k) const { return d_.LuceCampata.at(static_cast<std::size_t>(k)); }
    double base(int j) const { return d_.BaseAppoggio.at(static_cast<std::size_t>(j)); }
    double alt(int j) const { return d_.AltezzaAppoggio.at(static_cast<std::size_t>(j)); }
    double carico_totale(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return d_.CaricoG1.at(i) + d_.CaricoG2.at(i) + d_.CaricoQ.at(i);
    }
    double asse(int j) const { return x_.at(static_cast<std::size_t>(j)); }
    double fondo(int j) const { return yt_ - alt(j); }  // every beam hangs from the slab top

    platform::Surface& s_;
    const DatiSolaio& d_;
    bool strutturali_;
    int n_ = 0;
    double Ls_ = 0, Ld_ = 0, Ltot_ = 0;
    double XO_ = 0, YO_ = 0, r_ = 0, p_ = 0;
    double x0_ = 0, yb_ = 0, yt_ = 0, ys_ = 0, yq_ = 0, yr_ = 0;
    std::vector<double> x_;  // support axes, index 1 … N + 1
};

void Schizzo::nome(int j) {
    const std::string& t = d_.NomeAppoggio.at(static_cast<std::size_t>(j));
    s_.set_fore_color(platform::qb_color(kNero));
    s_.set_current_x(asse(j) - s_.text_width(t) / 2);
    s_.set_current_y(-yb_);
    s_.print(t, false);
}

void Schizzo::elevazione() {
    s_.set_draw_width(2);
    const int n = n_;
    passo(21, [&] { nome(1); });
    // Left end, from the bottom of beam 1 at its left face: the cantilever's underside is flush
    // with the slab's soffit.
    passo(22, [&] {
        const double xf = asse(1) - base(1) / 2;
        if (Ls_ > 0) {
            const double xp = x0_ - Ls_, ym = ys_ + d_.AltezzaSbalzoSin;
            linea(xf, fondo(1), xf, ys_, kRosso);
            linea(xf, ys_, xp, ys_, kRosso);
            linea(xp, ys_, xp, ym, kRosso);
            linea(xp, ym, xf, ym, kRosso);
            linea(xf, ym, xf, yt_, kRosso);
        } else {
            linea(xf, fondo(1), xf, yt_, kRosso);
        }
    });
    passo(23, [&] { linea(asse(1) - base(1) / 2, yt_, asse(n + 1) + base(n + 1) / 2, yt_, kRosso); });
    passo(24, [&] { linea(asse(1) - base(1) / 2, fondo(1), asse(1) + base(1) / 2, fondo(1), kRosso); });
    for (int i = 1; i <= n; ++i)
        passo(25, [&] {
            const double xd = asse(i) + base(i) / 2, xs = asse(i + 1) - base(i + 1) / 2;
            linea(xd, fondo(i), xd, ys_, kRosso);
            linea(xd, ys_, xs, ys_, kRosso);
            linea(xs, ys_, xs, fondo(i + 1), kRosso);
            nome(i + 1);
            linea(xs, fondo(i + 1), asse(i + 1) + base(i + 1) / 2, fondo(i + 1), kRosso);
        });
    passo(26, [&] {
        const double xf = asse(n + 1) + base(n + 1) / 2;
        if (Ld_ > 0) {
            const double xp = x0_ + Ltot_ + Ld_, ym = ys_ + d_.AltezzaSbalzoDes;
            linea(xf, fondo(n + 1), xf, ys_, kRosso);
            linea(xf, ys_, xp, ys_, kRosso);
            linea(xp, ys_, xp, ym, kRosso);
            linea(xp, ym, xf, ym, kRosso);
            linea(xf, ym, xf, yt_, kRosso);
        } else {
            linea(xf, fondo(n + 1), xf, yt_, kRosso);
        }
    });
}

void Schizzo::carichi() {
    s_.set_draw_width(1);
    const int n = n_;
    passo(31, [&] {
        if (Ls_ > 0) {
            const double q = d_.CaricoG1SbalzoSin + d_.CaricoG2SbalzoSin + d_.CaricoQSbalzoSin;
            banda(x0_ - Ls_, Ls_, yq_, yq_ + kScalaCarichi * q, kBlu);
        }
    });
    for (int i = 1; i <= n; ++i)
        passo(32, [&] { banda(asse(i), luce(i), yq_, yq_ + kScalaCarichi * carico_totale(i), kBlu); });
    passo(33, [&] {
        if (Ld_ > 0) {
            const double q = d_.CaricoG1SbalzoDes + d_.CaricoG2SbalzoDes + d_.CaricoQSbalzoDes;
            banda(x0_ + Ltot_, Ld_, yq_, yq_ + kScalaCarichi * q, kBlu);
        }
    });
}

void Schizzo::sezione() {
    s_.set_draw_width(1);
    passo(41, [&] {
        const double p = p_, i = d_.InterasseTravetti * p, b = d_.LarghezzaNervatura * p;
        const double H = d_.AltezzaSolaio * p, d = (d_.AltezzaSolaio - d_.SpessoreSoletta) * p;
        const double xa = XO_ - i, xb = XO_ + i, yr = yr_;
        // Faces of the two ribs, left to right.
        const double f1 = XO_ - i / 2 - b / 2, f2 = XO_ - i / 2 + b / 2, f3 = XO_ + i / 2 - b / 2, f4 = XO_ + i / 2 + b / 2;
        linea(xa, yr, xb, yr, kAzzurro);
        for (double f : {f1, f2, f3, f4}) linea(f, yr, f, yr + d, kAzzurro);
        linea(xa, yr + H, xb, yr + H, kAzzurro);
        // Underside of the topping over the three openings.
        linea(xa, yr + d, f1, yr + d, kAzzurro);
        linea(f2, yr + d, f3, yr + d, kAzzurro);
        linea(f4, yr + d, xb, yr + d, kAzzurro);
        // The blocks: both diagonals of the middle one, two lines in each half block.
        linea(f2, yr, f3, yr + d, kAzzurro);
        linea(f2, yr + d, f3, yr, kAzzurro);
        linea(xa, yr + d / 2, f1, yr, kAzzurro);
        linea(xa, yr + d / 2, f1, yr + d, kAzzurro);
        linea(xb, yr + d / 2, f4, yr, kAzzurro);
        linea(xb, yr + d / 2, f4, yr + d, kAzzurro);
        // The section's edges.
        linea(xa, yr - 5 * p, xa, yr + H + 5 * p, kGrigio);
        linea(xb, yr - 5 * p, xb, yr + H + 5 * p, kGrigio);
    });
}

void Schizzo::evidenza(const EvidenzaSolaio& e) {
    const int c = e.codice;
    passo(5, [&] {
        const double r = r_, p = p_, yl = yb_ - 20 * r;
        const double i = d_.InterasseTravetti * p, b = d_.LarghezzaNervatura * p, H = d_.AltezzaSolaio * p;
        const double xs = XO_ - i - 5 * p;
        const int rc = kRossoChiaro;
        s_.set_draw_width(2);
        // A cantilever's loads: G1 (with G2 when the finishes are structural), G2 alone, Q.
        const auto g1_sbalzo = [&](double x, double L, double g1, double g2) {
            if (L > 0) banda(x, L, yq_, yq_ + kScalaCarichi * (g1 + (strutturali_ ? g2 : 0)), rc);
        };
        const auto g2_sbalzo = [&](double x, double L, double g1, double g2) {
            if (!strutturali_ && L > 0) banda(x, L, yq_ + kScalaCarichi * g1, yq_ + kScalaCarichi * (g1 + g2), rc);
        };
        const auto q_sbalzo = [&](double x, double L, double g, double q) {
            if (L > 0) banda(x, L, yq_ + kScalaCarichi * g, yq_ + kScalaCarichi * (g + q), rc);
        };
        const double xsin = x0_ - Ls_, xdes = x0_ + Ltot_;
        const double g1s = d_.CaricoG1SbalzoSin, g2s = d_.CaricoG2SbalzoSin, g1d = d_.CaricoG1SbalzoDes, g2d = d_.CaricoG2SbalzoDes;
        switch (c) {
            case kCampoLuceSbalzoSin: linea(x0_, yl, x0_ - Ls_, yl, rc); break;
            case kCampoAltezzaSbalzoSin:
                linea(x0_ - Ls_ - 20, ys_, x0_ - Ls_ - 20, ys_ + d_.AltezzaSbalzoSin, rc);
                break;
            case kCampoCaricoG1SbalzoSin: s_.set_draw_width(1); g1_sbalzo(xsin, Ls_, g1s, g2s); break;
            case kCampoCaricoQSbalzoSin: s_.set_draw_width(1); q_sbalzo(xsin, Ls_, g1s + g2s, d_.CaricoQSbalzoSin); break;
            case kCampoCaricoG2SbalzoSin: s_.set_draw_width(1); g2_sbalzo(xsin, Ls_, g1s, g2s); break;
            case kCampoLuceSbalzoDes: linea(xdes, yl, xdes + Ld_, yl, rc); break;
            case kCampoAltezzaSbalzoDes:
                linea(xdes + Ld_ + 20, ys_, xdes + Ld_ + 20, ys_ + d_.AltezzaSbalzoDes, rc);
                break;
            case kCampoCaricoG1SbalzoDes: g1_sbalzo(xdes, Ld_, g1d, g2d); break;
            case kCampoCaricoQSbalzoDes: q_sbalzo(xdes, Ld_, g1d + g2d, d_.CaricoQSbalzoDes); break;
            case kCampoCaricoG2SbalzoDes: g2_sbalzo(xdes, Ld_, g1d, g2d); break;
            case kCampoAltezzaSolaio: linea(xs, yr_, xs, yr_ + H, rc); break;
            case kCampoSpessoreSoletta: linea(xs, yr_ + H, xs, yr_ + H - d_.SpessoreSoletta * p, rc); break;
            case kCampoLarghezzaNervatura: {
                const double f = XO_ - i / 2 - b / 2;
                linea(f, yr_ - 5 * p, f + b, yr_ - 5 * p, rc);
                break;
            }
            case kCampoInterasseTravetti: linea(XO_ - i / 2, yr_ - 5 * p, XO_ + i / 2, yr_ - 5 * p, rc); break;
            case kCampoCopriferro: linea(XO_ - i / 2, yr_, XO_ - i / 2, yr_ + d_.Copriferro * p, rc); break;
            case kCampoFasciaPiena: {
                const double f = asse(1) + base(1) / 2;
                linea(f, yl, f + d_.FasciaPiena, yl, rc);
                break;
            }
            case kEvidenzaGrigliaAppoggi: {
                const int k = e.riga;
                if (k < 1 || k > n_ + 1) break;
                if (e.colonna == 2) linea(asse(k) - base(k) / 2, fondo(k), asse(k) + base(k) / 2, fondo(k), rc);
                if (e.colonna == 3) linea(asse(k), yt_, asse(k), fondo(k), rc);
                break;
            }
            case kEvidenzaGrigliaCampate: {
                const int k = e.riga;
                if (k < 1 || k > n_) break;
                const auto u = static_cast<std::size_t>(k);
                const double x = asse(k), L = luce(k);
                const double g1 = kScalaCarichi * d_.CaricoG1.at(u), g2 = kScalaCarichi * d_.CaricoG2.at(u);
                if (e.colonna == 1) linea(x, yl, x + L, yl, rc);
                s_.set_draw_width(1);
                if (e.colonna == 2) banda(x, L, yq_, yq_ + g1, rc);
                if (e.colonna == 3) banda(x, L, yq_ + g1, yq_ + g1 + g2, rc);
                if (e.colonna == 4) banda(x, L, yq_ + g1 + g2, yq_ + g1 + g2 + kScalaCarichi * d_.CaricoQ.at(u), rc);
                break;
            }
            default: break;  // materials and the number of spans: nothing to show
        }
    });
    s_.set_draw_width(1);
}

EsitoAnteprimaSolaio Schizzo::disegna(const EvidenzaSolaio& e) {
    EsitoAnteprimaSolaio esito = TotaliAnteprima(d_);
    n_ = d_.NumCampate < 0 ? 0 : d_.NumCampate;
    Ltot_ = esito.LunghezzaTotale;
    Ls_ = esito.LuceSbalzoSin;
    Ld_ = esito.LuceSbalzoDes;
    const double L = Ltot_ + Ls_ + Ld_, W = L + 60;
    if (!(W > 0) || !std::isfinite(W)) return esito;  // spans that add up to nothing drawable
    bool scala = false;
    passo(1, [&] {
        s_.scale(0, 0, W, 0.75 * W);
        scala = true;
    });
    if (!scala) return esito;
    XO_ = W / 2;
    YO_ = -0.75 * W / 2;
    r_ = W / 800;
    p_ = 6 * r_;
    x0_ = XO_ - L / 2 + Ls_;
    x_.assign(static_cast<std::size_t>(n_) + 2, 0);
    x_[1] = x0_;
    for (int j = 2; j <= n_ + 1; ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        x_[static_cast<std::size_t>(j)] = x_[k] + (k < d_.LuceCampata.size() ? d_.LuceCampata[k] : 0);
    }
    yb_ = YO_;
    yt_ = yb_;
    passo(2, [&] { yt_ = yb_ + alt(1); });
    ys_ = yt_ - d_.AltezzaSolaio;
    yq_ = yt_ + 30 * r_;
    yr_ = 1.5 * YO_ - p_ * d_.AltezzaSolaio / 2;
    esito.disegnata = true;
    esito.XOrigine = XO_;
    esito.YOrigine = YO_;
    esito.Pixel = r_;

    s_.set_font_name("Arial");
    s_.set_font_size(7);
    elevazione();
    carichi();
    sezione();
    if (e.codice != kEvidenzaNessuna) evidenza(e);
    s_.set_draw_width(1);
    return esito;
}

}  // namespace

EsitoAnteprimaSolaio TotaliAnteprima(const DatiSolaio& d) {
    EsitoAnteprimaSolaio t;
    const auto lunghezza = [](double v) { return std::isfinite(v) && v > 0 ? v : 0.0; };
    const int n = d.NumCampate;
    for (int k = 1; k <= n && k < static_cast<int>(d.LuceCampata.size()); ++k) {
        const double l = d.LuceCampata[static_cast<std::size_t>(k)];
        if (std::isfinite(l)) t.LunghezzaTotale += l;
    }
    t.LuceSbalzoSin = lunghezza(d.LuceSbalzoSin);
    t.LuceSbalzoDes = lunghezza(d.LuceSbalzoDes);
    return t;
}

EsitoAnteprimaSolaio DisegnaAnteprimaSolaio(platform::Surface& pic, const DatiSolaio& d, int tipo_carico_finiture,
                                            bool attiva, const EvidenzaSolaio& evidenza) {
    pic.cls();
    if (!attiva) return TotaliAnteprima(d);
    return Schizzo(pic, d, tipo_carico_finiture).disegna(evidenza);
}

}  // namespace dunor
