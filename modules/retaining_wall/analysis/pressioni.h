#pragma once
// Soil pressures under the base and the forces along the heel and toe overhangs for one
// foundation combination.
//
// The diagram is linear over the compressed length and stored as the pressure at the toe edge
// (PressioneMax) and at the heel end (PressioneMin); when the base is only partly compressed the
// edge out of contact carries 0, and so does every point beyond the compressed length. The sign
// of the eccentricity chooses the compressed edge: a resultant towards the toe (e > 0)
// compresses from the toe, one towards the heel from the heel.
// The overhang forces integrate max(0, p) from the free end of each overhang to the section
// (exact for the trapezoid and the triangle), then take the self weight of the drawn section
// (its thickness linear from the free end to the root) and, at the heel, the soil and surcharge
// blocks that bear on it.
//
// Units as the results record: p kg/cm², lengths cm, moments kgm and forces kg per metre.
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// The linear diagram of N [kg] and M [kgm, about the centre, positive towards the toe] on a
// base of length L [cm].
struct DiagrammaPressioni {
    bool Esterna = false;   // the resultant lies at or beyond an edge: no diagram
    double Eccentricita = 0;  // M / N [m]
    double PressioneValle = 0, PressioneMonte = 0;  // at the toe edge and at the heel end (≥ 0)
    // The compressed part's line carried to the two edges (below 0 beyond the compressed
    // length); the soil's pressure at any point is max(0, line).
    double RettaValle = 0, RettaMonte = 0;
    double Compressione = 1;  // compressed share of the base, 0 … 1
    double DistanzaRisultante = 0;  // u, from the compressed edge [cm] (partial compression)
};
DiagrammaPressioni DiagrammaBase(double N, double M, double L);

// Resultant [kg per metre] and its moment about the section [kgm per metre] of the soil
// pressure max(0, p) on a strip of length L [cm], p going linearly from pa at the free end to
// pb at the section.
struct CaricoStriscia {
    double Risultante = 0, Momento = 0;
};
CaricoStriscia CaricoPressioni(double pa, double pb, double L);

// Slot k of the per-combination base arrays, and the section arrays of the overhangs, for the
// moment M [kgm] and the vertical resultant N [kg]. tensioni_ammissibili: the base length is
// B / cos(InclinazioneBase).
// False, with r.Messaggio and CalcoloInterrotto, when the resultant leaves the base.
bool CalcolaPressioni(RisultatiMuro& r, double M, double N, int k, bool tensioni_ammissibili = false);

inline constexpr const char* kMessaggioAzioneEsterna =
    "Azione verticale esterna alla fondazione.\nRidimensionare mensola a valle.";

}  // namespace dunor
