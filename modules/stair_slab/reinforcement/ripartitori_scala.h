#pragma once
// The distribution bars of the stair as the construction drawing weighs them and the bill lists
// them: one bar across the flight B − 2c + 2f long (the width inside the cover and a leg of the
// layers' distance at each end), laid at the design's spacing along the developed length of the
// slab (the two slab ends beyond the axes, the landings and the flight along its slope); a solid
// slab has a top and a bottom layer, a lightened one the top layer only.
#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/analysis/scala_progetto.h"

namespace dunor {

struct RipartitoriScala {
    int Diametro = 0;      // [mm]
    double Lunghezza = 0;  // one bar [cm]
    int Numero = 0;        // bars of one layer
    int Strati = 1;        // 2 for a solid slab
};

// From the data as run and the design: the count is (rs + F + J / cos α + K + rd) / S rounded to
// the nearest whole number (halves to even); none without a spacing.
RipartitoriScala RipartitoriDaProgetto(const DatiScala& d, const ProgettoScala& p);

// The length of an edge bar at a cantilever's tip: the distribution bars' own.
double LunghezzaCordoloScala(const DatiScala& d, const ProgettoScala& p);

}  // namespace dunor
