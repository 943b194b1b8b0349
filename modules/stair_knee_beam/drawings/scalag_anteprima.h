#pragma once
// The stair's preview on the main window's picture: cleared, its square user space fitted to the
// stair (the larger of its length and its drawn height, plus a border), at line width 1. The
// frame's measures come from the geometry (scalag_geometria.h), which the window keeps whether or
// not the preview is shown; the elements are drawn on this frame.
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr int kAnteprimaScalaGNessuna = -1;

// Clears `pic`, sets its scale (0, 0) − (LatoVista, LatoVista) and line width 1; gives the
// geometry it was framed on. A stair with no extent leaves the picture cleared only.
GeometriaScalaG DisegnaAnteprimaScalaG(platform::Surface& pic, const DatiScalaG& d,
                                       int casella = kAnteprimaScalaGNessuna);

}  // namespace dunor
