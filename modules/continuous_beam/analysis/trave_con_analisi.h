#pragma once
// The run of the continuous beam: from the data as the window holds them (cm, characteristic
// values) to the results record. The analysis works on its own copy, so the data are never
// left in metres or design values, whatever happens in the run.
#include <array>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/continuous_beam/analysis/trave_con_dati.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// The module options and tables a run reads besides the beam's data and materials.
struct OpzioniTrave {
    double FiMinPrinc = 12, FiMinPar = 8, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;                               // cm
    double TaglioParete = 0;
    int NumDiametri = 13;
    std::array<double, 14> Psi0{}, Psi1{}, Psi2{};
};

// The run's options from the module options `o`, the combination factors and the steel grade
// (which decides how many bar diameters there are).
OpzioniTrave OpzioniTraveDa(const StatoOpzioniModulo& o, const std::string& tipo_acciaio,
                            const std::array<double, 14>& psi0, const std::array<double, 14>& psi1,
                            const std::array<double, 14>& psi2);

// The beam's own material values (Rck, Fyk, cover, n, allowable stresses) over `base`, which
// gives the steel grade, the laws and the limit-state coefficients.
DatiMateriali ValoriMaterialiTrave(const DatiTrave& d, DatiMateriali base);

// The design constants of a run of d: CalcolaMateriali of ValoriMaterialiTrave(d, base).
MaterialiCalcolo MaterialiTrave(const DatiTrave& d, const DatiMateriali& base);

// The geometry the run divides by: the message for the first span or cantilever it cannot use,
// empty when every one is usable. The run's first check.
std::string ControllaGeometria(const DatiTrave& d);

// The beam's own material values the run cannot use (strengths, and in allowable stresses the
// allowable stresses and n): the message, empty when they are usable.
std::string ControllaValoriMateriali(const DatiTrave& d);

// The message for materials or stresses the run cannot use, empty when they are usable: the
// beam's values, then the constants m computed from them (MaterialiTrave), then a steel the
// ultimate section checks cannot take (ControllaAcciaioSLU).
std::string ControllaMateriali(const DatiTrave& d, const MaterialiCalcolo& m);

// The message of a run whose bending steel no section of the beam can hold.
inline constexpr const char* kSezioneInsufficienteFlessione =
    "Sezione insufficiente per l'armatura a flessione: i ferri necessari non entrano nella trave.";

// The whole analysis and design with the design constants m (MaterialiTrave of d), which the
// record keeps in MaterialiProgetto for everything that checks the design again. On failure
// Riuscito is false, Messaggio says why (Italian) and nothing else in the record is to be read.
// Reads no program-wide record: two beams can be run side by side.
RisultatiTrave AnalizzaTrave(const DatiTrave& d, const MaterialiCalcolo& m, const OpzioniTrave& o);

// The first stages of AnalizzaTrave, for a caller that runs the stages one by one: the record
// of the run's parameters and materials, then its working copy in metres and design values with
// the section properties (`cl` the step reached, for the error trap).
RisultatiTrave IniziaTrave(const DatiTrave& d, const MaterialiCalcolo& m, const OpzioniTrave& o);
void GeometriaTrave(RisultatiTrave& r, const DatiTrave& d, int& cl);

// The working copy of the data: cm and characteristic values, flags clear.
TraveCalcolo CopiaTrave(const DatiTrave& d);

}  // namespace dunor
