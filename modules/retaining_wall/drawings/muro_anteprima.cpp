#include "modules/retaining_wall/drawings/muro_anteprima.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/stato_vista.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

// Colours of the 16-colour palette.
constexpr int kNero = 0, kRossoScuro = 4, kMagenta = 5, kGrigioChiaro = 7, kGrigio = 8, kCiano = 11,
              kRossoChiaro = 12;
// More hatch periods or band lines than any picture has pixels: the rest is left out.
constexpr int kMaxPeriodi = 4000;
constexpr double kPassoBanda = 10;  // the vertical lines of a heavy surcharge band [cm]

// The inputs as the sketch reads them (a missing array entry counts as 0).
struct Lato {
    double lx = 0, dh = 0, q = 0;
};

int num_lati(const DatiMuro& d) { return std::max(0, d.NumLatiProfilo); }
Lato lato(const DatiMuro& d, int i) {
    const auto at = [i](const auto& v) {
        return i >= 0 && static_cast<std::size_t>(i) < v.size() ? static_cast<double>(v[static_cast<std::size_t>(i)]) : 0.0;
    };
    return {at(d.LatoLx), at(d.LatoDh), at(d.LatoQ)};
}
int num_strati(const DatiMuro& d) {
    return std::min(std::max(0, d.NumStrati), static_cast<int>(d.Strati.size()) - 1);
}

bool sperone(const DatiMuro& d) { return d.Sperone == 1; }
bool mensola_in(const DatiMuro& d) { return d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0; }
bool mensola_es(const DatiMuro& d) { return d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0; }

// The depth of the bottom of layer i below the wall's top (0 for i = 0).
double fondo_strato(const DatiMuro& d, int i) {
    double D = 0;
    for (int k = 1; k <= i; ++k) D += d.Strati[static_cast<std::size_t>(k)].AltezzaStrato;
    return D;
}

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiMuro& d, const MisureAnteprimaMuro& m) : s_(s), d_(d), m_(m) {}

    void contorno();
    void terreno_valle();
    void strati();
    void azioni(bool solo_verticale, bool solo_orizzontale, bool solo_momento, int colore_fisso);
    void profilo(int colore);
    void falda();
    void sovraccarichi();
    void tratteggio();
    void evidenzia(const VoceAnteprimaMuro& v);

private:
    void linea(double x1, double y1, double x2, double y2, int colore) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore));
    }
    void linea(const PuntoMuro& a, const PuntoMuro& b, int colore) { linea(a.x, a.y, b.x, b.y, colore); }
    void spessore(int w) { s_.set_draw_width(w); }
    void banda(int i, bool riempi);
    void tratteggia(PuntoMuro inizio, double angolo, double lunghezza);
    void cerchio_strato(int i, double raggio_twips, bool sotto_fondo);

    platform::Surface& s_;
    const DatiMuro& d_;
    const MisureAnteprimaMuro& m_;
    int colore_azioni_ = kRossoScuro;
};

void Schizzo::contorno() {
    spessore(1);
    const auto& c = m_.Contorno;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const PuntoMuro& a = c[i];
        const PuntoMuro& b = c[(i + 1) % c.size()];
        linea(a, b, kNero);
        s_.pset(a.x, -a.y, platform::qb_color(kNero));
    }
    if (m_.Riempito) {
        s_.set_fill_style(platform::FillStyle::Solid);
        s_.set_fill_color(platform::qb_color(kGrigioChiaro));
        s_.flood_fill(m_.SemeMuro.x, -m_.SemeMuro.y, platform::qb_color(kNero));
        s_.set_fill_style(platform::FillStyle::Transparent);
    }
}

void Schizzo::terreno_valle() {
    spessore(1);
    const double y = m_.y0 + d_.ProfonditaPosa;
    linea(0, y, m_.FineTerrenoValle, y, kRossoScuro);
}

