#pragma once
// The frame's construction sheet, drawn in one pass through the shared primitives (so the
// screen with its display list, the printer and the DXF file get the same sheet): the moment
// diagram, the column table, a beam elevation per storey from the top down and a column
// elevation per group of identical column lines, three to a row. The bars' weight is that of
// the run's steel (telaio_computo.h), the same lengths the labels write.
#include <string>
#include <vector>

#include "modules/plane_frame/drawings/telaio_foglio.h"
#include "modules/plane_frame/drawings/telaio_gruppi.h"
#include "platform/draw/surface.h"

namespace dunor {

// A part of the sheet and the box it takes [drawing units, Y upwards].
struct ParteTavolaTelaio {
    std::string Nome;  // "Diagramma", "Tabella", "Travata 3", "Pilastrata 1" (its first line)
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct EsitoTavolaTelaio {
    int Sc = 1;                       // kg m per unit of the moment diagram
    double PesoTotaleFerri = 0;       // kg
    std::vector<VocePilastrata> Voci; // the column elevations
    std::vector<ParteTavolaTelaio> Parti;
};

// The pass on Picture1 (cleared first, its start scale set), YOrigine the middle of the view.
EsitoTavolaTelaio Esegui_Dis_e_DxfTelaio(const FoglioTelaio& f, platform::Surface& Picture1, double YOrigine);

// Where the pass puts each part, without drawing.
EsitoTavolaTelaio ImpaginaTavolaTelaio(const FoglioTelaio& f, double YOrigine);

}  // namespace dunor
