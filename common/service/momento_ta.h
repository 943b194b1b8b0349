#pragma once
// Resisting moment of a bar group by the allowable-stress method, for the resisting-moment
// diagrams of the beams, slabs and stairs.

namespace dunor {

// As [cm²] at the allowable steel stress Sigma [kg/cm²] with a lever arm of 0.9 of the
// effective depth: H is the section depth in metres, c the cover in cm. Result in kg·m.
double MomentoResistenteTA(double As, double H, double c, double Sigma);

}  // namespace dunor
