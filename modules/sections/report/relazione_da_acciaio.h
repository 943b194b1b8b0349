#pragma once
// The steel values of the section report taken from the steel member check: the window runs
// VerStabilita and hands its data and result here before the limit-state report is written.
#include <string>

#include "modules/sections/report/relazione_sezione.h"
#include "common/steel/verifica_stabilita.h"

namespace dunor::relazione_sezione {

// The steel block of the report from the check's input `dati` and result `r`; `NumFori` and
// `FiFori` are the texts of the holes' boxes as the report prints them. Calcolati is set only
// for a check that ran to its end: any other outcome gives an empty block (no number printed).
RisultatiAcciaioRelazione RelazioneDaAcciaio(const acciaio::DatiVerStabilita& dati, const acciaio::RisultatiVerStabilita& r,
                                             const std::string& NumFori, const std::string& FiFori);

// Fills d.Acciaio as above and, for a check that ran, the design moments about the member's
// axes and the least elastic moduli the steel paragraphs print beside it.
void RiempiRelazioneAcciaio(DatiRelazioneSezione& d, const acciaio::DatiVerStabilita& dati,
                            const acciaio::RisultatiVerStabilita& r, const std::string& NumFori,
                            const std::string& FiFori);

}  // namespace dunor::relazione_sezione
