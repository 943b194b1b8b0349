#pragma once
// The service chapter's last two sections in the wall's limit-state report: the settlement by
// sub-layers of 50 cm (every wall) and the crack check by the indirect method (walls with bars)
// with the code's three tables as pictures from the program folder.
#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

struct FessureMuro;

// "Verifica Stato Limite di Deformazione": the method, the formula with the total, the table.
void VerificaCedimenti(ScrittoreRelazioneMuro& w);
// Its table: heading, unit, one row per sub-layer, the bold total (NumSottostrati + 3 rows).
TableCells TabellaCedimenti(const ScrittoreRelazioneMuro& w);

// "Verifica Stato Limite di Fessurazione": the pictures "tab_fess.gif", "tab_diam.gif",
// "tab_spaz.gif" (a missing one named in its place and in the closing message), the exposure and
// the table of the checked sections.
void VerificaFessurazione(ScrittoreRelazioneMuro& w, const FessureMuro& f);
// Its table: spacing above its limit and diameter above its limit bold red and counted (the
// limit's cell of the spacing takes its mark uncounted); 7 rows, one more each for spur and shelf.
TableCells TabellaFessurazione(ScrittoreRelazioneMuro& w, const FessureMuro& f);

}  // namespace dunor
