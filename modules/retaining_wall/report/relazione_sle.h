#pragma once
// The service chapter's first section in the wall's limit-state report: a gravity wall's
// introduction; for a wall with bars the characteristic actions on the stem and on the
// foundation, the stress limits and the stress table of the checked sections with the safety
// factors of concrete and steel, the failures bold red and counted.
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// "n.  Verifiche di resistenza SLE" and its first section (the settlement and crack checks follow).
void CapitoloVerificheSLE(ScrittoreRelazioneMuro& w);

// The characteristic actions on the stem (entry 0) and on the ideal wall through the heel
// (entry 8), forces ÷ 100 with two decimals under "SI".
TableCells TabellaAzioniParete(const ScrittoreRelazioneMuro& w);
TableCells TabellaAzioniFondazione(const ScrittoreRelazioneMuro& w);
// The stresses of the rare and quasi-permanent combinations against SigCLimQP and SigSLim, and
// η = limit / |σ|: 7 rows, one more for a spur, one more for an inner shelf.
TableCells TabellaTensioniSLE(ScrittoreRelazioneMuro& w);

// Whether the spur's and the inner shelf's sections are checked (and have a row).
bool SperoneVerificato(const DatiMuro& d);
bool MensolaAereaVerificata(const DatiMuro& d);

}  // namespace dunor
