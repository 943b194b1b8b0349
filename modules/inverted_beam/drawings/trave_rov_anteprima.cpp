#include "modules/inverted_beam/drawings/trave_rov_anteprima.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kNero = 0, kBlu = 1, kAzzurro = 9, kRosso = 12;
// The most hatch lines or dashes the sketch draws across its picture.
constexpr double kTrattiMax = 400;

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiTraveRov& d, const MisureAnteprimaRov& m) : s_(s), d_(d), m_(m) {}

    void nomi();
    void profilo();
    void peso_proprio();
    void carichi();
    void sezione(int k);
    void evidenzia(const VoceAnteprimaRov& v);

private:
    // A point (x, y) in drawing units, y upward, lies at (x, −y) on the picture.
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    void spessore(int w) { s_.set_draw_width(w); }
    void taglio(int i);
    void freccia(int i, double punta, double lunghezza, int colore);
    void momento(int i, int colore);
    void rettangolo_peso(int k, int colore);
    void traccia_sezione(int k);
    double L(int i) const { return d_.LuceCampata[i]; }

    platform::Surface& s_;
    const DatiTraveRov& d_;
    const MisureAnteprimaRov& m_;
    // The section of the current span: flange bottom yS, centre xm, its sizes.
    double xm_ = 0, yS_ = 0, B_ = 0, b_ = 0, Ha_ = 0, Hk_ = 0;
};

void Schizzo::nomi() {
    platform::Font f = s_.font();
    f.name = "Arial";
    f.size = 7;
    s_.set_font(f);
    s_.set_fore_color(platform::qb_color(kNero));
    for (int i = 1; i <= d_.NumCampate + 1; ++i) {
        const std::string& nome = d_.NomeAppoggio[i];
        s_.set_current_x(m_.xc[i] - s_.text_width(nome) / 2);
        s_.set_current_y(-(m_.yBot - 10));
        s_.print(nome, false);
    }
}

// The cut line across column i's stub at yRef, with its zigzag.
void Schizzo::taglio(int i) {
    const double x = m_.asse[i], w = m_.w[i], y = m_.yRef;
    linea(x - w - 15, y, x - 5, y, kNero);
    linea(x - 5, y, x - 2, y + 9, kNero);
    linea(x - 2, y + 9, x + 2, y - 9, kNero);
    linea(x + 2, y - 9, x + 5, y, kNero);
    linea(x + 5, y, x + w + 15, y, kNero);
}

void Schizzo::profilo() {
    spessore(1);
    const int n = d_.NumCampate;
    const double x0 = m_.x0, yRef = m_.yRef, yBot = m_.yBot, S = d_.SporgenzaSottofond, Lt = m_.L;
    const auto yTop = [&](int i) { return yBot + d_.AltezzaTotale[i]; };
    const double sx = m_.asse[1] - m_.w[1];
    linea(sx, yRef, sx, yTop(0), kNero);
    linea(sx, yTop(0), x0, yTop(0), kNero);
    linea(x0, yTop(0), x0, yBot, kNero);
    linea(x0, yBot, sx, yBot, kNero);
    taglio(1);
    linea(sx, yBot, x0 + Lt, yBot, kNero);
    linea(x0, yBot, x0 - S, yBot, kNero);
    linea(x0 - S, yBot, x0 - S, yBot - S, kNero);
    linea(x0 - S, yBot - S, x0 + Lt + S, yBot - S, kNero);
    linea(x0 + Lt + S, yBot - S, x0 + Lt + S, yBot, kNero);
    linea(x0 + Lt + S, yBot, x0 + Lt, yBot, kNero);
    for (int i = 1; i <= n; ++i) {
        const double dx = m_.asse[i] + m_.w[i], sx2 = m_.asse[i + 1] - m_.w[i + 1];
        linea(dx, yRef, dx, yTop(i), kNero);
        linea(dx, yTop(i), sx2, yTop(i), kNero);
        linea(sx2, yTop(i), sx2, yRef, kNero);
        taglio(i + 1);
    }
    const double dx = m_.asse[n + 1] + m_.w[n + 1];
    if (m_.b > 0) {
        const double fine = m_.asse[n + 1] + m_.b;
        linea(dx, yRef, dx, yTop(n + 1), kNero);
        linea(dx, yTop(n + 1), fine, yTop(n + 1), kNero);
        linea(fine, yTop(n + 1), fine, yBot, kNero);
        linea(fine, yBot, dx, yBot, kNero);
    } else {
        const double x = m_.xc[n + 1] + m_.w[n + 1];
        linea(x, yRef, x, yBot, kNero);
    }
}

