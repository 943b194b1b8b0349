#pragma once
// The stair's automatic loads: the permanent loads per m² of the flight ("Ramp") and of the
// landings ("Pian"), the floor beam with its infill wall and the point force F1 it brings to the
// knee beam ("Forza"), and always after them the loads on one step, the nine line loads on the
// three stretches of the knee beam and the head beams' self weight and infill. Plain functions of
// the input record, the geometry and the module options.
#include <string>
#include <string_view>
#include <vector>

#include "common/stairs/carichi_scala.h"
#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"

namespace dunor {

// What the load analysis reads besides the record: the working module options (finishes,
// infill), TipoCaricoFiniture (1: the finishes are structural G1) and γ of reinforced concrete.
struct AmbienteCarichiScalaG {
    const StatoOpzioniModulo& opzioni;
    int TipoCaricoFiniture = 2;
    double PesoSpecCls = kPesoSpecClsScala;
};

// The finishes of the options as both stairs take them (the screed counts flat on the flight).
FinitureScala FinitureScalaG(const AmbienteCarichiScalaG& a);

// Flight and landing per m² [kg/m²] with the strip width w [m] they were summed over.
CarichiStrato CarichiRampaScalaG(const DatiScalaG& d, const GeometriaScalaG& g, const AmbienteCarichiScalaG& a);
CarichiStrato CarichiPianerottoloScalaG(const DatiScalaG& d, const AmbienteCarichiScalaG& a);

// The floor beam (of the knee beam's section), its infill wall of height Δ − h and, with the
// adjacent floor, F1 at the top of the flight: half the floor beam of span flight + left landing
// loaded by half the adjacent floor.
struct ForzaF1ScalaG {
    double PesoTraveDiPiano = 0;
    double CaricoTompagno = 0;
    double ForzaF1Perm = 0;
    double ForzaF1Tompagno = 0;
    double ForzaF1Var = 0;
    double ForzaF1 = 0;
    double AscissaF1 = 0;
};
ForzaF1ScalaG ForzaF1DiScalaG(const DatiScalaG& d, const AmbienteCarichiScalaG& a);

// One step, the knee beam's stretches and the head beams, from the named loads of the record
// (the values of boxes 34, 35, 36, 60, 61 and of the adjacent floor).
struct CarichiGinocchioScalaG {
    double CaricoG1Gradino = 0, CaricoG2Gradino = 0, CaricoQkGradino = 0;
    double CaricoG1GinocchioSx = 0, CaricoG2GinocchioSx = 0, CaricoQkGinocchioSx = 0;
    double CaricoG1GinocchioRampa = 0, CaricoG2GinocchioRampa = 0, CaricoQkGinocchioRampa = 0;
    double CaricoG1GinocchioDx = 0, CaricoG2GinocchioDx = 0, CaricoQkGinocchioDx = 0;
    double PesoTraveTestataSx = 0, PesoTraveTestataDx = 0;
    double TompagnoTestataSx = 0, TompagnoTestataDx = 0;
};
CarichiGinocchioScalaG CarichiGinocchioDiScalaG(const DatiScalaG& d, const GeometriaScalaG& g,
                                               const AmbienteCarichiScalaG& a);

// AnalisiCarichi on the record, as the window shows it: the group `gruppo` ("Ramp", "Pian",
// "Forza"; anything else none) into its boxes ("0.0"; F1 and box 47 "0" when whole), the boxes
// read back into the named values, then the knee beam's nine boxes ("0") and the step and
// head-beam values. Without steps (tread 0) nothing is computed. Returns the boxes it wrote, so
// that the window shows exactly those.
std::vector<int> AnalisiCarichiScalaG(DatiScalaG& d, const GeometriaScalaG& g, const AmbienteCarichiScalaG& a,
                                      std::string_view gruppo);

// The text of a load that is shown whole when it is whole, else with one decimal.
std::string TestoInteroODecimaleScalaG(double v);

}  // namespace dunor
