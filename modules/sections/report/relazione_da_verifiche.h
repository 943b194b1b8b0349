#pragma once
// What the allowable-stress report reads of a check run, taken from the check's own records so
// that the window only calls this after the run.
#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/report/relazione_sezione.h"

namespace dunor::relazione_sezione {

// From the run's data and result: the resultant moment, the stresses and the neutral axis, the
// depth normal to it, the reacting section's properties of the last pass, and the shear and
// torsion results. Without a shear check (V = T = 0, or "TA_PresFles") the tangential stresses
// are 0 and the ideal stress is |σmax|, never an earlier run's value. A run that is not valid
// clears these fields: the report then shows no numbers of another state.
// The allowable stresses and the actions as typed are the window's and stay as they are.
void RiempiVerificaTA(DatiRelazioneSezione& r, const sez::DatiVerificaTA& dati, const sez::EsitoVerificaTA& esito);

}  // namespace dunor::relazione_sezione
