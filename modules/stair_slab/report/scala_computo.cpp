// The stair's bill of materials: the concrete of the slab, beams and steps, the blocks deducted,
// and the steel ratios.
#include <cmath>
#include <limits>

#include "modules/stair_slab/analysis/scala_geometria.h"
#include "modules/stair_slab/report/scala_relazione.h"

namespace dunor {

ComputoScala ComputoMaterialiScala(const DatiScala& d, double a, double NumLaterizi, double Lateriz) {
    ComputoScala k;
    const GeometriaDellaScala g = GeometriaScala(d);
    const double H = d.AltezzaSolaio, t = std::tan(a / 2), ta = std::tan(a);
    // The knees: the slab's outline at the landings' ends, where the flight meets them.
    double Csx = 0, Cdx = 0;
    if (d.LucePianerottoloSx < std::fabs(H * t)) {
        const double e = d.BaseTraveAppoggioSx / 2 - H * t - d.LucePianerottoloSx;
        Csx = -0.5 * e * e * ta;
    }
    if (d.LucePianerottoloDx < d.BaseTraveAppoggioDx / 2 + H * t) {
        const double e = d.BaseTraveAppoggioDx / 2 + H * t - d.LucePianerottoloDx;
        Cdx = 0.5 * e * e * ta;
    }
    const double sviluppo = g.SporgenzaSx + d.LucePianerottoloSx + d.LuceRampa / std::cos(a) + d.LucePianerottoloDx +
                            g.SporgenzaDx;
    k.Area = sviluppo / 100 * H / 100 + (d.AltezzaTraveAppoggioSx - H) / 100 * d.BaseTraveAppoggioSx / 100 +
             (d.AltezzaTraveAppoggioDx - H) / 100 * d.BaseTraveAppoggioDx / 100 +
             d.NumGradini * 0.5 * d.AlzataGradino * d.PedataGradino / 10000 - Csx / 10000 - Cdx / 10000;
    k.Volume = k.Area * d.LarghezzaRampa / 100;
    if (d.SolaioAlleggerito == 1 && NumLaterizi > 0) {
        k.VolumeLaterizi = NumLaterizi * (H - d.SpessoreSoletta) / 100 * d.LarghezzaPignatte / 100 * Lateriz / 100;
        k.Volume -= k.VolumeLaterizi;
    }
    return k;
}

double PercentualeArmaturaScala(double P, double V, double gamma) {
    if (!(V > 0) || !(gamma > 0)) return std::numeric_limits<double>::quiet_NaN();
    return 100 * P / (gamma * V);
}

double IncidenzaArmaturaScala(double P, double V) {
    if (!(V > 0)) return std::numeric_limits<double>::quiet_NaN();
    return P / V;
}

}  // namespace dunor
