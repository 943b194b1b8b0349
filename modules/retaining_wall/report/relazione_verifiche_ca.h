#pragma once
// The section checks of a cantilever or basement wall in "Verifiche di resistenza SLU": one
// table per combination (static, Kv(+), Kv(−)) of the stem at 1/3·H, 2/3·H and the foot, the
// heel and toe overhangs, the spur and the inner shelf when the wall has them; for a basement
// wall the top restraint; the legend. Every resistance short of its action is bold red and
// counted, and the distribution bars stand beside the area their shear asks for.
#include <limits>

#include "common/report/tabella_rtf.h"
#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// The verdicts of the distribution bars the re-check with the edited bars leaves (true:
// satisfied): of the upper stem, the stem foot, the foundation and the spur; the areas per
// metre [cm²/m] the check asked of each for its shear, and the shear [kg] and the section depth
// [cm] each is computed from (not known: NaN, printed "---").
struct VerdettiRipartitori {
    bool Paramento = false, Piede = false, Fondazione = false, Dente = false;
    double NecessariaParamento = kNonNota, NecessariaPiede = kNonNota, NecessariaFondazione = kNonNota,
           NecessariaDente = kNonNota;
    double TaglioParamento = kNonNota, SpessoreParamento = kNonNota, TaglioPiede = kNonNota, SpessorePiede = kNonNota,
           TaglioFondazione = kNonNota, SpessoreFondazione = kNonNota, TaglioDente = kNonNota, SpessoreDente = kNonNota;
    static constexpr double kNonNota = std::numeric_limits<double>::quiet_NaN();
};

void VerificheSezioniCA(ScrittoreRelazioneMuro& w, const VerdettiRipartitori& rip);

// Combination c = 1, 2, 3: stem and shelf at 2c, foundation at 2c + 1.
TableCells TabellaVerificheCA(ScrittoreRelazioneMuro& w, int c, const VerdettiRipartitori& rip);
// The restraint at the top of a basement wall under the larger of entries 5 and 7.
TableCells TabellaVincoloTesta(ScrittoreRelazioneMuro& w);

}  // namespace dunor
