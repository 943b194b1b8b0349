#pragma once
// The report's chapter 3 "VERIFICA RIGIDEZZA DEL SOLAIO": how the slab was modelled, then for each
// kind ticked and computed (flexural, shear, axial) and each direction the slab's stiffness before
// the opening, the zones, rim beams and bands after it, the final stiffness and the change against
// the allowed margin. The values are the run's stiffness record; only the verdicts are made here.
#include "modules/slab_opening/report/foro_relazione.h"

namespace dunor {

void CreaRTF_Rigidezza(ScrittoreForo& w);

// The verdict of one change: the magnitude of 100 (Kini − Kfin) / Kini rounded to the decimals
// shown against the margin [%] (strictly above fails). Nothing to judge (no initial stiffness):
// no verdict, never a failure.
struct EsitoVariazioneForo {
    bool giudicabile = false;
    bool fallisce = false;
};
EsitoVariazioneForo VerificaVariazioneForo(double Kini, double Kfin, int decimali, double margine);

}  // namespace dunor
