#pragma once
// The buckling window's drawing and its DXF file: the drawing holds no entities, so the view,
// its print and the file (an empty ENTITIES section) only frame it.
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/surface.h"

namespace dunor {

// The drawing: PicDisegno := the picture, cleared, ColoreTesto := 2; nothing drawn. A printout
// gets one blank page.
void DisegnoAcciaio(platform::Surface& pic);

// The export into the file every module's drawing takes (PercorsoFileDXF), with its status texts
// and closing message naming it (common/drawing/dxf.h). False when no file was written.
bool CreaFileDxfAcciaio(FinestraDisegno& finestra, const std::function<void(const std::string&)>& barra_stato);

}  // namespace dunor
