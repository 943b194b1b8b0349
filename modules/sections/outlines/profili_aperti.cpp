// Outlines of the rolled profiles with tapered or open flanges: the tapered I, the channels,
// the angles and the two kinds of tee. A tapered flange has its thickness tf at a reference
// distance from the tip (a quarter of B for the I and the tees, half of B for the channels) and
// thickens towards the web by the slope p per unit of length.
#include <cmath>
#include <numbers>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

namespace {
constexpr double kQuarto = std::numbers::pi / 2;

struct Rastremazione {
    double p, alfa, w, t1;  // slope, its angle, the turn 90° − α, toe tangent r1·tan(w/2)
};
Rastremazione Pendenza(double p, double r1) {
    Rastremazione k;
    k.p = p;
    k.alfa = std::atan(p);
    k.w = kQuarto - k.alfa;
    k.t1 = r1 * std::tan(k.w / 2);
    return k;
}
void Piu(Contorno& c, double dx, double dy) { c.push_back({c.back().x + dx, c.back().y + dy}); }
}  // namespace

ContornoFamiglia ContornoIPN(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla, tw = p.SpessoreAnima,
                 r = p.RaggioRaccordo, r1 = RaggioRaccordoAla(p);
    const int n = ChordePerArco(p);
    const Rastremazione k = Pendenza(p.PendenzaAla, r1);
    const double sa = std::sin(k.alfa);
    const double L = (B - tw) / 2 - r1 * (1 - sa) - r * (1 - sa);
    Contorno c;
    c.push_back({0, 0});
    c.push_back({B, 0});
    c.push_back({B, -tf + k.p * B / 4 + k.t1});
    ArcoCorde(c, r1, 0, k.w, n, forma::CosMenoSen);  // top right toe
    Piu(c, -L, -k.p * L);
    ArcoCorde(c, r, k.alfa, k.w, n, forma::MenoSenCos);  // top right root
    c.push_back({c.back().x, -H - c.back().y});          // down the web
    ArcoCorde(c, r, 0, k.w, n, forma::MenoCosMenoSen);  // bottom right root
    Piu(c, L, -k.p * L);
    ArcoCorde(c, r1, k.alfa, k.w, n, forma::SenCos);  // bottom right toe
    c.push_back({B, -H});
    c.push_back({0, -H});
    c.push_back({0, -H + tf - k.p * B / 4 - k.t1});
    ArcoCorde(c, r1, 0, k.w, n, forma::MenoCosSen);  // bottom left toe
    Piu(c, L, k.p * L);
    ArcoCorde(c, r, k.alfa, k.w, n, forma::SenMenoCos);  // bottom left root
    c.push_back({c.back().x, -H - c.back().y});          // up the web
    ArcoCorde(c, r, 0, k.w, n, forma::CosSen);  // top left root
    Piu(c, -L, k.p * L);
    ArcoCorde(c, r1, k.alfa, k.w, n, forma::MenoSenMenoCos);  // top left toe, ends on the tip
    return {std::move(c), {B / 2, -H / 2}};
}

ContornoFamiglia ContornoU(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla, tw = p.SpessoreAnima,
                 r = p.RaggioRaccordo, r1 = RaggioRaccordoAla(p);
    const int n = ChordePerArco(p);
    const Rastremazione k = Pendenza(p.PendenzaAla, r1);
    const double sa = std::sin(k.alfa);
    const double L = B - tw - r1 * (1 - sa) - r * (1 - sa);
    Contorno c;
    c.push_back({0, 0});
    c.push_back({B, 0});
    c.push_back({B, -tf + k.p * B / 2 + k.t1});
    ArcoCorde(c, r1, 0, k.w, n, forma::CosMenoSen);
    Piu(c, -L, -k.p * L);
    ArcoCorde(c, r, k.alfa, k.w, n, forma::MenoSenCos);
    c.push_back({c.back().x, -H - c.back().y});
    ArcoCorde(c, r, 0, k.w, n, forma::MenoCosMenoSen);
    Piu(c, L, -k.p * L);
    ArcoCorde(c, r1, k.alfa, k.w, n, forma::SenCos);
    c.push_back({B, -H});
    c.push_back({0, -H});  // the closing edge is the back of the web
    return {std::move(c), {PosBaricentroZ(p), -H / 2}};
}

