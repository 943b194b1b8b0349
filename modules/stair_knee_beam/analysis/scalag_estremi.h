#pragma once
// Reading the knee beam's results and bars: the extreme of a moment or shear envelope over a
// range of one stretch, the values just past the point actions and, on request, the fixed-end
// scheme competing; the area of the top or bottom bars present at an abscissa.
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_barre.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"

namespace dunor {

// Extreme of `valori` (an envelope of stretch `tratto`: 'S', 'C' or 'D') between the indices
// da and a: segno '+' the largest, never below 0; '-' the smallest, never above 0. With
// `vincoli_mf` 1 on 'C' the fixed-end scheme competes. `indice` receives the abscissa from the
// left support axis on 'S' and 'D', the index on 'C'. The range is bounded by the stretch's own
// length and by the array.
double EstremoMomento(const RisultatiScalaG& r, const std::vector<double>& valori, int da, int a, char segno,
                      char tratto, int vincoli_mf, int& indice);
// The same on a shear envelope; `indice` receives the local index.
double EstremoTaglio(const RisultatiScalaG& r, const std::vector<double>& valori, int da, int a, char segno,
                     char tratto, int vincoli_mf, int& indice);

// Area [cm²] of the top ('S') or bottom ('I') bars present at x; 0 for another zone.
double AreaFe(const BarreGinocchioScalaG& b, double x, char zona);

}  // namespace dunor
