#pragma once
// The state of the inverted-beam window's command words (trave_rov_comandi.cpp): the drawing
// view's zoom history, the resisting-diagram picture, the last section at the cursor, where the
// editor's popup was opened, and the stirrup schedule's drawing (an empty one does nothing).
#include <functional>

#include "common/drawing/diagrammi_resistenti.h"
#include "common/drawing/storia_zoom.h"
#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"

namespace dunor {

struct ComandiRov {
    StoriaZoom Zoom;
    StatoPicArm5 PicArm5;
    SezioneFerriRov Sezione;
    // Span and snapped pointer of the last mouse-up over a span of the editor (PicArm6): the
    // span and the popup's abscissa the quick edit words work with.
    double XCursorePopup = 0;
    int CampataPopup = 0;

    std::function<void()> VistaArm_DistintaStaf;
};

}  // namespace dunor
