#pragma once
// The limit-state report of the column stack: norms, static scheme, the materials' laws,
// chapter 1 with the geometry, the typical floor's loads and the materials, chapter 2 with the
// per-storey table of forces and bars, the table of the ultimate checks (both axes' safety
// factors and the slenderness) and the table of the stress limits, failed values in red with
// "Non Verificato" and the closing message, the construction drawing, chapter 3 with the bar
// tables and the take-off, the signature and the save.
#include "modules/columns/report/pilastri_relazione_comune.h"

namespace dunor {

// The three tables, header and units rows first, storeys 1 … t from the bottom. `fallimenti`
// (when given) counts the storeys that fail the table's checks, once a storey.
TabellaCelle CelleSollecitazioniSL(const StatoPilastrata& s, const CorniceRelazione& c);
TabellaCelle CelleVerificheSLU(const StatoPilastrata& s, const CorniceRelazione& c, int* fallimenti = nullptr);
TabellaCelle CelleLimitazioneTensioni(const StatoPilastrata& s, const CorniceRelazione& c, double lim_rara,
                                      double lim_qp, int* fallimenti = nullptr);

// A storey fails the ultimate check when either axis's safety factor is below 1, its axial force
// passes the resisting one or its moment, by size, the resisting moment.
bool FallisceSLUPilastri(const StatoPilastrata& s, int i);
// The stress limits the storeys were checked with: SigCLimRara and SigCLimQP reduced by the
// stress reduction of the data.
double LimiteRaraPilastri(const DatiPilastri& d, const MaterialiCalcolo& m);
double LimiteQPPilastri(const DatiPilastri& d, const MaterialiCalcolo& m);

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazionePilastri& c);
// The run's method chooses: 1 limit states, else allowable stresses.
EsitoRelazione CreaFileRTFPilastri(platform::RichTextBox& box, const ContestoRelazionePilastri& c);

}  // namespace dunor
