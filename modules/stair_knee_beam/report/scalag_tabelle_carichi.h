#pragma once
// The load tables of the knee-beam stair's limit-state report: the stair's parts, the knee beam
// (its line loads and torques, and its point forces and couples when there are any), the head
// beams, the landing and one step; each the characteristic loads beside the design ones of the
// ultimate limit state. Plain records in, the tables' cells out (each cell a group and its lead).
#include <string>
#include <vector>

#include "common/report/tabella_rtf.h"

namespace dunor {

// The loads of one stretch of the knee beam: G1, G2, Qk [force/m] and the torque [force·m/m].
struct CaricoTrattoSG {
    double G1 = 0, G2 = 0, Qk = 0, Torcente = 0;
};

struct CarichiRelazioneSG {
    bool SI = false;             // "SI": the unit cells' leads one shorter
    std::string UMForza = "[kg";
    // Stair [force/m²]: characteristic and design.
    double G1PianerottoloCar = 0, G2PianerottoloCar = 0, G1RampaCar = 0, G2RampaCar = 0, VariabileCar = 0;
    double G1Pianerottolo = 0, G2Pianerottolo = 0, G1Rampa = 0, G2Rampa = 0, Variabile = 0;
    // Knee beam: the left stretch with its cantilever, the flight, the right stretch.
    CaricoTrattoSG GinocchioSxCar, GinocchioRampaCar, GinocchioDxCar, GinocchioSx, GinocchioRampa, GinocchioDx;
    // Point actions: design and characteristic, abscissas from the left support axis [cm].
    double ForzaF1 = 0, ForzaF2 = 0, ForzaF1Car = 0, ForzaF2Car = 0, AscissaF1 = 0, AscissaF2 = 0;
    double MomentoM1 = 0, MomentoM2 = 0, MomentoM1Car = 0, MomentoM2Car = 0, AscissaM1 = 0, AscissaM2 = 0;
    double LuceComplessiva = 0;
    // Head beams [force/m] and the end moments the knee beam hands on [force·m].
    double PesoTestataSx = 0, PesoTestataDx = 0, TompagnoTestataSx = 0, TompagnoTestataDx = 0;
    double PesoTestataSxCar = 0, PesoTestataDxCar = 0, TompagnoTestataSxCar = 0, TompagnoTestataDxCar = 0;
    double MomEstremoTestataSx = 0, MomEstremoTestataDx = 0, MomEstremoPianerottolo = 0;
    // Landing: per joist when lightened, per metre when solid.
    int SolaioAlleggerito = 0;
    double InterasseTravetti = 0;
    // One step [force/m] and the flight's angle [rad].
    double G1GradinoCar = 0, G2GradinoCar = 0, QkGradinoCar = 0, G1Gradino = 0, G2Gradino = 0, QkGradino = 0;
    double AngoloRampa = 0;
    double LuceSbalzoSx = 0, LucePianerottoloSx = 0, LucePianerottoloDx = 0, LuceSbalzoDx = 0;
};

// One table ready for the writer: its caption after "Tab. N", its cells, widths, and whether two
// line breaks come before it.
struct TabellaCarichiSG {
    std::string Didascalia;
    TableCells Celle{1, 1};
    std::string Larghezze;
    bool DueACapoPrima = true;
};

TabellaCarichiSG TabellaCarichiScalaSG(const CarichiRelazioneSG& c);
// The line loads, then the forces and the couples when any is not 0.
std::vector<TabellaCarichiSG> TabelleCarichiGinocchioSG(const CarichiRelazioneSG& c);
TabellaCarichiSG TabellaCarichiTestateSG(const CarichiRelazioneSG& c);
TabellaCarichiSG TabellaCarichiPianerottoloSG(const CarichiRelazioneSG& c);
TabellaCarichiSG TabellaCarichiGradinoSG(const CarichiRelazioneSG& c);

// The stretch a point action at x lies on: "Sbalzo sx" (x < 0), "Sbalzo dx" (x ≥ the span), else
// "Pianerottolo sx" up to the left landing's end, "Pianerottolo dx" from the right one's start,
// "Rampa" between.
std::string TrattoAzioneSG(double x, double LucePianerottoloSx, double LucePianerottoloDx, double LuceComplessiva);

}  // namespace dunor
