#pragma once
// The chapter "Verifica stabilità globale" of the wall's limit-state report: for the static
// condition and, with the seismic analysis, Kv(+) and Kv(−): the critical circle and its factor,
// the factors of the grids of centres, the forces on the critical circle's slices and the
// condition's picture. A condition the slope check did not compute stops the report.
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/analysis/pendio_risultati.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

void CapitoloStabilitaGlobale(ScrittoreRelazioneMuro& w, const RisultatiPendio& pendio);

// The tables of condition j: the primary grid (the critical row black and bold, the others
// grey), the secondary grid, the slices of the critical circle.
TableCells TabellaGrigliaPrimaria(const CondizionePendio& c);
TableCells TabellaGrigliaSecondaria(const CondizionePendio& c, int j);
TableCells TabellaStrisce(const ScrittoreRelazioneMuro& w, const CondizionePendio& c);

}  // namespace dunor
