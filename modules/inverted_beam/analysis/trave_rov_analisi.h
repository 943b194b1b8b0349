#pragma once
// The run of the inverted beam: from the data as the window holds them (cm, characteristic
// values) to the results record. The analysis works on its own copy (TraveRovCalcolo), so the
// data are never left in metres or design values, whatever happens in the run; only a load code
// 0 comes back as 1 (CorreggiCodiciCarico, for the window to call after a run).
//
// The run: checks of what it divides by, working copy and geometry, design values and
// combinations, section properties, λ, the end forces and the report set (trave_rov_winkler.h),
// then the design (trave_rov_progetto.h: design set, extremes, bars, stirrups, side bars, areas
// and strings), the section checks and the bar extents. The bar layout is the caller's, from the
// record, when the bars are to be laid out automatically.
#include <array>
#include <string>

#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/inverted_beam/analysis/trave_rov_dati.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {

// The run's options from the module options `o`, the number of bar diameters in use (11 or 13)
// and the combination factors by load category.
OpzioniTraveRov OpzioniTraveRovDa(const StatoOpzioniModulo& o, int num_diametri,
                                  const std::array<double, 14>& psi1,
                                  const std::array<double, 14>& psi2);

// The beam's own material values (Rck, Fyk, cover, n, allowable stresses) over `base`, which
// gives the steel grade, the laws and the limit-state coefficients.
DatiMateriali ValoriMaterialiTraveRov(const DatiTraveRov& d, DatiMateriali base);

// The design constants of a run of d: CalcolaMateriali of ValoriMaterialiTraveRov(d, base).
MaterialiCalcolo MaterialiTraveRov(const DatiTraveRov& d, const DatiMateriali& base);

// The boxes whose value the run always derives from the class and the grade (Fcd, TauRd, Fctd,
// Fyd): a box shows them read-only, as the run computes them from d and base ("0.00"); empty
// while the box they come from (Rck for the concrete, Fyk for Fyd) is empty.
struct CasellaDerivataRov {
    int casella;
    std::string testo;
};
inline constexpr std::array<int, 4> kCaselleDerivateRov = {kRovFcd, kRovTauRd, kRovFctd, kRovFyd};
std::array<CasellaDerivataRov, 4> CaselleDerivateRov(const DatiTraveRov& d, const DatiMateriali& base);

// What the run divides by, and the materials: the message for the first thing it cannot use
// (number of spans, array sizes, a length or size past the grids' bound, a span, cantilever or
// section, a column width, the soil constant, the cover, the materials m computed from d, n by
// either method, the options), empty when all are usable.
std::string ControllaDatiTraveRov(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                  const OpzioniTraveRov& o);

// The whole analysis and design with the design constants m (MaterialiTraveRov of d). On
// failure Riuscito is false, Messaggio says why (Italian) and nothing else in the record is to
// be read; loads so large that the bar counts overflow fail so too. Reads no program-wide record: two beams can be run side by side.
RisultatiTraveRov AnalisiWinkler(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                 const OpzioniTraveRov& o);

// The first stages of AnalisiWinkler, for a caller that runs them one by one (checked input):
// the record with the run's parameters, materials, working copy and geometry (cm), then the
// solution in metres and design values: section properties, λ, end forces, report set.
RisultatiTraveRov IniziaTraveRov(const DatiTraveRov& d, const MaterialiCalcolo& m,
                                 const OpzioniTraveRov& o);
void RisolviTraveRov(RisultatiTraveRov& r);

// The load codes as a run leaves them in the data: a 0 of a column becomes 1.
void CorreggiCodiciCarico(DatiTraveRov& d);

}  // namespace dunor
