#pragma once
// What every module's bar builder does to a new row of Ferri before it shapes the bar: clear
// every member of the row, give its three labels their default fonts and show them, and set its
// polyline.
#include <initializer_list>
#include <utility>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// Every member of row i back to its empty value (texts blank, numbers 0, flags false).
void AzzeraRigaFerro(FerriLongTab& f, int i);

// The labels' defaults: "Pos." Arial 7, TestoFerro Arial 9, dimensions Arial 7, colour 0, plain;
// the four show flags 1.
void EtichetteInizialiFerro(FerriLongTab& f, int i);

// A stirrup block's labels' defaults: its own label Arial 8, "Pos." Arial 7, count Arial 8,
// dimensions Arial 7, colour 0, plain.
void EtichetteInizialiBlocco(StaffeTab& s, int j);

// Vertices 1, 2 … of row i from the points given, and NumVertici their count.
void VerticiFerro(FerriLongTab& f, int i, std::initializer_list<std::pair<double, double>> v);

}  // namespace dunor
