#pragma once
// One run of the knee-beam stair: the boxes read into a copy of the record, the load analysis,
// the working geometry, the characteristic twins, the partial factors, the service ratios, and
// the knee beam's moments, shears and extremes. The record passed in is never changed.
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_calcolo.h"
#include "modules/stair_knee_beam/analysis/scalag_carichi.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"

namespace dunor {

// What the analysis reads besides the record: the load analysis' environment, the combination
// factors and the strengths of the caller's material routine.
struct OpzioniAnalisiScalaG {
    const AmbienteCarichiScalaG& carichi;
    OpzioniCalcoloScalaG psi{};
    // The design constants the section checks read (CalcolaMateriali's); without them only the
    // strengths above are known and the limit-state checks come out empty.
    const MaterialiCalcolo* sezioni = nullptr;
};

// The design's options from the module's working options and the record.
OpzioniProgettoScalaG OpzioniProgettoDiScalaG(const DatiScalaG& d, const StatoOpzioniModulo& o,
                                              const std::string& tipo_acciaio);

// The longest knee beam a run samples, cantilevers included [cm].
inline constexpr double kLunghezzaMassimaScalaG = 10000;

// A run on a checked record, closed by the design. A record the analysis cannot work on (a span
// of 0, a beam longer than kLunghezzaMassimaScalaG, an action outside the beam, a clear span of
// 0 between the columns), or a design that finds no section, gives a failed result with its
// message and no numbers.
RisultatiScalaG AnalizzaScalaG(const DatiScalaG& d, const OpzioniAnalisiScalaG& opzioni,
                               const MaterialiCalcoloScalaG& materiali);

}  // namespace dunor
