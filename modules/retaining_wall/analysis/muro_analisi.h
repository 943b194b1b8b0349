#pragma once
// The run of the retaining wall: from the data as the window holds them to the results record.
// The analysis works on its own copy (CalcoloMuro), so the window's record is never written and
// a saved project always holds what the user typed.
//
// The stages of the first part of the analysis, in order: the copy and what the run divides by;
// the working geometry (angles, spur, section counts, sliding plane and the passive depth); the
// design base friction; the surcharge over the heel; the passive thrusts of every combination;
// the shelf loads; the bend points of the stem bars. Then the limit-state combinations
// (combinazioni_muro.h) and the second part (esegui_modulo2.h); the thrust and weights they
// call are spinta_cuneo.h.
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// The module options a run reads besides the wall's data and materials.
struct OpzioniMuro {
    double FiLegatura = 6;    // tie-bar diameter [mm]
    int InsArmatureAuto = 0;  // bars laid out automatically after a run (1)
    int FiMinPrinc = 12;      // smallest main-bar diameter of the design [mm]
    int FiMinRipart = 8;      // smallest distribution-bar diameter [mm]
};

// The ties' diameter of the options as the program's bar it lays (9 → 10); 0 or less is left as
// it is (no ties).
double DiametroLegatureDelProgramma(double fi);

// What the run divides by: the message for the first thing it cannot use, empty when usable.
std::string ControllaDatiAnalisiMuro(const DatiMuro& d);

// The stages of the first part on r (which holds the working copy): each returns false with
// r.Messaggio set when the run must stop.
void GeometriaMuro(RisultatiMuro& r);
void SovraccaricoSbalzoMonte(RisultatiMuro& r);
bool SpintePassive(RisultatiMuro& r);
bool CarichiMensoleMuro(RisultatiMuro& r);
void PuntiPiegaFerri(RisultatiMuro& r);

// The run. On failure Riuscito is false, Messaggio says why (Italian) and nothing else in the
// record is to be read. Reads no program-wide record.
RisultatiMuro AnalizzaMuro(const DatiMuro& d, const MaterialiCalcolo& materiali, const OpzioniMuro& o);

}  // namespace dunor
