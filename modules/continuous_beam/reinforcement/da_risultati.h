#pragma once
// The editor's beam record from the beam's data and a successful run's results.
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// Program-wide values the bar records read.
struct OpzioniArmature {
    double AncorDiritto = 40, AncorL = 10, AncStaf = 10;
    int TipoEstremi = 3;
    int FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;
    double MargineDis = 20;
    bool UltimoImpalcato = false;
};

// Spans, supports and sections from d (cm); effective depths, stirrup heights, section kinds
// and the analysis' abscissas from r. The editor's abscissas and scale are the layout's.
TraveArmature TraveArmatureDa(const DatiTrave& d, const RisultatiTrave& r, const OpzioniArmature& o);

}  // namespace dunor
