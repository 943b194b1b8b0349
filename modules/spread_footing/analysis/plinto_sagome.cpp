#include "modules/spread_footing/analysis/plinto_sagome.h"

#include <cmath>
#include <numbers>

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;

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

}  // namespace dunor
