#pragma once
// The quantities of one metre of wall for the bill of materials: the concrete volume, the
// formwork area and the steel ratios, from the wall's geometry [cm] and the slopes the run sets.
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// Concrete volume [m³]: stem, the foundation's rise under the stem, each shelf present (inner
// and outer) and the foundation (with the spur, the toe depth over B and the spur's trapezium).
double VolumeClsMuro(const DatiMuro& d);
// Formwork area [m²]: the foundation's two ends, the two stem faces, each shelf present and,
// when the foundation rises under the stem, the tops of the toe and heel overhangs; the faces'
// slopes are the run's (r).
double SuperficieCasseformeMuro(const DatiMuro& d, const RisultatiMuro& r);
// Steel ratio by weight [%] and steel per m³ of concrete; 0 for no concrete.
double PercentualeArmaturaPeso(double pesoFerri, double pesoSpecCls, double volume);
double IncidenzaArmatura(double pesoFerri, double volume);

}  // namespace dunor