void Schizzo::rettangolo_peso(int k, int colore) {
    double xs = m_.x0;
    for (int i = 0; i < k; ++i) xs += L(i);
    const double xe = xs + L(k), yP = m_.yRef + m_.hq, h = 0.1 * d_.PesoProprio[k];
    linea(xs, yP, xe, yP, colore);
    linea(xe, yP, xe, yP + h, colore);
    linea(xe, yP + h, xs, yP + h, colore);
    linea(xs, yP + h, xs, yP, colore);
}

void Schizzo::peso_proprio() {
    spessore(1);
    // Every 20 cm, but never closer than the picture can show: a few hundred lines whatever the
    // beam's length.
    const double passo = std::max(20.0, m_.lato / kTrattiMax);
    const double yP = m_.yRef + m_.hq;
    double xs = m_.x0;
    for (int i = 0; i <= d_.NumCampate + 1; ++i) {
        const double xe = xs + L(i), h = 0.1 * d_.PesoProprio[i];
        linea(xs, yP, xe, yP, kBlu);
        linea(xs, yP, xs, yP + h, kBlu);
        linea(xs, yP + h, xe, yP + h, kBlu);
        linea(xe, yP + h, xe, yP, kBlu);
        for (int k = 1; passo * k <= L(i); ++k) linea(xs + passo * k, yP, xs + passo * k, yP + h, kBlu);
        xs = xe;
    }
}

void Schizzo::freccia(int i, double punta, double lunghezza, int colore) {
    const double x = m_.xc[i];
    linea(x, punta, x, punta + lunghezza, colore);
    linea(x, punta, x - 20, punta + 20, colore);
    linea(x, punta, x + 20, punta + 20, colore);
}

void Schizzo::momento(int i, int colore) {
    const double x = m_.xc[i], yc = m_.yRef + 40;
    const double s = d_.MomentoPilastro[i] < 0 ? -1 : 1;
    s_.arc(x, -yc, 80, 0, std::numbers::pi, platform::qb_color(colore));
    linea(x + 97 * s, m_.yRef + 90, x + 85 * s, yc, colore);
    linea(x + 45 * s, m_.yRef + 70, x + 85 * s, yc, colore);
}

void Schizzo::carichi() {
    spessore(2);
    for (int i = 1; i <= d_.NumCampate + 1; ++i) {
        if (d_.CaricoG1Pilastro[i] != 0) freccia(i, m_.yRef + 20, 50, kAzzurro);
        if (d_.CaricoG2Pilastro[i] != 0) freccia(i, m_.yRef + 100, 50, kAzzurro);
        if (d_.CaricoQPilastro[i] != 0) freccia(i, m_.yRef + m_.hq, 150, kAzzurro);
        if (d_.MomentoPilastro[i] != 0) momento(i, kAzzurro);
    }
}

void Schizzo::traccia_sezione(int k) {
    // The dashed cut of span k, as long as the highest section.
    spessore(1);
    const double x = m_.xc[k] + L(k) / 2;
    // Dashes of 20 with gaps of 20, longer on a picture too large to show them.
    const double f = std::max(1.0, m_.lato / (40 * kTrattiMax));
    const int tratti = static_cast<int>(std::min(std::floor(m_.Hmax / (20 * f)) + 1, kTrattiMax));
    for (int t = 0; t < tratti; ++t) {
        const double y = m_.yRef + 10 - 40.0 * f * t;
        linea(x, y, x, y - 20 * f, kRosso);
    }
}

