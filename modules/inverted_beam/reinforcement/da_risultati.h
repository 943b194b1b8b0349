#pragma once
// The editor's beam record from a successful run of the inverted beam.
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

// Module options the bar records read (the run's diameters come with its results).
struct OpzioniArmatureRov {
    double AncorDiritto = 40, AncorL = 10, AncStaf = 10;
    int TipoEstremi = 3;
    double MargineDis = 20;
};

// Spans, columns and sections from the run's working copy (cm), stirrup heights, effective
// depths, section kinds, the analysis' abscissas and the least diameters from its results. The
// editor's abscissas and scale are the layout's (TelaioPicArm6).
TraveRovArmature TraveRovArmatureDa(const RisultatiTraveRov& r, const OpzioniArmatureRov& o);

}  // namespace dunor
