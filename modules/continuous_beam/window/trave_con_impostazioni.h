#pragma once
// The records a run of the beam takes, built from the user's working settings (the module
// options, the combination factors, the project's materials), and the working materials as a
// run leaves them. The window is their only reader: the analysis takes the records.
#include "common/materials/stato_materiali.h"
#include "modules/continuous_beam/analysis/trave_con_analisi.h"

namespace dunor {

// The working module options, the combination factors and the steel grade in force.
OpzioniTrave OpzioniCorrenti();

// The design constants of a run of d: the beam's values over the working materials.
MaterialiCalcolo MaterialiCorrenti(const DatiTrave& d);

// The working materials take the beam's values once its geometry is usable, and their constants
// once those values are: what the boxes, the options and the other windows read after a run.
void AggiornaMaterialiDiLavoro(const DatiTrave& d);

}  // namespace dunor
