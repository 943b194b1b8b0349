#pragma once
// The allowable-stress report of the column stack: method, static scheme, chapter 1 with the
// geometry, the typical floor's load and the allowable stresses, chapter 2 with the per-storey
// table of forces, sections, bars and the largest concrete stress (a stress above the allowable
// one in red, and the closing message), the construction drawing, chapter 3 with the bar tables
// and the take-off, the signature and the save.
#include "modules/columns/report/pilastri_relazione_comune.h"

namespace dunor {

// The per-storey table: header, units, storeys 1 … t from the bottom. `fallimenti` (when given)
// counts the storeys whose σc passes the allowable stress.
TabellaCelle CelleSollecitazioniTA(const DatiPilastri& d, const StatoPilastrata& s, const CorniceRelazione& c,
                                   int* fallimenti = nullptr);

EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazionePilastri& c);

}  // namespace dunor
