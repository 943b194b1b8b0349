#include "modules/lateral_cantilever/drawings/sbalzo_lat_anteprima.h"

#include <cmath>

#include "common/cantilevers/tavola/penna_schizzo_sbalzi.h"

namespace dunor {

namespace {

constexpr int kBlu = 1, kRosso = 4, kMagenta = 5, kMarrone = 6, kRossoChiaro = kRossoChiaroSchizzoSbalzi;
// Picture units per unit of area load in the load diagram.
constexpr double kScalaCarichi = 0.06;

class Schizzo : private PennaSchizzoSbalzi<SegmentoSbalzoLat, MisureAnteprimaSbalzoLat> {
public:
    Schizzo(platform::Surface& s, const DatiSbalzoLat& d, MisureAnteprimaSbalzoLat& m) : PennaSchizzoSbalzi(s, m), d_(d) {}

    void pianta();
    void sezione();
    void carichi();
    void evidenzia(int casella);

private:
    // Plan point (u, v): u from the free edge to the right, v downwards across the strip.
    void linea_pianta(double u1, double v1, double u2, double v2) {
        const double y = m_.S / 2 - kInterasseContrappesoSbalzoLat;
        linea(25 + u1, y + v1, 25 + u2, y + v2);
    }
    void tratto_punto(double u, double v, double du, double dv, const std::function<bool(double, double)>& oltre) {
        for (const TrattoPianoSbalzo& t : TrattoPuntoSbalzo(u, v, du, dv, 8, true, oltre))
            linea_pianta(t.x1, t.y1, t.x2, t.y2);
    }
    // Section point (ξ, η): ξ from the edge beam's left face, η upwards from its underside [cm].
    double xs(double xi) const { return m_.x0 + xi; }
    double ys(double eta) const { return m_.y0 - eta; }
    void linea_sezione(double xi1, double eta1, double xi2, double eta2) {
        linea(xs(xi1), ys(eta1), xs(xi2), ys(eta2));
    }
    // The band of the load diagram from `da` to `a` picture units above the base, outlined.
    void banda(double da, double a);

