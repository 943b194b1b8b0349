#pragma once
// The cross-section at the pointer: which bars cross the beam at an abscissa of the editor, at
// what depth and where across the section each bar of their groups lies (Ferri's section slots).
#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

struct SezioneFerri {
    int NumFerriSupSezione = 0, NumFerriInfSezione = 0, NumFerriPiegatiSezione = 0;
    bool DoppiaPresenza = false;  // a cantilever bar crosses with both legs
};

// Sets YSezioneFerro (depth below the top layer, 0 there, negative downwards) and XSezioneFerro
// (from 2 cm inside the flange's left edge) of every bar of the group of every bar crossing the
// section of span cc at x; 999 for the others. Side bars of all the groups met share one spacing,
// the stirrup height over their total count plus one.
SezioneFerri SezionePuntatore(StatoArmature& a, const TraveArmature& t, int cc, double x);

}  // namespace dunor
