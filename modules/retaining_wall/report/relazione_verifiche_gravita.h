#pragma once
// The section checks of a gravity wall's plain-concrete stem in "Verifiche di resistenza SLU":
// at a third and two thirds of the height and at the foot, the design actions, the eccentricity,
// the compressed share, the largest normal and shear stresses against the material's limits and
// the factor against crushing (bold red and counted where they fail), then the legend.
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

void VerificheSezioniGravita(ScrittoreRelazioneMuro& w);
TableCells TabellaVerificheGravita(ScrittoreRelazioneMuro& w);

}  // namespace dunor
