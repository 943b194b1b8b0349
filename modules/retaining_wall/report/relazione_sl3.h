#pragma once
// The last writer of the wall's limit-state report: the service chapter (stresses, settlement,
// cracks), the bill of materials, the signature, "ALLEGATO A" with the maintenance plan and the
// second signature. The chain's end (ChiusuraRelazioneSL) then warns and saves.
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// Writes those sections at the caret, chapters and captions numbered on from the chain's
// counters. A wall with bars needs the re-check's crack table (the context's Fessure): without
// it the report stops.
void CreaFileRTF_SL3(ScrittoreRelazioneMuro& w);

// The signature block: "______________, <date>", "Il Tecnico", "( <name>)" with the name the
// header's text before its first "-"; nothing for a header without "-".
void FirmaRelazioneSL(ScrittoreRelazioneMuro& w);

}  // namespace dunor
