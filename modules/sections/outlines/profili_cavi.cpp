// Outlines of the crane rails (from their own table of dimensions) and of the closed hollow
// sections, whose inner contour is joined to the outer one by a cut along coincident vertices.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "modules/sections/outlines/profilato.h"

namespace dunor::sez {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kQuarto = kPi / 2;

// One rail [cm]: heights from the foot's underside, depths from the top of the head.
struct Rotaia {
    std::string_view nome;
    int n;
    double B, H, K, F, e, f, Y, g, a, k, R, Q, V;
};
constexpr std::array<Rotaia, 3> kRotaie{{
    {"Rotaia P", 18, 15, 6.5, 5.5, 3.1, 0.9, 1.25, 6.6, 1.75, 2.85, 2.5, 0.3, 0.3, 0.4},
    {"Rotaia M", 20, 20, 8.5, 7.5, 4.5, 1.1, 1.55, 9, 2.2, 3.95, 3.5, 0.5, 0.5, 0.6},
    {"Rotaia G", 20, 20, 9.5, 10, 6, 1.2, 1.65, 10, 2.3, 4.55, 4, 0.6, 0.6, 0.6},
}};

const Rotaia* TrovaRotaia(const std::string& nome) {
    for (const Rotaia& r : kRotaie)
        if (r.nome == nome) return &r;
    return nullptr;
}
}  // namespace

int ChordeRotaia(const std::string& nome) {
    const Rotaia* r = TrovaRotaia(nome);
    return r ? r->n : 0;
}

ContornoFamiglia ContornoRotaia(const std::string& nome) {
    const Rotaia* t = TrovaRotaia(nome);
    if (!t) return {};
    const Rotaia& d = *t;
    const int n = d.n;
    // Slopes: the foot's upper face (w), the flank (phi), the head's underside (u).
    const double w = std::atan(2 * (d.f - d.e) / (d.B - d.Y));
    const double phi = std::atan(2 * (d.g - d.f) / (d.Y - d.F));
    const double u = std::atan(2 * (d.a - d.k) / (d.K - d.F));
    const double v = kQuarto - w, z = kQuarto - phi, sigma = kQuarto - u;
    const double tR = d.R * std::tan(v / 2), tQ = d.Q * std::tan(z / 2), tS = std::tan(sigma / 2);
    const double xWeb = (d.B - d.F) / 2, xTesta = (d.B - d.K) / 2;

    // The left half, from the foot's bottom-left corner up to the top of the head.
    Contorno c;
    c.reserve(static_cast<std::size_t>(10 * n + 14));
    c.push_back({0, 0});
    c.push_back({0, d.e - tR});
    ArcoCorde(c, d.R, 0, v, n, forma::MenoCosSen);  // foot edge
    c.push_back({(d.B - d.Y) / 2, d.f});
    c.push_back({xWeb - tQ * std::cos(phi), d.g - tQ * std::sin(phi)});
    ArcoCorde(c, d.Q, phi, z, n, forma::SenMenoCos);  // flank into the web
    c.push_back({xWeb, d.H - d.a - d.Q * tS});
    ArcoCorde(c, d.Q, 0, sigma, n, forma::CosSen);  // web into the head's underside
    const double x9 = xTesta + (1 - std::sin(u)) * d.R;
    c.push_back({x9, d.H - d.a + (xWeb - x9) * std::tan(u)});
    ArcoCorde(c, d.R, u, sigma, n, forma::MenoSenMenoCos);  // lower corner of the head
    c.push_back({xTesta, d.H - d.V});
    ArcoCorde(c, d.V, 0, kQuarto, n, forma::MenoCosSen);  // top corner of the head
    // The right half is the left one mirrored about x = B/2, walked back down.
    const std::size_t meta = c.size();
    for (std::size_t i = meta; i-- > 0;) c.push_back({d.B - c[i].x, c[i].y});
    return {std::move(c), {d.B / 2, 0}};
}

ContornoFamiglia ContornoTubo(const ProfiloAcciaio& p) {
    constexpr int n = 64;
    const double R = p.Altezza / 2, s = p.SpessoreAnima;
    Contorno c;
    c.reserve(2 * n + 2);
    c.push_back({R, 0});
    ArcoCorde(c, R, 0, 2 * kPi, n, forma::CosMenoSen);  // outside, clockwise
    c.push_back({R - s, 0});                             // the cut
    ArcoCorde(c, R - s, 0, 2 * kPi, n, forma::CosSen);  // inside, counterclockwise
    return {std::move(c), {0, 0}};
}

ContornoFamiglia ContornoScatolare(const ProfiloAcciaio& p) {
    constexpr int n = 8;
    const double H = p.Altezza, B = p.Base, s = p.SpessoreAnima;
    const double r = s / 3, r1 = s / 6;
    Contorno c;
    c.reserve(8 * n + 12);
    c.push_back({B / 2, 0});
    c.push_back({B / 2, -H / 2 + r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::CosMenoSen);  // bottom right
    c.push_back({-B / 2 + r, -H / 2});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoSenMenoCos);  // bottom left
    c.push_back({-B / 2, H / 2 - r});
    ArcoCorde(c, r, 0, kQuarto, n, forma::MenoCosSen);  // top left
    c.push_back({B / 2 - r, H / 2});
    ArcoCorde(c, r, 0, kQuarto, n, forma::SenCos);  // top right
    c.push_back({B / 2, 0});
    c.push_back({B / 2 - s, 0});  // the cut to the inner contour
    c.push_back({B / 2 - s, H / 2 - s - r1});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::CosSen);
    c.push_back({-B / 2 + s + r1, H / 2 - s});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::MenoSenCos);
    c.push_back({-B / 2 + s, -H / 2 + s + r1});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::MenoCosMenoSen);
    c.push_back({B / 2 - s - r1, -H / 2 + s});
    ArcoCorde(c, r1, 0, kQuarto, n, forma::SenMenoCos);
    c.push_back({B / 2 - s, 0});
    return {std::move(c), {0, 0}};
}

}  // namespace dunor::sez
