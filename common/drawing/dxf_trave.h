#pragma once
// The DXF export of a beam's construction drawing (both beams): the view set-up of the picture,
// then the shared export, which replays the sheet into the file and names it after the
// project's base name in the working folder's "\Doc" ("Trave.2.trc" gives "Trave.2.dxf").
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"

namespace dunor {

// `settaggio` applies the view set-up to the window (and keeps its origin in
// Vista.XOrigineSalv, YOrigineSalv); the origin is copied into XOrigine, YOrigine before the
// sheet is drawn. The status texts go to `barra_stato`. The closing message "Creazione del file
// completata." comes only for a file actually written; a file that cannot be written gives the
// shared message "Impossibile creare il file: …" and false. Nothing of the beam's data changes.
// With `tipi_linea` the file opens with the header and the line types of ApriFileDXF(true).
bool CreaFileDXFTrave(FinestraDisegno& w, const std::function<void()>& settaggio,
                      const std::function<void(const std::string&)>& barra_stato = {}, bool tipi_linea = false);

}  // namespace dunor
