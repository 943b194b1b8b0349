#include "modules/spread_footing/report/relazione_plinto.h"

#include "modules/spread_footing/analysis/plinto_geometria.h"

namespace dunor {

double VolumeClsPlinto(const DatiPlinto& d) {
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    const double gradino = d.LarghezzaPlinto * d.ProfonditaPlinto * d.AltezzaRisega;
    const double magrone = d.AltezzaMagrone * g.LarghezzaMagrone * g.ProfonditaMagrone;
    return (gradino + g.VolumeTronco + magrone) / 1e6;
}

}  // namespace dunor
