#pragma once
// "Aggiorna Calcoli": the stack verified again with the bars and sections as they stand. From
// the top down each storey's self weight, axial force and moments with its section as it is now;
// each storey's steel from the bar groups that lie in it and its stirrups from the block across
// its mid-height; the checks by VerificaPiano, as the run makes them, so that a re-check of bars
// left as the run laid them out repeats the run's numbers; and every detailing rule a storey
// breaks, as a plain list of findings.
//
// Units: cm, cm², kg, kg/cm², kg·m, diameters in mm.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_telaio.h"

namespace dunor {

// A detailing rule a storey breaks: its number (1 … 8 of the rules' table; 9 no stirrups across
// mid-height, 10 a section of no area, 11 a block of spacing not above 0) and its text,
// "Passo staffe livello 3° > 25".
struct RilievoPilastri {
    int Piano = 0;
    int Regola = 0;
    std::string Testo;
    bool operator==(const RilievoPilastri&) const = default;
};

// The text of one finding as the user reads it: the rule, a carriage return, "Valore fuori norma.".
std::string MessaggioRilievoPilastri(const RilievoPilastri& r);
// Every finding in one message: a line each, then "Valori fuori norma." once; empty without any.
std::string MessaggioRilieviPilastri(const std::vector<RilievoPilastri>& r);

struct EsitoRiesamePilastri {
    StatoPilastrata Stato;                 // the storeys' results with the bars as they stand
    std::vector<RilievoPilastri> Rilievi;  // storey by storey, in the rules' order
};

// The re-check over the last run `run` (its floor loads, its needed areas, its ratios and its
// sections as edited), the bars `a` in the frame `t`, the data `d` and the constants `m` of the
// run. A storey whose section has no area is reported and its checks are not made; a storey
// without bars or with fewer than four is checked as failing (its ultimate factors 0).
EsitoRiesamePilastri RiEseguiCalcoli(const StatoPilastrata& run, const StatoArmature& a, const TelaioPilastri& t,
                                     const DatiPilastri& d, const MaterialiCalcolo& m);

}  // namespace dunor
