#pragma once
// The editor's slab record from the slab's data and a run's results: spans, supports, depths
// and sections from the data (cm), the design's bar texts and lengths, its diameter table, and
// the analysis' abscissas and bottom-bar depths from the results. The editor's abscissas, scale
// and rows are the layout's (PredisposizioneFerri) and the views'.
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

// The module options the bar records read (cm and mm).
struct OpzioniArmatureSolaio {
    double AncorDiritto = 40, AncorL = 10;
    int TipoEstremi = 1;
    int FiMinPrinc = 8;
};

SolaioArmature SolaioArmatureDa(const DatiSolaio& d, const RisultatiSolaio& r, const OpzioniArmatureSolaio& o);

// The design's bar texts and lengths as the layout reads them.
ArmatureProgetto ArmatureDaProgetto(const ProgettoSolaio& p);

}  // namespace dunor
