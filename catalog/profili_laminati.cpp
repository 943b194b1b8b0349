// Section constants of the rolled I and H families: parallel flanges with root fillets (also the
// welded families, whose weld leg stands for the radius) and the tapered-flange IPN.
#include <cmath>
#include <numbers>

#include "catalog/catalogo_profili.h"

namespace dunor {

namespace {
constexpr double kPi = std::numbers::pi;
}

double DiametroInscritto(double tw, double tf, double r) {
    return ((r + tw / 2) * (r + tw / 2) + (r + tf) * (r + tf) - r * r) / (2 * r + tf);
}

CostantiProfilo CostantiProfiloI(double h, double b, double tw, double tf, double r) {
    CostantiProfilo c;
    c.Area = 2 * b * tf + (h - 2 * tf) * tw + (4 - kPi) * r * r;
    c.ModuloPlasticoY = tw * h * h / 4 + (b - tw) * (h - tf) * tf + (4 - kPi) / 2 * r * r * (h - 2 * tf) +
                        (3 * kPi - 10) / 3 * r * r * r;
    c.ModuloPlasticoZ =
        b * b * tf / 2 + (h - 2 * tf) * tw * tw / 4 + (10.0 / 3 - kPi) * r * r * r + (2 - kPi / 2) * r * r * tw;
    const double d = DiametroInscritto(tw, tf, r);
    c.CostanteTorsione = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3 * (h - 2 * tf) * tw * tw * tw +
                         2 * (tw / tf) * (0.145 + 0.1 * r / tf) * d * d * d * d;
    c.CostanteIngobbamento = tf * b * b * b * (h - tf) * (h - tf) / 24;
    return c;
}

// Parts: half the web over the full depth (Aw), four flange outstands beyond the web faces (Ao,
// a trapezoid each), minus four toe roundings (At), plus four root fillets (Ar). A plastic
// modulus is the sum of each part's area times the distance between the centroids of its mirror
// images on the two sides of the axis.
CostantiProfilo CostantiIPN(double h, double b, double tw, double tf, double r2, double s) {
    const double r1 = tw;
    const double t1 = tf - s * b / 4;  // at the toe
    const double alfa = std::atan(s);
    const double beta = (kPi / 2 - alfa) / 2;  // both kinds of corner are arcs of 2·β
    const double tb = std::tan(beta);
    const double Ao = (b - tw) * (2 * tf - s * tw / 2) / 4;
    const double Aw = h * tw / 2;
    const double At = r2 * r2 * (tb - beta);
    const double Ar = r1 * r1 * (tb - beta);
    // From the arc's centre to the centroid of the corner area of a fillet of radius ρ.
    auto d = [&](double rho) { return rho * std::sin(beta) * tb * tb / (3 * (tb - beta)); };

    CostantiProfilo c;
    c.Area = 2 * Aw + 4 * Ao - 4 * At + 4 * Ar;

    const double zo = h - (tf * tf - tf * tw * s / 2 + (b * b / 4 + b * tw / 2 - tw * tw / 2) * s * s / 12) /
                              (tf - tw * s / 4);
    const double zt = h - 2 * (t1 + d(r2) * std::sin(beta) - r2 * tb);
    const double zr = h - 2 * (tf + (b / 4 - tw / 2) * s + r1 * tb - d(r1) * std::sin(beta));
    c.ModuloPlasticoY = h / 2 * Aw + 2 * Ao * zo - 2 * At * zt + 2 * Ar * zr;

    // The outstand's true first moment about the web axis: its thickness falls linearly from
    // the web outwards, so its centroid lies nearer the web than a uniform outstand's.
    const double a = tw / 2, e = b / 2;
    const double yo = 2 * ((tf + s * b / 4) * (e * e - a * a) / 2 - s * (e * e * e - a * a * a) / 3) / Ao;
    const double yt = b - 2 * (r2 - d(r2) * std::cos(beta));
    const double yr = tw + 2 * (r1 - d(r1) * std::cos(beta));
    c.ModuloPlasticoZ = tw / 2 * Aw + 2 * Ao * yo - 2 * At * yt + 2 * Ar * yr;

    // Torsion as for a rolled I with the mean flange thickness; warping from the tapered
    // flange's own second moment, tf + s·b/4 thick at the web and s thinner per unit outwards.
    const double dd = DiametroInscritto(tw, tf, r1);
    c.CostanteTorsione = 2.0 / 3 * (b - 0.63 * tf) * tf * tf * tf + 1.0 / 3 * (h - 2 * tf) * tw * tw * tw +
                         2 * (tw / tf) * (0.145 + 0.1 * r1 / tf) * dd * dd * dd * dd;
    const double izf = 2 * ((tf + s * b / 4) * e * e * e / 3 - s * e * e * e * e / 4);
    c.CostanteIngobbamento = izf * (h - tf) * (h - tf) / 2;
    return c;
}

namespace {
void scrivi_costanti(ProfiloAcciaio& p, const CostantiProfilo& c) {
    p.AreaProfilo = c.Area;
    p.ModuloPlasticoY = c.ModuloPlasticoY;
    p.ModuloPlasticoZ = c.ModuloPlasticoZ;
    p.CostanteTorsione = c.CostanteTorsione;
    p.CostanteIngobbamento = c.CostanteIngobbamento;
}
}  // namespace

void RiempiLaminato(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r) {
    p.Altezza = r.Altezza;
    p.Base = r.Base;
    p.SpessoreAnima = r.SpessoreAnima;
    p.SpessoreAla = r.SpessoreAla;
    p.RaggioRaccordo = r.Raggio;
    if (f.Forma == FormaProfilo::IPN) {
        p.RaggioRaccordo = r.SpessoreAnima;  // the root radius equals the web in every row
        p.RaggioEstremita = r.Raggio;
        p.RaggioEstremita2 = 0;
        p.PendenzaAla = 0.14f;
        p.SpessoreAlaBordo = p.SpessoreAla - 0.14f * p.Base / 4;
        scrivi_costanti(p, CostantiIPN(p.Altezza, p.Base, p.SpessoreAnima, p.SpessoreAla, p.RaggioEstremita,
                                       p.PendenzaAla));
        return;
    }
    scrivi_costanti(p, CostantiProfiloI(p.Altezza, p.Base, p.SpessoreAnima, p.SpessoreAla, p.RaggioRaccordo));
    if (f.ParolaChiave == "IPE") {
        p.NomiPiatti.redim(0, 6);
        p.NomiPiatti(1) = "flangia_sup";
        p.NomiPiatti(2) = "anima";
        p.NomiPiatti(3) = "flangia_inf";
        p.NomiPiatti(4) = "flangia_sup";
        p.NomiPiatti(5) = "flangia_inf";
    }
}

}  // namespace dunor
