#include "modules/corner_cantilever/drawings/sbalzo_ang_anteprima.h"

#include <cmath>
#include <functional>

#include "common/cantilevers/schizzo_sbalzo.h"
#include "common/cantilevers/tavola/penna_schizzo_sbalzi.h"

namespace dunor {

namespace {

constexpr int kBlu = 1, kRosso = 4, kMagenta = 5, kMarrone = 6, kRossoChiaro = kRossoChiaroSchizzoSbalzi;
// Offset of a mark from what it measures: 5 cm in the section, the same in plan units.
constexpr double kScostamento = 8.75;
constexpr int kMassimoElementi = kMassimoElementiSchizzoSbalzo;

class Schizzo : private PennaSchizzoSbalzi<SegmentoSbalzoAng, MisureAnteprimaSbalzoAng> {
public:
    Schizzo(platform::Surface& s, const DatiSbalzoAng& d, MisureAnteprimaSbalzoAng& m) : PennaSchizzoSbalzi(s, m), d_(d) {}

    void pianta();
    void sezione();
    void nervature();
    void carichi();
    void evidenzia(int casella);

private:
    // Plan point (u, v) from the slab's outer corner, v downwards.
    void linea_pianta(double u1, double v1, double u2, double v2) { linea(25 + u1, 25 + v1, 25 + u2, 25 + v2); }
    // Section point (ξ, η): ξ from the beam's left face, η upwards from its underside [cm].
    double xs(double xi) const { return m_.x0 + m_.k * xi; }
    double ys(double eta) const { return m_.y0 - m_.k * eta; }
    void linea_sezione(double xi1, double eta1, double xi2, double eta2) {
        linea(xs(xi1), ys(eta1), xs(xi2), ys(eta2));
    }
    // A dash-dot line of the plan (common/cantilevers/schizzo_sbalzo.h).
    void tratto_punto(double u, double v, double du, double dv, double p, bool primo_punto,
                      const std::function<bool(double, double)>& oltre) {
        for (const TrattoPianoSbalzo& t : TrattoPuntoSbalzo(u, v, du, dv, p, primo_punto, oltre))
            linea_pianta(t.x1, t.y1, t.x2, t.y2);
    }
    // The band of the load diagram from `da` to `a` picture units above the base, outlined.
    void banda(double da, double a);