void Schizzo::sezione(int k) {
    spessore(1);
    const double S = d_.SporgenzaSottofond;
    B_ = d_.BaseMaggiore[k];
    b_ = d_.BaseAnima[k];
    Ha_ = d_.AltezzaAla[k];
    Hk_ = d_.AltezzaTotale[k];
    xm_ = m_.lato / 2;
    yS_ = -m_.lato / 2 - m_.H / 2 + 2 * (S + m_.Hmax) - 2 * (Hk_ - S);
    const double xm = xm_, yS = yS_;
    linea(xm - 2 * B_, yS, xm + 2 * B_, yS, kAzzurro);
    linea(xm + 2 * B_, yS, xm + 2 * B_, yS + 4 * Ha_, kAzzurro);
    linea(xm + 2 * B_, yS + 4 * Ha_, xm + 2 * b_, yS + 4 * Ha_, kAzzurro);
    linea(xm + 2 * b_, yS + 4 * Ha_, xm + 2 * b_, yS + 4 * Hk_, kAzzurro);
    linea(xm + 2 * b_, yS + 4 * Hk_, xm - 2 * b_, yS + 4 * Hk_, kAzzurro);
    linea(xm - 2 * b_, yS + 4 * Hk_, xm - 2 * b_, yS + 4 * Ha_, kAzzurro);
    linea(xm - 2 * b_, yS + 4 * Ha_, xm - 2 * B_, yS + 4 * Ha_, kAzzurro);
    linea(xm - 2 * B_, yS + 4 * Ha_, xm - 2 * B_, yS, kAzzurro);
    linea(xm - 2 * B_, yS, xm - 2 * B_ - 4 * S, yS, kAzzurro);
    linea(xm - 2 * B_ - 4 * S, yS, xm - 2 * B_ - 4 * S, yS - 4 * S, kAzzurro);
    linea(xm - 2 * B_ - 4 * S, yS - 4 * S, xm + 2 * B_ + 4 * S, yS - 4 * S, kAzzurro);
    linea(xm + 2 * B_ + 4 * S, yS - 4 * S, xm + 2 * B_ + 4 * S, yS, kAzzurro);
    linea(xm + 2 * B_ + 4 * S, yS, xm + 2 * B_, yS, kAzzurro);
}

void Schizzo::evidenzia(const VoceAnteprimaRov& v) {
    spessore(2);
    const double xm = xm_, yS = yS_, S = d_.SporgenzaSottofond;
    const int n = d_.NumCampate;
    switch (v.argomento) {
        case 2:
            linea(xm - 2 * B_, yS, xm - 2 * B_ - 4 * S, yS, kRosso);
            linea(xm - 2 * B_ - 4 * S, yS, xm - 2 * B_ - 4 * S, yS - 4 * S, kRosso);
            traccia_sezione(1);
            break;
        case 3:
            linea(xm, yS + 4 * Hk_, xm, yS + 4 * Hk_ - 4 * d_.Copriferro, kRosso);
            traccia_sezione(1);
            break;
        case kAnteprimaCampate: {
            const int k = v.riga - 1;
            switch (v.colonna) {
                case 1: linea(m_.xc[k], m_.yBot, m_.xc[k] + L(k), m_.yBot, kRosso); break;
                case 2: rettangolo_peso(k, kRosso); break;
                case 3:
                    linea(xm + 2 * b_, yS + 4 * Hk_, xm - 2 * b_, yS + 4 * Hk_, kRosso);
                    traccia_sezione(k);
                    break;
                case 4:
                    linea(xm - 2 * B_, yS, xm + 2 * B_, yS, kRosso);
                    traccia_sezione(k);
                    break;
                case 5:
                    linea(xm + 2 * B_, yS, xm + 2 * B_, yS + 4 * Ha_, kRosso);
                    traccia_sezione(k);
                    break;
                case 6:
                    linea(xm + 2 * B_, yS, xm + 2 * B_, yS + 4 * Hk_, kRosso);
                    traccia_sezione(k);
                    break;
                default: break;
            }
            break;
        }
        case kAnteprimaPilastri: {
            const int k = v.riga;
            if (k < 1 || k > n + 1) break;
            const bool q = d_.CaricoQPilastro[k] != 0, mo = d_.MomentoPilastro[k] != 0;
            switch (v.colonna) {
                case 2:
                    if (d_.LarghezzaAppoggio[k] != 0)
                        linea(m_.xc[k] - m_.w[k], m_.yRef, m_.xc[k] + m_.w[k], m_.yRef, kRosso);
                    break;
                case 3:
                    if (d_.CaricoG1Pilastro[k] != 0) freccia(k, m_.yRef + 20, 50, kRosso);
                    break;
                case 4:
                    if (d_.CaricoG2Pilastro[k] != 0) freccia(k, m_.yRef + 100, 50, kRosso);
                    break;
                case 5:
                    if (q) freccia(k, m_.yRef + m_.hq, 150, kRosso);
                    break;
                case 6:
                    if (mo) momento(k, kRosso);
                    break;
                case 7:
                    if (q) freccia(k, m_.yRef + m_.hq, 150, kRosso);
                    if (mo) momento(k, kRosso);
                    break;
                default: break;
            }
            break;
        }
        default: break;
    }
    spessore(1);
}

}  // namespace

