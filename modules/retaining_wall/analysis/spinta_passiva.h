#pragma once
// Passive earth thrust of the soil in front of the wall for one combination index, with the
// partial factors of that combination and, in the seismic combinations, the pseudo-static
// inertia of the soil (the Mononobe-Okabe form of the Coulomb passive coefficient): a vertical
// back (ψ = 90°) and level ground in front (β = 0). Only the foundation layer takes part; δ
// takes no partial factor.
//
// Two groups: the foundation family (the whole embedment, depth Dp, total of the sliding check)
// and the stem family (the soil above the toe against the stem, depth ProfonditaPosa −
// AltezzaFondValle; a negative depth, the toe top above the ground in front, gives no thrust).
//
// Units: depth cm, unit weight kg/m³, thrust kg per metre of wall.
#include <string>

#include "modules/retaining_wall/analysis/muro_calcolo.h"

namespace dunor {

enum class GruppoPassiva {
    Fondazione,  // "fon": indices 1 … 8 of the foundation family
    Paramento,   // "par": indices 0 … 6 of the stem family
};

struct RisultatoPassiva {
    bool Riuscito = false;
    std::string Messaggio;  // why there is no coefficient (Italian)
    double Spinta = 0;
    double AngoloAttritoCalcolo = 0;  // design φ of the call [rad]
    double Coefficiente = 0;          // K
};

// The passive coefficient for design friction phi_d, wall friction delta and seismic angle
// theta (rad); NaN when the radicand is negative or its root reaches 1.
double CoefficientePassivo(double phi_d, double delta, double theta);

// The thrust of one call: depth [cm], partial-factor set 0 … 3, group, combination index.
RisultatoPassiva CalcolaSpintaPassiva(const CalcoloMuro& c, double profondita, int set,
                                      GruppoPassiva gruppo, int indice);

}  // namespace dunor
