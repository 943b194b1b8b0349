#pragma once
// The construction sheet of the inverted foundation beam, drawn in one pass through the shared
// primitives (so the screen with its display list, the printer and the DXF file get the same
// sheet): title and scale notes, the moment diagram with the resisting moment of the bars over
// it, the shear diagram, the bar schedule with the stirrup blocks and their weights, the column
// axes, the elevation with every bar in place, the cross-section of every span and the stirrup
// schedule at true size.
//
// One frame: every part stands at the bar editor's abscissas (column k at XA[k], the analysis'
// XInizioCampata plus DeltaAscisse), where the bars and blocks are stored, so a bar ending on a
// column's axis ends on the sheet's axis; the per-centimetre top-bar level of the analysis is
// read at x − DeltaAscisse.
#include <string>
#include <vector>

#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/drawings/distinta_staffe_rov.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
}

namespace dunor {

// The scale of a diagram on the sheet (value per drawing unit): |max| \ divisor (both rounded,
// the quotient truncated) to the nearest multiple of 50, a remainder of 25 rounding up; 0
// becomes 10. Moments use 200, shears 100.
int ScalaTavolaRov(double massimo, double divisore);

// The height of the top bars above the beam bottom at the sheet's abscissa x: the analysis'
// effective depth at CLng(x − Delta), the nearest end of the table outside it (a bar dragged past
// the beam); 0 for an empty table.
double QuotaFerriSupRov(const RisultatiTraveRov& r, double x, double Delta);

// What the sheet draws from. The bars are those of Armature.
struct TavolaTraveRov {
    const RisultatiTraveRov* Risultati = nullptr;
    const TraveRovArmature* Trave = nullptr;   // the editor's frame (XA, ScalaPicArm6)
    platform::Control* PicArm6 = nullptr;      // the bar painter's picture
    platform::Surface* PicArm5 = nullptr;      // the stirrup schedule's picture
    double AltTitolo = 20;
    double MargineDis = 20;
    double TaglioSagomati = 0;
    std::string UMForza = "[kg";
};

// What the pass found.
struct EsitoTavolaRov {
    int SM = 10, SF = 10;
    double hM = 0, hT = 0;
    double Y0 = 0, YT = 0, YRifDis = 0, Ybot = 0;
    double Delta = 0;
    std::vector<double> X;            // 0 … n + 1: the sheet's span starts (column k at X[k])
    double ScostamentoSezioniDis = 0;
    double PesoTotaleFerri = 0;       // kg
    int Sezioni = 0;
    EsitoDistintaRov Distinta;
};

// Esegui_Dis_e_Dxf: the sheet on Picture1 (cleared first), the moment axis at the origin the view
// set-up saved (XOrigineSalv, YOrigineSalv are copied into XOrigine, YOrigine first, so every
// pass draws the same sheet whatever the last view left there). Sets
// Armature.PesoTotaleFerri. Every part is trapped on its own ("02-E.D.D ").
EsitoTavolaRov Esegui_Dis_e_Dxf(const TavolaTraveRov& tv, platform::Surface& Picture1);

}  // namespace dunor
