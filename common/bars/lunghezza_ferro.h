#pragma once
// The length of a longitudinal bar of Ferri and its label TestoFerro, what a module's
// AggiornaValori brings up to date before the painter draws the bar.
namespace dunor {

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
