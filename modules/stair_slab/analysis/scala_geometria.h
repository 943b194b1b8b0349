#pragma once
// The stair's derived geometry from its data alone: what the preview, the run, the bar layout,
// the editor and the drawing all read. Computed on demand, never left to the preview.
#include <array>

#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

struct GeometriaDellaScala {
    double SporgenzaSx = 0;  // the left cantilever, or half the left beam when it is no longer
    double SporgenzaDx = 0;
    // The lengths of the left cantilever, of the stretch between the support axes and of the
    // right cantilever.
    std::array<double, 3> LuceTratti{};
    double AngoloRampa = 0;       // α [rad] (AngoloRampa of common/stairs)
    double AngoloBisettrice = 0;  // β = (π − α) / 2
    double LarghezzaPignatte = 0; // spacing − joist width
    double LuceComplessiva = 0;
};

GeometriaDellaScala GeometriaScala(const DatiScala& d);

}  // namespace dunor
