#pragma once
// The timber values of the section report taken from the timber limit-state check: the window
// calls this after VerificaLegnoSL and hands the record to CreaFileRTF_Legno.
#include <string>

#include "modules/sections/analysis/fattori_legno.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/report/relazione_sezione.h"

namespace dunor::relazione_sezione {

// Fills the timber block of d (and the actions, span and loads it prints) from the check's
// input `dati`, the factors' input `fattori` (kmod, classes, fire class and faces) and the
// check's result `esito`; `durata` is the load-duration class text. A check that did not run
// (esito.valido false) leaves every check value 0, so that nothing earlier is printed.
void RiempiRelazioneLegno(DatiRelazioneSezione& d, const sez::DatiFattoriLegno& fattori, const sez::DatiLegnoSL& dati,
                          const sez::EsitoLegnoSL& esito, const std::string& durata);

}  // namespace dunor::relazione_sezione
