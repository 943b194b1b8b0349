#pragma once
// The retaining wall as the analysis works on it: the run's own copy of the wall's data in the
// analysis's values, so that a run never writes the window's record and a saved project always
// holds what the user typed.
//
// What the copy changes (CopiaCalcoloMuro):
// - a basement wall works with two thirds of every layer's φ, c' and δ (at-rest values);
// - a layer's saturated unit weight is raised to its unit weight where it is smaller;
// - a spur with a root thickness gives a flat base: AltezzaFondMonte := AltezzaFondValle;
// - the last layer reaches any depth (kSpessoreUltimoStrato), and the first vertex of every
//   other layer's lower boundary stands at the wall at the layer's depth, as the preview keeps it;
// - the design angles of the layers (AngoloAttritoCalcolo, AttritoTerraMuroCalcolo) in radians.
//
// Units as in muro_dati.h: lengths cm, unit weights kg/m³, surcharges kg/m², cohesions kg/cm²,
// angles of the data in degrees, the working angles in radians.
#include <string>

#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

// Working thickness of the last layer in the wedges [cm]: it reaches below any apex.
inline constexpr double kSpessoreUltimoStrato = 5000;
// Unit weight of water [kg/m³].
inline constexpr double kPesoAcqua = 1000;

struct CalcoloMuro {
    DatiMuro Muro;  // the copy, in the analysis's values

    // Derived geometry [rad]; an angle whose condition fails stays 0.
    double AngoloParamento = 0;   // atan(PendenzaInterna), the back face from the vertical
    double AngoloSbalzoValle = 0; // toe top, with a toe
    double AngoloSbalzoMonte = 0; // heel top, with a heel
    double AngoloSperone = 0;     // taper of the spur, with a spur length
    bool SperonePresente = false;      // Sperone = 1 and LunghezzaSperone > 0
    bool SperoneIntermedio = false;    // present, root thickness > 0, 0 < position < B − root

    // Seismic coefficients of the thrust call in progress (the limit-state combinations set
    // them before each call).
    double KhCorrente = 0;
    double KvCorrente = 0;
};

// The run's copy of d (see above). d is not changed.
CalcoloMuro CopiaCalcoloMuro(const DatiMuro& d);

// Toe width B − foot thickness − heel width [cm].
double LarghezzaSbalzoValle(const DatiMuro& d);

}  // namespace dunor
