#pragma once
// The run's own copy of the vault: the lengths in metres (the record keeps centimetres, so the
// run never converts it back), the fixed dimensions and the materials it reads, and the module
// options that size the bars.
#include "common/materials/stato_materiali.h"
#include "modules/thin_vault/analysis/volta_dati.h"

namespace dunor {

struct OpzioniVolta {
    int FiMinPrinc = 12, FiMinPar = 10, FiMinRipart = 6, FiMinStaf = 6;
    double PassoMinStaf = 5;
    // Bar diameters on offer (the grade's count): the largest is 4 + 2·NumDiametri mm.
    int NumDiametri = 11;
    int FiMax() const { return 4 + 2 * NumDiametri; }
};

struct VoltaCalcolo {
    double x = 0, y = 0, f = 0, c = 0;  // spans, rise, column height [m]
    double q = 0, p = 0;                // load and wind pressure [kg/m²]
    double n = 0;                       // homogenisation coefficient
    double s = 0.08;                    // shell thickness [m]
    double cv = 3;                      // cover [cm]
    double gamma = 2500;                // concrete density [kg/m³]
    double E = 0;                       // Ecm [kg/cm²]
    double Rck = 0, SigmaC = 0, SigmaS = 0, Tau0 = 0, Tau1 = 0;  // [kg/cm²]
};

inline VoltaCalcolo VoltaCalcoloDa(const DatiVolta& d, const MaterialiCalcolo& m) {
    VoltaCalcolo v;
    v.x = d.LuceX / 100;
    v.y = d.LuceY / 100;
    v.f = d.AltezzaFalda / 100;
    v.c = d.AltezzaPilastri / 100;
    v.q = d.CaricoUniforme;
    v.p = d.PressioneVento;
    v.n = d.CoeffOmogeneizzazione;
    if (m.PesoSpecCls > 0) v.gamma = m.PesoSpecCls;
    v.E = m.Ecm;
    v.Rck = d.Rck;
    v.SigmaC = d.SigmaCAmm;
    v.SigmaS = d.SigmaFeAmm;
    v.Tau0 = d.TauC0;
    v.Tau1 = d.TauC1;
    return v;
}

}  // namespace dunor
