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

void EliminaTutto(StatoArmature& a, CosaEliminare cosa) {
    if (cosa != CosaEliminare::Longitudinali) a.NumStaffe = 0;
    if (cosa != CosaEliminare::Staffe) a.NumFerri = 0;
    Deseleziona(a);
}

const char* DomandaEliminaTutto(CosaEliminare cosa) {
    switch (cosa) {
        case CosaEliminare::Staffe: return "Eliminare tutte le staffe?";
        case CosaEliminare::Longitudinali: return "Eliminare tutte le armature longitudinali?";
        default: return "Eliminare tutte le armature?";
    }
}

}  // namespace dunor
