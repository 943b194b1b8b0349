#pragma once
// The stair of these tests: flight 300 rising 170 (or falling), landings 130 and 110, columns
// 30, knee beam 30 × 50, cover 3, no cantilevers unless a test gives them; text metrics of 6
// pixels a character and 13 pixels a line, so that label positions are fixed numbers.
#include <cmath>

#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"

namespace dunor::prova {

inline TelaioArmaturaSG telaio(double dislivello = 170, double sbalzo_sx = 0, double sbalzo_dx = 0) {
    TelaioArmaturaSG t;
    t.LuceRampa = 300, t.LucePianerottoloSx = 130, t.LucePianerottoloDx = 110;
    t.LuceComplessiva = 540;
    t.LuceSbalzoSx = sbalzo_sx, t.LuceSbalzoDx = sbalzo_dx;
    t.LuceTratti = {sbalzo_sx, 540, sbalzo_dx};
    t.LarghezzaPilastroSx = t.LarghezzaPilastroDx = 30;
    t.SporgenzaSx = std::max(sbalzo_sx, 15.0), t.SporgenzaDx = std::max(sbalzo_dx, 15.0);
    t.DislivelloPianerottoli = dislivello;
    t.BaseTrave = 30, t.AltezzaTrave = 50, t.Copriferro = 3;
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    GinocchiSG(t);
    TelaioPicArm6SG(t);
    return t;
}

inline ProgettoFerriSG progetto() {
    ProgettoFerriSG p;
    p.ArmFerSup = "2ø14", p.ArmFerAppS = "2ø12", p.ArmFerInfAppS = "2ø12", p.ArmFerInfAppD = "2ø12";
    p.ArmFerAppD = "2ø12", p.ArmFerSag = "2ø16", p.ArmFerInf = "2ø16+1ø14", p.ArmFeParGin = "1+1ø10";
    p.StaffeGinocchio = "Staffe ø8/15\"", p.PassoStaffe = 15, p.BracciStaffe = {2, 2, 2};
    return p;
}

}  // namespace dunor::prova
