// Crane rails and hollow sections. A rail's record keeps the table's dimensions; its area and
// plastic moduli are its outline's, so that nothing of the profile chosen before stands for them.
// Tubes and boxes (constant wall, sharp corners) by their closed forms.
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "catalog/catalogo_profili.h"
#include "catalog/contorni_profili.h"

namespace dunor {

std::optional<float> DiametroDaDidascalia(std::string_view d) {
    // "D 17,2": the outside diameter in mm, decimal comma.
    if (!d.starts_with("D ")) return std::nullopt;
    std::string s(d.substr(2));
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    // Judged in single precision, as the record holds it.
    const float diametro = static_cast<float>(v / 10);
    if (!(diametro > 0) || !std::isfinite(diametro)) return std::nullopt;
    return diametro;
}

DimensioniRotaia DimensioniDaRiga(const RigaProfilo& r) {
    // Columns: h, b, tf, tw, r, r2, r3, then the outline's: chords per arc, head width, foot edge
    // height, flank corners apart, flank top height, head underside depth at the web and at the
    // head's side.
    const auto& v = r.Valori;
    DimensioniRotaia d;
    d.H = v.at(0), d.B = v.at(1), d.f = v.at(2), d.F = v.at(3), d.R = v.at(4), d.Q = v.at(5), d.V = v.at(6);
    d.n = static_cast<int>(v.at(7));
    d.K = v.at(8), d.e = v.at(9), d.Y = v.at(10), d.g = v.at(11), d.a = v.at(12), d.k = v.at(13);
    return d;
}

void RiempiRotaiaOTubo(ProfiloAcciaio& p, const FamigliaProfili& f, const RigaProfilo& r) {
    using F = FormaProfilo;
    constexpr double kPi = std::numbers::pi;
    const auto& v = r.Valori;
    switch (f.Forma) {
        case F::Rotaia: {
            p.Altezza = v.at(0);
            p.Base = v.at(1);
            p.SpessoreAla = v.at(2);
            p.SpessoreAnima = v.at(3);
            p.RaggioRaccordo = v.at(4);
            RaggioRaccordoAla(p) = v.at(5);
            RaggioRaccordoAnima(p) = v.at(6);
            const sez::Contorno c = ContornoRotaia(DimensioniDaRiga(r));
            p.AreaProfilo = AreaContorno(c);
            p.ModuloPlasticoY = ModuloPlasticoOrizzontale(c);
            p.ModuloPlasticoZ = ModuloPlasticoVerticale(c);
            return;
        }
        case F::TuboCircolare: {
            p.Altezza = DiametroDaDidascalia(r.Didascalia).value_or(0);
            p.SpessoreAnima = v.at(0);
            p.SpessoreAla = p.SpessoreAnima;
            p.RaggioRaccordo = p.Altezza / 2;
            RaggioRaccordoAla(p) = p.Altezza / 2 - p.SpessoreAnima;
            const double R = p.Altezza / 2.0, Ri = (p.Altezza - 2.0 * p.SpessoreAnima) / 2;
            p.AreaProfilo = kPi * R * R - kPi * Ri * Ri;
            const double yh = 4 * (R * R * R - Ri * Ri * Ri) / (3 * kPi * (R * R - Ri * Ri));
            p.ModuloPlasticoY = yh * p.AreaProfilo;
            p.ModuloPlasticoZ = p.ModuloPlasticoY;
            return;
        }
        default: {
            const bool quadro = f.Forma == F::TuboQuadro;
            p.Altezza = v.at(0);
            p.Base = quadro ? p.Altezza : v.at(1);
            p.SpessoreAnima = v.back();
            p.SpessoreAla = p.SpessoreAnima;
            const double h = p.Altezza, b = p.Base, t = p.SpessoreAnima;
            p.AreaProfilo = h * b - (b - 2 * t) * (h - 2 * t);
            p.ModuloPlasticoY = b * t * (h - t) + 2 * t * (h / 2 - t) * (h / 2 - t);
            p.ModuloPlasticoZ = h * t * (b - t) + 2 * t * (b / 2 - t) * (b / 2 - t);
        }
    }
}

}  // namespace dunor
