#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_barra.h"

#include "common/cantilevers/armature/pulsanti_barra_sbalzi.h"

namespace dunor {

EffettoPulsante EffettoPulsanteBarraSbalzoLat(int indice, std::string_view tipo) {
    // Every bar of this picture lies on a support: button 10 always centres it.
    return EffettoPulsanteBarraSbalzi(indice, tipo, true);
}

}  // namespace dunor