ContornoFamiglia ContornoUAP(const ProfiloAcciaio& p) {
    // The channel walk with a flat flange face and no toe arcs, whatever the record's slope.
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla, tw = p.SpessoreAnima,
                 r = p.RaggioRaccordo;
    const int n = ChordePerArco(p);
    Contorno c;
    c.push_back({0, 0});
    c.push_back({B, 0});
    c.push_back({B, -tf});
    c.push_back({tw + r, -tf});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoSenCos);
    c.push_back({tw, -H + tf + r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoCosMenoSen);
    c.push_back({B, -H + tf});
    c.push_back({B, -H});
    c.push_back({0, -H});
    return {std::move(c), {PosBaricentroZ(p), -H / 2}};
}

ContornoFamiglia ContornoL(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, s = p.SpessoreAnima, r = p.RaggioRaccordo,
                 r1 = RaggioRaccordoAla(p);
    const int n = ChordePerArco(p);
    Contorno c;
    c.push_back({0, 0});
    c.push_back({s - r1, 0});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::SenCos);  // toe of the vertical leg
    c.push_back({s, -H + s + r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoCosMenoSen);  // root
    c.push_back({B - r1, -H + s});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::SenCos);  // toe of the horizontal leg
    c.push_back({B, -H});
    c.push_back({0, -H});
    return {std::move(c), {PosBaricentroZ(p), PosBaricentroY(p) - H}};
}

ContornoFamiglia ContornoTtondi(const ProfiloAcciaio& p) {
    // Flange on top, stem downwards, both tapered at p; the root radius is the stem thickness s.
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla, s = p.SpessoreAnima,
                 r1 = RaggioRaccordoAla(p), r2 = RaggioRaccordoAnima(p);
    const int n = ChordePerArco(p);
    const Rastremazione k = Pendenza(p.PendenzaAla, r1);
    const double ca = std::cos(k.alfa), sa = std::sin(k.alfa), tw2 = std::tan(k.w / 2);
    const double rho = kQuarto - 2 * k.alfa;
    // The straights on the flange face (drop g, run g/p) and on each stem face (run j, drop j/p).
    const double A = s - k.p * B / 4 - k.t1 + r1 * ca + s * (ca - sa) + r2 * (1 - std::cos(k.w));
    const double C = s / 2 - k.p * H / 2 - r2 * tw2 + r2 * ca + s * (ca - sa) + r1 * (1 - std::cos(k.w));
    const double g = (B / 2 - k.p * H + k.p * A - C) / (1 / k.p - k.p);
    const double j = (B / 2 - g / k.p) - C;
    Contorno c;
    c.push_back({0, 0});
    c.push_back({B, 0});
    c.push_back({B, -tf + k.p * B / 4 + k.t1});
    ArcoCorde(c, r1, 0, k.w, n, forma::CosMenoSen);  // right toe
    Piu(c, -g / k.p, -g);
    ArcoCorde(c, s, k.alfa, rho, n, forma::MenoSenCos);  // right root
    Piu(c, -j, -j / k.p);
    ArcoCorde(c, r2, k.alfa, k.w, n, forma::CosMenoSen);  // right corner of the stem tip
    Piu(c, -2 * (s / 2 - k.p * H / 2 - r2 * tw2), 0);
    ArcoCorde(c, r2, 0, k.w, n, forma::MenoSenMenoCos);  // left corner of the stem tip
    Piu(c, -j, j / k.p);
    ArcoCorde(c, s, k.alfa, rho, n, forma::CosSen);  // left root
    Piu(c, -g / k.p, g);
    ArcoCorde(c, r1, k.alfa, k.w, n, forma::MenoSenMenoCos);  // left toe, ends on the tip
    return {std::move(c), {B / 2, -H}};
}

ContornoFamiglia ContornoTvivi(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, s = p.SpessoreAnima;
    return {{{0, 0},
             {B, 0},
             {B, -s},
             {(B + s) / 2, -s},
             {(B + s) / 2, -H},
             {(B - s) / 2, -H},
             {(B - s) / 2, -s},
             {0, -s}},
            {B / 2, 0}};
}

}  // namespace dunor::sez