void Schizzo::strati() {
    spessore(1);
    const double dx = m_.x0 + d_.LarghezzaFondazione, dy = m_.y0 + d_.AltezzaFondCentro;
    for (int i = 1; i < num_strati(d_); ++i) {
        const StratoTerreno& s = d_.Strati[static_cast<std::size_t>(i)];
        const int n = std::clamp(s.NumLatiProfiloInf, 0, 19);
        for (int k = 1; k <= n; ++k)
            linea(s.XProfiloInf[k] + dx, s.YProfiloInf[k] + dy, s.XProfiloInf[k + 1] + dx, s.YProfiloInf[k + 1] + dy,
                  kRossoScuro);
        const double xe = s.XProfiloInf[n + 1] + dx, ye = s.YProfiloInf[n + 1] + dy;
        linea(xe, ye, std::max(xe, m_.ScalaLarghezza) + 10, ye, kRossoScuro);
    }
}

void Schizzo::azioni(bool vert, bool orizz, bool mom, int colore_fisso) {
    spessore(2);
    const PuntoMuro tv = m_.TestaValle;
    int colore = colore_fisso >= 0 ? colore_fisso : kRossoScuro;
    if (vert && d_.ForzaVerticaleTesta != 0) {
        if (colore_fisso < 0) colore = kMagenta;
        const double x = tv.x + d_.DistanzaFv, y = tv.y;
        const double fine = d_.ForzaVerticaleTesta > 0 ? y + 150 : y - 150;
        linea(x, fine, x, y, colore);
        linea(x, y, x - 16, y + 30, colore);
        linea(x, y, x + 16, y + 30, colore);
    }
    if (colore_fisso < 0) colore_azioni_ = colore;
    colore = colore_fisso >= 0 ? colore_fisso : colore_azioni_;
    if (orizz && d_.ForzaOrizzontaleTesta != 0) {
        const double y = tv.y - d_.DistanzaFo;
        const bool positiva = d_.ForzaOrizzontaleTesta > 0;
        const double destra = positiva ? tv.x - 5 : tv.x + 5, sinistra = destra - 100;
        linea(sinistra, y, destra, y, colore);
        if (positiva) {
            const PuntoMuro apice{sinistra, y + 2};
            linea(apice.x, apice.y, apice.x + 25, apice.y + 16, colore);
            linea(apice.x, apice.y, apice.x + 25, apice.y - 16, colore);
        } else {
            const PuntoMuro apice{destra, y + 2};
            linea(apice.x, apice.y, apice.x - 25, apice.y + 16, colore);
            linea(apice.x, apice.y, apice.x - 25, apice.y - 16, colore);
        }
    }
    if (mom && d_.MomentoTesta != 0) {
        const double xc = tv.x + d_.SpessoreTesta / 2, yc = tv.y, r = 70;
        s_.arc(xc, -yc, r, std::numbers::pi / 4, 3 * std::numbers::pi / 4, platform::qb_color(colore));
        linea(xc, yc, xc, yc + 10, colore);
        const double k = r * std::numbers::sqrt2 / 2;
        if (d_.MomentoTesta > 0) {
            const PuntoMuro e{xc - k, yc + k};  // the arc's left end, turning anticlockwise
            linea(e.x, e.y, e.x + 20, e.y, colore);
            linea(e.x, e.y, e.x, e.y + 20, colore);
        } else {
            const PuntoMuro e{xc + k, yc + k};  // the right end, turning clockwise
            linea(e.x, e.y, e.x - 20, e.y, colore);
            linea(e.x, e.y, e.x, e.y + 20, colore);
        }
    }
}

void Schizzo::profilo(int colore) {
    const auto& p = m_.Profilo;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) linea(p[i], p[i + 1], colore);
}

void Schizzo::falda() {
    spessore(1);
    const double y = m_.YFalda, xr = m_.ScalaLarghezza, t = m_.t;
    linea(m_.XInizioFalda, y, xr, y, kCiano);
    linea(xr - 500 * t, y - 30 * t, xr - 50 * t, y - 30 * t, kCiano);
    linea(xr - 450 * t, y - 60 * t, xr - 300 * t, y - 60 * t, kCiano);
    linea(xr - 250 * t, y - 60 * t, xr - 100 * t, y - 60 * t, kCiano);
    linea(xr - 350 * t, y - 90 * t, xr - 200 * t, y - 90 * t, kCiano);
}

