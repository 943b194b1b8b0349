#include "modules/stair_slab/reinforcement/ripartitori_scala.h"

#include <cfenv>
#include <cmath>

#include "modules/stair_slab/analysis/scala_geometria.h"
#include "runtime/checked.h"

namespace dunor {

double LunghezzaCordoloScala(const DatiScala& d, const ProgettoScala& p) {
    return d.LarghezzaRampa - 2 * d.Copriferro + 2 * p.DistanzaArmature;
}

RipartitoriScala RipartitoriDaProgetto(const DatiScala& d, const ProgettoScala& p) {
    RipartitoriScala r;
    r.Diametro = p.DiametroRipartizione;
    r.Lunghezza = LunghezzaCordoloScala(d, p);
    r.Strati = d.SolaioAlleggerito == 1 ? 1 : 2;
    const double S = p.PassoRipartizione, c = std::cos(p.AngoloRampa);
    if (!(S > 0) || !(c > 0)) return r;
    const GeometriaDellaScala g = GeometriaScala(d);
    const double sviluppo = g.SporgenzaSx + d.LucePianerottoloSx + d.LuceRampa / c + d.LucePianerottoloDx + g.SporgenzaDx;
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Halves to even; a count no stair can hold (the design bounds its lengths) lays none.
    r.Numero = static_cast<int>(rt::checked_count(std::nearbyint(sviluppo / S)).value_or(0));
    std::fesetround(modo);
    return r;
}

}  // namespace dunor
