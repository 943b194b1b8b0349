#pragma once
// The vaults of the run's tests: the defaults of "Dunor.ini" and the materials a run reads.
#include <cmath>

#include "modules/thin_vault/analysis/volta_calcolo.h"
#include "modules/thin_vault/analysis/volta_dati.h"

namespace dunor::prova_volta {

// Rck 250 (85, 2600, 5.33, 16.85, 18.53), n 15, spans 1000 × 800, rise 200, columns 400, load
// 300, wind 80: every box text set as the values.
inline DatiVolta Predefinita() {
    DatiVolta d;
    d.ModoTensioni = 1;
    d.Rck = 250;
    d.SigmaCAmm = 85;
    d.SigmaFeAmm = 2600;
    d.TauC0 = 5.33;
    d.TauC1 = 16.85;
    d.TauTorsione = 18.53;
    d.CoeffOmogeneizzazione = 15;
    d.LuceX = 1000;
    d.LuceY = 800;
    d.AltezzaFalda = 200;
    d.AltezzaPilastri = 400;
    d.CaricoUniforme = 300;
    d.PressioneVento = 80;
    for (int i = 0; i < kNumCampiVolta; ++i) d.TestoDati[static_cast<std::size_t>(i)] = "1";
    return d;
}

// Ecm from fcm = 0.83 Rck + 80 (the concrete's secant modulus, 22000 (fcm/10)^0.3 MPa, in kg/cm²).
inline MaterialiCalcolo Materiali(double Rck) {
    MaterialiCalcolo m;
    m.Ecm = 10 * 22000 * std::pow((0.83 * Rck + 80) / 100, 0.3);
    m.PesoSpecCls = 2500;
    return m;
}

}  // namespace dunor::prova_volta
