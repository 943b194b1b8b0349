#include "modules/plane_frame/drawings/telaio_anteprima.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kVerde = 2, kBlu = 1, kMagenta = 5, kAzzurro = 9, kRossoChiaro = 12;
constexpr double kAltezzaCarico = 90;
constexpr double kMaxTratteggi = 500;

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// A section is given when its width is above 0 and its depth, rounded, too.
bool sezione(const ValoreTelaio& b, const ValoreTelaio& h) {
    const double hh = V(h);
    return V(b) > 0 && std::isfinite(hh) && std::fabs(hh) < 30000 && rt::cint(hh) > 0;
}

class Schizzo {
public:
    Schizzo(platform::Surface& pic, const DatiTelaio& d, MisureAnteprimaTelaio& m) : pic_(pic), d_(d), m_(m) {}

    void tratto(double x1, double y1, double x2, double y2) {
        pic_.set_draw_width(spessore_);
        pic_.line(x1, y1, x2, y2, platform::qb_color(colore_));
        m_.tratti.push_back({x1, y1, x2, y2, colore_, spessore_});
    }
    void colore(int c) { colore_ = c; }
    void spessore(int s) { spessore_ = s; }

    double x(int linea) const { return m_.XLinee[ix(linea)]; }
    // y of the top of storey s (s = 0: the ground).
    double y(int s) const {
        double h = 0;
        for (int k = 1; k <= s; ++k) h += V(d_.LuceRitto[ix(k)]);
        return m_.YOrigine - h;
    }

    void colonna(int s, int i) {
        spessore(sezione(d_.BaseRitto[ix(s)][ix(i)], d_.AltezzaRitto[ix(s)][ix(i)]) ? 3 : 1);
        tratto(x(i), y(s - 1), x(i), y(s));
    }
    void trave(int s, int j) {
        spessore(sezione(d_.BaseTrave[ix(s)][ix(j)], d_.AltezzaTrave[ix(s)][ix(j)]) ? 3 : 1);
        tratto(x(j), y(s), x(j) + V(d_.LuceTrave[ix(j)]), y(s));
    }
    // The band of a beam load: its rectangle from level `base` up by 90 and a hatch line every
    // whole 20 of the span. A span past any frame (a typing slip the run refuses) is hatched with
    // at most kMaxTratteggi lines, so that the sketch stays quick whatever is typed.
    void banda(int j, double base) {
        const double xl = x(j), l = V(d_.LuceTrave[ix(j)]), cima = base - kAltezzaCarico;
        tratto(xl, base, xl + l, base);
        tratto(xl + l, base, xl + l, cima);
        tratto(xl + l, cima, xl, cima);
        tratto(xl, cima, xl, base);
        if (!(l > 0) || !std::isfinite(l)) return;
        const double n = std::floor(l / 20 + 1e-9), passo = n > kMaxTratteggi ? l / kMaxTratteggi : 20.0;
        const int tratti = static_cast<int>(std::min(n, kMaxTratteggi));
        for (int k = 1; k <= tratti; ++k) tratto(xl + passo * k, base, xl + passo * k, cima);
    }
    // The permanent band (first) or the variable one (stacked on the permanent when that shows).
    void carico(int s, int j, bool variabile) {
        const bool perm = V(d_.CaricoPermTrave[ix(s)][ix(j)]) != 0;
        if (!variabile && perm) banda(j, y(s));
        if (variabile && V(d_.CaricoVarTrave[ix(s)][ix(j)]) != 0)
            banda(j, perm ? y(s) - kAltezzaCarico : y(s));
    }
    void forza(int s) {
        const double f = V(d_.ForzaOrizzontale[ix(s)]), yy = y(s), x0 = m_.XOrigine;
        if (f == 0) return;
        tratto(x0 - 200, yy, x0 - 30, yy);
        const double punta = f > 0 ? x0 - 30 : x0 - 200, coda = f > 0 ? x0 - 70 : x0 - 160;
        tratto(coda, yy - 30, punta, yy);
        tratto(coda, yy + 30, punta, yy);
    }
    void momento(int s, int i) {
        const double mm = V(d_.MomentoNodo[ix(s)][ix(i)]);
        if (mm == 0) return;
        const double xx = x(i), yy = y(s), pi = std::numbers::pi;
        pic_.arc(xx, yy, 80, 7 * pi / 4, 5 * pi / 4, platform::qb_color(colore_));
        m_.archi.push_back({xx, yy, 80, 7 * pi / 4, 5 * pi / 4, colore_});
        const double sg = mm > 0 ? 1 : -1, px = xx + sg * 70 / std::sqrt(2.0), py = yy + 100 / std::sqrt(2.0);
        tratto(px, py, px + 60 * sg, py);
        tratto(px, py, px, py - 60);
    }

private:
    platform::Surface& pic_;
    const DatiTelaio& d_;
    MisureAnteprimaTelaio& m_;
    int colore_ = kVerde, spessore_ = 1;
};

