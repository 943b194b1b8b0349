#pragma once
// The stepped resisting lines on a picture or through Linea.
#include <vector>

#include "common/service/inviluppo_resistente.h"
#include "platform/draw/surface.h"

namespace dunor {

// Draws the segments on the surface at (x, −y) in palette colour 3. With `esecutivo` each goes
// through Linea instead (display list and DXF of the construction drawing, whose sheet is
// Disegno.PicDisegno), the top ones with UsaCoordAss 0 and the bottom ones with 1; ColoreDis
// is 3 and UsaCoordAss 0 afterwards.
void DisegnaInviluppo(const std::vector<SegmentoInviluppo>& segmenti, platform::Surface* superficie,
                      bool esecutivo);

}  // namespace dunor
