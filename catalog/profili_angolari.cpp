// Angles (legs and thickness from the caption) and tees with rounded or sharp edges. The angles'
// two moduli and the tees' strong-axis modulus are about axes that are not of symmetry: they are
// taken about the axes that halve the area, on the outline (L 20 x 3: 0.510 cm³; twice the first
// moment beyond the centroidal axis, 0.568, would be unsafe). Areas, the tees' weak-axis moduli
// and the tabulated centroid distances are the closed forms and the tables'.
#include <charconv>
#include <cmath>
#include <numbers>

#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"

namespace dunor {

std::optional<LatiAngolare> LatiDaDidascalia(std::string_view d, bool disuguale) {
    // "L 20 x 3" or "L 20 x 30 x 4" (short leg first), in mm.
    if (!d.starts_with("L ")) return std::nullopt;
    d.remove_prefix(2);
    std::vector<double> n;
    while (true) {
        double v = 0;
        auto [p, ec] = std::from_chars(d.data(), d.data() + d.size(), v);
        if (ec != std::errc() || !(v > 0)) return std::nullopt;
        n.push_back(v / 10);
        d.remove_prefix(static_cast<std::size_t>(p - d.data()));
        if (d.empty()) break;
        if (!d.starts_with(" x ")) return std::nullopt;
        d.remove_prefix(3);
    }
    if (n.size() != (disuguale ? 3u : 2u)) return std::nullopt;
    LatiAngolare l;
    l.Base = static_cast<float>(n[0]);
    l.Altezza = static_cast<float>(disuguale ? n[1] : n[0]);
    l.Spessore = static_cast<float>(n.back());
    // Judged as the record holds them: a leg beyond a single's range or too small for one is no leg.
    for (float x : {l.Base, l.Altezza, l.Spessore})
        if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    if (!(2 * l.Spessore < std::min(l.Base, l.Altezza))) return std::nullopt;
    return l;
}

namespace {

constexpr double kPi = std::numbers::pi;

// Rounded tee: h = B, t, r2, r3, slope s; area and weak-axis modulus by their closed forms.
void costanti_t_tondi(ProfiloAcciaio& p, double h, double B, double t, double r2, double r3, double s) {
    const double theta = std::atan(s);
    const double f1 = kPi / 2 - 2 * theta, f2 = kPi / 2 - theta;
    auto F = [](double r, double phi) { return r * r * (std::tan(phi / 2) - phi / 2); };
    auto d = [](double r, double phi) {
        const double q = phi / 2, tq = std::tan(q), sq = std::sin(q), cq = std::cos(q);
        return r * (tq * (sq * sq * cq + tq * sq * sq * sq / 3 + 2.0 / 3 * cq * cq * cq) - 2.0 / 3 * sq) / (tq - q);
    };
    const double c = ((h / 2 - t) * s - (B / 4 - t / 2) * s * s) / (1 - s * s);
    const double u = s * (B / 4 - t / 2 - c);
    const double Afh = (2 * t - s * (c + t / 2)) * (B / 2 - t / 2 - c) / 2;
    const double Aw = (2 * t + 2 * c - h * s) * (h - t - u) / 2;
    const double Ac = (t + 2 * c) * (t + u);
    p.AreaProfilo = Ac + Aw + 2 * Afh - 2 * F(r2, f2) + 2 * F(t, f1) - 2 * F(r3, f2);
    const double x1 = c + t / 2;
    const double L = B / 2 - t / 2 - c;
    const double xf = x1 + ((t - B * s / 2) * L + s * (B - t) * L / 3) / (2 * t - t * s);
    const double w1 = t / 2 + c, w2 = t / 2 - h * s / 2;
    const double xw = (w1 * w1 + w1 * w2 + w2 * w2) / (3 * (w1 + w2));
    const double x2 = (B / 2 - r2) + d(r2, f2) * std::cos(f2 / 2);
    const double xr = x1 + t * std::tan(f1 / 2) * std::cos(theta) + t * std::sin(theta) -
                      d(t, f1) * std::cos(theta + f1 / 2);
    const double x3 = (t - h * s) / 2 - r3 * std::tan(f2 / 2) + d(r3, f2) * std::sin(f2 / 2);
    p.ModuloPlasticoZ = 2 * Afh * xf + Aw * xw + Ac * x1 / 2 - 2 * F(r2, f2) * x2 + 2 * F(t, f1) * xr -
                        2 * F(r3, f2) * x3;
    p.ModuloPlasticoY = ModuloPlasticoOrizzontale(ContornoTTondi(h, B, t, r2, r3, s));
}

}  // namespace

void RiempiAngolareOT(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r) {
    using F = FormaProfilo;
    if (f.Forma == F::AngolareUguale || f.Forma == F::AngolareDisuguale) {
        // Columns: r1, r2, then e (equal legs) or ey, ex. The caption was checked when read.
        const auto l = LatiDaDidascalia(r.Didascalia, f.Forma == F::AngolareDisuguale).value_or(LatiAngolare{});
        p.Altezza = l.Altezza;
        p.Base = l.Base;
        p.SpessoreAnima = l.Spessore;
        p.SpessoreAla = l.Spessore;
        p.RaggioRaccordo = r.Valori.at(0);
        RaggioRaccordoAla(p) = r.Valori.at(1);
        RaggioRaccordoAnima(p) = 0;
        PosBaricentroY(p) = r.Valori.at(2);
        PosBaricentroZ(p) = f.Forma == F::AngolareDisuguale ? r.Valori.at(3) : r.Valori.at(2);
        const double h = p.Altezza, b = p.Base, t = p.SpessoreAnima, r1 = p.RaggioRaccordo, r2 = RaggioRaccordoAla(p);
        const double k = 1 - kPi / 4;
        p.AreaProfilo = t * (h + b - t) + k * (r1 * r1 - 2 * r2 * r2);
        const sez::Contorno c = ContornoAngolare(h, b, t, r1, r2);
        p.ModuloPlasticoY = ModuloPlasticoOrizzontale(c);
        p.ModuloPlasticoZ = ModuloPlasticoVerticale(c);
        return;
    }
    if (f.Forma == F::TTondi) {
        // Columns: h (= B), t, r2, r3, e.
        p.Altezza = r.Valori.at(0);
        p.Base = p.Altezza;
        p.SpessoreAnima = r.Valori.at(1);
        p.SpessoreAla = p.SpessoreAnima;
        p.RaggioRaccordo = p.SpessoreAnima;
        RaggioRaccordoAla(p) = r.Valori.at(2);
        RaggioRaccordoAnima(p) = r.Valori.at(3);
        p.PendenzaAla = 0.02f;
        PosBaricentroY(p) = r.Valori.at(4);
        costanti_t_tondi(p, p.Altezza, p.Base, p.SpessoreAnima, RaggioRaccordoAla(p), RaggioRaccordoAnima(p),
                         p.PendenzaAla);
        return;
    }
    // Sharp tee. Columns: b, t, e.
    p.Altezza = r.Valori.at(0);
    p.Base = p.Altezza;
    p.SpessoreAnima = r.Valori.at(1);
    p.SpessoreAla = p.SpessoreAnima;
    PosBaricentroY(p) = r.Valori.at(2);
    const double b = p.Base, t = p.SpessoreAnima;
    p.AreaProfilo = b * t + t * (b - t);
    p.ModuloPlasticoY = ModuloPlasticoOrizzontale(ContornoTVivi(b, t));
    p.ModuloPlasticoZ = b * b * t / 4 + t * t * (b - t) / 4;
}

}  // namespace dunor
