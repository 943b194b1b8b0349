#pragma once
// The concrete of two flights and two landings of the knee-beam stair, and the steel ratios the
// report's bill closes on.
#include <optional>

namespace dunor {

struct DatiComputoSG {
    double AngoloRampa = 0;  // [rad], negative for a falling flight
    double AltezzaPianerottolo = 0, LucePianerottoloSx = 0, LucePianerottoloDx = 0, SporgenzaSx = 0, SporgenzaDx = 0;
    double BaseTraveTestataSx = 0, AltezzaTraveTestataSx = 0, BaseTraveTestataDx = 0, AltezzaTraveTestataDx = 0;
    double LarghezzaRampa = 0, LarghezzaTrombino = 0;
    int SolaioAlleggerito = 0;
    double SpessoreSoletta = 0, LarghezzaPignatte = 0, Lateriz = 25, NumLaterizi = 0;
    double SpessoreSolettaRampa = 0, LuceRampa = 0, NumGradini = 0, PedataGradino = 0, AlzataGradino = 0;
    double AltezzaTraveGinocchio = 0, BaseTraveGinocchio = 0;
    double PesoTotaleFerri = 0, PesoSpecAcciaio = 0.007845;  // kg, kg/cm³
};

struct ComputoSG {
    double CorrezioneSx = 0, CorrezioneDx = 0;  // [cm²]
    double AreaPianerottoli = 0, AreaRampa = 0, AreaGinocchio = 0;  // [m²]
    double Volume = 0;  // [m³]
};
ComputoSG ComputoCalcestruzzoSG(const DatiComputoSG& d);

// 100·P/(PesoSpecCls·V) and P/V; none without a volume above 0.
std::optional<double> PercentualeArmaturaSG(double P, double V, double PesoSpecCls);
std::optional<double> IncidenzaArmaturaSG(double P, double V);

}  // namespace dunor
