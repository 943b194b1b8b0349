#pragma once
// The run of the continuous beam: from the data as the window holds them (cm, characteristic
// values) to the results record. The analysis works on its own copy, so the data are never
// left in metres or design values, whatever happens in the run.
#include <array>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The module options and tables a run reads besides the beam's data.
struct OpzioniTrave {
    double FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;                               // cm
    double TaglioParete = 0;
    int NumDiametri = 13;
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
};

// The working module options, the combination factors and the diameter count of the steel grade
// in force.
OpzioniTrave OpzioniCorrenti();

// The message for materials or stresses the run cannot use, empty when they are usable. Copies
// the beam's material values into the program-wide Materiali and computes its constants, as the
// section checks of the run read them there.
std::string ControllaMateriali(const DatiTrave& d);

// The whole analysis and design. On failure Riuscito is false, Messaggio says why (Italian) and
// nothing else in the record is to be read.
RisultatiTrave AnalizzaTrave(const DatiTrave& d, const OpzioniTrave& o);
inline RisultatiTrave AnalizzaTrave(const DatiTrave& d) { return AnalizzaTrave(d, OpzioniCorrenti()); }

// The working copy of the data: cm and characteristic values, flags clear.
TraveCalcolo CopiaTrave(const DatiTrave& d);

}  // namespace dunor
