// The analysis driver: what the run needs, the stages in their order, and a failed run that
// keeps nothing.
#include "modules/inverted_beam/analysis/trave_rov_analisi.h"

#include <utility>

#include "common/materials/materiali.h"

namespace dunor {

OpzioniTraveRov OpzioniTraveRovDa(const StatoOpzioniModulo& m, int num_diametri,
                                  const std::array<double, 14>& psi1,
                                  const std::array<double, 14>& psi2) {
    OpzioniTraveRov o;
    o.FiMinPrinc = m.FiMinPrinc;
    o.FiMinPar = m.FiMinPar;
    o.FiMinStaf = m.FiMinStaf;
    o.PassoMinStaf = m.PassoMinStaf;
    o.NumSezCampata = m.NumSezCampata;
    o.TaglioParete = m.TaglioParete;
    o.NumDiametri = num_diametri;
    o.Psi1 = psi1;
    o.Psi2 = psi2;
    return o;
}

DatiMateriali ValoriMaterialiTraveRov(const DatiTraveRov& d, DatiMateriali base) {
    return ValoriMaterialiModulo(d, std::move(base));
}

MaterialiCalcolo MaterialiTraveRov(const DatiTraveRov& d, const DatiMateriali& base) {
    return CalcolaMateriali(ValoriMaterialiTraveRov(d, base));
}

}  // namespace dunor
