#include "app/registro_finestre.h"

#include <map>

#include "common/stato.h"
#include "common/tabella_moduli.h"
#include "modules/columns/window/pilastri.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/plane_frame/window/telaio.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "modules/retaining_wall/window/muro.h"
#include "modules/slab_opening/window/foro.h"
#include "modules/sections/window/sezioni.h"
#include "modules/spread_footing/window/plinto.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "modules/stair_slab/window/scala.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "modules/thin_vault/window/volta.h"

namespace dunor {

namespace {

std::map<int, FabbricaFinestra>& registro() {
    static std::map<int, FabbricaFinestra> r;
    return r;
}

// A reset of the program-wide state goes back to the windows of the built modules.
const bool registrato_registro = registra_azzeramento([] {
    registro().clear();
    RegistraFinestreDeiModuli();
});

}  // namespace

void RegistraFinestra(int modulo, FabbricaFinestra fabbrica) {
    if (fabbrica)
        registro()[modulo] = std::move(fabbrica);
    else
        registro().erase(modulo);
}

// Each module's folder adds its line here when its window lands.
void RegistraFinestreDeiModuli() {
    RegistraFinestra(kModuloSolaio, [](platform::MdiForm& p) { return std::make_unique<Solaio>(p); });
    RegistraFinestra(kModuloTraveContinua, [](platform::MdiForm& p) { return std::make_unique<TraveCon>(p); });
    RegistraFinestra(kModuloSbalzoAng, [](platform::MdiForm& p) { return std::make_unique<SbalzoAng>(p); });
    RegistraFinestra(kModuloSbalzoLat, [](platform::MdiForm& p) { return std::make_unique<SbalzoLat>(p); });
    RegistraFinestra(kModuloSezioniFinestra, [](platform::MdiForm& p) { return std::make_unique<Sezioni>(p); });
    RegistraFinestra(kModuloTraveRovescia, [](platform::MdiForm& p) { return std::make_unique<TraveRov>(p); });
    RegistraFinestra(kModuloAcciaio, [](platform::MdiForm& p) { return std::make_unique<Acciaio>(p); });
    RegistraFinestra(kModuloElemAcc, [](platform::MdiForm& p) { return std::make_unique<ElemAcc>(p); });
    RegistraFinestra(kModuloMuro, [](platform::MdiForm& p) { return std::make_unique<Muro>(p); });
    RegistraFinestra(kModuloForo, [](platform::MdiForm& p) { return std::make_unique<Foro>(p); });
    RegistraFinestra(kModuloPlinto, [](platform::MdiForm& p) { return std::make_unique<Plinto>(p); });
    RegistraFinestra(kModuloTelaio, [](platform::MdiForm& p) { return std::make_unique<TelPia>(p); });
    RegistraFinestra(kModuloScala, [](platform::MdiForm& p) { return std::make_unique<ScalaR>(p); });
    RegistraFinestra(kModuloScalaG, [](platform::MdiForm& p) { return std::make_unique<ScalaG>(p); });
    RegistraFinestra(kModuloPilastri, [](platform::MdiForm& p) { return std::make_unique<Pilastri>(p); });
    RegistraFinestra(kModuloVolta, [](platform::MdiForm& p) { return std::make_unique<Volta4f>(p); });
}

const FabbricaFinestra* FabbricaDelModulo(int modulo) {
    const auto it = registro().find(modulo);
    return it == registro().end() ? nullptr : &it->second;
}

}  // namespace dunor
