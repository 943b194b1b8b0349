#pragma once
// The snap grid of the section view: a light-grey dot at every multiple of the snap step inside
// the view, drawn on the view only (neither recorded nor exported).
namespace platform {
class Surface;
}

namespace dunor::sez {

// Nothing for a step that is not above 0 or that would put more than 40000 dots on the view.
// Gives the number of dots drawn.
int MostraGriglia(platform::Surface& vista, double passo);

}  // namespace dunor::sez
