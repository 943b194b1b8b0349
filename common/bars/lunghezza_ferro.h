#pragma once
// The length of a longitudinal bar of Ferri and its label TestoFerro, what a module's
// AggiornaValori brings up to date before the painter draws the bar.
#include <string>

namespace dunor {

// The length an end leg adds, from its end code and extents: first end 180 → |dx|; 90, 270 →
// |dy|; 135, 225 → √(dx² + dy²); the hooks 900, 2700 → |dx| + |dy|. Last end 0 → |dx|; 90,
// 270 → |dy|; 45, 315 → √(dx² + dy²); 90180, 270180 → |dx| + |dy|. Any other code draws no
// leg: 0.
double EstensioneSin(double codice, double dx, double dy);
double EstensioneDes(double codice, double dx, double dy);

// The label of a group: the count, the diameter sign, the diameter, "   L=" and the length in
// whole centimetres ("2ø10   L=98"); a pair ("dir_par") shows its count twice, "2+2ø10   L=…".
std::string TestoFerroLunghezza(int numero, int diametro, double lunghezza, bool coppia = false);

// The developed length of bar i [cm], as the painter draws it: its legs (of "dir_par" one bar of
// the pair, vertices 1 to 2), the straight anchorages LancSin and LancDes and the end legs, each
// as long as its strokes (a two-leg code such as 900 is |DeltaY| + |DeltaX|; a kind whose code gives
// the direction counts only the extent that code draws). A kind the painter draws no anchorage
// for counts its legs alone.
double LunghezzaSviluppata(int i);

// LunghezzaFerro(i) = the length of the polyline (of "dir_par" one bar of the pair) and
// TestoFerro(i) = NumFerriGruppo, the diameter sign, Diametro, "   L=" and the developed length
// in whole centimetres ("dir_par": NumFerriGruppo "+" NumFerriGruppo before the sign).
void AggiornaLunghezzaFerro(int i);

}  // namespace dunor
