#pragma once
// The table of the knee beam's maximum actions and steel at the eight verified sections, in
// increasing abscissa: a run of consecutive sections with the same moment, shear and torsion is
// one row; every rank's "Rif." label names the later sections alike (consecutive or not).
#include <array>
#include <string>

#include "common/report/tabella_rtf.h"
#include "modules/stair_knee_beam/analysis/scalag_progetto.h"

namespace dunor {

struct AzioniMassimeSG {
    std::array<std::string, 8> RifSezioni{};  // by rank
    TableCells Celle{8, 2};
};
// AreaStaffe: the knee beam's stirrups [cm²/m], the same in every row.
AzioniMassimeSG TabellaAzioniMassimeSG(const SezioniGinocchioScalaG& sz, double AreaStaffe, bool SI,
                                       const std::string& UMForza);
inline constexpr std::string_view kLarghezzeAzioniMassimeSG = "1317;1317;1316;1316;1316;1316;1316;1316";

}  // namespace dunor