// The band of the surcharge on side i (1 … N), its vertical lines when `riempi`.
void Schizzo::banda(int i, bool riempi) {
    const Lato l = lato(d_, i);
    const PuntoMuro a = m_.Profilo[static_cast<std::size_t>(i - 1)], b = m_.Profilo[static_cast<std::size_t>(i)];
    const double h = 0.02 * l.q;
    linea(a.x, a.y + 5, b.x, b.y + 5, kNero);
    linea(a.x, a.y + 5 + h, b.x, b.y + 5 + h, kNero);
    linea(b.x, b.y + 5, b.x, b.y + 5 + h, kNero);
    linea(a.x, a.y, a.x, a.y + 5 + h, kNero);
    if (!riempi) return;
    const double lungo = std::hypot(l.lx, l.dh);
    if (!(lungo > 10 && h >= 20) || l.lx <= 0) return;
    const double pendenza = l.dh / l.lx;
    int n = 0;
    for (double u = l.lx / 5; u < l.lx && n < kMaxPeriodi; u += kPassoBanda, ++n) {
        const double y = a.y + pendenza * u;
        linea(a.x + u, y + 5, a.x + u, y + 5 + h, kRossoScuro);
    }
}

void Schizzo::sovraccarichi() {
    spessore(1);
    for (int i = 1; i <= num_lati(d_); ++i)
        if (lato(d_, i).q > 0) banda(i, true);
}

// The hatch under the line from `inizio` at `angolo` (radians, anticlockwise from +x) over
// `lunghezza`: five 45° strokes every 2a, with a lead-in, cut at the line's end.
void Schizzo::tratteggia(PuntoMuro inizio, double angolo, double lunghezza) {
    if (!(lunghezza > 0) || !std::isfinite(lunghezza)) return;
    const double K = 150 * m_.t, a = K / std::numbers::sqrt2, b = 0.375 * a, c = 0.25 * a;
    const double ca = std::cos(angolo), sa = std::sin(angolo);
    // (u along the line, v below it) to the drawing.
    const auto punto = [&](double u, double v) { return PuntoMuro{inizio.x + u * ca + v * sa, inizio.y + u * sa - v * ca}; };
    const auto tratto = [&](double u1, double v1, double u2, double v2) {
        if (u1 > u2) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        if (u1 > lunghezza) return;
        if (u2 > lunghezza) {
            v2 = v1 + (v2 - v1) * (lunghezza - u1) / (u2 - u1);
            u2 = lunghezza;
        }
        linea(punto(u1, v1), punto(u2, v2), kRossoScuro);
    };
    tratto(0, 2 * b, c, a);
    int n = 0;
    for (double p = 0; p <= lunghezza && n < kMaxPeriodi; p += 2 * a, ++n) {
        tratto(p, 0, p + a, a);
        tratto(p + a, 0, p + b + c, b);
        tratto(p + a + 2 * b, 0, p + a, 2 * b);
        tratto(p + a + c, 2 * b, p + a + 2 * c, a);
        tratto(p + a + b + c, b, p + a + 2 * b + 2 * c, a);
    }
}

void Schizzo::tratteggio() {
    spessore(1);
    tratteggia({0, m_.y0 + d_.ProfonditaPosa}, 0, m_.FineTratteggioValle);
    for (int i = 1; i <= num_lati(d_); ++i) {
        const Lato l = lato(d_, i);
        const double angolo = l.lx == 0 ? (l.dh < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2) : std::atan(l.dh / l.lx);
        tratteggia(m_.Profilo[static_cast<std::size_t>(i - 1)], angolo, std::hypot(l.lx, l.dh));
    }
}

// Layer i's number in a circle right of the heel's vertical.
void Schizzo::cerchio_strato(int i, double raggio_twips, bool sotto_fondo) {
    const double t = m_.t, r = raggio_twips * t;
    const double top = m_.TestaMonte.y - fondo_strato(d_, i - 1);
    double y;
    if (i >= num_strati(d_)) {
        y = top - 300 * t;
    } else {
        const double meta = d_.Strati[static_cast<std::size_t>(i)].AltezzaStrato / 2;
        y = top - meta;
        if (sotto_fondo && meta < 150 * t) y = top - 2 * meta + 150 * t;
    }
    const double x = m_.x0 + d_.LarghezzaFondazione + 50 + r;
    s_.circle(x, -y, r, platform::qb_color(kRossoChiaro));
    const std::string n = std::to_string(i);
    s_.set_fore_color(platform::qb_color(kRossoChiaro));
    s_.set_current_x(x - s_.text_width(n) / 2);
    s_.set_current_y(-y - s_.text_height(n) / 2);
    s_.print(n, false);
}

