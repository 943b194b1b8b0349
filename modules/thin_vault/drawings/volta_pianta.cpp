#include "modules/thin_vault/drawings/volta_pianta.h"

#include <cmath>

#include "modules/thin_vault/drawings/volta_tratti.h"

namespace dunor {

CroceDirezioniVolta DirezioniPrincipali(double cx, double cy, double phi1, double phi2, double N1, double N2) {
    const double h1 = 0.5 * (0.02 * std::fabs(N1)) / 2, h2 = 0.5 * (0.02 * std::fabs(N2)) / 2;
    const double c1 = std::cos(phi1), s1 = std::sin(phi1), c2 = std::cos(phi2), s2 = std::sin(phi2);
    return {{cx - h1 * c1, cy + h1 * s1, cx + h1 * c1, cy - h1 * s1},
            {cx - h2 * s2, cy - h2 * c2, cx + h2 * s2, cy + h2 * c2}};
}

std::vector<CroceDirezioniVolta> CrociPianta(const MembranaVolta& m, double Xc, double Yc) {
    std::vector<CroceDirezioniVolta> c;
    for (const auto& riga : m.Griglia)
        for (const PuntoMembrana& p : riga)
            c.push_back(DirezioniPrincipali(Xc + 50 * p.X, Yc + 50 * p.Y, p.AngoloPrimaDirezione, p.AngoloBeta,
                                            p.SforzoPrincipale1, p.SforzoPrincipale2));
    return c;
}

void DisegnaPianta(const MembranaVolta& m, double A, double B, double H, double Xc, double Yc, double AltTesto) {
    using namespace volta;
    // The axes: x in DXF colour 7, y in 8; the letters in 7.
    colore(7, 7);
    const double px = Xc + A + 20;
    tratteggio(Xc - A - 20, Yc, px, Yc, 10, 10);
    linea(px, Yc, px - 10, Yc + 7);
    linea(px, Yc, px - 10, Yc - 7);
    testo("x", px, Yc - 10, AltTesto);
    colore(7, 8);
    const double py = Yc + B + 20;
    tratteggio(Xc, Yc - B - 20, Xc, py, 10, 10);
    linea(Xc, py, Xc - 7, py - 10);
    linea(Xc, py, Xc + 7, py - 10);
    colore(7, 7);
    testo("Y", Xc - 10, py - 5, AltTesto);
    linea(Xc + A, Yc - B, Xc + A, Yc + B);
    linea(Xc - A, Yc - B, Xc - A, Yc + B);
    linea(Xc - A, Yc + B, Xc + A, Yc + B);
    linea(Xc - A, Yc - B, Xc + A, Yc - B);
    colore(2, 2);
    for (const CroceDirezioniVolta& c : CrociPianta(m, Xc, Yc)) {
        linea(c.Prima.x1, c.Prima.y1, c.Prima.x2, c.Prima.y2);
        tratteggio(c.Seconda.x1, c.Seconda.y1, c.Seconda.x2, c.Seconda.y2, 3, 2);
    }
    // The front elevation under the plan, the left end first.
    const double ye = Yc - B - 30;
    linea(Xc - A, ye, Xc + A, ye);
    for (const double fine : {Xc - A, Xc + A}) {
        for (int k = 1; k <= 4; ++k) linea(fine, ye - k * H / 4, Xc, ye);
        linea(fine, ye, fine, ye - H);
    }
    // The side elevation to the right, the lower end first.
    const double xe = Xc + A + 30;
    linea(xe, Yc - B, xe, Yc + B);
    for (const double fine : {Yc - B, Yc + B}) {
        for (int k = 1; k <= 4; ++k) linea(xe + k * H / 4, fine, xe, Yc);
        linea(xe, fine, xe + H, fine);
    }
}

}  // namespace dunor
