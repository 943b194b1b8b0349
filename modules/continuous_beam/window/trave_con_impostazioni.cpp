#include "modules/continuous_beam/window/trave_con_impostazioni.h"

#include "common/materials/materiali.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"

namespace dunor {

OpzioniTrave OpzioniCorrenti() {
    return OpzioniTraveDa(OpzioniModulo, Materiali.TipoAcciaio, Unita.Psi0, Unita.Psi1, Unita.Psi2);
}

MaterialiCalcolo MaterialiCorrenti(const DatiTrave& d) { return MaterialiTrave(d, Materiali); }

void AggiornaMaterialiDiLavoro(const DatiTrave& d) {
    if (!ControllaGeometria(d).empty()) return;
    static_cast<DatiMateriali&>(Materiali) = ValoriMaterialiTrave(d, Materiali);
    if (ControllaValoriMateriali(d).empty()) CalcolaMateriali();
}

}  // namespace dunor
