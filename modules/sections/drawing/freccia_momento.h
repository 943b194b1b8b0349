#pragma once
// The bending-moment arrow of the section view: a double-headed arrow along the moment vector,
// its tail on the centroid, sized by the section's height.
#include <array>

#include "common/outlines/poligono.h"

namespace dunor::sez {

// The direction of the moment vector (Mx, My) [rad]: 0 or π for a moment about x alone, π/2 or
// 3π/2 about y alone.
double AngoloMomento(double MomentoX, double MomentoY);

// The twelve corners P0 … P11 of the arrow, joined in order and closed: size unit
// k = min(altezza / 200, 0.1), shaft 60k long and 5k wide, heads to 68k and 78k, 15k wide.
std::array<Punto, 12> FrecciaMomento(Punto baricentro, double angolo, double altezza);

// Draws the arrow through the shared segment primitive, in the current colours (view, display
// list, DXF alike): the twelve sides P0–P1 … P11–P0.
void DisegnaFrecciaMomento(Punto baricentro, double angolo, double altezza);

}  // namespace dunor::sez