void Schizzo::evidenzia(const VoceAnteprimaMuro& v) {
    const int R = kRossoChiaro;
    spessore(2);
    const MisureAnteprimaMuro& m = m_;
    const double x0 = m.x0, y0 = m.y0, B = d_.LarghezzaFondazione, H = d_.AltezzaMuro;
    const double hv = d_.AltezzaFondValle, hc = d_.AltezzaFondCentro, hm = d_.AltezzaFondMonte;
    const double xs = x0 + d_.PosizioneSperone, Si = d_.SpessoreSperoneIncastro, Ls = d_.LunghezzaSperone;
    const PuntoMuro pv = m.PiedeValle, pm = m.PiedeMonte, tv = m.TestaValle, tm = m.TestaMonte;
    switch (v.argomento) {
        case 7: linea(pv.x - 10, pv.y, pv.x - 10, pv.y + H, R); break;
        case 8: linea(tv, tm, R); break;
        case 9: linea(pv, pm, R); break;
        case 10: linea(pm, tm, R); break;
        case 11: linea(x0, y0, x0, y0 + hv, R); break;
        case 12: linea(pm.x, y0 + hv, x0 + B, y0 + hv, R); break;
        case 13: linea(x0, y0, x0 + B, y0, R); break;
        case 14: linea(x0 / 2, y0, x0 / 2, y0 + d_.ProfonditaPosa, R); break;
        case 15: linea(xs + Si, y0, xs + Si, y0 - Ls, R); break;
        case 16: linea(xs, y0, xs + Si, y0, R); break;
        case 18:
            spessore(1);
            for (int i = 1; i <= num_strati(d_); ++i) cerchio_strato(i, 100, false);
            break;
        case 19: linea(tm.x + 50, tm.y, tm.x + 50, tm.y - d_.ProfonditaFalda, R); break;
        case 23: azioni(false, true, false, R); break;
        case 24: azioni(true, false, false, R); break;
        case 25: linea(tv.x, tv.y, tv.x, tv.y - d_.DistanzaFo, R); break;
        case 26: linea(tv.x, tv.y, tv.x + d_.DistanzaFv, tv.y, R); break;
        case 27:
            spessore(1);
            profilo(R);
            break;
        case 29: linea(x0 + B, y0 + hv, x0 + B, y0 + hv - hm, R); break;
        case 30: linea(x0, y0, xs, y0, R); break;
        case 43: azioni(false, false, true, R); break;
        case 44: linea(pv.x + d_.SpessorePiede / 2, y0, pv.x + d_.SpessorePiede / 2, y0 + hc, R); break;
        case 45: linea(xs + Si, y0 - Ls, xs + Si - d_.SpessoreSperoneEstremita, y0 - Ls, R); break;
        case 46: linea(tm.x, tm.y, tm.x, tm.y - d_.PosizioneMensolaAerea, R); break;
        case 47: linea(m.MensolaInFaccia, m.MensolaInPunta, R); break;
        case 48:
            linea(m.MensolaInFaccia.x, m.MensolaInFaccia.y, m.MensolaInFaccia.x,
                  m.MensolaInFaccia.y - d_.SpessoreMensolaAereaIncastro, R);
            break;
        case 49: linea(m.MensolaInPunta, m.MensolaInPuntaBasso, R); break;
        case 50: linea(tv.x, tv.y, tv.x, tv.y - d_.PosizioneMensolaEs, R); break;
        case 51: linea(m.MensolaEsPunta, m.MensolaEsFaccia, R); break;
        case 52:
            linea(m.MensolaEsFaccia.x, m.MensolaEsFaccia.y, m.MensolaEsFaccia.x,
                  m.MensolaEsFaccia.y - d_.SpessoreMensolaEsIncastro, R);
            break;
        case 53: linea(m.MensolaEsPunta, m.MensolaEsPuntaBasso, R); break;
        case kAnteprimaMuroProfilo: {
            const int i = v.riga;
            if (i < 1 || i > num_lati(d_) || static_cast<std::size_t>(i) >= m.Profilo.size()) break;
            const PuntoMuro a = m.Profilo[static_cast<std::size_t>(i - 1)];
            const Lato l = lato(d_, i);
            if (v.colonna == 1) linea(a.x, a.y, a.x + l.lx, a.y, R);
            if (v.colonna == 2) linea(a.x + l.lx, a.y, a.x + l.lx, a.y + l.dh, R);
            if (v.colonna == 3) {
                spessore(1);
                s_.set_fore_color(platform::qb_color(R));
                const PuntoMuro b = m.Profilo[static_cast<std::size_t>(i)];
                const double h = 0.02 * l.q;
                linea(a.x, a.y + 5, b.x, b.y + 5, R);
                linea(a.x, a.y + 5 + h, b.x, b.y + 5 + h, R);
                linea(b.x, b.y + 5, b.x, b.y + 5 + h, R);
                linea(a.x, a.y, a.x, a.y + 5 + h, R);
            }
            break;
        }
        case kAnteprimaMuroStrati: {
            const int i = v.riga;
            if (i < 1 || i > num_strati(d_)) break;
            spessore(1);
            cerchio_strato(i, 120, true);
            if (v.colonna == 1 && i < num_strati(d_)) {
                spessore(2);
                linea(x0 + B, tm.y - fondo_strato(d_, i - 1), x0 + B, tm.y - fondo_strato(d_, i), R);
            }
            break;
        }
        default: break;
    }
}

}  // namespace

