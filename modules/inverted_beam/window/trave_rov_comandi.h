#pragma once
// The state of the inverted-beam window's command words (trave_rov_comandi.cpp): the drawing
// view's zoom history, the resisting-diagram picture, the last section at the cursor, and the
// routines of the other window files the words call (an empty one does nothing).
#include <functional>

#include "common/drawing/diagrammi_resistenti.h"
#include "common/drawing/storia_zoom.h"
#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"

namespace dunor {

struct ComandiRov {
    StoriaZoom Zoom;
    StatoPicArm5 PicArm5;
    SezioneFerriRov Sezione;
    // Where the popup of the editor was last opened (the editor's mouse-up on PicArm6).
    double XCursorePopup = 0;
    int CampataPopup = 0;

    // The construction drawing (drawing window), the bar and stirrup dialogs, the deletion of
    // the selection (bar editor) and the stirrup schedule.
    std::function<void()> CreaFileDxf, StampaDisegno, PredisposizioneDisegni, VistaArm_DistintaStaf;
    std::function<bool()> EliminaSel;
    std::function<void(int)> Invoca_frmFerriLong, Invoca_frmFerriStaf;
};

}  // namespace dunor
