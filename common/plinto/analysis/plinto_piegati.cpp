#include "common/plinto/analysis/plinto_piegati.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-9;

}  // namespace

double ArrotondaPlinto(double x) { return std::nearbyint(x); }

GeometriaSezionePlinto GeometriaSezionePlintoDa(const DatiPlinto& d, const GeometriaDelPlinto& g,
                                                double AltezzaRisega, double Lu, bool x) {
    const bool piano = AltezzaRisega >= d.AltezzaPlinto - kEps;
    GeometriaSezionePlinto s;
    s.a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto;
    s.w = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
    s.e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
    s.kL = x ? g.CordoloSin : g.CordoloBasso;
    s.kR = x ? g.CordoloDes : g.CordoloAlto;
    s.ThetaL = piano ? 0 : x ? g.InclinazioneSin : g.InclinazioneBasso;
    s.ThetaR = piano ? 0 : x ? g.InclinazioneDes : g.InclinazioneAlto;
    s.H = d.AltezzaPlinto;
    s.Hr = AltezzaRisega;
    s.c = d.Copriferro;
    s.Lu = Lu;
    return s;
}

LivelliPiegatiPlinto LivelliPiegati(const GeometriaSezionePlinto& s, double Xrif, double Yrif) {
    LivelliPiegatiPlinto l;
    l.x0 = Xrif - s.w / 2;
    l.xCL = Xrif + s.e - s.w;
    l.xCR = Xrif + s.e;
    l.xKL = l.xCL - s.kL;
    l.xKR = l.xCR + s.kR;
    l.xEL = l.x0 - s.a / 2;
    l.xER = l.x0 + s.a / 2;
    l.s = s.a / 2 - s.w / 2;
    l.yT = Yrif - 20;
    l.yB = l.yT - s.H;
    return l;
}

bool FacciaVerticalePlinto(double t) { return t >= kPi / 2 - kEps; }

double QuotaFaldaPlinto(double t) {
    if (t <= kEps) return 0;
    if (FacciaVerticalePlinto(t)) return 1;
    const double k = std::tan(t);
    return k / (1 + k);
}

LatiSezionePlinto LatiSezione(const GeometriaSezionePlinto& s) {
    LatiSezionePlinto q;
    q.t1 = s.ThetaL;
    q.t2 = s.ThetaR;
    q.v1 = FacciaVerticalePlinto(q.t1);
    q.v2 = FacciaVerticalePlinto(q.t2);
    const double lim = s.AngoloRigidezza * kPi / 180;
    q.fless1 = !q.v1 && q.t1 <= lim + kEps;
    q.fless2 = !q.v2 && q.t2 <= lim + kEps;
    return q;
}

PiegatoLatoPlinto PiegatoLato(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l, double theta, double k,
                              double e_verso, int J) {
    PiegatoLatoPlinto p;
    const double c = s.c;
    p.F = kRaggioPiegaPlinto / (std::numbers::sqrt2 * std::tan((3 * kPi / 4 - theta) / 2));
    const double hx = s.Hr <= l.s ? s.Hr : l.s;
    const double N = hx - c - c * std::tan(kPi / 4 - theta / 2);
    const double O = std::max(l.s - c - N - k - e_verso, 0.0);
    const double f = QuotaFaldaPlinto(theta);
    // Only with more than one group is there a spacing between them.
    if (J > 1) p.Q = std::max((O - k - c) / (J - 1), 0.0);
    p.R = p.Q * f;
    p.D = N - p.F + O * f;
    return p;
}

PiegatoGruppoPlinto PiegatoGruppo(const GeometriaSezionePlinto& s, const LivelliPiegatiPlinto& l, int j, int J) {
    const LatiSezionePlinto q = LatiSezione(s);
    const PiegatoLatoPlinto qR = PiegatoLato(s, l, q.t2, s.kR, s.e, J);
    const PiegatoLatoPlinto qL = PiegatoLato(s, l, q.t1, s.kL, -s.e, J);
    PiegatoGruppoPlinto g;
    g.xr = l.xKR + j * qR.Q;
    g.xl = l.xKL - j * qL.Q;
    const double dR = qR.D - j * qR.R, dL = qL.D - j * qL.R;
    g.r45 = q.fless2 && dR > kEps;
    g.l45 = q.fless1 && dL > kEps;
    // An end without its 45° leg runs flat to the cover and its hook's bend.
    if (!g.r45) g.xr = l.xER - s.c - kRaggioPiegaPlinto;
    if (!g.l45) g.xl = l.xEL + s.c + kRaggioPiegaPlinto;
    g.dR = g.r45 ? dR : 0;
    g.dL = g.l45 ? dL : 0;
    g.GambaDes = g.r45 ? ArrotondaPlinto(std::hypot(g.dR, g.dR)) : 0;
    g.GambaSin = g.l45 ? ArrotondaPlinto(std::hypot(g.dL, g.dL)) : 0;
    g.Fondo = ArrotondaPlinto(std::hypot(g.xr - g.xl, 0.0));
    g.Uncino = ArrotondaPlinto(s.Lu + 2 * kPi);
    g.L = g.GambaDes + g.Fondo + g.GambaSin + 2 * g.Uncino;
    return g;
}

}  // namespace dunor
