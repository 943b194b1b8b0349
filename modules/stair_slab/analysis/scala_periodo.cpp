#include "modules/stair_slab/analysis/scala_periodo.h"

#include <cmath>
#include <numbers>

#include "modules/stair_slab/analysis/scala_carichi.h"
#include "modules/stair_slab/analysis/scala_input.h"

namespace dunor {

PeriodoScala TempoVibrazione(const DatiScala& d, double Ecm) {
    PeriodoScala p;
    constexpr double cls = 2500;  // kg/m³
    const double H = d.AltezzaSolaio;
    if (d.SolaioAlleggerito == 1) {
        // One joist: its share of top slab, its web and the blocks beside it.
        const double s = d.SpessoreSoletta, bw = d.LarghezzaTravetto, i = d.InterasseTravetti;
        p.peso = s / 100 * cls * i / 100 + bw * (H - s) * cls / 10000 + (i - bw) / 100 * (H - s) / 100 * kPesoSpecPignatte;
    } else {
        p.peso = cls * H / 100;
    }
    p.EI = Ecm * 10000 * MomentoInerziaScala(d) / 1e8;
    if (!(p.EI > 0)) {
        p.messaggio = "Periodo non calcolabile: rigidezza della soletta nulla.";
        return p;
    }
    const double L = (d.LuceRampa + d.LucePianerottoloSx + d.LucePianerottoloDx) / 100;
    if (!(L > 0) || !(p.peso > 0)) {
        p.messaggio = "Periodo non calcolabile: luce o peso della soletta nulli.";
        return p;
    }
    const double radice = std::sqrt(p.peso / kAccelerazioneGravita / p.EI);
    p.Tcampata = 2 * L * L / std::numbers::pi * radice;
    const double Lc = d.LuceSbalzoDx > d.BaseTraveAppoggioDx / 2 ? d.LuceSbalzoDx / 100 : 0;
    if (Lc > 0) p.Tsbalzo = 2 * std::numbers::pi * Lc * Lc / (kBetaLSbalzo * kBetaLSbalzo) * radice;
    p.T1 = p.Tsbalzo > 0 && p.Tsbalzo < p.Tcampata ? p.Tsbalzo : p.Tcampata;
    p.ok = true;
    return p;
}

}  // namespace dunor
