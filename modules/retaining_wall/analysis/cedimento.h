#pragma once
// Settlement of the wall's foundation under the vertical load of the service combination: the
// compression of sub-layers of soil below the base, each Δσ·Δz/E, down to the depth where the
// stress increment falls to a fifth of the geostatic stress (taken from the base down, with the
// unit weight of the sub-layer's own layer).
//
// The wall is a continuous strip, so the increment is the strip's under its centre line,
// Δσ = (q/π)(α + sin α) with α = 2·atan(B/(2 z)), not the corner of a 1 m long rectangle.
// The last layer counts as unbounded (9000 cm, a working value; the layer record is not
// changed), and the summation stops at its bottom whatever the stress: it never runs on.
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// One soil layer as the settlement reads it.
struct StratoCedimentoDati {
    double AltezzaStrato = 0;     // thickness [cm]
    double PesoSpecifico = 0;     // gamma [daN/m³]
    double ModuloEdometrico = 0;  // E [daN/cm²]
};

struct DatiCedimento {
    double NormaleBaseSLE = 0;       // N_k [daN per metre]
    double LarghezzaFondazione = 0;  // B [cm]
    double ProfonditaPosa = 0;       // D [cm]
    double AltezzaMuro = 0;          // H [cm]
    double AltezzaFondValle = 0;     // h_v [cm]
    std::vector<StratoCedimentoDati> Strati;  // from the top
};

// One row of the table, in the report's order.
struct StratoCedimento {
    double Spessore = 0;              // Δz [cm]
    double TensioneGeostatica = 0;    // σ_v [daN/cm²]
    double IncrementoTensione = 0;    // Δσ [daN/cm²]
    double Profondita = 0;            // z_m below the base [cm]
    double Modulo = 0;                // E [daN/cm²]
    double Cedimento = 0;             // Δs [cm]
};

struct RisultatiCedimento {
    // false: no layer, B ≤ 0, or a layer reached with a modulus not above 0 (the input checks
    // refuse it); the total is then not to be read.
    bool Calcolato = false;
    double CedimentoTotale = 0;  // [cm]
    int NumSottostrati = 0;
    // Row 0 holds only the geostatic stress at the base; rows 1..NumSottostrati the sub-layers.
    std::vector<StratoCedimento> StratiCedimento;
};

// The record of the wall d (layers 1 … NumStrati) under the service load Nk [per metre].
DatiCedimento DatiCedimentoMuro(const DatiMuro& d, double Nk);

inline constexpr double kSpessoreUltimoStratoCedimento = 9000.0;
inline constexpr double kSpessoreSottostrato = 50.0;

// Vertical stress increment under the centre of a strip of width B [cm] loaded by q, at the
// depth z [cm] below it.
double IncrementoTensioneStriscia(double q, double B, double z);

// The table and the total; a layer with a zero modulus is refused before the run.
RisultatiCedimento Cedimento(const DatiCedimento& d);

}  // namespace dunor
