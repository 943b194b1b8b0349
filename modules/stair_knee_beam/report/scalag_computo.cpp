#include "modules/stair_knee_beam/report/scalag_computo.h"

#include <cmath>

namespace dunor {

ComputoSG ComputoCalcestruzzoSG(const DatiComputoSG& d) {
    ComputoSG c;
    const double th = d.AngoloRampa, t = std::tan(th / 2), h = d.AltezzaPianerottolo;
    // The knee corrections as the bill has always written them (the left without the head beam's
    // term, on the absolute value).
    if (d.LucePianerottoloSx < std::fabs(t * h))
        c.CorrezioneSx = -0.5 * std::tan(th) * std::pow(d.BaseTraveTestataSx / 2 - t * h - d.LucePianerottoloSx, 2);
    if (d.LucePianerottoloDx < t * h + d.BaseTraveTestataDx / 2)
        c.CorrezioneDx = 0.5 * std::tan(th) * std::pow(t * h + d.BaseTraveTestataDx / 2 - d.LucePianerottoloDx, 2);
    c.AreaPianerottoli = h / 100 * (d.LucePianerottoloSx + d.SporgenzaSx + d.LucePianerottoloDx + d.SporgenzaDx) / 100 +
                         d.BaseTraveTestataSx / 100 * (d.AltezzaTraveTestataSx - h) / 100 +
                         d.BaseTraveTestataDx / 100 * (d.AltezzaTraveTestataDx - h) / 100 - c.CorrezioneSx / 10000 -
                         c.CorrezioneDx / 10000;
    double V = (2 * d.LarghezzaRampa + d.LarghezzaTrombino) / 100 * c.AreaPianerottoli;
    if (d.SolaioAlleggerito == 1) V -= d.Lateriz * d.LarghezzaPignatte * (h - d.SpessoreSoletta) * d.NumLaterizi / 1000000;
    const double ct = std::cos(th);
    c.AreaRampa = d.SpessoreSolettaRampa / 100 * (d.LuceRampa / ct) / 100 +
                  0.5 * d.PedataGradino * d.AlzataGradino * d.NumGradini / 10000;
    V += 2 * d.LarghezzaRampa / 100 * c.AreaRampa;
    c.AreaGinocchio = d.AltezzaTraveGinocchio / 100 *
                      (d.LucePianerottoloSx + d.SporgenzaSx + d.LuceRampa / ct + d.LucePianerottoloDx + d.SporgenzaDx) / 100;
    V += 2 * d.BaseTraveGinocchio / 100 * c.AreaGinocchio;
    if (d.PesoSpecAcciaio > 0) V -= d.PesoTotaleFerri / (1000000 * d.PesoSpecAcciaio);
    c.Volume = V;
    return c;
}

std::optional<double> PercentualeArmaturaSG(double P, double V, double PesoSpecCls) {
    if (!(V > 0) || !(PesoSpecCls > 0)) return std::nullopt;
    return 100 * P / (PesoSpecCls * V);
}
std::optional<double> IncidenzaArmaturaSG(double P, double V) {
    if (!(V > 0)) return std::nullopt;
    return P / V;
}

}  // namespace dunor
