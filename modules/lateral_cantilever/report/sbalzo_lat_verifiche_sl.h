#pragma once
// Chapter 2 of the lateral cantilever's limit-state report: the counterweight joists' forces and
// bars with their ultimate checks (x/d, resisting moment, the three shear resistances), stress
// limits and cracking in both combinations; the cantilever per joist (lightened) or per metre
// (solid) with its ultimate checks; the loads handed on to the edge beam and to the floor. Every
// failing check marks its own line and is counted.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"

namespace dunor {

// The verdicts of the joists' shear lines under V: the concrete alone ("Rd") fails only together
// with the stirrups ("Rsd") or the struts ("Rcd").
struct TaglioContrappesoSbalzoLat {
    bool Rd = false, Rsd = false, Rcd = false;
};
TaglioContrappesoSbalzoLat VerificaTaglioContrappesoSbalzoLat(double V, double VRd, double VRsd, double VRcd);

namespace relazione {
void Capitolo2SLSbalzoLat(ScrittoreSbalzoLat& w);
// The loads handed on to the edge beam and to the floor behind, as both reports write them
// (the allowable-stress one to two decimals).
void CarichiIndottiSbalzoLat(ScrittoreSbalzoLat& w, bool ta);
}  // namespace relazione

}  // namespace dunor
