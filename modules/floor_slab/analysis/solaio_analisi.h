#pragma once
// The run of the floor slab: from the data as the window holds them (cm, characteristic values)
// to the results record. The analysis works on its own copy (SolaioCalcolo), so the data record
// and the program-wide stresses never hold metres or design values, whatever happens in the run.
#include <array>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/floor_slab/analysis/solaio_dati.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"

namespace dunor {

// The run's options from the module options `o`, the number of bar diameters in use, the
// combination factors by load category (category 2, residential,
// is the slab's) and whether the bars are laid out after the design.
OpzioniSolaio OpzioniSolaioDa(const StatoOpzioniModulo& o, int num_diametri,
                              const std::array<double, 14>& psi1,
                              const std::array<double, 14>& psi2, bool inserisci_armature);

// The slab's own material values (Rck, Fyk, cover, n, allowable stresses) over `base`, which
// gives the steel grade, the laws and the limit-state coefficients.
DatiMateriali ValoriMaterialiSolaio(const DatiSolaio& d, DatiMateriali base);

// The design constants of a run of d: CalcolaMateriali of ValoriMaterialiSolaio(d, base).
MaterialiCalcolo MaterialiSolaio(const DatiSolaio& d, const DatiMateriali& base);

// What the run divides by: the message for the first quantity it cannot use (number of spans,
// a span or cantilever length, the joist section, a load), empty when all are usable.
std::string ControllaGeometriaSolaio(const DatiSolaio& d);

// The message for materials or stresses the run cannot use, empty when they are usable: the
// slab's values, then the constants m computed from them, then a steel the ultimate section
// checks cannot take (ControllaAcciaioSLU).
std::string ControllaMaterialiSolaio(const DatiSolaio& d, const MaterialiCalcolo& m);

// The working copy of the data: cm and characteristic values, flags clear; the cantilevers'
// lengths and loads in elements 0 and n + 1 of the span arrays.
SolaioCalcolo CopiaSolaio(const DatiSolaio& d);

// The whole analysis with the design constants m (MaterialiSolaio of d): checks, drawing
// abscissae and bottom-bar levels, loads, joist inertia, load conditions, moment distribution,
// envelopes, then the design. On failure Riuscito is false, Messaggio says why (Italian) and
// nothing else in the record is to be read. Reads no program-wide record.
RisultatiSolaio AnalizzaSolaio(const DatiSolaio& d, const MaterialiCalcolo& m,
                               const OpzioniSolaio& o);

}  // namespace dunor
