#pragma once
// The counterweight joist's cross-section at an abscissa of the joist picture: where each joist
// bar that crosses it lies in the section view.
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The joist bars are rows 1 … n_top + n_bot of the bar table (the layout puts them first). Every
// place of theirs goes to 999; a "dir_sup" bar whose polyline spans x (ends included) lies at
// −r, a "dir_inf" one at r − dk; across the width B the first bar of each layer at r, the second
// at B − 4 − r, the k-th r + (k − 2) × (B − 4 − 2r)/(m − 1) for m bars of that layer.
void SezioneTravettoSbalzoLat(StatoArmature& a, int n_top, int n_bot, double x, double r, double B, double dk);

}  // namespace dunor
