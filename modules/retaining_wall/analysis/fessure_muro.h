#pragma once
// The crack check by the indirect method (the largest bar diameter and spacing a service steel
// stress admits for the exposure's crack width) and, by limit states, the design's bars kept
// within it: where the automatic layout chooses the bars, it lays as many a metre as the check
// it will meet asks for.
#include <string_view>

#include "common/materials/stato_materiali.h"
#include "modules/retaining_wall/analysis/muro_risultati.h"

namespace dunor {

// Crack-width limit [mm] of the exposure ("Ordinarie" 0.3, "Aggressive" and "Molto Aggressive"
// 0.2); an unknown exposure keeps the previous limit.
double LimiteAperturaFessure(std::string_view condizioni, double precedente);
// Largest bar diameter [mm] and spacing [mm] for the steel stress sigma [N/mm², i.e. kg/cm² / 10]
// under the limit 0.2 or 0.3; 0 beyond the stresses the code's table admits for that width.
double DiametroMaxFessure(double sigma, double limite);
double PassoMaxFessure(double sigma, double limite);

// Bars of diameter d [mm] at spacing passo [cm] under the service steel stress sigma [kg/cm²]:
// within both limits, as the crack table compares them.
bool FessureVerificate(double sigma, double limite, int d, double passo);

// By limit states, after the bar design: the section's service stresses of the designed bars
// and, where the crack table would find a spacing or a diameter beyond its limit, more bars a
// metre (the stem's starter bars made straight bars first where only the upper stem asks,
// so the foot keeps its bars), within the clear spacing the design keeps between its bars. False,
// with r.Messaggio and CalcoloInterrotto, where no count of the designed diameter passes; the
// message names the option "Ø min. armatura principale" and its value where the diameter the
// stress admits is below it. Nothing changes by allowable stresses or for a gravity wall.
bool AdeguaFerriFessure(RisultatiMuro& r, const MaterialiCalcolo& m, int fi_min_princ);

}  // namespace dunor