MisureAnteprimaMuro MisuraAnteprimaMuro(const DatiMuro& d, int larghezza_px, int altezza_px, double twips_per_pixel) {
    MisureAnteprimaMuro m;
    const double H = d.AltezzaMuro, St = d.SpessoreTesta, Sp = d.SpessorePiede;
    const double PI = d.PendenzaInterna, PE = d.PendenzaEsterna;
    const double hv = d.AltezzaFondValle, hc = d.AltezzaFondCentro, hm = d.AltezzaFondMonte;
    const double Lm = d.LarghezzaSbalzoMonte, B = d.LarghezzaFondazione, Ls = d.LunghezzaSperone;
    const bool spur = sperone(d);

    double somma_dh = 0, q_max = 0;
    for (int i = 1; i <= num_lati(d); ++i) {
        somma_dh += lato(d, i).dh;
        // The first that is not smaller than any other (MaxVettore over the sides).
        q_max = i == 1 ? lato(d, i).q : std::max(q_max, lato(d, i).q);
    }
    m.W = B;
    m.Ht = (spur ? Ls + hc : hm) + H + somma_dh + 80 + 0.02 * q_max;
    const double wp = std::max(1, larghezza_px), hp = std::max(1, altezza_px);
    if (m.W > m.Ht) {
        m.ScalaLarghezza = m.W + 50;
        m.ScalaAltezza = m.ScalaLarghezza * hp / wp;
    } else {
        m.ScalaAltezza = m.Ht + 50;
        m.ScalaLarghezza = m.ScalaAltezza * wp / hp;
    }
    m.t = m.ScalaLarghezza / (wp * twips_per_pixel);
    m.XOrigine = m.ScalaLarghezza / 2;
    m.YOrigine = -m.ScalaAltezza / 2;
    m.x0 = m.XOrigine - B / 2 - B / 3;
    m.y0 = m.YOrigine - m.Ht / 2 + (spur ? Ls : std::fabs(hv - hm));
    m.Lv = B - Lm - Sp;

    const double x0 = m.x0, y0 = m.y0, Lv = m.Lv;
    m.PiedeValle = {x0 + Lv, y0 + hc};
    m.PiedeMonte = {x0 + Lv + Sp, y0 + hc};
    m.TestaValle = {x0 + Lv + PE * H, y0 + hc + H};
    m.TestaMonte = {m.TestaValle.x + St, m.TestaValle.y};
    const double ytop = m.TestaValle.y;
    const auto faccia_valle = [&](double p) { return m.TestaValle.x - PE * p; };
    const auto faccia_monte = [&](double p) { return m.TestaMonte.x + PI * p; };

    // The shelves, whether drawn or not (the highlight retraces them).
    {
        const double p = d.PosizioneMensolaEs, L = d.LunghezzaMensolaEs, tr = d.SpessoreMensolaEsIncastro,
                     te = d.SpessoreMensolaEsEstremita;
        m.MensolaEsSotto = {faccia_valle(p + tr), ytop - p - tr};
        m.MensolaEsPuntaBasso = {m.MensolaEsSotto.x - (L - PE * tr), m.MensolaEsSotto.y + tr - te};
        m.MensolaEsPunta = {m.MensolaEsPuntaBasso.x, m.MensolaEsPuntaBasso.y + te};
        m.MensolaEsFaccia = {m.MensolaEsPunta.x + L, m.MensolaEsPunta.y};
    }
    {
        const double p = d.PosizioneMensolaAerea, L = d.LunghezzaMensolaAerea, tr = d.SpessoreMensolaAereaIncastro,
                     te = d.SpessoreMensolaAereaEstremita;
        m.MensolaInFaccia = {faccia_monte(p), ytop - p};
        m.MensolaInPunta = {m.MensolaInFaccia.x + L, m.MensolaInFaccia.y};
        m.MensolaInPuntaBasso = {m.MensolaInPunta.x, m.MensolaInPunta.y - te};
        m.MensolaInSotto = {faccia_monte(p + tr), ytop - p - tr};
    }

    auto& c = m.Contorno;
    c.push_back({x0, y0});
    c.push_back({x0, y0 + hv});
    c.push_back(m.PiedeValle);
    if (mensola_es(d)) {
        c.push_back(m.MensolaEsSotto);
        c.push_back(m.MensolaEsPuntaBasso);
        c.push_back(m.MensolaEsPunta);
        c.push_back(m.MensolaEsFaccia);
    }
    c.push_back(m.TestaValle);
    c.push_back(m.TestaMonte);
    if (mensola_in(d)) {
        c.push_back(m.MensolaInFaccia);
        c.push_back(m.MensolaInPunta);
        c.push_back(m.MensolaInPuntaBasso);
        c.push_back(m.MensolaInSotto);
    }
    c.push_back(m.PiedeMonte);
    c.push_back({x0 + B, y0 + hv});
    if (spur) {
        const double xs = x0 + d.PosizioneSperone, Si = d.SpessoreSperoneIncastro;
        c.push_back({x0 + B, y0});
        c.push_back({xs + Si, y0});
        c.push_back({xs + Si, y0 - Ls});
        c.push_back({xs + Si - d.SpessoreSperoneEstremita, y0 - Ls});
        c.push_back({xs, y0});
    } else {
        c.push_back({x0 + B, y0 + hv - hm});
    }

    m.Riempito = H > 5 && St > 5 && Sp > 5 && hv > 5 && B > 5;
    m.SemeMuro = {x0 + Lv + Sp / 2, y0 + hv};

    // The ground in front: to the toe's sloping top below the stem's foot, else to the face.
    const double E = d.ProfonditaPosa;
    const auto x_dorso_valle = [&](double e) {
        if (hc == hv) return x0;
        return x0 + std::clamp((e - hv) / (hc - hv), 0.0, 1.0) * Lv;
    };
    m.FineTerrenoValle = E < hc ? x_dorso_valle(E) : faccia_valle(H - (E - hc));
    {
        const double corto = 150 * m.t;
        if (E > hc + 10) m.FineTratteggioValle = faccia_valle(H - (E - hc));
        else if (E > hc) m.FineTratteggioValle = faccia_valle(H - (E - hc)) - corto;
        else if (E > hv) m.FineTratteggioValle = x_dorso_valle(E) - corto;
        else m.FineTratteggioValle = x0;
    }

    // The ground profile from the back face's top corner, the last side prolonged.
    m.Profilo.push_back(m.TestaMonte);
    const double x_tallone = x0 + B;
    for (int i = 1; i <= num_lati(d); ++i) {
        const Lato l = lato(d, i);
        const PuntoMuro a = m.Profilo.back(), b{a.x + l.lx, a.y + l.dh};
        if (!m.VerticaleTallone && a.x <= x_tallone && b.x >= x_tallone && l.lx > 0) {
            m.VerticaleTallone = true;
            m.YTerrenoTallone = a.y + l.dh * (x_tallone - a.x) / l.lx;
        }
        m.Profilo.push_back(b);
    }
    {
        const Lato l = lato(d, num_lati(d));
        const double pendenza = l.lx != 0 ? l.dh / l.lx : 0;
        const PuntoMuro a = m.Profilo.back();
        const double xr = std::max(a.x, m.ScalaLarghezza);
        if (!m.VerticaleTallone && a.x <= x_tallone) {
            m.VerticaleTallone = true;
            m.YTerrenoTallone = a.y + pendenza * (x_tallone - a.x);
        }
        m.Profilo.push_back({xr, a.y + pendenza * (xr - a.x)});
    }
    m.SemeTerreno = {x0 + B - Lm / 2, y0 + hv + H / 6};

    // The water line starts on the wall's surface at its depth, by the first rule that holds.
    const double Hf = d.ProfonditaFalda;
    m.YFalda = ytop - Hf;
    const double pmi = d.PosizioneMensolaAerea, tri = d.SpessoreMensolaAereaIncastro,
                 tei = d.SpessoreMensolaAereaEstremita;
    if (mensola_in(d) && pmi < Hf && Hf < pmi + tei) {
        m.XInizioFalda = m.MensolaInPunta.x;
    } else if (mensola_in(d) && pmi + tei < Hf && Hf < pmi + tri) {
        // Along the underside from the tip's bottom to the face.
        const PuntoMuro a = m.MensolaInPuntaBasso, b = m.MensolaInSotto;
        m.XInizioFalda = a.x + (b.x - a.x) * (Hf - pmi - tei) / (tri - tei);
    } else if (H < Hf && Hf <= H + hc - hv) {
        // Along the heel's sloping top from the back foot to the heel's edge.
        m.XInizioFalda = m.PiedeMonte.x + (x_tallone - m.PiedeMonte.x) * (Hf - H) / (hc - hv);
    } else if (H + hc - hv < Hf && Hf <= H + hc + (spur ? Ls : hm - hv)) {
        m.XInizioFalda = x_tallone;
    } else if (Hf >= H + hc + (spur ? Ls : 0)) {
        m.XInizioFalda = 0;
    } else {
        m.XInizioFalda = faccia_monte(Hf);
    }
    return m;
}