    const DatiSbalzoLat& d_;
};

void Schizzo::pianta() {
    const double W = m_.W, L = d_.LuceSbalzo, b = d_.BaseTraveBordo, P = kInterasseContrappesoSbalzoLat;
    colore(kRosso);
    // The axes of the strip's two joists and the end of the drawing, dash-dotted.
    tratto_punto(-30, 0, 1, 0, [W](double u, double) { return u > W + 20; });
    tratto_punto(W, -30, 0, 1, [P](double, double v) { return v > P + 20; });
    tratto_punto(W + 30, P, -1, 0, [](double u, double) { return u < -20; });
    // The free edge.
    linea_pianta(0, 0, 0, P);
    colore(kMagenta);
    linea_pianta(L - b / 2, P, L - b / 2, 0);
    linea_pianta(L + b / 2, P, L + b / 2, 0);
}

void Schizzo::sezione() {
    const double b = d_.BaseTraveBordo, h = d_.AltezzaTraveBordo, H = d_.AltezzaSbalzo, g = d_.AltezzaGradino;
    const double e = m_.e, f = m_.f, fine = m_.fine;
    colore(kMarrone);
    linea_sezione(0, 0, b, 0);
    linea_sezione(b, 0, b, f);
    linea_sezione(b, f, fine, f);
    const SolaioSchizzoSbalzo solaio = SolaioNervatoSbalzo(b + d_.FasciaPiena, fine, f, h, d_.SpessoreSoletta,
                                                           d_.SpessoreNervatura, d_.InterasseTravetti);
    for (const TrattoPianoSbalzo& t : solaio.linee) linea_sezione(t.x1, t.y1, t.x2, t.y2);
    m_.nervature = solaio.nervature;
    m_.blocchi = solaio.blocchi;
    // The cantilever, its top g below the floor's: the step is the beam's face between them.
    const double sotto = h - g - H, sopra = h - g;
    linea_sezione(0, 0, 0, sotto);
    linea_sezione(-e, sotto, 0, sotto);
    linea_sezione(-e, sotto, -e, sopra);
    linea_sezione(0, sopra, -e, sopra);
    linea_sezione(0, sopra, 0, h);
    linea_sezione(fine, h, 0, h);
    // The break of the floor: dashes of 5 and gaps of 5 picture units.
    const double x = xs(fine), fondo = ys(f) + 10;
    double y = ys(h) - 10;
    for (int n = 0; n < kMassimoElementiSchizzoSbalzo; ++n) {
        linea(x, y, x, y + 5);
        if (y + 5 > fondo) break;
        y += 10;
    }
}

void Schizzo::carichi() {
    const double G = d_.CaricoG1 + d_.CaricoG2 + d_.CaricoQ;
    colore(kBlu);
    for (const TrattoPianoSbalzo& t : DiagrammaCarichiSbalzo(xs(-m_.e), xs(d_.BaseTraveBordo / 2), m_.y_base, kScalaCarichi * G,
                                                             d_.LuceSbalzo - 20))
        linea(t.x1, t.y1, t.x2, t.y2);
}

void Schizzo::banda(double da, double a) {
    larghezza(1);
    for (const TrattoPianoSbalzo& t : BandaCaricoSbalzo(xs(-m_.e), xs(d_.BaseTraveBordo / 2), m_.y_base, da, a))
        linea(t.x1, t.y1, t.x2, t.y2);
}

void Schizzo::evidenzia(int casella) {
    const double L = d_.LuceSbalzo, b = d_.BaseTraveBordo, h = d_.AltezzaTraveBordo, g = d_.AltezzaGradino;
    const double e = m_.e, f = m_.f, F = d_.FasciaPiena, fine = m_.fine, o = m_.m;
    const double i = d_.InterasseTravetti, bw = d_.SpessoreNervatura;
    const double g1 = kScalaCarichi * d_.CaricoG1, g2 = kScalaCarichi * d_.CaricoG2, q = kScalaCarichi * d_.CaricoQ;
    larghezza(2);
    colore(kRossoChiaro);
    switch (casella) {
        case kSlLuceSbalzo:
            linea_pianta(0, -o, L, -o);
            linea_sezione(-e, -o, b / 2, -o);
            break;
        case kSlAltezzaSbalzo: linea_sezione(-e, h - g - d_.AltezzaSbalzo, -e, h - g); break;
        case kSlAltezzaGradino: linea_sezione(0, h - g, 0, h); break;
        case kSlBaseTraveBordo:
            linea_pianta(L - b / 2, kInterasseContrappesoSbalzoLat + o, L + b / 2, kInterasseContrappesoSbalzoLat + o);
            linea_sezione(0, -o, b, -o);
            break;
        case kSlAltezzaTraveBordo: linea_sezione(-o, 0, -o, h); break;
        case kSlAltezzaSolaio: linea_sezione(fine + o, h, fine + o, f); break;
        case kSlSpessoreSoletta: linea_sezione(fine + o, h, fine + o, h - d_.SpessoreSoletta); break;
        case kSlSpessoreNervatura: linea_sezione(b + F + i - bw, f - o, b + F + i, f - o); break;
        case kSlInterasseTravetti: linea_sezione(b + F, f - o, b + F + i, f - o); break;
        case kSlCopriferro: linea_sezione(fine + o, f, fine + o, f + d_.Copriferro); break;
        case kSlFasciaPiena: linea_sezione(b, f - o, b + F, f - o); break;
        case kSlCaricoG1: banda(0, g1); break;
        case kSlCaricoG2: banda(g1, g1 + g2); break;
        case kSlCaricoQ: banda(g1 + g2, g1 + g2 + q); break;
        default: break;  // the materials measure nothing of the sketch
    }
    larghezza(1);
}

}  // namespace

MisureAnteprimaSbalzoLat DisegnaAnteprimaSbalzoLat(platform::Surface& pic, const DatiSbalzoLat& d, int casella) {
    MisureAnteprimaSbalzoLat m;
    pic.cls();
    const double i = d.InterasseTravetti;
    if (!(i > 0)) return m;
    const double L = d.LuceSbalzo, b = d.BaseTraveBordo, h = d.AltezzaTraveBordo;
    m.W = L + b / 2 + d.FasciaPiena + 3.5 * i;
    m.S = m.W + 50;
    // A picture no scale can hold (a size beyond any number, a strip of no width) is left cleared.
    if (!std::isfinite(m.S) || m.S <= 0) return m;
    pic.scale(0, 0, m.S, m.S);
    m.XOrigine = m.S / 2;
    m.YOrigine = -m.S / 2;
    m.m = 20 * m.S / 800;
    m.e = L - b / 2;
    m.f = h - d.AltezzaSolaio;
    m.fine = b + d.FasciaPiena + 3.5 * i;
    m.x0 = 25 + L - b / 2;
    m.y0 = 0.75 * m.S + h + 20;
    m.y_base = m.y0 - (h + m.m);
    m.disegnata = true;
    pic.set_draw_width(1);
    Schizzo s(pic, d, m);
    s.pianta();
    s.sezione();
    s.carichi();
    if (casella != kAnteprimaSbalzoLatNessuna) s.evidenzia(casella);
    return m;
}

}  // namespace dunor
