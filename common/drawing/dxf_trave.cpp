#include "common/drawing/dxf_trave.h"

#include "common/drawing/dxf.h"
#include "common/stato_vista.h"
#include "runtime/trap.h"

namespace dunor {

bool CreaFileDXFTrave(FinestraDisegno& w, const std::function<void()>& settaggio,
                      const std::function<void(const std::string&)>& barra_stato, bool tipi_linea) {
    // The set-up is trapped on its own: a window that cannot lay its picture out still exports
    // the sheet from the origin it kept.
    rt::run_trapped("02-CFD ", [&](int& cl) {
        cl = 5;
        if (settaggio) settaggio();
    });
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    return CreaFileDXF(w, barra_stato, tipi_linea);
}

}  // namespace dunor
