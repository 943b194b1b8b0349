#pragma once
// The elevation "Sez. A-A" of the knee beam on the construction sheet: the outline of landing,
// flight and landing with the cantilevers and the column stubs cut by break symbols, the main
// bars of the two layers, the side-face bars of the three stretches (the flight's with its
// leader and description) and one stirrup across each knee that stands clear of its column.
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct MisureElevazioneSG {
    int NumStaffeGinocchio = 0;           // knee stirrups drawn (0 … 2) on one knee beam
    double LunghezzaStaffaGinocchio = 0;  // 2 (B + DA / cos(α/2) − 2c) + 20
    double Peso = 0;                      // kg: the knee stirrups of both knee beams
    int LineeParete[3] = {0, 0, 0};       // side-face lines: left landing, flight, right landing
    bool SbalzoSx = false, SbalzoDx = false;  // a cantilever drawn past its column
    // Whether each landing's soffit and top line is drawn (left, right): not where the knee falls
    // inside the column, whose face then meets the incline.
    bool IntradossoPianerottoli[2] = {false, false}, SommitaPianerottoli[2] = {false, false};
};

// Draws on `target` (the pass's PicDisegno) from q; q.yA is the elevation's reference level.
MisureElevazioneSG ElevazioneTavolaSG(platform::Surface& target, const QuadroTavolaSG& q);

}  // namespace dunor
