#pragma once
// The ineffective zones of a class 4 steel section on its picture: each zone of a flange or of
// the web that has a length, as a rectangle along the plate's mid-line and as thick as the
// plate, filled in dark grey (palette colour 8) with its black outline. The fill is drawn row
// by row of the surface's pixels, so it stops at the zone's own outline whatever else is drawn
// around it.
#include <array>
#include <vector>

#include "common/steel/sezione_efficace.h"

namespace platform {
class Surface;
}

namespace dunor::sez {

struct ZonaDisegno {
    // The corners in section coordinates (cm, y upwards), in order round the rectangle.
    std::array<double, 4> x{}, y{};
};

// The zones of both passes (compression, then bending) of the flanges and the web.
std::vector<ZonaDisegno> ZoneDaDisegnare(const dunor::acciaio::RisultatiSezioneEfficace& se);

void DisegnaZoneInefficaci(platform::Surface& vista, const std::vector<ZonaDisegno>& zone);

}  // namespace dunor::sez
