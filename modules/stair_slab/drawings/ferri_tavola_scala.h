#pragma once
// The bar table as the construction sheet draws its schedule. The editor lays its bars out on
// lanes fitted to its own picture and places their labels by the texts' measures there; the sheet
// stands for no window. So each bar is moved from the editor's lanes to the lanes the layout
// gives the reference picture (a bar between two lanes in proportion, one beyond the outer lanes
// by that lane's shift), a label where the layout put it goes where the layout puts it on the
// reference picture, and a label the user moved keeps its place by its bar. Lengths, counts and
// kinds are the bars' own: the sheet's steel does not change.
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"

namespace dunor {

// The ordinate y of the editor's view (laid out in `editor`) on the reference picture's lanes
// (`riferimento`).
double QuotaFoglioScala(const VistaArmScala& editor, const VistaArmScala& riferimento, double y);

// Bars 1 … num_ferri of f as the sheet draws them, for the stair d whose view the editor laid out
// in `editor` (its label measures and those of the reference picture with it).
FerriLongTab FerriFoglioScala(const FerriLongTab& f, int num_ferri, const VistaArmScala& editor, const DatiScala& d);

}  // namespace dunor
