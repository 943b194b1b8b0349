#pragma once
// The buckling window's drawing and its DXF file: the drawing holds no entities, so the view,
// its print and the file (an empty ENTITIES section) only frame it.
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "platform/draw/surface.h"

namespace dunor {

// The DXF file's base name: the project's file name up to its first "." ("trave.stl" → "trave",
// "a.b.stl" → "a").
std::string BaseDxfAcciaio(const std::string& nome_file);

// The drawing: PicDisegno := the picture, cleared, ColoreTesto := 2; nothing drawn. A printout
// gets one blank page.
void DisegnoAcciaio(platform::Surface& pic);

// The export into the working folder's "\Doc\" under BaseDxfAcciaio(nome_file) & ".dxf", with its
// status texts and closing message (common/drawing/dxf.h). False when no file was written.
bool CreaFileDxfAcciaio(FinestraDisegno& finestra, const std::string& nome_file,
                        const std::function<void(const std::string&)>& barra_stato);

}  // namespace dunor
