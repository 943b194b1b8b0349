#pragma once
// A small wall and a thrust of the test's own for the combination tests: Coulomb's active
// coefficient on a vertical wall line under level ground (K_a = cos²φ / (cos δ (1 +
// √(sin(φ+δ) sin φ / cos δ))²)), with the design angles of the row's γ_tanφ, a uniform
// surcharge share K_a·q·h, and the wall pieces and the soil over the heel as plain
// rectangles and triangles. The default partial coefficients.
#include <cmath>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/combinazioni_sl.h"
#include "modules/retaining_wall/analysis/muro_griglie.h"

namespace dunor::test_muro {

inline CoeffParziali CoeffStatici() { return CoeffStaticiDefault(); }
inline CoeffParziali CoeffSismici() { return CoeffSismiciDefault(); }

// A cantilever wall: H 300, stem 30 thick, B 200 with a 100 cm heel, foundation 50 cm.
inline DatiMuro Muro(const char* tipo = "Muro a mensola") {
    DatiMuro d;
    d.TipoMuro = tipo;
    d.AltezzaMuro = 300;
    d.SpessoreTesta = 30;
    d.SpessorePiede = 30;
    d.LarghezzaFondazione = 200;
    d.LarghezzaSbalzoMonte = 100;
    d.AltezzaFondValle = d.AltezzaFondCentro = 50;
    d.PesoSpecificoMuro = 2500;
    d.CoeffStatici = CoeffStatici();
    d.CoeffSismici = CoeffSismici();
    return d;
}

// Keeps the outer batter in step with the thicknesses and the inner batter.
inline void Batter(DatiMuro& d, double pi) {
    d.PendenzaInterna = pi;
    d.PendenzaEsterna = (d.SpessorePiede - d.SpessoreTesta - pi * d.AltezzaMuro) / d.AltezzaMuro;
}

struct Suolo {
    double phi = 30, delta = 0, gamma = 1800;  // degrees, kg/m³
    double q = 0;                              // surcharge [kg/m²]
    bool terreno_su_tallone = false;           // the soil over the heel as block 1
    double q_tallone = 0;                      // surcharge over the heel as a weight [kg/m²]
};

inline double Coulomb(double phi, double delta) {
    const double a = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    return std::cos(phi) * std::cos(phi) / (std::cos(delta) * (1 + a) * (1 + a));
}

struct Chiamata {
    double X0;
    int riga, segno;
};

// The thrust of the test wall on the real back face (X0 = 0, height H) or on the ideal wall
// (height H + h_v); every call is recorded in `chiamate`.
struct SpintaProva {
    const DatiMuro* d;
    Suolo suolo;
    std::vector<Chiamata>* chiamate = nullptr;

    SpintaChiamata operator()(double X0, int riga, int segno) const {
        if (chiamate) chiamate->push_back({X0, riga, segno});
        const double g = std::numbers::pi / 180;
        const double gt = d->CoeffStatici.GammaTanPhi[static_cast<std::size_t>(riga)];
        const double phi = std::atan(std::tan(suolo.phi * g) / gt);
        const double delta = std::atan(std::tan(suolo.delta * g) / gt);
        const double h = X0 == 0 ? d->AltezzaMuro : d->AltezzaMuro + d->AltezzaFondValle;
        const double Ka = Coulomb(phi, delta);
        SpintaChiamata s;
        s.SpintaSovraccaricoCalc = Ka * suolo.q * h / 100;
        s.SpintaSovraccaricoSismicaCalc =
            s.SpintaSovraccaricoCalc * d->CoeffSismici.GammaQSfav[static_cast<std::size_t>(riga)];
        s.SpintaStaticaTot = 0.5 * suolo.gamma * h * h / 1e4 * Ka + s.SpintaSovraccaricoCalc;
        s.AngoloSpinta = delta;
        s.AltezzaSpinta = h;
        const double H = d->AltezzaMuro, B = d->LarghezzaFondazione, lm = d->LarghezzaSbalzoMonte;
        const double st = d->SpessoreTesta, tb = d->SpessorePiede, ta = d->PendenzaInterna;
        const double hv = d->AltezzaFondValle, gw = d->PesoSpecificoMuro;
        s.PesiMuro[1] = gw * st * H / 1e4;
        s.BracciPesiMuro[1] = ((B - lm) - (H * ta + st) / 2) / 100;
        s.QuotePesiMuro[1] = (hv + H / 2) / 100;
        s.PesiMuro[2] = gw * (tb - st) * H / 2 / 1e4;
        s.BracciPesiMuro[2] = ((B - lm - tb) + (2 * tb - 2 * st - H * ta) / 3) / 100;
        s.QuotePesiMuro[2] = (hv + H / 3) / 100;
        s.PesiMuro[3] = gw * B * hv / 1e4;
        s.BracciPesiMuro[3] = B / 200;
        s.QuotePesiMuro[3] = hv / 200;
        if (suolo.terreno_su_tallone) {
            // Divided by the call's unit-weight factor, as the wall's own thrust does: the
            // calls of different rows give different weights.
            const double gp = d->CoeffSismici.GammaPeso[static_cast<std::size_t>(riga)];
            s.PesiTerreno[1] = suolo.gamma / gp * lm * H / 1e4;
            s.BracciPesiTerreno[1] = (B - lm / 2) / 100;
            s.QuotePesiTerreno[1] = (hv + H / 2) / 100;
        }
        // The heel surcharge on the ground over the heel, at the middle of the heel.
        s.PesiTerreno[0] = suolo.q_tallone * lm / 100;
        s.BracciPesiTerreno[0] = (B - lm / 2) / 100;
        s.QuotePesiTerreno[0] = (hv + H) / 100;
        for (int i = 1; i <= 4; ++i) s.PesoMuro += s.PesiMuro[static_cast<std::size_t>(i)];
        for (int j = 1; j <= 7; ++j) s.PesoTerreno += s.PesiTerreno[static_cast<std::size_t>(j)];
        return s;
    }
};

}  // namespace dunor::test_muro
