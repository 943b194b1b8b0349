#pragma once
// Bending moment and shear of the knee beam: the hinged scheme (supports at both column axes,
// free cantilevers) and the fixed-end scheme between the inner faces of the columns, as pure
// functions of the run's copy; their sampling every centimetre, the values just past the point
// actions, and the folding into the extremes.
#include <string_view>

#include "modules/stair_knee_beam/analysis/scalag_calcolo.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"

namespace dunor {

// Support moments and reactions of the hinged scheme, clear spans, reaction and fixed-end moments
// of the fixed-end scheme. The fixed-end scheme needs a clear span above 0.
SchemiScalaG CalcolaSchemiScalaG(const ScalaGCalcolo& c);

// Moment [kgm] and shear [kg] on the stretch "Sin" (from the left tip), "Cam" (from the left
// support axis), "Des" (from the right support axis) or "Incas" (from the left support axis,
// between the inner faces); x in metres. Any other stretch gives 0. Sagging positive; the shear
// is the sum of the forces left of the section, upward positive.
double MomentoX(const ScalaGCalcolo& c, const SchemiScalaG& s, std::string_view tratto, double x);
double TaglioX(const ScalaGCalcolo& c, const SchemiScalaG& s, std::string_view tratto, double x);

// Fills the envelope arrays, the after-action records and the extremes of r from r.Calcolo and
// r.Schemi. The arrays are sized by the boxes' cantilevers and the span, rounded to whole cm.
void CampionaScalaG(RisultatiScalaG& r);

}  // namespace dunor