MisureAnteprimaMuro DisegnaAnteprimaMuro(platform::Surface& pic, const DatiMuro& d, bool attiva,
                                         const VoceAnteprimaMuro& voce) {
    pic.cls();
    pic.set_font_name("Arial");
    MisureAnteprimaMuro m = MisuraAnteprimaMuro(d, pic.width_pixels(), pic.height_pixels(), pic.twips_per_pixel());
    if (!attiva) return m;
    // A value the picture refuses (a dimension beyond any number) leaves that part out.
    const auto passo = [](auto f) { rt::run_trapped("12-An", [&](int&) { f(); }); };
    passo([&] { pic.scale(0, 0, m.ScalaLarghezza, m.ScalaAltezza); });
    Vista.XOrigine = m.XOrigine;
    Vista.YOrigine = m.YOrigine;
    Schizzo s(pic, d, m);
    passo([&] { s.contorno(); });
    passo([&] { s.terreno_valle(); });
    passo([&] { s.strati(); });
    passo([&] { s.azioni(true, true, true, -1); });
    passo([&] {
        pic.set_draw_width(1);
        s.profilo(kNero);
        if (m.VerticaleTallone) {
            const double x = m.x0 + d.LarghezzaFondazione;
            pic.line(x, -(m.y0 + d.AltezzaFondValle), x, -m.YTerrenoTallone, platform::qb_color(kNero));
            pic.set_fill_style(platform::FillStyle::Solid);
            pic.set_fill_color(platform::qb_color(kGrigio));
            pic.flood_fill(m.SemeTerreno.x, -m.SemeTerreno.y, platform::qb_color(kNero));
            pic.set_fill_style(platform::FillStyle::Transparent);
        }
    });
    if (d.Falda == 1) passo([&] { s.falda(); });
    passo([&] { s.sovraccarichi(); });
    passo([&] { s.tratteggio(); });
    if (voce.argomento != kAnteprimaMuroNessuna) {
        pic.set_font_size(8);
        passo([&] { s.evidenzia(voce); });
    }
    pic.set_draw_width(1);
    return m;
}

}  // namespace dunor
