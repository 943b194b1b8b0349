// Outlines of the I and H sections with parallel flanges: rolled (root fillets by chords) and
// welded (45° weld faces), with equal flanges and the asymmetric "HSD".
#include <numbers>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

namespace {
constexpr double kQuarto = std::numbers::pi / 2;
}

ContornoFamiglia ContornoIlaminato(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla, tw = p.SpessoreAnima,
                 r = p.RaggioRaccordo;
    const int n = ChordePerArco(p);
    Contorno c;
    c.reserve(static_cast<std::size_t>(4 * n + 12));
    c.push_back({0, 0});
    c.push_back({B, 0});
    c.push_back({B, -tf});
    c.push_back({(B + tw) / 2 + r, -tf});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoSenCos);  // top right, ends on the web
    c.push_back({(B + tw) / 2, -H + tf + r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoCosMenoSen);  // bottom right
    c.push_back({B, -H + tf});
    c.push_back({B, -H});
    c.push_back({0, -H});
    c.push_back({0, -H + tf});
    c.push_back({(B - tw) / 2 - r, -H + tf});
    ArcoCorde(c, r, 0, kQuarto, n, forma::SenMenoCos);  // bottom left
    c.push_back({(B - tw) / 2, -tf - r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::CosSen);  // top left
    c.push_back({0, -tf});
    return {std::move(c), {B / 2, -H / 2}};
}

namespace {
// The welded I: the web centred on the top flange of width bs, the bottom flange of width bi
// centred on it; weld faces of leg r at the four junctions.
Contorno Saldato(double bs, double ts, double bi, double ti, double H, double tw, double r) {
    const double xd = (bs + tw) / 2, xs = (bs - tw) / 2;
    return {{0, 0},
            {bs, 0},
            {bs, -ts},
            {xd + r, -ts},
            {xd, -ts - r},
            {xd, -H + ti + r},
            {xd + r, -H + ti},
            {(bs + bi) / 2, -H + ti},
            {(bs + bi) / 2, -H},
            {(bs - bi) / 2, -H},
            {(bs - bi) / 2, -H + ti},
            {xs - r, -H + ti},
            {xs, -H + ti + r},
            {xs, -ts - r},
            {xs - r, -ts},
            {0, -ts}};
}
}  // namespace

ContornoFamiglia ContornoIsaldato(const ProfiloAcciaio& p) {
    const double B = p.Base, H = p.Altezza, tf = p.SpessoreAla;
    return {Saldato(B, tf, B, tf, H, p.SpessoreAnima, p.RaggioRaccordo), {B / 2, -H / 2}};
}

ContornoFamiglia ContornoHSD(const ProfiloAcciaio& p) {
    const double bs = LarghezzaAlaSup(p), ts = p.SpessoreAlaSup, bi = LarghezzaAlaInf(p),
                 ti = p.SpessoreAlaInf, H = p.Altezza, tw = p.SpessoreAnima, r = p.RaggioRaccordo;
    Contorno c = Saldato(bs, ts, bi, ti, H, tw, r);
    const double hw = H - ts - ti;
    // Web, the two flanges and the two pairs of weld triangles (legs r, area r²/2 each).
    const double momento = hw * tw * (hw / 2 + ti) + bs * ts * (H - ts / 2) + bi * ti * ti / 2 +
                           r * r * (H - ts - r / 3) + r * r * (ti + r / 3);
    const double area = p.AreaProfilo > 0 ? p.AreaProfilo : AreaConSegno(c);
    const double yg = area > 0 ? momento / area : H / 2;
    return {std::move(c), {bs / 2, yg - H}};
}

}  // namespace dunor::sez