// Whether the record's arrays hold its counts (a frame the window is still laying out does not).
bool dimensioni_valide(const DatiTelaio& d) {
    const std::size_t np = ix(d.NumPilastri) + 1, ni = ix(d.NumImpalcati) + 1;
    return d.NumPilastri >= 2 && d.NumImpalcati >= 1 && d.NumCampate == d.NumPilastri - 1 &&
           d.NomePilastro.size() >= np && d.LuceTrave.size() >= np && d.LuceRitto.size() >= ni &&
           d.ForzaOrizzontale.size() >= ni && d.BaseTrave.size() >= ni && d.BaseTrave[0].size() >= np &&
           d.AltezzaTrave.size() >= ni && d.BaseRitto.size() >= ni && d.AltezzaRitto.size() >= ni &&
           d.CaricoPermTrave.size() >= ni && d.CaricoVarTrave.size() >= ni && d.MomentoNodo.size() >= ni;
}

void telaio(Schizzo& z, platform::Surface& pic, const DatiTelaio& d, MisureAnteprimaTelaio& m) {
    for (int i = 1; i <= d.NumPilastri; ++i) {
        z.colore(kVerde);
        z.spessore(3);
        z.tratto(z.x(i) - 30, m.YOrigine, z.x(i) + 30, m.YOrigine);
        const ValoreTelaio& nome = d.NomePilastro[ix(i)];
        const std::string testo = " " + (nome ? rt::number_text(*nome) : std::to_string(i));
        pic.set_current_x(z.x(i) - 60);
        pic.set_current_y(m.YOrigine + 20);
        pic.print(testo);
        m.testi.push_back(testo);
        for (int s = 1; s <= d.NumImpalcati; ++s) {
            z.colonna(s, i);
            if (i < d.NumPilastri) z.trave(s, i);
        }
    }
}

void carichi(Schizzo& z, const DatiTelaio& d) {
    z.spessore(1);
    if (d.CarichiVerticali == 1)
        for (int s = 1; s <= d.NumImpalcati; ++s)
            for (int j = 1; j <= d.NumCampate; ++j) {
                z.colore(kBlu);
                z.carico(s, j, false);
                z.colore(kMagenta);
                z.carico(s, j, true);
            }
    z.spessore(2);
    z.colore(kAzzurro);
    if (d.CarichiOrizzontali == 1)
        for (int s = 1; s <= d.NumImpalcati; ++s) z.forza(s);
    if (d.CarichiNodali == 1)
        for (int s = 1; s <= d.NumImpalcati; ++s)
            for (int i = 1; i <= d.NumPilastri; ++i) z.momento(s, i);
}

void segno(Schizzo& z, const DatiTelaio& d, const SegnoAnteprimaTelaio& g, const MisureAnteprimaTelaio& m) {
    const int k = g.piano, j = g.elemento;
    const bool piano_ok = k >= 1 && k <= d.NumImpalcati;
    z.colore(kRossoChiaro);
    switch (g.pagina) {
        case 0:
            if (j < 1 || j > d.NumPilastri) return;
            z.spessore(2);
            z.tratto(z.x(j), m.YOrigine, z.x(j), m.YOrigine - m.AltezzaTotale);
            return;
        case 1:
            if (piano_ok && j >= 1 && j <= d.NumCampate) z.trave(k, j);
            return;
        case 2:
            if (piano_ok && j >= 1 && j <= d.NumPilastri) z.colonna(k, j);
            return;
        case 3:
            if (d.CarichiVerticali != 1 || !piano_ok || j < 1 || j > d.NumCampate) return;
            z.spessore(1);
            z.carico(k, j, g.colonna != 1);
            z.spessore(2);
            return;
        case 4:
            if (d.CarichiNodali == 1 && piano_ok && j >= 1 && j <= d.NumPilastri) z.momento(k, j);
            return;
        case 5:
            if (d.CarichiOrizzontali == 1 && piano_ok) z.forza(k);
            return;
        default: return;
    }
}

}  // namespace

MisureAnteprimaTelaio DisegnaAnteprimaTelaio(platform::Surface& pic, const DatiTelaio& d,
                                             const SegnoAnteprimaTelaio& g) {
    MisureAnteprimaTelaio m;
    pic.cls();
    if (!dimensioni_valide(d)) return m;
    for (int j = 1; j <= d.NumCampate; ++j) m.LunghezzaTotale += V(d.LuceTrave[ix(j)]);
    for (int s = 1; s <= d.NumImpalcati; ++s) m.AltezzaTotale += V(d.LuceRitto[ix(s)]);
    m.S = std::max(m.LunghezzaTotale + 500, m.AltezzaTotale + 280);
    // Sizes a surface cannot scale to (negative or absurd entries) leave the picture empty.
    if (!std::isfinite(m.S) || m.S <= 0 || !std::isfinite(m.LunghezzaTotale + m.AltezzaTotale)) return m;
    pic.scale(0, 0, m.S, m.S);
    m.XOrigine = m.S / 2 - m.LunghezzaTotale / 2;
    m.YOrigine = m.S / 2 + (m.AltezzaTotale + 100) / 2;
    m.XLinee.assign(ix(d.NumPilastri) + 1, 0);
    double x = m.XOrigine;
    for (int i = 1; i <= d.NumPilastri; ++i) {
        m.XLinee[ix(i)] = x;
        if (i < d.NumPilastri) x += V(d.LuceTrave[ix(i)]);
    }
    pic.set_font_name("Arial");
    pic.set_font_size(7);
    Schizzo z(pic, d, m);
    telaio(z, pic, d, m);
    carichi(z, d);
    segno(z, d, g, m);
    m.disegnata = true;
    return m;
}

}  // namespace dunor
