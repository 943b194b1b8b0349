#pragma once
// The knee beam's section at the pointer: which bar groups cross the abscissa, each bar's offset
// from the top bar line and its place across the width in the section sketch (Ferri's
// YSezioneFerro and XSezioneFerro, 999 when a bar is not in the section), the bars of the top
// and bottom layers and of the inclined stretches, and the stretches whose sketch the panel
// draws. Run at every movement of the mouse over the editor.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

struct SezioneCursoreSG {
    int NumFerriSupSez = 0, NumFerriInfSez = 0, NumFerriIntSez = 0;
    int RigaSup = 0, RigaInf = 0;  // the bars of the top and bottom rows that set the spacing
    bool DoppiaPresenza = false;   // a hairpin's top leg crosses the section
    std::vector<int> Tratti;       // the stretches to draw, in order (at a shared bound both)
    std::string avviso;            // a group clipped to the sketch's 20 places, named
};

// X: the pointer's abscissa on the editor (view units); x: the raw picture abscissa that picks
// the stretches. A group of more than 20 bars (from a file) is placed with its first 20.
SezioneCursoreSG SezioneCursoreSGCalcola(StatoArmature& a, const TelaioArmaturaSG& t, double X, double x);

}  // namespace dunor
