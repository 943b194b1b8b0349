#pragma once
// The allowable-stress report's last chapter, "4.  COMPUTO MATERIALI": the bar tables, the steel,
// concrete and formwork of one metre of wall and the steel ratios, then the report's end (the
// signature, the warning on failed checks, the save).
#include "modules/retaining_wall/report/relazione_sl.h"
#include "modules/retaining_wall/report/tabelle_ferri.h"

namespace dunor {

// Writes the chapter at the caret of the report `w` is writing (no bar tables and no steel lines
// for a gravity wall) and ends the report: signed, saved beside and renamed over the old file.
// A report that cannot be saved is not current: the earlier file is removed and the last
// message is "Relazione non completata: impossibile salvare il file …". PesoTotaleFerri of the
// outcome's caller is the steel mass the tables printed (`peso_ferri`, when given).
EsitoRelazione ComputoMateriali(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& ferri, double* peso_ferri = nullptr);

// The limit-state report's "n.  Computo materiali": the same tables and lines under the chain's
// next chapter number, the tables' captions going on with its count; the report goes on after it.
void CapitoloComputoSL(ScrittoreRelazioneMuro& w, const FerriTabelleMuro& ferri, double* peso_ferri = nullptr);

}  // namespace dunor
