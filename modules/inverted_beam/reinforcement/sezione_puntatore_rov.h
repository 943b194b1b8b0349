#pragma once
// The cross-section at the editor's cursor: which bars the vertical section at an abscissa cuts,
// at what depth (YSezioneFerro: 0 at the top bars, negative downwards; 999 not cut) and where
// across the section (XSezioneFerro, from the first bottom corner bar) each bar of their groups
// lies, for the section view.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"

namespace dunor {

struct SezioneFerriRov {
    int NumFerriSupSez = 0, NumFerriInfSez = 0, NumFerriPiegSez = 0;
    bool DoppiaPresenza = false;  // a spring bar cut on its top leg
};

// The scan at XCursore with the section of span `campata`. A group shows at most 20 bars (its
// count in the counters stays the record's).
SezioneFerriRov SezionePuntatoreRov(StatoArmature& a, const TraveRovArmature& t, int campata, double XCursore);

// The spans whose section is drawn for the raw pointer abscissa x: each span with a length whose
// range XA(i) … XA(i) + L(i) holds x.
std::vector<int> CampateSezionePuntatore(const TraveRovArmature& t, double x);

}  // namespace dunor
