#pragma once
// The joist's cross-section under the editor's pointer: which bars of Ferri cross the vertical
// section at an abscissa of the editor, at what height each bar of their groups lies there and
// where across the rib it sits; then which parts of the slab show that section.
//
// Heights (YSezioneFerro) are from the top bar layer, 0 there and negative downwards; places
// (XSezioneFerro) from the flange's left edge, the rib's left face being e0 = (I − b) / 2 with I
// the joist spacing and b the rib. 999 in both marks a bar of the group that is not in the
// section.
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

struct SezioneFerriSolaio {
    int NumSup = 0, NumInf = 0;  // bars met counted on the top and on the bottom row
    double Passo = 999;          // spacing of the slots across the rib
    bool Molla = false;          // a hairpin crosses on its top run
};

// Fills YSezioneFerro and XSezioneFerro (group members 1 … NumFerriGruppo) of every bar for the
// section at x_cursore (the pointer after the snap) over part `campata_corrente`; every other
// member of every bar in use is 999.
//
// The height goes by kind and by the segment under the pointer: straight top 0, straight bottom
// −H (H the slab's net depth); the bent kinds 0 on their top runs, −|ΔY| of their bend on their
// bottom runs and the rise of the bend from its stated end on an inclined segment; the hairpins
// 0 on the top run, nothing on the hook and minus the net depth of the cantilever under the
// pointer on the bottom run. A pointer on a vertex takes the later segment. A vertical segment
// under the pointer writes no height (it is never divided by).
//
// Places: the first two straight bars of a layer at the rib's two corners (e0 and
// (I + b) / 2 − 4), the others and every other kind in slots one spacing apart from e0, tracked
// on two rows of slots (top and bottom, 1 … m + 1, m the larger row count, the last one taken).
// A straight bar past the corners takes the first slot of its own row, from its count on, that
// no bar has taken; every other kind takes the slot after the straight bars counted so far and
// the other kinds placed before it, in both rows. The left corner goes to another kind only when
// no straight bar is in the section. So no two bars of the section share a place, whatever
// their order in the table, and every place lies on the rib. A slot past the rows counts as
// taken and is not marked.
SezioneFerriSolaio SezionePuntatoreSolaio(StatoArmature& a, const SolaioArmature& s, int campata_corrente,
                                          double x_cursore);

// The parts (0 … N + 1, in order, length above 0) whose stretch XA[i] … XA[i] + L[i] holds the
// picture abscissa x: the section is drawn for each, the later one last (two at a support).
struct PartiSezione {
    int n = 0;
    int parte[2] = {-1, -1};
};
PartiSezione PartiSezioneSolaio(const SolaioArmature& s, double x);

}  // namespace dunor
