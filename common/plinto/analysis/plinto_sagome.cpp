#include "common/plinto/analysis/plinto_sagome.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-9;

// A leg's length as the schedule writes it.
double Gamba(std::pair<double, double> a, std::pair<double, double> b) {
    return ArrotondaPlinto(std::hypot(b.first - a.first, b.second - a.second));
}

double UncinoPlinto(double Lu) { return ArrotondaPlinto(Lu + 2 * kPi); }

}  // namespace

StaffaSezionePlinto StaffaSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l) {
    const double c = s.c, t1 = s.ThetaL, t2 = s.ThetaR;
    StaffaSezionePlinto h;
    h.VerticaleSin = FacciaVerticalePlinto(t1);
    h.VerticaleDes = FacciaVerticalePlinto(t2);
    const double ytop = l.yT - c, ybot = l.yB + c;
    const double xa = h.VerticaleSin ? l.xEL + c : l.xKL + c * std::tan(t1 / 2);
    const double xb = h.VerticaleDes ? l.xER - c : l.xKR - c * std::tan(t2 / 2);
    const std::pair<double, double> sopra_sin{xa, ytop}, sopra_des{xb, ytop};
    const std::pair<double, double> fondo_des{l.xER - c, ybot}, fondo_sin{l.xEL + c, ybot};
    auto& p = h.Contorno;
    p.push_back(sopra_sin);
    p.push_back(sopra_des);
    if (!h.VerticaleDes) p.push_back({l.xER - c, l.yB + s.Hr - c * std::tan(kPi / 4 - t2 / 2)});
    p.push_back(fondo_des);
    p.push_back(fondo_sin);
    if (!h.VerticaleSin) p.push_back({l.xEL + c, l.yB + s.Hr - c * std::tan(kPi / 4 - t1 / 2)});

    h.Sopra = Gamba(sopra_sin, sopra_des);
    if (h.VerticaleDes) {
        h.MontanteDes = ArrotondaPlinto(ytop - ybot);
    } else {
        h.ObliquoDes = Gamba(sopra_des, p[2]);
        h.MontanteDes = Gamba(p[2], fondo_des);
    }
    h.Fondo = Gamba(fondo_des, fondo_sin);
    if (h.VerticaleSin) {
        h.MontanteSin = ArrotondaPlinto(ytop - ybot);
    } else {
        h.MontanteSin = Gamba(fondo_sin, p.back());
        h.ObliquoSin = Gamba(p.back(), sopra_sin);
    }
    h.Uncino = UncinoPlinto(s.Lu);
    h.L = 2 * h.Sopra + h.ObliquoDes + h.MontanteDes + h.Fondo + h.MontanteSin + h.ObliquoSin + 2 * h.Uncino;
    return h;
}

DirittoSezionePlinto DirittoSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l) {
    DirittoSezionePlinto d;
    d.xa = l.xEL + s.c + kRaggioPiegaPlinto;
    d.xb = l.xER - s.c - kRaggioPiegaPlinto;
    d.Fondo = ArrotondaPlinto(std::hypot(d.xb - d.xa, 0.0));
    d.Uncino = UncinoPlinto(s.Lu);
    d.L = d.Fondo + 2 * d.Uncino;
    return d;
}

namespace {

// One side of the mid-height bar (`verso` +1 to the right) from the column's face xC at the run's
// level ym: θ its face, k its kerb, xK and xE the kerb's and the footing's edges.
LatoMedioPlinto LatoMedio(const GeometriaSezionePlinto& s, double ym, double verso, double theta, double k, double xC,
                          double xK, double xE) {
    const double c = s.c, V = (s.H - 2 * c) / 2;
    const double lim = s.AngoloRigidezza * kPi / 180;
    LatoMedioPlinto m;
    m.x = xC, m.y = ym;
    if (!FacciaVerticalePlinto(theta) && theta <= lim + kEps) {
        const double f = QuotaFaldaPlinto(theta);
        const double W = (V - k + c * std::tan(theta / 2)) * f;
        const double F = kRaggioPiegaPlinto / (std::numbers::sqrt2 * std::tan((3 * kPi / 4 - theta) / 2));
        const double d = V - W - F;
        if (d <= kEps) return m;
        m.Presente = m.Obliquo = true;
        m.x = xC + verso * d, m.y = ym + d;
    } else {
        const double xf = FacciaVerticalePlinto(theta)
                              ? xE - verso * (c + kRaggioPiegaPlinto)
                              : xK + verso * (V / std::tan(theta) - kRaggioPiegaPlinto / std::tan((kPi - theta) / 2) -
                                              c * std::tan(theta / 2));
        if ((xf - xC) * verso <= kEps) return m;
        m.Presente = true;
        m.x = xf;
    }
    m.Gamba = Gamba({xC, ym}, {m.x, m.y});
    return m;
}

}  // namespace

MedioSezionePlinto MedioSezione(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l) {
    MedioSezionePlinto m;
    m.ym = l.yT - s.H / 2;
    // A column face closer to the footing's edge than the cover and the hook's bend stops the run
    // there, inside the concrete, with no leg on that side.
    const double xmin = l.xEL + s.c + kRaggioPiegaPlinto, xmax = l.xER - s.c - kRaggioPiegaPlinto;
    m.xa = std::max(l.xCL, xmin), m.xb = std::max(std::min(l.xCR, xmax), m.xa);
    m.Des = LatoMedio(s, m.ym, 1, s.ThetaR, s.kR, m.xb, l.xKR, l.xER);
    m.Sin = LatoMedio(s, m.ym, -1, s.ThetaL, s.kL, m.xa, l.xKL, l.xEL);
    if (l.xCR >= xmax) m.Des = LatoMedioPlinto{false, false, m.xb, m.ym, 0};
    if (l.xCL <= xmin) m.Sin = LatoMedioPlinto{false, false, m.xa, m.ym, 0};
    m.Centro = Gamba({m.xa, m.ym}, {m.xb, m.ym});
    m.Uncino = UncinoPlinto(s.Lu);
    m.L = m.Centro + m.Des.Gamba + m.Sin.Gamba + 2 * m.Uncino;
    return m;
}

}  // namespace dunor
