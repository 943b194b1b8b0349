#include "modules/stair_slab/analysis/scala_geometria.h"

#include <numbers>

#include "common/stairs/carichi_scala.h"

namespace dunor {

GeometriaDellaScala GeometriaScala(const DatiScala& d) {
    GeometriaDellaScala g;
    g.LuceComplessiva = d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx;
    g.SporgenzaSx = d.LuceSbalzoSx > d.BaseTraveAppoggioSx / 2 ? d.LuceSbalzoSx : d.BaseTraveAppoggioSx / 2;
    g.SporgenzaDx = d.LuceSbalzoDx > d.BaseTraveAppoggioDx / 2 ? d.LuceSbalzoDx : d.BaseTraveAppoggioDx / 2;
    g.LuceTratti = {d.LuceSbalzoSx, g.LuceComplessiva, d.LuceSbalzoDx};
    g.AngoloRampa = AngoloRampa(d.DislivelloPianerottoli, d.LuceRampa);
    g.AngoloBisettrice = (std::numbers::pi - g.AngoloRampa) / 2;
    g.LarghezzaPignatte = d.InterasseTravetti - d.LarghezzaTravetto;
    return g;
}

}  // namespace dunor
