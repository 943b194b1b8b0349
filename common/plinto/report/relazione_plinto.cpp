#include "common/plinto/report/relazione_plinto.h"

#include <algorithm>

#include "common/plinto/analysis/plinto_geometria.h"

namespace dunor {

double VolumeClsPlinto(const DatiPlinto& d) {
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    // The step within the height, as the geometry and the weight take it.
    const double risega = std::clamp(d.AltezzaRisega, 0.0, std::max(d.AltezzaPlinto, 0.0));
    const double gradino = d.LarghezzaPlinto * d.ProfonditaPlinto * risega;
    const double magrone = d.AltezzaMagrone * g.LarghezzaMagrone * g.ProfonditaMagrone;
    return (gradino + g.VolumeTronco + magrone) / 1e6;
}

double VolumeClsPlinto(const DatiPlinto& d, const ProgettoPlinto& progetto) {
    if (!progetto.Riuscito) return VolumeClsPlinto(d);
    DatiPlinto costruito = d;
    costruito.AltezzaRisega = progetto.AltezzaRisega;
    return VolumeClsPlinto(costruito);
}

}  // namespace dunor