MisureAnteprimaRov MisuraAnteprimaRov(const DatiTraveRov& d) {
    MisureAnteprimaRov m;
    const int n = d.NumCampate;
    const double S = d.SporgenzaSottofond;
    for (int i = 0; i <= n + 1; ++i) m.Hmax = std::max(m.Hmax, d.AltezzaTotale[i]);
    m.w.assign(n + 2, 0);
    for (int i = 1; i <= n + 1; ++i) m.w[i] = d.LarghezzaAppoggio[i] / 2;
    m.a = d.LuceCampata[0] != 0 ? d.LuceCampata[0] : m.w[1];
    m.b = d.LuceCampata[n + 1] != 0 ? d.LuceCampata[n + 1] : m.w[n + 1];
    m.L = m.a + m.b;
    for (int i = 1; i <= n; ++i) m.L += d.LuceCampata[i];
    for (int i = 1; i <= n; ++i) {
        m.pmax = std::max(m.pmax, 0.1 * d.PesoProprio[i]);
        m.gmax = std::max(m.gmax, 0.002 * d.CaricoG1Pilastro[i]);
    }
    m.hq = n > 1 ? 200 : 150;
    m.hl = m.hq + m.pmax > m.gmax ? m.hq + m.pmax : m.gmax;
    m.W = m.L + 2 * S;
    m.H = 100 + m.hl + 20 + S + m.Hmax + 4 * (S + m.Hmax);
    m.lato = 20 + (m.W > m.H ? m.W : m.H);
    m.x0 = m.lato / 2 - m.L / 2;
    m.yRef = m.H / 2 - m.lato / 2 - m.hl;
    m.yBot = m.yRef - 20 - m.Hmax;
    m.asse.assign(n + 3, 0);
    m.xc.assign(n + 3, 0);
    m.asse[1] = m.x0 + m.a;
    m.xc[0] = m.x0;
    m.xc[1] = m.x0 + d.LuceCampata[0];
    for (int i = 1; i <= n + 1; ++i) {
        m.asse[i + 1] = m.asse[i] + d.LuceCampata[i];
        m.xc[i + 1] = m.xc[i] + d.LuceCampata[i];
    }
    return m;
}

MisureAnteprimaRov DisegnaAnteprimaRov(platform::Surface& pic, const DatiTraveRov& d, const VoceAnteprimaRov& voce) {
    pic.cls();
    const MisureAnteprimaRov m = MisuraAnteprimaRov(d);
    pic.scale(0, 0, m.lato, m.lato);
    Vista.MargineDis = 20;
    Vista.XOrigine = m.lato / 2;
    Vista.YOrigine = -m.lato / 2;
    Vista.YRifDis = m.yRef;
    Schizzo s(pic, d, m);
    s.nomi();
    s.profilo();
    s.peso_proprio();
    s.carichi();
    const int a = voce.argomento;
    const int n = d.NumCampate;
    if (a != kAnteprimaNessuno) {
        const int k = a == kAnteprimaCampate ? voce.riga - 1 : 1;
        const bool con_sezione = (a == 2 || a == 3 || a == kAnteprimaCampate) && k >= 0 && k <= n + 1;
        if (con_sezione) s.sezione(k);
        if (con_sezione || a == kAnteprimaPilastri) s.evidenzia(voce);
    }
    Disegno.ColoreDis = kAzzurro;
    pic.set_draw_width(1);
    return m;
}

}  // namespace dunor
