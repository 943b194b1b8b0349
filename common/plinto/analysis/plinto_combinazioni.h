#pragma once
// The run's copy of the footing in design values, the load combinations and the resultant on
// the base, as plain functions: record, geometry and materials in, records out.
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// Partial factor of a part in limit states (else 1): G1 and the footing's weight 1.3, or 1 when
// favourable; G2, Q and the soil's weight 1.5, or 0 when favourable.
double FattoreParziale(int MetodoCalcolo, char parte, bool favorevole);

// The run's copy: the record's numbers, the signed offsets and blinding from the geometry, the
// loads multiplied by their factors (kept beside them), the working stresses (S.L.: Fcd and
// Fyd of m) and their reduced values. A friction angle of 0 becomes 0.00001, a missing
// saturated weight the unit weight + 300.
PlintoCalcolo CopiaPlinto(const DatiPlinto& d, const GeometriaDelPlinto& g, const MaterialiCalcolo& m);

// Rare, quasi-permanent and frequent vertical forces and their ratios to the design force
// (0 when the design force is not positive).
CombinazioniPlinto CombinazioniDelPlinto(const PlintoCalcolo& p, double psi1, double psi2);

// The resultant on the base: N = Nd + the design weights; the moments at the underside of the
// blinding, where a horizontal force acts with the lever H + hm (a positive force as a positive
// moment), the column offset with Nd; the eccentricities about the footing's and the
// blinding's centres; the effective sides and the angle of H from L'.
RisultantePlinto RisultanteDelPlinto(const PlintoCalcolo& p, double Nd);

// Why the resultant cannot be borne, empty when it can: N not positive, or the resultant
// outside the footing or not strictly inside the contact plane.
std::string ControllaRisultante(const PlintoCalcolo& p, const CombinazioniPlinto& c,
                                const RisultantePlinto& r);

}  // namespace dunor
