#pragma once
// Resisting moment of a bar group by the allowable-stress method, for the resisting-moment
// diagrams of the beams, slabs and stairs.
#include <string_view>

namespace dunor {

// The bars of the bar string Ferri ("3ø16+2ø20"; at most two groups are read, as AreaFerri
// reads them) at the allowable steel stress Sigma [kg/cm²], with a lever arm of 0.9 of the
// effective depth: H is the section depth in metres, c the cover in cm. Result in kg·m; a
// string without bars gives 0.
double MomentoResistenteTA(std::string_view Ferri, double H, double c, double Sigma);

// The same for a bar area As [cm²].
double MomentoResistenteTAArea(double As, double H, double c, double Sigma);

}  // namespace dunor
