#pragma once
// The lateral cantilever window driven as a user drives it, headless, through the cantilevers'
// session (tests/common/cantilevers/sessione_sbalzo.h).
#include "modules/lateral_cantilever/window/sbalzo_lat.h"
#include "tests/common/cantilevers/sessione_sbalzo.h"

namespace dunor::testing {

class FinestraSbalzoLat : public SessioneSbalzo<SbalzoLat, kModuloSbalzoLat, kNumCampiSbalzoLat, SchedaCasellaSbalzoLat> {};

}  // namespace dunor::testing
