// Channels: U and UPN, whose inner flange faces slope at 8 % (t measured at half the flange,
// root radius t, toe radius r2), and the parallel-flange UAP. Area and strong-axis modulus by
// their closed forms; the weak axis is no axis of symmetry, so its plastic modulus is taken about
// the axis that halves the area, on the outline (UPN 200: 51.9 cm³, where twice the first moment
// about the centroid would give 58.7).
#include <cmath>
#include <numbers>

#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;

// Sloping flanges: h, b, t, tw, r1 (= t), toe radius r2, slope s.
void costanti_inclinate(ProfiloAcciaio& p, double h, double b, double t, double tw, double r1, double r2, double s) {
    const double theta = std::atan(s);
    const double pm = (kPi / 2 - theta) / 2;  // half the angle of both kinds of corner
    const double tp = std::tan(pm), sp = std::sin(pm), cp = std::cos(pm);
    auto F = [&](double r) { return r * r * (tp - pm); };  // spandrel left by a rounding
    auto d = [&](double r) {                               // its centroid from the arc's centre
        return r * (tp * (sp * sp * cp + tp * sp * sp * sp / 3 + 2.0 / 3 * cp * cp * cp) - 2.0 / 3 * sp) / (tp - pm);
    };
    const double Af = (2 * t - tw * s) * (b - tw) / 2;
    p.AreaProfilo = h * tw + 2 * Af - 2 * F(r2) + 2 * F(r1);
    const double t0 = t - b * s / 2;  // at the toe
    const double Lf = h - (t0 * t0 + (b - tw) * s * ((b - tw) * s / 3 + t0)) / (t - tw * s / 2);
    const double y2 = t0 - r2 * tp + d(r2) * sp;
    const double y1 = t + (b / 2 - tw) * s + r1 * tp - d(r1) * sp;
    p.ModuloPlasticoY = h * h * tw / 4 + Af * Lf - F(r2) * (h - 2 * y2) + F(r1) * (h - 2 * y1);
    p.ModuloPlasticoZ = ModuloPlasticoVerticale(ContornoCanale(h, b, t, tw, r1, r2, s));
}

void costanti_uap(ProfiloAcciaio& p, double h, double b, double t, double tw, double r1) {
    const double k = 1 - kPi / 4;
    const double s45 = std::sqrt(0.5);
    p.AreaProfilo = h * tw + 2 * t * (b - tw) + 2 * k * r1 * r1;
    const double d1 = r1 * (s45 * s45 * (s45 + s45 / 3) + 2.0 / 3 * s45 * s45 * s45 - 2.0 / 3 * s45) / k;
    p.ModuloPlasticoY = h * h * tw / 4 + t * (b - tw) * (h - t) + k * r1 * r1 * (h - 2 * (t + r1 - d1 * s45));
    const double x1 = tw + r1 * (5.0 / 6 - kPi / 4) / k;
    PosBaricentroZ(p) = (2 * k * r1 * r1 * x1 + tw * h * tw / 2 + t * (b - tw) * (b + tw)) / p.AreaProfilo;
    p.ModuloPlasticoZ = ModuloPlasticoVerticale(ContornoCanale(h, b, t, tw, r1, 0, 0));
}

}  // namespace

void RiempiCanale(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r) {
    // Columns: h, b, t, tw, then r2 and e (U, UPN) or r1 (UAP).
    p.Altezza = r.Valori.at(0);
    p.Base = r.Valori.at(1);
    p.SpessoreAla = r.Valori.at(2);
    p.SpessoreAnima = r.Valori.at(3);
    if (f.Forma == FormaProfilo::UAP) {
        p.RaggioRaccordo = r.Valori.at(4);
        costanti_uap(p, p.Altezza, p.Base, p.SpessoreAla, p.SpessoreAnima, p.RaggioRaccordo);
        return;
    }
    p.RaggioRaccordo = p.SpessoreAla;
    RaggioRaccordoAla(p) = r.Valori.at(4);
    p.PendenzaAla = 0.08f;
    PosBaricentroZ(p) = r.Valori.at(5);
    costanti_inclinate(p, p.Altezza, p.Base, p.SpessoreAla, p.SpessoreAnima, p.RaggioRaccordo, RaggioRaccordoAla(p),
                       p.PendenzaAla);
}

}  // namespace dunor
