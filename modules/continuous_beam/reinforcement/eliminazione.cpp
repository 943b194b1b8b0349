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

bool EliminaSel(StatoArmature& a, EditorTrave& e) {
    if (EliminaFerroSel(a, e.CodiciPosizione)) return true;
    if (a.TipoSelezione == "Staf" && a.StaffaSel >= 1 && a.StaffaSel <= a.NumStaffe) {
        for (int k = a.StaffaSel; k < a.NumStaffe; ++k) {
            a.Staffe.CopiaRiga(k + 1, k);
            a.Staffe.NumPosizioneBlocco(k) = k;
        }
        a.NumStaffe = a.NumStaffe > 0 ? a.NumStaffe - 1 : 0;
        Deseleziona(a);
        return true;
    }
    return false;
}

}  // namespace dunor
