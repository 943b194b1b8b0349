#include "modules/continuous_beam/reinforcement/eliminazione.h"

#include "common/bars/eliminazione_ferri.h"

namespace dunor {
namespace {
void Deseleziona(StatoArmature& a) {
    a.TipoSelezione.clear();
    a.FerroSel = 0;
    a.StaffaSel = 0;
}
}  // namespace

bool EliminaSel(StatoArmature& a, EditorTrave& e) { return EliminaSelezione(a, e.CodiciPosizione); }

}  // namespace dunor