    const DatiSbalzoAng& d_;
};

void Schizzo::pianta() {
    const double W = m_.W, L = d_.LuceSbalzo, b = d_.BaseTraveBordo;
    const double bp = d_.BasePilastro, hp = d_.AltezzaPilastro;
    const double a = L - b / 2;  // the beams' faces towards the cantilever
    colore(kRosso);
    // The axes of the two edge beams' sides and the corner's diagonal.
    tratto_punto(W, -20, 0, 1, 5, true, [W](double, double v) { return v > W / 2 + 10; });
    tratto_punto(W / 2 + 20, W, -1, 0, 5, true, [](double u, double) { return u < -10; });
    tratto_punto(W / 2 - 10, W + 10, 1, -1, 4, false, [W](double, double v) { return v < W / 2 - 10; });
    // The slab's free edges.
    linea_pianta(0, 0, 0, W);
    linea_pianta(0, 0, W, 0);
    colore(kMagenta);
    linea_pianta(a, W, a, a);
    linea_pianta(a, a, W, a);
    linea_pianta(L + b / 2, W, L + b / 2, a + hp);
    linea_pianta(a + bp, L + b / 2, W, L + b / 2);
    // The corner column, its corner at the beams' inner corner.
    linea_pianta(a, a + hp, a + bp, a + hp);
    linea_pianta(a + bp, a + hp, a + bp, a);
}

void Schizzo::sezione() {
    const double b = d_.BaseTraveBordo, h = d_.AltezzaTraveBordo, H = d_.AltezzaSbalzo;
    const double e = m_.e, f = m_.f, fine = b + 100;
    colore(kMarrone);
    linea_sezione(0, 0, b, 0);
    linea_sezione(b, 0, b, f);
    linea_sezione(b, f, fine, f);
    nervature();
    linea_sezione(0, 0, 0, f);
    linea_sezione(-e, f, 0, f);
    linea_sezione(-e, f, -e, f + H);
    linea_sezione(-e, f + H, 0, f + H);
    linea_sezione(0, f + H, 0, h);
    linea_sezione(0, h, fine, h);
    // The break of the floor: dashes of 5 and gaps of 5 picture units.
    const double x = xs(fine), fondo = ys(f) + 10;
    double y = ys(h) - 10;
    for (int n = 0; n < kMassimoElementi; ++n) {
        linea(x, y, x, y + 5);
        if (y + 5 > fondo) break;
        y += 10;
    }
}

void Schizzo::nervature() {
    const double b = d_.BaseTraveBordo;
    const SolaioSchizzoSbalzo solaio = SolaioNervatoSbalzo(b + d_.FasciaPiena, b + 100, m_.f, d_.AltezzaTraveBordo,
                                                           d_.SpessoreSoletta, d_.SpessoreNervatura,
                                                           d_.InterasseTravetti);
    for (const TrattoPianoSbalzo& t : solaio.linee) linea_sezione(t.x1, t.y1, t.x2, t.y2);
    for (const StrattoSbalzo& n : solaio.nervature) m_.nervature.push_back({n.da, n.a});
    for (const StrattoSbalzo& n : solaio.blocchi) m_.blocchi.push_back({n.da, n.a});
}

void Schizzo::carichi() {
    const double G = d_.CaricoPermStrutturale + d_.CaricoPermNonStrutturale + d_.CaricoAccidentale;
    colore(kBlu);
    for (const TrattoPianoSbalzo& t : DiagrammaCarichiSbalzo(xs(-m_.e), xs(d_.BaseTraveBordo / 2), m_.y_base, 0.08 * G,
                                                             m_.k * d_.LuceSbalzo - 20))
        linea(t.x1, t.y1, t.x2, t.y2);
}

void Schizzo::banda(double da, double a) {
    larghezza(1);
    for (const TrattoPianoSbalzo& t : BandaCaricoSbalzo(xs(-m_.e), xs(d_.BaseTraveBordo / 2), m_.y_base, da, a))
        linea(t.x1, t.y1, t.x2, t.y2);
}

void Schizzo::evidenzia(int casella) {
    const double L = d_.LuceSbalzo, b = d_.BaseTraveBordo, h = d_.AltezzaTraveBordo, W = m_.W;
    const double a = L - b / 2, e = m_.e, f = m_.f, F = d_.FasciaPiena;
    const double i = d_.InterasseTravetti, bw = d_.SpessoreNervatura;
    const double g1 = 0.08 * d_.CaricoPermStrutturale, g2 = 0.08 * d_.CaricoPermNonStrutturale;
    const double q = 0.08 * d_.CaricoAccidentale;
    const double o = kScostamento, c = 5;  // in the plan's units, in cm of the section
    larghezza(2);
    colore(kRossoChiaro);
    switch (casella) {
        case kSaLuceSbalzo:
            linea_pianta(0, -o, L, -o);
            linea_pianta(-o, 0, -o, L);
            linea_sezione(-e, -c, b / 2, -c);
            break;
        case kSaAltezzaSbalzo: linea_sezione(-e - c, f, -e - c, f + d_.AltezzaSbalzo); break;
        case kSaBaseTraveBordo:
            linea_pianta(a, W + o, L + b / 2, W + o);
            linea_sezione(0, -c, b, -c);
            break;
        case kSaAltezzaTraveBordo: linea_sezione(-c, 0, -c, h); break;
        case kSaBasePilastro: linea_pianta(a, a - o, a + d_.BasePilastro, a - o); break;
        case kSaAltezzaPilastro: linea_pianta(a - o, a, a - o, a + d_.AltezzaPilastro); break;
        case kSaAltezzaSolaio: linea_sezione(b + 100 + c, h, b + 100 + c, f); break;
        case kSaSpessoreSoletta: linea_sezione(b + 100 + c, h, b + 100 + c, h - d_.SpessoreSoletta); break;
        case kSaSpessoreNervatura: linea_sezione(b + F + i - bw, f - c, b + F + i, f - c); break;
        case kSaInterasseTravetti: linea_sezione(b + F, f - c, b + F + i, f - c); break;
        case kSaCopriferro: linea_sezione(b + 100 + c, f, b + 100 + c, f + d_.Copriferro); break;
        case kSaFasciaPiena: linea_sezione(b, f - c, b + F, f - c); break;
        case kSaCaricoPermStrutturale: banda(0, g1); break;
        case kSaCaricoPermNonStrutturale: banda(g1, g1 + g2); break;
        case kSaCaricoAccidentale: banda(g1 + g2, g1 + g2 + q); break;
        default: break;  // the materials measure nothing of the sketch
    }
    larghezza(1);
}

}  // namespace

MisureAnteprimaSbalzoAng DisegnaAnteprimaSbalzoAng(platform::Surface& pic, const DatiSbalzoAng& d, int casella) {
    MisureAnteprimaSbalzoAng m;
    pic.cls();
    const double i = d.InterasseTravetti;
    if (!(i > 0)) return m;
    m.E = d.LuceSbalzo - d.BaseTraveBordo / 2 + 40;
    m.W = m.E + 3 * i;
    m.S = 1.5 * m.W + 50;
    // A picture no scale can hold (a plan that folds over itself, a size beyond any number) is
    // left cleared.
    if (!std::isfinite(m.S) || m.S <= 0) return m;
    pic.scale(0, 0, m.S, m.S);
    m.XOrigine = m.S / 2;
    m.YOrigine = -m.S / 2;
    m.e = d.LuceSbalzo - d.BaseTraveBordo / 2;
    m.f = d.AltezzaTraveBordo - d.AltezzaSolaio;
    m.x0 = m.S / 2 + 0.875 * (d.LuceSbalzo - 0.75 * d.BaseTraveBordo - 100);
    m.y0 = 0.75 * m.S + m.k * d.AltezzaTraveBordo + 35;
    m.y_base = m.y0 - m.k * (d.AltezzaTraveBordo + 5);
    m.disegnata = true;
    pic.set_draw_width(1);
    Schizzo s(pic, d, m);
    s.pianta();
    s.sezione();
    s.carichi();
    if (casella != kAnteprimaSbalzoAngNessuna) s.evidenzia(casella);
    return m;
}

}  // namespace dunor
