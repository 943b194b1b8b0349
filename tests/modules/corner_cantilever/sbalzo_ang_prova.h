#pragma once
// The corner cantilever window driven as a user drives it, headless, through the cantilevers'
// session (tests/common/cantilevers/sessione_sbalzo.h).
#include "modules/corner_cantilever/window/sbalzo_ang.h"
#include "tests/common/cantilevers/sessione_sbalzo.h"

namespace dunor::testing {

class FinestraSbalzoAng : public SessioneSbalzo<SbalzoAng, kModuloSbalzoAng, kNumCampiSbalzoAng, SchedaCasellaSbalzoAng> {};

}  // namespace dunor::testing
