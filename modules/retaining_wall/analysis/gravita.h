#pragma once
// The stress checks of a gravity wall's stem: the foot, 2/3·H and 1/3·H sections as plain
// concrete with no tension. The magnitude of the eccentricity chooses the formulas and its sign
// the compressed face: a resultant towards the soil is checked as one towards the front.
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// One section of thickness s [cm] under M [kgm] and N [kg].
struct TensioniGravita {
    bool Esterna = false;  // |e| ≥ s/2
    double Eccentricita = 0;  // 100·M/N [cm]
    double TensioneMax = 0, TensioneMin = 0;  // on the compressed face; the other face (0 when open)
    double Compressione = 100;  // [%]
};
TensioniGravita SezioneGravita(double s, double M, double N);

// The three thicknesses for every wall kind; for a gravity wall the stresses, the shear stress
// and the crushing factor (limits from fck and fctk). False, with r.Messaggio and
// CalcoloInterrotto, when a section's resultant leaves it.
bool VerificheGravita(RisultatiMuro& r, double fck, double fctk);

inline constexpr const char* kMessaggioSezioneEsterna =
    "Centro di pressione esterno alla sezione.\nRidimensionare lo spessore del muro.";

}  // namespace dunor
