#pragma once
// The designed bars kept within every check the run applies to them: where the automatic layout
// lays the design's bars, the re-check of "Aggiorna Calcoli" finds them passing the section
// tables of the report (ultimate and service by limit states, the allowable stresses) and the
// crack table.
#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// After ProgettaFerriMuro: the crack table first (AdeguaFerriFessure), then the section checks
// (VerificheSezioniMuro, which it leaves current); while a check fails, one more bar a metre in
// the group of bars that section holds (a stem starter bar made a straight one where only 1/3·H
// asks, so the foot keeps its bars), within the design's clear spacing of d/10 + 2 cm; where
// none fits, the whole design again from the next diameter, up to DiametroMassimo. False, with
// r.Messaggio and CalcoloInterrotto, where no layout passes: the message names the check, the
// section and its condition, and what to change. A gravity wall's run only checks its sections.
bool AdeguaFerriVerifiche(RisultatiMuro& r, const MaterialiCalcolo& m, int fi_min_princ, int fi_min_ripart);

}  // namespace dunor
