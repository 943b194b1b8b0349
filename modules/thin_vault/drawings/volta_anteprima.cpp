#include "modules/thin_vault/drawings/volta_anteprima.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

constexpr double kCaricoUnita = 0.6;   // drawn height of 1 kg/m² of the uniform load
constexpr double kDistanzaBlocchi = 100;
constexpr double kPassoTratteggio = 50;
constexpr int kMassimoTratteggio = 1000;

class Schizzo {
public:
    Schizzo(platform::Surface& pic, MisureAnteprimaVolta& m) : pic_(pic), m_(m) {}

    void colore(int c) { colore_ = c; }
    void spessore(int s) { spessore_ = s; }
    void tratto(double x1, double y1, double x2, double y2) {
        pic_.set_draw_width(spessore_);
        pic_.line(x1, -y1, x2, -y2, platform::qb_color(colore_));
        m_.tratti.push_back({x1, y1, x2, y2, colore_, spessore_});
    }

private:
    platform::Surface& pic_;
    MisureAnteprimaVolta& m_;
    int colore_ = 0, spessore_ = 1;
};

// One elevation of span L about x0 with its crown at yc.
struct Prospetto {
    double x0, L, yc, f, hp, q, pv;
    double sx() const { return x0 - L / 2; }
    double dx() const { return x0 + L / 2; }
    double piede() const { return yc - f - hp; }

    void tirante(Schizzo& s) const { s.tratto(sx(), yc - f, dx(), yc - f); }
    void pendino(Schizzo& s) const { s.tratto(x0, yc - f, x0, yc); }
    void pilastro(Schizzo& s, double x) const { s.tratto(x, piede(), x, yc - f); }
    void blocco_carico(Schizzo& s) const {
        const double b = yc + kDistanzaBlocchi, t = b + kCaricoUnita * q;
        s.tratto(sx(), b, dx(), b);
        s.tratto(sx(), b, sx(), t);
        s.tratto(dx(), b, dx(), t);
        s.tratto(sx(), t, dx(), t);
    }
    // The wind block on the side `verso` (+1 right, -1 left) starting at xw.
    double xw(int verso) const { return verso > 0 ? dx() + kDistanzaBlocchi : sx() - kDistanzaBlocchi; }
    void blocco_vento(Schizzo& s, int verso) const {
        const double a = xw(verso), b = a + verso * pv;
        s.tratto(a, piede(), a, yc);
        s.tratto(a, piede(), b, piede());
        s.tratto(b, piede(), b, yc);
        s.tratto(a, yc, b, yc);
    }

    void disegna(Schizzo& s) const {
        s.colore(kColoreVoltaCopertura);
        s.tratto(sx(), yc, dx(), yc);
        for (double xe : {sx(), dx()}) {
            for (int m = 1; m <= 4; ++m) s.tratto(xe, yc - m * f / 4, x0, yc);
            s.tratto(xe, yc, xe, yc - f);
        }
        s.colore(kColoreVoltaStruttura);
        for (double x : {dx(), sx()}) {
            pilastro(s, x);
            if (hp > 0) {
                s.spessore(2);
                s.tratto(x - 20, piede(), x + 20, piede());
                s.spessore(1);
            }
        }
        tirante(s);
        pendino(s);
        s.colore(kColoreVoltaCarichi);
        blocco_carico(s);
        if ((L - kPassoTratteggio) / kPassoTratteggio < kMassimoTratteggio)
            for (double i = 1; i <= L - kPassoTratteggio; i += kPassoTratteggio)
                s.tratto(sx() + i, yc + kDistanzaBlocchi, sx() + i, yc + kDistanzaBlocchi + kCaricoUnita * q);
        for (int verso : {1, -1}) {
            blocco_vento(s, verso);
            const double a = xw(verso), b = a + verso * pv;
            if ((hp + f - kPassoTratteggio) / kPassoTratteggio < kMassimoTratteggio)
                for (double i = 1; i <= hp + f - kPassoTratteggio; i += kPassoTratteggio) s.tratto(a, yc - i, b, yc - i);
        }
    }
};

bool ammesso(double v) { return std::isfinite(v) && v >= 0; }

}  // namespace

MisureAnteprimaVolta DisegnaAnteprimaVolta(platform::Surface& pic, const DatiVolta& d, int casella) {
    MisureAnteprimaVolta m;
    pic.cls();
    const double Lx = d.LuceX, Ly = d.LuceY, f = d.AltezzaFalda, hp = d.AltezzaPilastri, q = d.CaricoUniforme,
                 pv = d.PressioneVento;
    for (double v : {Lx, Ly, f, hp, q, pv})
        if (!ammesso(v)) return m;
    m.E = std::max(Lx, Ly) + 200 + 2 * pv;
    m.V = 2 * (f + hp + 100 + kCaricoUnita * q) + 200;
    m.Lato = 50 + std::max(m.E, m.V);
    if (!std::isfinite(m.Lato) || m.Lato > 1e12) return m;
    pic.scale(0, 0, m.Lato, m.Lato);
    m.XOrigine = m.Lato / 2;
    m.YOrigine = -m.Lato / 2;
    m.CrestaX = m.YOrigine + m.V / 2 - kCaricoUnita * q - 100;
    m.CrestaY = m.YOrigine - m.V / 2 + hp + f;
    pic.set_draw_width(1);
    Schizzo s(pic, m);
    const Prospetto alto{m.XOrigine, Lx, m.CrestaX, f, hp, q, pv};
    const Prospetto basso{m.XOrigine, Ly, m.CrestaY, f, hp, q, pv};
    alto.disegna(s);
    basso.disegna(s);
    m.disegnata = true;
    if (casella < kVoLuceX || casella > kVoPressioneVento) return m;
    s.spessore(2);
    s.colore(kColoreVoltaSegnato);
    switch (casella) {
        case kVoLuceX: alto.tirante(s); break;
        case kVoLuceY: basso.tirante(s); break;
        case kVoAltezzaFalda:
            alto.pendino(s);
            basso.pendino(s);
            break;
        case kVoAltezzaPilastri:
            for (const Prospetto* p : {&alto, &basso})
                for (double x : {p->dx(), p->sx()}) p->pilastro(s, x);
            break;
        case kVoCaricoUniforme:
            alto.blocco_carico(s);
            basso.blocco_carico(s);
            break;
        case kVoPressioneVento:
            for (const Prospetto* p : {&alto, &basso})
                for (int verso : {1, -1}) p->blocco_vento(s, verso);
            break;
        default: break;
    }
    return m;
}

}  // namespace dunor
