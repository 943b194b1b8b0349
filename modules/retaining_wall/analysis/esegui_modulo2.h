#pragma once
// The second part of the wall's run, in order: the service forces of the stem; by allowable
// stresses the stem forces section by section, overturning, sliding and the base forces; the
// shelf roots; the soil pressures and overhang forces of every foundation combination; the
// gravity-wall stresses; the bearing capacity; the bars and the section checks; the settlement.
// Each stage stops the run with its message (r.Messaggio, CalcoloInterrotto).
#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// The diameters the bar design starts from [mm].
struct DiametriMinimiMuro {
    int FiMinPrinc = 12;
    int FiMinRipart = 8;
};

// Allowable stresses: stem sections, ideal wall, overturning, sliding, base forces and slot 0
// of the pressures. False when a thrust call fails or the resultant leaves the base.
bool StabilitaTA(RisultatiMuro& r);
// The shelf roots of both codes.
void SollecitazioniMensole(RisultatiMuro& r);
// Limit states: the pressures of combinations 8, 1, 3, 5, 7, 2, 4, 6 and slot 0 for the
// governing one (the largest toe-root moment, the earlier of equal ones).
bool PressioniSL(RisultatiMuro& r);
// Bearing capacity of slot 0 (allowable stresses).
void CapacitaPortanteTA(RisultatiMuro& r);

// The whole second part. False when the run stops.
bool EseguiModulo2(RisultatiMuro& r, const MaterialiCalcolo& m, const DiametriMinimiMuro& fi);

}  // namespace dunor
