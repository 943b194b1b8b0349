#pragma once
// The vaults of the run's tests: the defaults of "Dunor.ini" and the materials a run reads.
#include <cmath>
#include <numbers>
#include <string>

#include "modules/thin_vault/analysis/volta_calcolo.h"
#include "modules/thin_vault/analysis/volta_dati.h"

namespace dunor::prova_volta {

// Rck 250 (85, 2600, 5.33, 16.85, 18.53), n 15, spans 1000 × 800, rise 200, columns 400, load
// 300, wind 80: every box text set as the values.
inline DatiVolta Predefinita() {
    DatiVolta d;
    d.ModoTensioni = 1;
    d.Rck = 250;
    d.SigmaCAmm = 85;
    d.SigmaFeAmm = 2600;
    d.TauC0 = 5.33;
    d.TauC1 = 16.85;
    d.TauTorsione = 18.53;
    d.CoeffOmogeneizzazione = 15;
    d.LuceX = 1000;
    d.LuceY = 800;
    d.AltezzaFalda = 200;
    d.AltezzaPilastri = 400;
    d.CaricoUniforme = 300;
    d.PressioneVento = 80;
    for (int i = 0; i < kNumCampiVolta; ++i) d.TestoDati[static_cast<std::size_t>(i)] = "1";
    return d;
}

// Ecm from fcm = 0.83 Rck + 80 (the concrete's secant modulus, 22000 (fcm/10)^0.3 MPa, in kg/cm²).
inline MaterialiCalcolo Materiali(double Rck) {
    MaterialiCalcolo m;
    m.Ecm = 10 * 22000 * std::pow((0.83 * Rck + 80) / 100, 0.3);
    m.PesoSpecCls = 2500;
    return m;
}

// Closed forms of the shell's buckling checks (x, y, f in m, q in kg/m², E in kg/cm², shell 8 cm):
// Ncrit/3 = π² E·10⁴ (s³/12)/L0²/3 with L0 a third of the half-diagonal √((x/2)² + (y/2)² + f²);
// Qlim/3 = 0.385 E·10⁴ s f³ (x y/4)/√(x² + y²)/diag³/3; the largest membrane compression, at the
// quarter's corner, |T| (1 + cos ω)/sin ω with |T| = q x y/(8f) and ω the angle there between
// the generators (1, 0, y/k) and (0, 1, x/k), k = x y/(4f).
inline double NcritTerzo(double E, double x, double y, double f) {
    const double s = 0.08, L0 = std::sqrt(x * x / 4 + y * y / 4 + f * f) / 3;
    return std::numbers::pi * std::numbers::pi * E * 1e4 * (s * s * s / 12) / (L0 * L0) / 3;
}
inline double QlimTerzo(double E, double x, double y, double f) {
    const double s = 0.08, diag = std::sqrt(x * x / 4 + y * y / 4 + f * f);
    return 0.385 * E * 1e4 * s * f * f * f * (x * y / 4) / std::sqrt(x * x + y * y) / std::pow(diag, 3) / 3;
}
inline double CompressioneMassima(double x, double y, double f, double q) {
    const double T = q * x * y / (8 * f), k = x * y / (4 * f), a = (y / 2) / k, b = (x / 2) / k;
    const double cw = a * b / std::sqrt((1 + a * a) * (1 + b * b));
    return T * (1 + cw) / std::sqrt(1 - cw * cw);
}

// The number after `chiave` in a text, up to a blank or a line's end, with either separator;
// NaN when the key is missing.
inline double NumeroDopo(const std::string& testo, const std::string& chiave) {
    const auto a = testo.find(chiave);
    if (a == std::string::npos) return NAN;
    std::string t = testo.substr(a + chiave.size());
    t = t.substr(0, t.find_first_of(" \n"));
    for (char& c : t)
        if (c == ',') c = '.';
    return std::stod(t);
}

}  // namespace dunor::prova_volta
