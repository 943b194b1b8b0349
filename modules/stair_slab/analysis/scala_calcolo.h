#pragma once
// The run's own copy of the stair: what the analysis reads, with the cantilevers that lie within
// their support beam dropped and the support beams raised to the slab. The window's record is
// never written by a run.
#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

struct CalcoloScala {
    DatiScala dati;  // the checked input; LuceSbalzoSx/Dx and the beam heights as the run takes them
    // Clear lengths between the beam faces [cm].
    double LucePianerottoloSxNetta = 0, LucePianerottoloDxNetta = 0, LuceRampaNetta = 0, LuceNetta = 0;
};

inline CalcoloScala CalcoloDaDati(const DatiScala& d) {
    CalcoloScala c;
    c.dati = d;
    DatiScala& s = c.dati;
    s.LuceComplessiva = s.LuceRampa + s.LucePianerottoloSx + s.LucePianerottoloDx;
    const double bs = s.BaseTraveAppoggioSx / 2, bd = s.BaseTraveAppoggioDx / 2;
    // An overhang within its support beam is no cantilever.
    if (s.LuceSbalzoSx <= bs) s.LuceSbalzoSx = 0;
    if (s.LuceSbalzoDx <= bd) s.LuceSbalzoDx = 0;
    if (s.AltezzaTraveAppoggioSx < s.AltezzaSolaio) s.AltezzaTraveAppoggioSx = s.AltezzaSolaio;
    if (s.AltezzaTraveAppoggioDx < s.AltezzaSolaio) s.AltezzaTraveAppoggioDx = s.AltezzaSolaio;
    c.LuceRampaNetta = s.LuceRampa;
    if (s.LucePianerottoloSx <= bs) {
        c.LucePianerottoloSxNetta = 0;
        c.LuceRampaNetta -= bs - s.LucePianerottoloSx;
    } else {
        c.LucePianerottoloSxNetta = s.LucePianerottoloSx - bs;
    }
    if (s.LucePianerottoloDx <= bd) {
        c.LucePianerottoloDxNetta = 0;
        c.LuceRampaNetta -= bd - s.LucePianerottoloDx;
    } else {
        c.LucePianerottoloDxNetta = s.LucePianerottoloDx - bd;
    }
    // A flight that lies wholly within a beam has no clear part.
    if (c.LuceRampaNetta < 0) c.LuceRampaNetta = 0;
    c.LuceNetta = s.LuceComplessiva - bs - bd;
    return c;
}

}  // namespace dunor
